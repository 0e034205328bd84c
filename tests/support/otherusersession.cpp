/*
 * Plays a second database user against the program on the sandbox. HeldSession runs statements on
 * its own connection and undoes them when destroyed; HeldRow, HeldTable and WaitingAlter build on
 * it to hold a row lock, a table lock or a wait for a metadata lock. WaitingAlter, LockWaitWatch,
 * QueuedTableLock and DeadlockPartner each run a session on a worker thread, which opens and
 * closes its own connection. The owner polls the server's process list or InnoDB status through
 * the admin session to see who is blocked. Each destructor stops or joins its worker.
 */
#include "otherusersession.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>

namespace {

// For a statement to end once its lock is free.
constexpr qint64 grace = 30000;

// The server's error, or an empty text when the statement ran.
QString refusal(QSqlDatabase db, const QString &statement)
{
    QSqlQuery query(db);
    if (query.exec(statement))
        return {};
    // The error code and text are joined with a space. When both are empty, "no answer" is
    // returned instead, because an empty result means the statement ran.
    const QString error = query.lastError().nativeErrorCode() + ' ' + query.lastError().text();
    return error.trimmed().isEmpty() ? QStringLiteral("no answer") : error;
}

// The worker is told to stop, and waited for.
void stopworker(std::atomic<bool> &stop, std::thread &worker)
{
    // The flag is set before the join, so the worker's loop can exit. A second call finds the
    // thread no longer joinable and returns at once.
    stop = true;
    if (worker.joinable())
        worker.join();
}

bool runon(QSqlDatabase db, const QString &statement)
{
    const QString error = refusal(db, statement);
    // Refusals are logged together with their statement, so a failing test shows which step the
    // server rejected.
    if (!error.isEmpty())
        qWarning("other user: %s: %s", qPrintable(statement), qPrintable(error));
    return error.isEmpty();
}

// The session's id kept for those who watch it, then the statement run; its wait for
// the table is bounded, so that a test that fails leaves no session behind for long.
bool runwithboundedwait(QSqlDatabase db, std::atomic<qlonglong> &session, const QString &statement)
{
    // A zero id means no session, and then neither statement runs. The 60 s lock_wait_timeout
    // bounds metadata-lock waits such as LOCK TABLES or ALTER TABLE.
    session = sessionid(db);
    return session != 0 && runon(db, QStringLiteral("SET SESSION lock_wait_timeout = 60")) && runon(db, statement);
}

} // namespace

HeldSession::HeldSession(const ScratchDatabase &scratch, const QStringList &take, QString undo)
    : connectionname(ScratchDatabase::uniquename(QStringLiteral("held"))), giveback(std::move(undo))
{
    QSqlDatabase db = opensession(scratch, connectionname);
    holding = db.isOpen();
    // holding starts as whether the connection opened. It turns false at the first refused
    // statement, after which && skips every later statement.
    for (const QString &statement : take)
        holding = holding && runon(db, statement);
}

HeldSession::~HeldSession()
{
    // The undo runs only while the session still holds what it took. After end(), holding is
    // false, so the destructor does not undo a second time.
    if (holding)
        runon(QSqlDatabase::database(connectionname, false), giveback);
    closesession(connectionname);
}

bool HeldSession::end(const QString &statement)
{
    // holding is cleared before the statement runs, so the destructor skips the undo even when
    // this statement fails.
    holding = false;
    return run(statement);
}

bool HeldSession::run(const QString &statement)
{
    return runon(QSqlDatabase::database(connectionname, false), statement);
}

namespace {

QStringList holdrow(const QString &statement)
{
    // Both waits are set to heldlockpatience: lock_wait_timeout covers metadata locks and
    // innodb_lock_wait_timeout covers row locks. BEGIN keeps the last statement's lock until the
    // undo's ROLLBACK.
    return {QStringLiteral("SET SESSION lock_wait_timeout = %1, innodb_lock_wait_timeout = %1").arg(heldlockpatience),
            QStringLiteral("BEGIN"), statement};
}

} // namespace

// SELECT ... FOR UPDATE locks the row without changing it. For example, table results, key idtest
// and id 7 give "SELECT * FROM results WHERE idtest = 7 FOR UPDATE".
HeldRow::HeldRow(const ScratchDatabase &scratch, const QString &table, const QString &key, int id)
    : HeldSession(scratch, holdrow(QStringLiteral("SELECT * FROM %1 WHERE %2 = %3 FOR UPDATE").arg(table, key).arg(id)),
                  QStringLiteral("ROLLBACK"))
{
}

// The row is changed by an UPDATE inside the open transaction, so other sessions keep seeing the
// old value until the ROLLBACK.
HeldRow::HeldRow(const ScratchDatabase &scratch, const QString &table, const QString &key, int id,
                 const QString &assignment)
    : HeldSession(scratch, holdrow(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = %4").arg(table, assignment, key).arg(id)),
                  QStringLiteral("ROLLBACK"))
{
}

// The lock itself never waits long: a table the program still uses fails here.
HeldTable::HeldTable(const ScratchDatabase &scratch, const QString &table, TableLock lock, int waitseconds)
    : HeldSession(scratch,
                  {QStringLiteral("SET SESSION lock_wait_timeout = %1").arg(waitseconds),
                   QStringLiteral("LOCK TABLES %1 %2").arg(table, lock == TableLock::read ? "READ" : "WRITE")},
                  QStringLiteral("UNLOCK TABLES"))
{
}

// The ALTER changes only the table's comment.
WaitingAlter::WaitingAlter(const ScratchDatabase &database, const QString &table)
    : HeldSession(database, {QStringLiteral("BEGIN"), QStringLiteral("SELECT * FROM %1").arg(table)},
                  QStringLiteral("COMMIT")),
      scratch(database)
{
    // The ALTER starts only after this transaction has read the table, so the ALTER must wait for
    // the metadata lock until the COMMIT.
    if (HeldSession::held())
        worker = std::thread(&WaitingAlter::alter, this, table);
}

WaitingAlter::~WaitingAlter()
{
    // The commit comes before the join, so the waiting ALTER can finish instead of blocking the
    // join for up to its 60 s timeout.
    if (HeldSession::held())
        HeldSession::letgo();
    if (worker.joinable())
        worker.join();
}

void WaitingAlter::alter(QString table)
{
    // The ALTER runs on a connection opened and closed on this worker thread.
    const QString name = ScratchDatabase::uniquename(QStringLiteral("alter"));
    {
        QSqlDatabase db = opensession(scratch, name);
        altered = runwithboundedwait(db, session, QStringLiteral("ALTER TABLE %1 COMMENT = 'altered'").arg(table));
    }
    closesession(name);
    // done is set last, after the connection has closed, so held() stops polling once the worker
    // is over.
    done = true;
}

bool WaitingAlter::held() const
{
    const auto waits = [this] {
        return session != 0 && listedsessions(scratch.admin(), session, QStringLiteral("Waiting for table metadata lock")) == 1;
    };
    // Polls until the ALTER's session is listed as waiting for the metadata lock, and gives up
    // early once the worker has finished, for example when the ALTER failed or never connected.
    return HeldSession::held() && pollfor(waits, [this] { return done.load(); });
}

bool WaitingAlter::letgo()
{
    // The worker is joined after the commit, so altered is final by the time it is read.
    const bool committed = HeldSession::letgo();
    if (worker.joinable())
        worker.join();
    return committed && altered;
}

std::unique_ptr<HeldSession> holdtable(const ScratchDatabase &scratch, const QString &table, const QString &kind)
{
    // Any kind other than "write" gives a waiting ALTER.
    if (kind == QLatin1String("write"))
        return std::make_unique<HeldTable>(scratch, table, TableLock::write);
    return std::make_unique<WaitingAlter>(scratch, table);
}

bool waitedoncefortable(const ScratchDatabase &scratch, qlonglong session, const std::function<bool()> &gesture)
{
    // The watch starts before the gesture, and waits() stops it afterwards. The result is true
    // only when exactly one distinct statement of the session was seen waiting and the gesture
    // itself succeeded.
    LockWaitWatch watch(scratch, session);
    const bool done = gesture();
    return watch.waits() == 1 && done;
}

LockWaitWatch::LockWaitWatch(const ScratchDatabase &database, qlonglong session, LockKind kind)
    : scratch(database), worker(&LockWaitWatch::run, this, session, kind)
{
}

// Stops and joins the worker, whether or not waits() was called before.
LockWaitWatch::~LockWaitWatch() { waits(); }

int LockWaitWatch::waits()
{
    // The worker is stopped and joined before counting, so the set is no longer being written when
    // it is read.
    stopworker(stopping, worker);
    return int(waiting.size());
}

void LockWaitWatch::run(qlonglong session, LockKind kind)
{
    const QString name = ScratchDatabase::uniquename(QStringLiteral("watch"));
    {
        const QSqlDatabase db = opensession(scratch, name);
        while (!stopping) {
            // A table wait matches any state that starts with "Waiting for table". A row wait is
            // looked for through statementwaitingforrow.
            const qlonglong statement = kind == LockKind::table
                                            ? statementinstate(db, session, QStringLiteral("Waiting for table%"))
                                            : statementwaitingforrow(db, session);
            // Zero means nothing was waiting on this round. A statement seen on many rounds is
            // counted once.
            if (statement)
                waiting.insert(statement);
            // The session's state is sampled every 20 ms until stopping is set.
            QThread::msleep(20);
        }
    }
    closesession(name);
}

QueuedTableLock::QueuedTableLock(const ScratchDatabase &database, const QString &table, const QString &whengranted)
    : scratch(database), worker(&QueuedTableLock::run, this, table, whengranted)
{
}

QueuedTableLock::~QueuedTableLock() { letgo(); }

bool QueuedTableLock::letgo()
{
    // The result is true only when UNLOCK TABLES ran and the statement, if one was given, was
    // accepted.
    stopworker(releasing, worker);
    return unlocked && !refused;
}

// The lock is held until it is let go, or for as long as a test may wait at most; with
// a statement, only while the statement runs.
void QueuedTableLock::run(QString table, QString whengranted)
{
    const QString name = ScratchDatabase::uniquename(QStringLiteral("queuedlock"));
    {
        QSqlDatabase db = opensession(scratch, name);
        locked = runwithboundedwait(db, session, QStringLiteral("LOCK TABLES %1 WRITE").arg(table));
        // locked and failed are both set once LOCK TABLES returns, so waiting() and granted() can
        // stop polling on either one.
        failed = !locked;
        if (locked) {
            if (whengranted.isEmpty())
                pollfor([this] { return releasing.load(); }, {}, 2 * serverpatience);
            else
                refused = !runon(db, whengranted);
            unlocked = runon(db, QStringLiteral("UNLOCK TABLES"));
        }
    }
    closesession(name);
}

bool QueuedTableLock::waiting() const
{
    const auto waits = [this] {
        return session != 0 && listedsessions(scratch.admin(), session, QStringLiteral("Waiting for table metadata lock")) == 1;
    };
    // True once the session is listed as waiting for the metadata lock. Polling gives up when the
    // lock was taken or refused, since no wait can be seen after that.
    return pollfor(waits, [this] { return failed || locked; });
}

bool QueuedTableLock::granted() const
{
    // Polls for the lock to be taken, and stops as soon as LOCK TABLES has failed.
    return pollfor([this] { return locked.load(); }, [this] { return failed.load(); });
}

DeadlockPartner::DeadlockPartner(const ScratchDatabase &database, const QStringList &taken, const QString &waiting)
    : scratch(database), connectionname(ScratchDatabase::uniquename(QStringLiteral("partner"))),
      worker(&DeadlockPartner::run, this, taken, waiting)
{
}

DeadlockPartner::~DeadlockPartner() { finish(); }

void DeadlockPartner::finish()
{
    // Returns at once when the worker was already joined, so the destructor does nothing after an
    // explicit finish().
    if (!worker.joinable())
        return;
    // The partner gets grace (30 s) to finish on its own. If it is still running and has a session
    // id, the admin kills that session, which ends its blocked statement so the join can return.
    if (!pollfor([this] { return done.load(); }, {}, grace) && session != 0) {
        tell(QStringLiteral("killed, still running %1 s after the test").arg(grace / 1000));
        killsession(scratch.admin(), session);
    }
    worker.join();
}

void DeadlockPartner::tell(const QString &text) const
{
    // progress is written from the worker thread and read from the test thread, so both sides lock
    // telling.
    std::lock_guard lock(telling);
    // Entries are joined with "; ", for example "session 12 changed its rows; UPDATE ... ran".
    progress += (progress.isEmpty() ? QString() : QStringLiteral("; ")) + text;
}

QString DeadlockPartner::told() const
{
    std::lock_guard lock(telling);
    return QStringLiteral("the other session: ") + (progress.isEmpty() ? QStringLiteral("not connected yet") : progress);
}

// The session lives on the thread that uses it. Its own wait outlasts the test's
// patience, so only the program's statement or the kill ends it.
void DeadlockPartner::run(QStringList taken, QString waiting)
{
    {
        QSqlDatabase db = opensession(scratch, connectionname);
        session = sessionid(db);
        // A zero id marks the partner as failed. The statements below are then skipped, though
        // each one is still visited.
        failed = session == 0;
        if (failed)
            tell(QStringLiteral("could not connect: ") + db.lastError().text());
        taken.prepend(QStringLiteral("BEGIN"));
        // Prepending in this order puts the timeout first and BEGIN second, so every taken
        // statement runs inside one transaction.
        taken.prepend(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 120"));
        for (const QString &statement : std::as_const(taken)) {
            // After the first refusal, no later statement runs: error stays empty while failed
            // stays true.
            const QString error = failed ? QString() : refusal(db, statement);
            if (!error.isEmpty()) {
                tell(statement + QStringLiteral(" answered ") + error);
                failed = true;
            }
        }
        if (!failed) {
            tell(QStringLiteral("session %1 changed its rows").arg(session.load()));
            // tookrows tells waiting() that the rows are held before it looks for this session's
            // lock wait.
            tookrows = true;
            const QString error = refusal(db, waiting);
            ran = error.isEmpty();
            tell(waiting + (ran ? QStringLiteral(" ran") : QStringLiteral(" answered ") + error));
        }
        // The transaction is rolled back on every path, so the rows are freed before the
        // connection closes.
        runon(db, QStringLiteral("ROLLBACK"));
    }
    closesession(connectionname);
    // done is set last, after the connection has closed, so finish() and waiting() see the session
    // as over.
    done = true;
}

// The engine's own report, made anew at each call: INNODB_TRX is a copy refreshed only
// after a tenth of a second without readers, which tests polling it side by side never
// leave it.
bool DeadlockPartner::waiting() const
{
    const auto locked = [this] {
        QSqlQuery status(scratch.admin());
        if (!tookrows || !status.exec(QStringLiteral("SHOW ENGINE INNODB STATUS")) || !status.next())
            return false;
        // The trailing comma keeps "thread id 12" from matching "thread id 123".
        const QString thread = QStringLiteral(" thread id %1,").arg(session.load());
        // Column 2 of SHOW ENGINE INNODB STATUS holds the status text. Splitting it on
        // "---TRANSACTION" gives one piece per transaction.
        const QStringList transactions = status.value(2).toString().split(QStringLiteral("---TRANSACTION"));
        return std::any_of(transactions.begin(), transactions.end(), [&](const QString &transaction) {
            return transaction.contains(thread) && transaction.contains(QStringLiteral("LOCK WAIT"));
        });
    };
    // Polling ends early once the partner has failed or finished.
    if (pollfor(locked, [this] { return failed || done; }))
        return true;
    QSqlQuery state(scratch.admin());
    // Reached only when the poll found no wait. If the partner is still running, its process state
    // is added to told(), to show what it was doing instead.
    if (!done && tookrows && state.exec(QStringLiteral("SELECT STATE FROM information_schema.PROCESSLIST WHERE ID = %1").arg(session.load()))
        && state.next())
        tell(QStringLiteral("its last statement not seen waiting for a row after %1 s, but \"%2\"")
                 .arg(serverpatience / 1000)
                 .arg(state.value(0).toString()));
    return false;
}
