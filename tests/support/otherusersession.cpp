#include "otherusersession.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {

bool runon(QSqlDatabase db, const QString &statement)
{
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    qWarning("other user: %s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
    return false;
}

QSqlDatabase opensession(const ScratchDatabase &scratch, const QString &name)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
    scratch.configure(db);
    if (!db.open())
        qWarning("other user: %s", qPrintable(db.lastError().text()));
    return db;
}

void closesession(const QString &name)
{
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
}

} // namespace

HeldRow::HeldRow(const ScratchDatabase &scratch, const QString &table, const QString &key, int id)
    : connectionname(ScratchDatabase::uniquename(QStringLiteral("held")))
{
    QSqlDatabase db = opensession(scratch, connectionname);
    holding = runon(db, QStringLiteral("BEGIN"))
              && runon(db, QStringLiteral("SELECT * FROM %1 WHERE %2 = %3 FOR UPDATE").arg(table, key).arg(id));
}

HeldRow::~HeldRow()
{
    if (holding)
        runon(QSqlDatabase::database(connectionname, false), QStringLiteral("ROLLBACK"));
    closesession(connectionname);
}

bool HeldRow::commit()
{
    holding = false;
    return runon(QSqlDatabase::database(connectionname, false), QStringLiteral("COMMIT"));
}

DeadlockPartner::DeadlockPartner(const ScratchDatabase &database, const QStringList &taken, const QString &waiting)
    : scratch(database), connectionname(ScratchDatabase::uniquename(QStringLiteral("partner"))),
      worker(&DeadlockPartner::run, this, taken, waiting)
{
}

DeadlockPartner::~DeadlockPartner() { finish(); }

void DeadlockPartner::finish()
{
    if (worker.joinable())
        worker.join();
}

// The session lives on the thread that uses it.
void DeadlockPartner::run(QStringList taken, QString waiting)
{
    {
        QSqlDatabase db = opensession(scratch, connectionname);
        QSqlQuery id(db);
        bool ready = id.exec(QStringLiteral("SELECT CONNECTION_ID()")) && id.next() && runon(db, QStringLiteral("BEGIN"));
        for (const QString &statement : taken)
            ready = ready && runon(db, statement);
        if (ready)
            session = id.value(0).toLongLong();
        else
            failed = true;
        if (ready)
            runon(db, waiting);
        runon(db, QStringLiteral("ROLLBACK"));
    }
    closesession(connectionname);
}

bool DeadlockPartner::waiting() const
{
    QElapsedTimer clock;
    clock.start();
    while (!failed && clock.elapsed() < 10000) {
        if (session != 0) {
            QSqlQuery query(scratch.admin());
            if (query.exec(QStringLiteral("SELECT count(*) FROM information_schema.INNODB_TRX "
                                          "WHERE trx_mysql_thread_id = %1 AND trx_state = 'LOCK WAIT'")
                               .arg(session.load()))
                && query.next() && query.value(0).toInt() == 1)
                return true;
        }
        QThread::msleep(50);
    }
    return false;
}
