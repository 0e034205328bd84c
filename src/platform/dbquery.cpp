/*
 * Runs statements on a named QSqlDatabase connection and keeps the rows fetched in memory, each
 * with its current values and the values as read. open and openinplace run a select and hand it to
 * fill, which copies every row and resets the cursor. readforward and execute run a statement
 * without keeping rows. Edits, appends and reverts change only the row list, and are signalled row
 * by row so models can follow. applyupdates then builds one INSERT or UPDATE per pending row from
 * the record's field names, table names and the table's primary key.
 */
#include "dbquery.h"

#include "dbbinding.h"
#include "dbclient.h"
#include "dberror.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>

#include <algorithm>

namespace mv {
namespace {

QSqlDatabase connectedbase(const QString &connectionname, const QString &queryname)
{
    // An unknown name and a closed connection give different texts, but both are notconnected
    // errors.
    if (connectionname.isEmpty() || !QSqlDatabase::contains(connectionname))
        throw DbError::notconnected(queryname + QStringLiteral(": no connection"));
    // Passing false keeps database() from opening the connection, so a closed one is refused here,
    // not opened.
    QSqlDatabase db = QSqlDatabase::database(connectionname, false);
    if (!db.isOpen())
        throw DbError::notconnected(queryname + QStringLiteral(": not connected"));
    return db;
}

QSqlQuery run(const QSqlDatabase &db, const DbStatement &statement)
{
    QSqlQuery query(db);
    // Forward only is enough: fill and readforward each read the result once, in order.
    query.setForwardOnly(true);
    // secret goes on to fromsql, so an error here never quotes the statement's credential.
    if (!execbound(query, statement.text, statement.values))
        throw DbError::fromsql(query.lastError(), statement.secret);
    return query;
}

// A statement that gave no rows: after a connection lost in the middle of its answer
// the driver reports one without a result, and only the client knows why.
DbError norows(const QSqlDatabase &db, const QString &queryname)
{
    // The client's own error, when it has one, explains the missing result in place of the generic
    // text.
    if (const std::optional<DbError> client = clienterror(db))
        return *client;
    return DbError(queryname + QStringLiteral(": the statement returns no rows"));
}

QString quotedname(const QSqlDatabase &db, const QString &name, QSqlDriver::IdentifierType type)
{
    return db.driver()->escapeIdentifier(name, type);
}

} // namespace

DbQuery::DbQuery(const QString &objectname, QObject *parent) : QObject(parent)
{
    setObjectName(objectname);
}

void DbQuery::setconnection(const QString &name)
{
    // The same name leaves the query open. Any other name closes it first, since its rows came
    // from the old connection.
    if (name == connectionname)
        return;
    close();
    connectionname = name;
}

void DbQuery::setsql(const DbStatement &newstatement)
{
    close();
    statement = newstatement;
}

void DbQuery::open()
{
    // Closing before the statement runs means a failed open leaves the query closed and empty.
    close();
    QSqlQuery query = runselect(statement);
    fill(query);
}

void DbQuery::openinplace(const DbStatement &select)
{
    QSqlQuery query = runselect(select);
    close();
    statement = select;
    fill(query);
}

void DbQuery::fill(QSqlQuery &query)
{
    // One beforereset/afterreset pair brackets the whole fill, so a model resets once rather than
    // once per row.
    emit beforereset();
    fields = query.record();
    // size() is -1 when the driver cannot tell the count, so only a known count reserves space.
    if (query.size() > 0)
        rows.reserve(query.size());
    while (query.next()) {
        Row row;
        row.values.reserve(fields.count());
        for (int column = 0; column < fields.count(); ++column)
            row.values << query.value(column);
        // original starts equal to values, so a freshly read row is not pending.
        row.original = row.values;
        rows << std::move(row);
    }
    isopen = true;
    // The cursor lands on the first row, or on -1 with eof set when there are none. bof is set
    // either way, as after first.
    current = rows.isEmpty() ? -1 : 0;
    atbof = true;
    ateof = rows.isEmpty();
    emit afterreset();
    emit currentrowchanged(current);
}

void DbQuery::readforward(const std::function<void(const QSqlQuery &row)> &eachrow)
{
    // The held rows are dropped before reading, and the query stays closed whether the read
    // succeeds or fails.
    close();
    QSqlQuery query = runselect(statement);
    while (query.next())
        eachrow(query);
}

QSqlQuery DbQuery::runselect(const DbStatement &select) const
{
    const QSqlDatabase db = connectedbase(connectionname, objectName());
    QSqlQuery query = run(db, select);
    // isSelect is false for a statement that gave no result set.
    if (!query.isSelect())
        throw norows(db, objectName());
    return query;
}

void DbQuery::execute()
{
    close();
    QSqlQuery query = run(connectedbase(connectionname, objectName()), statement);
    // numRowsAffected is -1 when the driver cannot tell.
    affected = query.numRowsAffected();
}

void DbQuery::close()
{
    // A closed query is already empty; returning here spares views a needless reset.
    if (!isopen)
        return;
    emit beforereset();
    isopen = false;
    rows.clear();
    fields.clear();
    current = -1;
    atbof = ateof = true;
    emit afterreset();
    emit currentrowchanged(current);
}

void DbQuery::requireactive() const
{
    if (!isopen)
        throw DbError(objectName() + QStringLiteral(": the query is closed"));
}

void DbQuery::requirecolumn(int column) const
{
    requireactive();
    if (column < 0 || column >= fields.count())
        throw DbError(objectName() + QStringLiteral(": no field %1").arg(column));
}

void DbQuery::requirerow(int row) const
{
    if (row < 0 || row >= rows.size())
        throw DbError(objectName() + QStringLiteral(": no row %1").arg(row));
}

void DbQuery::setcurrent(int row)
{
    // Only a real move emits currentrowchanged.
    if (row == current)
        return;
    current = row;
    emit currentrowchanged(current);
}

void DbQuery::first()
{
    requireactive();
    setcurrent(rows.isEmpty() ? -1 : 0);
    atbof = true;
    ateof = rows.isEmpty();
}

void DbQuery::last()
{
    requireactive();
    // With no rows, size()-1 is -1, which clears the cursor, and atbof marks both ends.
    setcurrent(int(rows.size()) - 1);
    ateof = true;
    atbof = rows.isEmpty();
}

void DbQuery::next()
{
    requireactive();
    atbof = false;
    // At the last row the cursor stays and only eof is set. For example, with 3 rows and the
    // cursor on 2, 2+1 >= 3.
    ateof = current + 1 >= rows.size();
    if (!ateof)
        setcurrent(current + 1);
}

void DbQuery::prior()
{
    requireactive();
    ateof = false;
    // On the first row, or with no row (current -1), the cursor stays and only bof is set.
    atbof = current <= 0;
    if (!atbof)
        setcurrent(current - 1);
}

void DbQuery::moveto(int row)
{
    requireactive();
    // An out-of-range row throws rather than being clamped.
    requirerow(row);
    atbof = ateof = false;
    setcurrent(row);
}

QVariant DbQuery::value(int row, int column) const
{
    // The column is checked first because requirecolumn also checks that the query is open, and
    // requirerow does not.
    requirecolumn(column);
    requirerow(row);
    return rows[row].values[column];
}

QVariant DbQuery::originalvalue(int row, int column) const
{
    requirecolumn(column);
    requirerow(row);
    return rows[row].original[column];
}

bool DbQuery::isappended(int row) const { return row >= 0 && row < rows.size() && rows[row].inserted; }

QVariant DbQuery::field(int column) const
{
    requirecolumn(column);
    // Without a current row the answer is null, not an error; the column is still checked.
    return current < 0 ? QVariant() : rows[current].values[column];
}

QVariant DbQuery::fieldbyname(const QString &name) const
{
    requireactive();
    const int column = fields.indexOf(name);
    if (column < 0)
        throw DbError(objectName() + QStringLiteral(": field %1 not found").arg(name));
    return field(column);
}

void DbQuery::setvalue(int row, int column, const QVariant &newvalue)
{
    value(row, column);  // checks the row and column
    // A value set back to its original makes the row no longer pending, since pending compares the
    // whole lists.
    rows[row].values[column] = newvalue;
    emit valuechanged(row, column);
}

void DbQuery::append()
{
    requireactive();
    const int row = int(rows.size());
    // The new row's index is announced before the list grows, so a model can begin inserting that
    // row.
    emit beforeappend(row);
    Row empty;
    // One null per field gives values and original the record's width, which changed() relies on.
    for (int column = 0; column < fields.count(); ++column)
        empty.values << QVariant();
    empty.original = empty.values;
    empty.inserted = true;
    rows << empty;
    emit afterappend();
    atbof = ateof = false;
    setcurrent(row);
}

// Appended rows stand at the end. The cursor moves first, so that nothing removed is
// current while the views follow the removal.
void DbQuery::dropappended()
{
    int kept = int(rows.size());
    while (kept > 0 && rows[kept - 1].inserted)
        --kept;
    if (kept == rows.size())
        return;
    // With 5 rows of which the last 2 are appended, kept ends at 3. A cursor on row 3 or 4 moves
    // to row 2, or to -1 when every row was appended.
    if (current >= kept)
        setcurrent(kept - 1);
    // Rows go one at a time from the end, each between its own beforeremove and afterremove.
    while (rows.size() > kept) {
        const int last = int(rows.size()) - 1;
        emit beforeremove(last);
        rows.removeLast();
        emit afterremove();
    }
}

void DbQuery::revertrow(int row)
{
    requirerow(row);
    Row &reverted = rows[row];
    for (int column = 0; column < fields.count(); ++column) {
        // Only columns that differ are reset and signalled. An appended row returns to all null,
        // which is what its original holds.
        if (reverted.values[column] == reverted.original[column])
            continue;
        reverted.values[column] = reverted.original[column];
        emit valuechanged(row, column);
    }
}

void DbQuery::revertupdates()
{
    for (int row = 0; row < rows.size(); ++row)
        revertrow(row);
}

bool DbQuery::haspendingupdates() const { return pendingrows() > 0; }

int DbQuery::pendingrows() const
{
    return int(std::count_if(rows.cbegin(), rows.cend(), [](const Row &row) { return row.pending(); }));
}

void DbQuery::applyupdates()
{
    // Each row is marked written right after its own statement succeeds. A failure midway
    // therefore throws with the earlier rows applied, and this row and the later ones still
    // pending.
    for (int index = 0; index < rows.size(); ++index) {
        if (!rows[index].pending())
            continue;
        if (rows[index].inserted)
            insertrow(index);
        else
            updaterow(rows[index]);
        // original takes the written values, including any id insertrow filled in, so the row
        // stops being pending.
        rows[index].original = rows[index].values;
        rows[index].inserted = false;
    }
}

QList<int> DbQuery::changedcolumns(const Row &row) const
{
    QList<int> columns;
    for (int column = 0; column < fields.count(); ++column)
        if (row.changed(column))
            columns << column;
    return columns;
}

QString DbQuery::columnname(const QSqlDatabase &db, int column) const
{
    return quotedname(db, fields.fieldName(column), QSqlDriver::FieldName);
}

QString DbQuery::tableof(const QList<int> &columns) const
{
    QString table;
    for (int column : columns) {
        const QString owner = fields.field(column).tableName();
        // Every changed column must come from one named table. A column without a table name, or
        // columns from two tables, throws.
        if (owner.isEmpty() || (!table.isEmpty() && owner != table))
            throw DbError(objectName() + QStringLiteral(": the changes belong to no single table"));
        table = owner;
    }
    return table;
}

QList<int> DbQuery::keycolumns(const QSqlDatabase &db, const QString &table) const
{
    const QSqlIndex key = db.primaryIndex(table);
    QList<int> columns;
    for (int i = 0; i < key.count(); ++i) {
        const int column = fields.indexOf(key.fieldName(i));
        // Each key field must be among the fetched columns, from this same table, because the
        // WHERE clause needs its value as read.
        if (column < 0 || fields.field(column).tableName() != table)
            throw DbError(objectName() + QStringLiteral(": the key of %1 is not in the rows").arg(table));
        columns << column;
    }
    if (columns.isEmpty())
        throw DbError(objectName() + QStringLiteral(": %1 has no primary key").arg(table));
    return columns;
}

void DbQuery::insertrow(int index)
{
    Row &row = rows[index];
    const QSqlDatabase db = connectedbase(connectionname, objectName());
    // Only columns holding a typed value are named, so the others are left out of the INSERT.
    const QList<int> columns = changedcolumns(row);
    QStringList names;
    DbStatement insert;
    for (int column : columns) {
        names << columnname(db, column);
        insert.values << row.values[column];
    }
    // For typed columns a and b of table t this gives INSERT INTO t (a,b) VALUES (?,?), with the
    // names quoted by the driver.
    insert.text = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quotedname(db, tableof(columns), QSqlDriver::TableName), names.join(','),
                           QStringList(columns.size(), QStringLiteral("?")).join(','));
    const QVariant id = run(db, insert).lastInsertId();
    for (int column = 0; column < fields.count(); ++column) {
        // The id goes only into auto-value columns still null, and only when the driver returned
        // one.
        if (fields.field(column).isAutoValue() && row.values[column].isNull() && id.isValid()) {
            row.values[column] = id;
            emit valuechanged(index, column);
        }
    }
}

void DbQuery::updaterow(const Row &row)
{
    const QSqlDatabase db = connectedbase(connectionname, objectName());
    const QList<int> columns = changedcolumns(row);
    const QString table = tableof(columns);
    QStringList assignments, conditions;
    DbStatement update;
    for (int column : columns) {
        assignments << columnname(db, column) + QStringLiteral(" = ?");
        update.values << row.values[column];
    }
    // The key is matched with its values as read, bound after the SET values in placeholder order,
    // so a row whose key was edited is still found.
    for (int column : keycolumns(db, table)) {
        conditions << columnname(db, column) + QStringLiteral(" = ?");
        update.values << row.original[column];
    }
    update.text = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                      .arg(quotedname(db, table, QSqlDriver::TableName), assignments.join(QStringLiteral(", ")),
                           conditions.join(QStringLiteral(" AND ")));
    run(db, update);
}

void DbQuery::cancelupdates()
{
    if (!haspendingupdates())
        return;
    emit beforereset();
    // Appended rows are dropped and read rows restored within one reset.
    QList<Row> kept;
    for (Row &row : rows) {
        if (row.inserted)
            continue;
        row.values = row.original;
        kept << row;
    }
    rows = kept;
    // A cursor past the new end moves to the last row kept. For example, 4 read rows with the
    // cursor on appended row 5 gives 3; with no rows left it gives -1.
    current = std::min(current, int(rows.size()) - 1);
    atbof = ateof = rows.isEmpty();
    emit afterreset();
    emit currentrowchanged(current);
}

} // namespace mv
