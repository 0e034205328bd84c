#pragma once
// Another user on the scratch database: a session of the admin account of its own, in
// a transaction of its own.
//
// HeldRow holds one row (BEGIN; SELECT ... FOR UPDATE, or an UPDATE of it: another
// user's change not yet recorded) until commit() or its end (rollback). Both wait
// heldlockpatience seconds at most for their lock. HeldTable locks a table (LOCK TABLES) until letgo() or its end: for
// reading, others read it and wait to write it; for writing, others wait to read it
// too. WaitingAlter queues an ALTER TABLE behind a reader's open transaction on the
// table: every other statement on the table then waits behind the ALTER for its
// metadata lock. LockWaitWatch tells whether a session was seen waiting for a table
// lock, as the process list shows it, or for a row, as InnoDB's transactions show it,
// and in how many statements.
// QueuedTableLock asks, on a thread of its own, for LOCK TABLES ... WRITE while the
// program's transaction uses the table: the lock waits for that transaction to end and
// then holds the table until letgo() or its end; given a statement, it runs it on its
// session once granted, and gives the lock back at once.
// DeadlockPartner, on a thread of its own, changes the rows of its first statements,
// then waits for a row the program holds with its last one: the program's next
// statement on one of the partner's rows closes a deadlock, and the program, having
// changed fewer rows, is the transaction the server rolls back.

#include "scratchdatabase.h"
#include "serversessions.h"

#include <QSet>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// How long, in seconds, another user's session waits to take its lock at the most. The
// lock is free at once unless the program holds what it asks for, which is a fault.
inline constexpr int heldlockpatience = 10;

// A session that takes a lock with its first statements and gives it back with one.
class HeldSession {
public:
    HeldSession(const ScratchDatabase &scratch, const QStringList &take, QString giveback);
    virtual ~HeldSession();
    HeldSession(const HeldSession &) = delete;
    HeldSession &operator=(const HeldSession &) = delete;

    virtual bool held() const { return holding; }
    // Gives the lock back as the end would; false when the server refused.
    virtual bool letgo() { return end(giveback); }
    // A statement of this session; false when the server refused it.
    bool run(const QString &statement);

protected:
    // Ends the hold with the statement; false when the server refused it.
    bool end(const QString &statement);

private:
    QString connectionname;
    QString giveback;
    bool holding = false;
};

class HeldRow : public HeldSession {
public:
    HeldRow(const ScratchDatabase &scratch, const QString &table, const QString &key, int id);
    // The row changed by the assignment ("column = value").
    HeldRow(const ScratchDatabase &scratch, const QString &table, const QString &key, int id,
            const QString &assignment);
    bool commit() { return end(QStringLiteral("COMMIT")); }
};

enum class TableLock { read, write };

class HeldTable : public HeldSession {
public:
    // The lock waits at most that many seconds for the other sessions' hold on the table:
    // a program that still holds it fails the test in that time.
    HeldTable(const ScratchDatabase &scratch, const QString &table, TableLock lock = TableLock::read,
              int waitseconds = heldlockpatience);
};

class WaitingAlter : public HeldSession {
public:
    WaitingAlter(const ScratchDatabase &scratch, const QString &table);
    ~WaitingAlter() override;

    // The reader holds the table and the ALTER is seen waiting behind it.
    bool held() const override;
    // The reader commits, and the ALTER then runs to its end.
    bool letgo() override;

private:
    void alter(QString table);

    const ScratchDatabase &scratch;
    std::atomic<qlonglong> session{0};
    std::atomic<bool> done{false};
    std::atomic<bool> altered{false};
    std::thread worker;
};

// "write": the table locked for writing; "metadata": an ALTER TABLE waiting behind a
// reader of it.
std::unique_ptr<HeldSession> holdtable(const ScratchDatabase &scratch, const QString &table, const QString &kind);

// The gesture answered true, and meanwhile the session was seen waiting for a table in
// one statement, and in no other.
bool waitedoncefortable(const ScratchDatabase &scratch, qlonglong session, const std::function<bool()> &gesture);

enum class LockKind { table, row };

class LockWaitWatch {
public:
    LockWaitWatch(const ScratchDatabase &scratch, qlonglong session, LockKind kind = LockKind::table);
    ~LockWaitWatch();
    LockWaitWatch(const LockWaitWatch &) = delete;
    LockWaitWatch &operator=(const LockWaitWatch &) = delete;

    // Stops watching: in how many statements the session was seen waiting for its lock.
    int waits();

private:
    void run(qlonglong session, LockKind kind);

    const ScratchDatabase &scratch;
    std::atomic<bool> stopping{false};
    QSet<qlonglong> waiting;  // the statements, written by the worker until it is joined
    std::thread worker;
};

class QueuedTableLock {
public:
    QueuedTableLock(const ScratchDatabase &scratch, const QString &table, const QString &whengranted = {});
    ~QueuedTableLock();
    QueuedTableLock(const QueuedTableLock &) = delete;
    QueuedTableLock &operator=(const QueuedTableLock &) = delete;

    // The lock is seen waiting for the table; false at once when it failed or was granted.
    bool waiting() const;
    // The lock was granted; false at once when it failed.
    bool granted() const;
    // Gives the lock back; false when it was never held or the server refused it, or
    // the statement.
    bool letgo();

private:
    void run(QString table, QString whengranted);

    const ScratchDatabase &scratch;
    std::atomic<qlonglong> session{0};
    std::atomic<bool> failed{false};
    std::atomic<bool> locked{false};
    std::atomic<bool> refused{false};
    std::atomic<bool> releasing{false};
    std::atomic<bool> unlocked{false};
    std::thread worker;
};

class DeadlockPartner {
public:
    DeadlockPartner(const ScratchDatabase &scratch, const QStringList &taken, const QString &waiting);
    ~DeadlockPartner();
    DeadlockPartner(const DeadlockPartner &) = delete;
    DeadlockPartner &operator=(const DeadlockPartner &) = delete;

    // The rows of the first statements are taken and the last statement waits for its
    // lock, as the engine tells; false at once when the session failed or the statement
    // ended, else after a minute.
    bool waiting() const;
    // What the session did and answered, to name in a failure.
    QString told() const;
    // Waits for the last statement to end, then rolls back; a statement still running
    // half a minute later has its session killed.
    void finish();
    // The last statement ran: the server rolled the other transaction back.
    bool lastran() const { return ran; }

private:
    void run(QStringList taken, QString waiting);
    void tell(const QString &text) const;

    const ScratchDatabase &scratch;
    QString connectionname;
    std::atomic<qlonglong> session{0};
    std::atomic<bool> failed{false};
    std::atomic<bool> tookrows{false};
    std::atomic<bool> ran{false};
    std::atomic<bool> done{false};
    mutable std::mutex telling;
    mutable QString progress;
    std::thread worker;
};
