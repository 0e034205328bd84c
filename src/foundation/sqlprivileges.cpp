// Statements on the MySQL grant tables: what the connected account may read.

#include "sql.h"

SqlStatement TMySQLSyntax::selectcurrentuser() { return {QStringLiteral("select current_user();"), {}}; }

SqlStatement TMySQLSyntax::selectuserselectpriv(const QString &user, const QString &host)
{
    return {QStringLiteral("SELECT Select_priv FROM mysql.user WHERE user = ? AND host = ?"), {user, host}};
}

SqlStatement TMySQLSyntax::selectdbselectpriv(const QString &user, const QString &db, const QString &host)
{
    return {QStringLiteral("SELECT Select_priv FROM mysql.db WHERE user = ? AND db = ? AND host = ?"),
            {user, db, host}};
}

SqlStatement TMySQLSyntax::selecttableselectpriv(const QString &user, const QString &db, const QString &host,
                                                 const QString &table)
{
    return {QStringLiteral("SELECT Table_priv FROM mysql.tables_priv"
                           " WHERE user = ? AND db = ? AND host = ? AND table_name = ?"),
            {user, db, host, table}};
}
