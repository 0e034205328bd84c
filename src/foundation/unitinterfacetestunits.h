#pragma once
// The test-unit numbers of one protocol in the local store, in the store's order.

#include <QList>

class TTestUnitinP {
public:
    // Resizes the list; the entries below the new count are kept, new ones are 0.
    void setcount(int n);
    // Position i from 0; an index outside the list raises EListError.
    void setitem(int i, qint32 number);
    qint32 getitem(int i) const;

    QList<qint32> testunits;

private:
    void checkindex(int i) const;
};
