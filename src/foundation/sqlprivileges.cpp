// Statements on the MySQL grant tables: what the connected account may read.

#include "sql.h"

#include <QStringList>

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

namespace {

// The columns of kinds 1 to 5 in mysql.user, mysql.db and mysql.host; any other kind
// gives no column, and so a statement the server refuses.
QString privilegecolumn(int kind)
{
    static const QStringList columns{QStringLiteral("select_priv"), QStringLiteral("update_priv"),
                                     QStringLiteral("insert_priv"), QStringLiteral("create_priv"),
                                     QStringLiteral("delete_priv")};
    // Index is kind minus one: kind 4 gives create_priv and kind 5 delete_priv.
    return columns.value(kind - 1);
}

const QString rightscolumns = QStringLiteral("select_priv, update_priv, insert_priv, delete_priv");
const QString anyhost = QStringLiteral("%");
// The database name the administrator's grant writes: compared as it stands.
const QString admindatabase = QStringLiteral("%mirevolanta%");
// The tables of the rights flags, in the order of their statements.
const QStringList rightstables{QStringLiteral("cameras"), QStringLiteral("testers"), QStringLiteral("owners"),
                               QStringLiteral("tests"), QStringLiteral("protocols")};

SqlStatement tablerights(const QString &user, const QString &host1, const QString &host2, const QString &db,
                         const QStringList &tables)
{
    // One mark per table: two tables give "?, ?"; the values then hold user, db, the three hosts
    // and the tables, in the order of the marks.
    const QString marks = QStringList(tables.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    QVariantList values{user, db, anyhost, host1, host2};
    for (const QString &table : tables)
        values << table;
    return {QStringLiteral("SELECT Table_priv FROM mysql.tables_priv"
                           " WHERE user = ? AND db = ? AND host IN (?, ?, ?) AND table_name IN (%1)")
                .arg(marks),
            values};
}

} // namespace

SqlStatement TMySQLSyntax::selectuserpriv(const QString &user, const QString &host, int kind)
{
    // kind 0 counts the account's rows instead of reading a flag; host "*" becomes the "%"
    // any-host account, so "*" and "%" query the same row.
    const QString column = kind == 0 ? QStringLiteral("count(*)") : privilegecolumn(kind);
    const QString account = host == QLatin1String("*") ? anyhost : host;
    return {QStringLiteral("SELECT %1 FROM mysql.user WHERE user = ? AND host = ?").arg(column), {user, account}};
}

SqlStatement TMySQLSyntax::selectdbpriv(const QString &user, const QString &host, const QString &db, int kind)
{
    return {QStringLiteral("SELECT %1 FROM mysql.db WHERE user = ? AND host = ? AND db = ?").arg(privilegecolumn(kind)),
            {user, host, db}};
}

// The pattern alone chooses the rows.
SqlStatement TMySQLSyntax::selectdbusers(const QString &, const QString &, const QString &pattern)
{
    // LIKE makes % and _ in the pattern wildcards, so one pattern can match several databases.
    return {QStringLiteral("SELECT user, host FROM mysql.db WHERE db LIKE ?"), {pattern}};
}

SqlStatement TMySQLSyntax::selecttablepriv(const QString &user, const QString &host, const QString &db,
                                           const QString &table)
{
    return {QStringLiteral("SELECT Table_priv FROM mysql.tables_priv"
                           " WHERE user = ? AND host = ? AND db = ? AND Table_name = ?"),
            {user, host, db, table}};
}

SqlStatement TMySQLSyntax::selectcolumnpriv(const QString &user, const QString &host, const QString &db,
                                            const QString &table)
{
    return {QStringLiteral("SELECT Column_priv FROM mysql.tables_priv"
                           " WHERE user = ? AND host = ? AND db = ? AND Table_name = ?"),
            {user, host, db, table}};
}

// The row's host is shown after the privilege.
SqlStatement TMySQLSyntax::selecthostpriv(const QString &db, const QString &host, int kind)
{
    return {QStringLiteral("SELECT %1, Host FROM mysql.host WHERE Db = ? AND host = ?").arg(privilegecolumn(kind)),
            {db, host}};
}

SqlStatement TMySQLSyntax::hosttableexists()
{
    // Returns one row whose isexists column is 1 when mysql.host exists and 0 otherwise.
    return {QStringLiteral("SELECT EXISTS(select  TABLE_NAME from information_schema.TABLES"
                           " where(table_name='host') and (table_schema='mysql'))  as \"isexists\";"),
            {}};
}

int TMySQLSyntax::privilegequeries(const QString &user, const QString &host1, const QString &host2,
                                   const QString &db, SqlStatements &list)
{
    // Three statements in a fixed order: global flags, database flags, then table grants of all
    // five rights tables at once; the database row may match either admindatabase or db.
    list = {{QStringLiteral("SELECT %1 FROM mysql.user WHERE user = ? AND host IN (?, ?, ?)").arg(rightscolumns),
             {user, anyhost, host1, host2}},
            {QStringLiteral("SELECT %1 FROM mysql.db WHERE user = ? AND db IN (?, ?) AND host IN (?, ?, ?)")
                 .arg(rightscolumns),
             {user, admindatabase, db, anyhost, host1, host2}},
            tablerights(user, host1, host2, db, rightstables)};
    return int(list.size());
}

int TMySQLSyntax::tableprivilegequeries(const QString &user, const QString &host1, const QString &host2,
                                        const QString &db, SqlStatements &list)
{
    // Cleared first, then one statement per rights table, so the list holds five in rightstables
    // order and each result maps to its table by position.
    list.clear();
    for (const QString &table : rightstables)
        list << tablerights(user, host1, host2, db, {table});
    return int(list.size());
}

SqlStatement TMySQLSyntax::countuserhost(const QString &account, QString &user, QString &host)
{
    // Splits at the first '@': "name@localhost" gives user "name" and host "localhost"; with no
    // '@' the whole text is the user and the host is "%". Both are written back to the caller
    // before the statement is returned.
    const qsizetype at = account.indexOf(QLatin1Char('@'));
    user = at < 0 ? account : account.left(at);
    host = at < 0 ? anyhost : account.mid(at + 1);
    return {QStringLiteral("SELECT count(*) AS ustock FROM mysql.user WHERE user = ? AND host = ?"), {user, host}};
}
