#pragma once
// Small code-to-text mappers used by the protocol forms, the local store and the
// main window.

#include <QString>
#include <QtGlobal>

// Interpretation mode: "old" for 0, "new" for 1, "err" for any other value.
void oldnewcode(qint32 mode, QString &text);

// Protocol-form kind: "std" for 0 (standard), "ext" for 1 (extended), "err" otherwise.
void stdextcode(qint32 kind, QString &text);

// Result of the MySQL account lookup: true only for 1 (the account exists).
bool userexistsflag(qint32 lookup);
