#pragma once
// Look-ups of the privilege and account routines on the data module's special query.
// Each binds the special query first: after a failed openspecial the module has put a
// fresh, unbound query in its place.

#include "sql.h"

#include <QString>
#include <QVariant>

class TDataModule1;

// Opens with openspecial, which shows its error; true when the statement opened.
bool openbound(TDataModule1 &module, const SqlStatement &statement);
// Opens without a message; false on a database error.
bool openquiet(TDataModule1 &module, const SqlStatement &statement);
// Runs a statement that returns no rows, without a message; false on a database error.
bool execquiet(TDataModule1 &module, const SqlStatement &statement);
// The value normalises to "Y" (normaliseyn).
bool isyes(const QVariant &value);
// A set column ("Select,Insert") holds the privilege as a whole member, in any case:
// "Delete versioning rows" is no delete, "Create view" no create.
bool setholds(const QVariant &set, const QString &privilege);
