/*
 * Helpers for watching and ending server sessions from a separate connection: named sessions
 * opened on the scratch database, connection ids, rows of the process list, the InnoDB status text
 * and KILL. pollfor repeats a check until it holds, a give-up test fires or the limit passes.
 */
#include "serversessions.h"

#include "dataaccess.h"
#include "dbconnection.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

bool pollfor(const std::function<bool()> &condition, const std::function<bool()> &giveup, qint64 limit)
{
    QElapsedTimer clock;
    clock.start();
    // giveup is checked before each try and ignored when empty; the condition is retried every 20
    // ms until limit milliseconds have passed.
    while (!(giveup && giveup()) && clock.elapsed() < limit) {
        if (condition())
            return true;
        QThread::msleep(20);
    }
    return false;
}

QSqlDatabase opensession(const ScratchDatabase &scratch, const QString &name)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
    scratch.configure(db);
    if (!db.open())
        qWarning("session %s: %s", qPrintable(name), qPrintable(db.lastError().text()));
    return db;
}

void closesession(const QString &name)
{
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
}

qlonglong sessionid(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    // 0 when the query fails.
    return query.exec(QStringLiteral("SELECT CONNECTION_ID()")) && query.next() ? query.value(0).toLongLong() : 0;
}

qlonglong programsession()
{
    // 0 when there is no DataModule1 or no mode connection.
    const mv::DbConnection *connection = DataModule1 ? DataModule1->modeconnection() : nullptr;
    return connection ? sessionid(connection->database()) : 0;
}

int listedsessions(const QSqlDatabase &db, qlonglong session, const QString &statepattern)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT count(*) FROM information_schema.PROCESSLIST WHERE ID = ?")
                  + (statepattern.isEmpty() ? QString() : QStringLiteral(" AND STATE LIKE ?")));
    query.addBindValue(session);
    if (!statepattern.isEmpty())
        query.addBindValue(statepattern);
    // -1 on a failed query, apart from a count of 0.
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

qlonglong statementinstate(const QSqlDatabase &db, qlonglong session, const QString &statepattern)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT QUERY_ID FROM information_schema.PROCESSLIST WHERE ID = ? AND STATE LIKE ?"));
    query.addBindValue(session);
    query.addBindValue(statepattern);
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

// InnoDB's own list of transactions: the session's, waiting for a lock, names the
// statement's id. (information_schema.INNODB_TRX leaves some waiting transactions out.)
qlonglong statementwaitingforrow(const QSqlDatabase &db, qlonglong session)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SHOW ENGINE INNODB STATUS")) || !query.next())
        return 0;
    const QString owner = QStringLiteral("thread id %1,").arg(session);
    // Column 2 of the status row holds the text, cut into one piece per transaction.
    const QStringList transactions = query.value(2).toString().split(QStringLiteral("---TRANSACTION"));
    for (const QString &transaction : transactions) {
        // Only a piece naming this session's thread id and showing a lock wait is taken.
        if (!transaction.contains(owner) || !transaction.contains(QStringLiteral("\nLOCK WAIT")))
            continue;
        const QRegularExpressionMatch statement = QRegularExpression(QStringLiteral("query id (\\d+)")).match(transaction);
        // The first such transaction decides: its query id, or 0 when none is given.
        return statement.hasMatch() ? statement.captured(1).toLongLong() : 0;
    }
    return 0;
}

bool killsession(const QSqlDatabase &db, qlonglong session)
{
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("KILL CONNECTION %1").arg(session)))
        return true;
    qWarning("ending session %lld: %s", session, qPrintable(query.lastError().text()));
    return false;
}
