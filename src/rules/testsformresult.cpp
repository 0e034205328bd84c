/*
 * Keeps one float per speed and a replaceable program-wide result. replacecurrenttestresult
 * constructs with n and then calls setcount(n), so a fresh result has n zero values and times n.
 */
#include "testsformresult.h"

TTestResult::TTestResult(qint32 times)
    : ftimes(times)
{
}

void TTestResult::setcount(qint32 n)
{
    Q_ASSERT(n >= 0);
    fvalues.resize(n, 0.0f);
}

void TTestResult::setvalue(qint32 index, float value)
{
    Q_ASSERT(index >= 0 && index < count());
    fvalues[index] = value;
}

float TTestResult::getvalue(qint32 index) const
{
    Q_ASSERT(index >= 0 && index < count());
    return fvalues[index];
}

float TTestResult::sumvalues() const
{
    // A float sum of 1.0 values is exact, so n in-range speeds score n.
    float sum = 0.0f;
    for (float value : fvalues)
        sum += value;
    return sum;
}

void TTestResult::setresultstring(const QString &s)
{
    if (s != fresultstring)
        fresultstring = s;
}

void TTestResult::setpassed(float x)
{
    if (x != fpassed)
        fpassed = x;
}

void TTestResult::settimes(qint32 n)
{
    if (n != ftimes)
        ftimes = n;
}

void replacecurrenttestresult(qint32 n)
{
    // The old result is freed before the new one is built.
    currenttestresult.reset();
    currenttestresult = std::make_unique<TTestResult>(n);
    currenttestresult->setcount(n);
}
