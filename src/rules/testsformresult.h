#pragma once
// The result of the test being worked on in a protocol form: its result string,
// score, number of speeds and one value per speed (1.0 in range, 0.0 otherwise).

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

class TTestResult {
public:
    // Empty result string, no values, score 0; the owner calls setcount(times) next.
    explicit TTestResult(qint32 times);

    const QString &resultstring() const { return fresultstring; }
    float passed() const { return fpassed; }
    qint32 times() const { return ftimes; }

    // Resizes the values; new entries are 0.0.
    void setcount(qint32 n);
    qint32 count() const { return qint32(fvalues.size()); }
    // index in 0 .. count() - 1
    void setvalue(qint32 index, float value);
    float getvalue(qint32 index) const;
    // The score: the values added in index order into a float.
    float sumvalues() const;

    // Each stores a value that differs from the one held (NaN always differs).
    void setresultstring(const QString &s);
    void setpassed(float x);
    void settimes(qint32 n);

private:
    QString fresultstring;
    float fpassed = 0.0f;
    qint32 ftimes = 0;
    QList<float> fvalues;
};

// The program-wide result; at most one exists, absent until a test is opened.
inline std::unique_ptr<TTestResult> currenttestresult;

// Frees the current result and puts a fresh one of n speeds in its place.
void replacecurrenttestresult(qint32 n);
