/*
 * Keeps a resizable list of test-unit numbers. The item accessors check the index first and raise
 * EListError outside the list; setcount resizes without any check.
 */
#include "unitinterfacetestunits.h"

#include "errors.h"

void TTestUnitinP::setcount(int n) { testunits.resize(n); }

void TTestUnitinP::setitem(int i, qint32 number)
{
    checkindex(i);
    testunits[i] = number;
}

qint32 TTestUnitinP::getitem(int i) const
{
    checkindex(i);
    return testunits[i];
}

void TTestUnitinP::checkindex(int i) const
{
    if (i < 0 || i >= testunits.size())
        throw EListError(QStringLiteral("test unit index (%1) out of bounds (%2 units)")
                             .arg(i)
                             .arg(testunits.size()));
}
