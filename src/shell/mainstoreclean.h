#pragma once
// The cleaning of the local store: the test units in which no value was ever measured
// found and deleted on the special set of the main database. No widgets.

#include <QStringList>

class TDataModule2;

// Every unit of newresults into the list; their number.
int counttestunits(TDataModule2 &store, QStringList &list);
// The units of the list whose rows all hold measured 0; count is their number.
QStringList emptytestunits(TDataModule2 &store, const QStringList &list, int &count);
// Deletes the units' rows in one special transaction: the rows deleted, or 0 when it
// failed (the error shown, nothing deleted).
int deletetestunits(TDataModule2 &store, const QStringList &list);
