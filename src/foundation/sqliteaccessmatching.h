#pragma once
// How many speeds of a stored test unit differ from a test's result values.

#include <QList>
#include <QStringList>

// Values are compared as numbers at the store's precision, two decimals rounded half
// up; an empty result value stands for an untested speed, stored as 0. With lists
// of equal length the values are compared position by position; otherwise each
// value of the longer list is looked for anywhere in the shorter one. Positions up
// to the protocol's speed count that a list lacks count as differences.
int countdifferences(const QStringList &resultvalues, const QList<double> &storedvalues,
                     int speedcount);
