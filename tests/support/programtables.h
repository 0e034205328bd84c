#pragma once
// Tables of a scratch database as the program finds them.

#include "scratchdatabase.h"

#include <QStringList>

// The program's five tables, in the order of tablenames.
inline const QStringList programtables{"testers", "owners", "tests", "protocols", "cameras"};

// The program's tables by the catalogue's statements (protocols with its ten default
// rows), any other name as a table of one column.
bool createtables(const ScratchDatabase &scratch, const QStringList &tables);
