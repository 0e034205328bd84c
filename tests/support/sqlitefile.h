#pragma once
// A look into an SQLite file through a connection of the test's own, opened and closed
// for one statement, so that it holds no lock on the file afterwards.

#include <QStringList>
#include <QVariantList>

// Each row of the statement, its fields joined by "|"; "<error> ..." when it fails.
QStringList sqlitelines(const QString &file, const QString &statement, const QVariantList &values = {});
