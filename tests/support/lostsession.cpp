#include "lostsession.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {

// Generous for a loaded machine: the server answers long before.
const int deadlinems = 60000;

// How many times the server lists the session (in that state, when given); -1 when
// it cannot be asked.
int listed(const QSqlDatabase &db, qlonglong session, const QString &state)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT count(*) FROM information_schema.PROCESSLIST WHERE ID = ?")
                  + (state.isEmpty() ? QString() : QStringLiteral(" AND STATE = ?")));
    query.addBindValue(session);
    if (!state.isEmpty())
        query.addBindValue(state);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

bool kill(const QSqlDatabase &db, qlonglong session)
{
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("KILL CONNECTION %1").arg(session)))
        return true;
    qWarning("ending session %lld: %s", session, qPrintable(query.lastError().text()));
    return false;
}

// Polls until the condition holds or the deadline passes (or the stop is asked).
template <class Condition> bool waitfor(Condition condition, const std::atomic<bool> *stop = nullptr)
{
    QElapsedTimer clock;
    clock.start();
    while (!(stop && *stop) && clock.elapsed() < deadlinems) {
        if (condition())
            return true;
        QThread::msleep(20);
    }
    return false;
}

} // namespace

qlonglong sessionid(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("SELECT CONNECTION_ID()")) && query.next() ? query.value(0).toLongLong() : 0;
}

bool endsession(const ScratchDatabase &scratch, qlonglong session)
{
    return session != 0 && kill(scratch.admin(), session)
           && waitfor([&] { return listed(scratch.admin(), session, QString()) == 0; });
}

CutAnswer::CutAnswer(const ScratchDatabase &database, qlonglong id)
    : scratch(database), session(id), lockname(ScratchDatabase::uniquename(QStringLiteral("cut")))
{
    std::promise<bool> ready;
    std::future<bool> lockheld = ready.get_future();
    worker = std::thread(&CutAnswer::run, this, std::move(ready));
    holding = lockheld.get();
}

CutAnswer::~CutAnswer()
{
    stopping = true;
    cut();
}

QString CutAnswer::waitat(const QString &condition) const
{
    return QStringLiteral("IF(%1, GET_LOCK('%2', 300), 0)").arg(condition, lockname);
}

bool CutAnswer::cut()
{
    if (worker.joinable())
        worker.join();
    return ended;
}

bool CutAnswer::waitforsession(const QSqlDatabase &db) const
{
    return waitfor([&] { return listed(db, session, QStringLiteral("User lock")) == 1; }, &stopping);
}

// The holding session lives on the thread that uses it; the lock goes with it.
void CutAnswer::run(std::promise<bool> ready)
{
    const QString connectionname = lockname;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionname);
        scratch.configure(db);
        QSqlQuery lock(db);
        const bool locked = db.open() && lock.exec(QStringLiteral("SELECT GET_LOCK('%1', 0)").arg(lockname))
                            && lock.next() && lock.value(0).toInt() == 1;
        if (!locked)
            qWarning("holding the lock: %s", qPrintable(lock.lastError().text()));
        ready.set_value(locked);
        if (locked && waitforsession(db))
            ended = kill(db, session);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionname);
}
