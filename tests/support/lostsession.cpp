/*
 * Ends a program's server session from a session of the admin. endsession kills an idle session
 * and polls until the server no longer lists it. CutAnswer takes a named user lock on a worker
 * thread, waits until the target session shows as blocked on that lock inside a statement, and
 * then kills the session from the lock's own connection.
 */
#include "lostsession.h"

#include <QSqlError>
#include <QSqlQuery>

bool endsession(const ScratchDatabase &scratch, qlonglong session)
{
    return session != 0 && killsession(scratch.admin(), session)
           && pollfor([&] { return listedsessions(scratch.admin(), session) == 0; });
}

CutAnswer::CutAnswer(const ScratchDatabase &database, qlonglong id)
    : scratch(database), session(id), lockname(ScratchDatabase::uniquename(QStringLiteral("cut")))
{
    std::promise<bool> ready;
    std::future<bool> lockheld = ready.get_future();
    worker = std::thread(&CutAnswer::run, this, std::move(ready));
    // The constructor blocks until the worker has tried the lock, so held() is settled before the
    // test runs its statement.
    holding = lockheld.get();
}

CutAnswer::~CutAnswer()
{
    stopping = true;
    // stopping is set before the join, so a worker still polling for the session gives up instead
    // of waiting out the poll.
    cut();
}

QString CutAnswer::waitat(const QString &condition) const
{
    // With a timeout of 300 s, the statement blocks at the first row where the condition is true.
    // Other rows yield 0 at once.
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
    return pollfor([&] { return listedsessions(db, session, QStringLiteral("User lock")) == 1; },
                   [this] { return stopping.load(); });
}

// The holding session lives on the thread that uses it; the lock goes with it.
void CutAnswer::run(std::promise<bool> ready)
{
    // The lock name is unique per object and doubles as this thread's Qt connection name.
    const QString connectionname = lockname;
    {
        QSqlDatabase db = opensession(scratch, connectionname);
        QSqlQuery lock(db);
        const bool locked = db.isOpen() && lock.exec(QStringLiteral("SELECT GET_LOCK('%1', 0)").arg(lockname))
                            && lock.next() && lock.value(0).toInt() == 1;
        if (!locked)
            qWarning("holding the lock: %s", qPrintable(lock.lastError().text()));
        // This is set before the wait starts, because the constructor is blocked on the matching
        // future.
        ready.set_value(locked);
        if (locked && waitforsession(db))
            ended = killsession(db, session);
    }
    // The QSqlDatabase handle has left scope before the connection is closed by name. Ending this
    // session also frees its user lock.
    closesession(connectionname);
}
