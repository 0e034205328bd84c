// The special set of the local store, a second connection on the main database: the
// list and count queries and the statements of the cleaning, and the column facts of
// a table that the diagnostic compares with the expected structure.

#include "sqliteaccess.h"

#include "databaseerror.h"
#include "utilities.h"

int declaredcharsize(const QString &declaredtype)
{
    const QString mark = QStringLiteral("CHAR(");
    const qsizetype start = declaredtype.indexOf(mark);
    if (start < 0)
        return 0;
    const qsizetype from = start + mark.size();
    const qsizetype end = declaredtype.indexOf(QLatin1Char(')'), from);
    if (end < 0)
        return -1;
    qint32 error = 0;
    return strtointerr(declaredtype.mid(from, end - from), error);
}

bool TDataModule2::specialquerylist(const SqlStatement &statement, QStringList &list)
{
    for (const QVariantList &row : special.rows(statement))
        list << QString::number(row.value(0).toInt());
    return true;
}

int TDataModule2::specialcount(const SqlStatement &statement)
{
    return special.rows(statement).value(0).value(0).toInt();
}

int TDataModule2::counttestunitrecords(const SqlStatement &statement) { return specialcount(statement); }

int TDataModule2::countunmeasuredrecords(const SqlStatement &statement) { return specialcount(statement); }

void TDataModule2::beginspecial()
{
    if (results.transactionactive())
        commitresults();
    special.starttransaction();
}

int TDataModule2::specialexec(const SqlStatement &statement)
{
    if (special.transactionactive())
        return special.execute(statement);
    beginspecial();
    int changed = 0;
    try {
        changed = special.execute(statement);
    } catch (const EDatabaseError &) {
        special.rollback();
        throw;
    }
    return commitspecial() ? changed : 0;
}

int TDataModule2::sqlitecolumncount(const QString &table)
{
    connectspecial();
    return int(special.rows(TMySQLSyntax::pragmatablecolumns(table)).size());
}

// The rows of table_info: cid, name, type, notnull, dflt_value, pk.
int TDataModule2::sqlitecolumnsize(const QString &table, const QString &column)
{
    connectspecial();
    for (const QVariantList &row : special.rows(TMySQLSyntax::pragmatableinfo(table)))
        if (row.value(1).toString() == column)
            return declaredcharsize(row.value(2).toString());
    return -1;
}

QList<TColumnDeclaration> TDataModule2::sqlitecolumns(const QString &table)
{
    connectspecial();
    QList<TColumnDeclaration> columns;
    for (const QVariantList &row : special.rows(TMySQLSyntax::pragmatableinfo(table)))
        columns << TColumnDeclaration{row.value(1).toString(), row.value(2).toString()};
    return columns;
}
