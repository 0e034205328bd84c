/*
 * Wraps one named Qt SQL connection on a SQLite file, which the first statement opens. run
 * prepares each statement text once in the queries cache, binds its values and executes it. rows,
 * probe and execute then finish the query through TFinished, so no read leaves the file locked.
 * The intransaction flag tracks a BEGIN IMMEDIATE transaction that commit and rollback end, and
 * close rolls it back first.
 */
#include "sqliteaccessset.h"

#include "databaseerror.h"
#include "dbbinding.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>

namespace {

// The special set writes while the results set may hold the file: wait a little.
const QString busytimeout = QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000");

// Finishes a query when it goes out of use, also when reading it throws.
class TFinished {
public:
    explicit TFinished(QSqlQuery &query) : query(query) {}
    ~TFinished() { query.finish(); }
    TFinished(const TFinished &) = delete;
    TFinished &operator=(const TFinished &) = delete;

private:
    QSqlQuery &query;
};

} // namespace

TSQLiteSet::TSQLiteSet(QString connectionname, QString drivername)
    : connectionname(std::move(connectionname)), drivername(std::move(drivername))
{
}

TSQLiteSet::~TSQLiteSet()
{
    // The handle must be dropped before removeDatabase, which otherwise finds the connection still
    // in use.
    close();
    if (connection.isValid()) {
        connection = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionname);
    }
}

void TSQLiteSet::setdatabasefile(const QString &path)
{
    // With the same path, the open connection and its prepared queries are kept.
    if (path == file)
        return;
    close();
    file = path;
}

bool TSQLiteSet::isopen() const { return connection.isOpen(); }

void TSQLiteSet::open()
{
    if (isopen())
        return;
    if (!connection.isValid())
        connection = QSqlDatabase::addDatabase(drivername, connectionname);
    // Checked first because opening SQLite on a missing file would create an empty one.
    if (!QFileInfo::exists(file))
        throw EDatabaseError(QSqlError(QStringLiteral("no database file"), file,
                                       QSqlError::ConnectionError));
    connection.setDatabaseName(file);
    // Writers wait up to 2000 ms for a lock held by another set instead of failing at once.
    connection.setConnectOptions(busytimeout);
    if (!connection.open())
        throw EDatabaseError(connection.lastError());
}

void TSQLiteSet::close()
{
    rollback();
    // Prepared queries belong to this connection, so they are dropped before it closes.
    queries.clear();
    if (isopen())
        connection.close();
}

QSqlQuery &TSQLiteSet::prepared(const QString &text)
{
    auto found = queries.find(text);
    if (found != queries.end())
        return found->second;
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!query.prepare(text))
        throw EDatabaseError(query.lastError());
    return queries.emplace(text, std::move(query)).first->second;
}

QSqlQuery &TSQLiteSet::run(const SqlStatement &statement)
{
    open();
    QSqlQuery &query = prepared(statement.text);
    mv::bindvalues(query, statement.values);
    if (!query.exec()) {
        const QSqlError error = query.lastError();
        // Finished before throwing so the failed statement holds no lock.
        query.finish();
        throw EDatabaseError(error);
    }
    return query;
}

QList<QVariantList> TSQLiteSet::rows(const SqlStatement &statement)
{
    QSqlQuery &query = run(statement);
    TFinished finished(query);
    QList<QVariantList> result;
    const int columns = query.record().count();
    while (query.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row << query.value(i);
        result << row;
    }
    return result;
}

void TSQLiteSet::probe(const SqlStatement &statement)
{
    TFinished finished(run(statement));
}

int TSQLiteSet::execute(const SqlStatement &statement)
{
    QSqlQuery &query = run(statement);
    TFinished finished(query);
    return query.numRowsAffected();
}

void TSQLiteSet::starttransaction()
{
    if (intransaction)
        return;
    execute({QStringLiteral("BEGIN IMMEDIATE"), {}});
    intransaction = true;
}

void TSQLiteSet::commit()
{
    try {
        execute({QStringLiteral("COMMIT"), {}});
        intransaction = false;
    } catch (const EDatabaseError &) {
        // A failed COMMIT leaves the transaction open, so it is rolled back to keep the flag and
        // the database in agreement.
        rollback();
        throw;
    }
}

void TSQLiteSet::rollback()
{
    if (!intransaction)
        return;
    // Cleared first and the ROLLBACK's result ignored, so this never throws.
    intransaction = false;
    QSqlQuery query(connection);
    query.exec(QStringLiteral("ROLLBACK"));
}
