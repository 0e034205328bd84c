#pragma once
// The reconstruction of the local store: every test of MySQL (joined with its tester
// and camera) rebuilt as a test unit of the rebuild copy made in this run, through its
// protocol's window on a hidden stand-alone test form. The whole run is one transaction
// of the copy: a failure leaves it empty. Only an empty copy is filled.

class QWidget;

// Runs with rebuildrunning set and testinfo in place. units: the tests read, numbered
// 1 .. units in the order MySQL gives them; records: the rows of the copy afterwards.
// A failure is shown and gives 0 and 0.
void reconstruct_sqlite(QWidget *owner, int &units, int &records);
