#pragma once
// Tables of a scratch database as the program finds them, and rows to read from them.

#include "scratchdatabase.h"
#include "sql.h"

#include <QMap>
#include <QStringList>

// The program's five tables, in the order of tablenames.
inline const QStringList programtables{"testers", "owners", "tests", "protocols", "cameras"};

// The program's tables by the catalogue's statements (protocols with its ten default
// rows), any other name as a table of one column.
bool createtables(const ScratchDatabase &scratch, const QStringList &tables);

// The five tables made by the catalogue's statements, empty, with the given engine.
bool createprogramtables(const ScratchDatabase &scratch, TTableEngine engine = TTableEngine::innodb);
// Owners 1-3, testers 1-3, cameras 1-3 (camera 3 with owner 9, who does not exist),
// tests 1-3, the ten default protocols.
bool fillprogramtables(const ScratchDatabase &scratch);

// Every column of every row of the table as texts, by the first column's id, as the
// scratch database's admin connection reads them.
QMap<int, QStringList> everyrow(const ScratchDatabase &scratch, const QString &table);

// A trigger on the table makes the server refuse (error 1644) any update that sets the
// column to the value.
bool refuseupdate(const ScratchDatabase &scratch, const QString &table, const QString &column, const QString &value);
