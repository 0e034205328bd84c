#pragma once
// Writing a test unit's xy file into the folder "xyfiles" of the user's Documents.

#include "resultchartrows.h"

#include <QString>

// Who asks: the report (silent on success) or the direct command, which is first told
// the unit and its number of rows.
enum class TXyRequest { withreport, direct };

// Documents + "/xyfiles".
QString xyfolder();

// Writes the xy file of the unit from its rows (insertion order) under a name made
// from the last row's camera and the moment of mv::now(); the folder is made with its
// missing parents and a file of the same name replaced whole. path := the file's full
// name. false when nothing was written: no rows (message 213 and the unit, path
// unchanged), or the folder or the file could not be made or written (an error box
// with the file and the reason; a former file of that name stays as it was).
bool xyfilecreate(int testunit, const TUnitResultRows &rows, TXyRequest request, QString &path);
