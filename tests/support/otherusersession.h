#pragma once
// Another user on the scratch database: a session of the admin account of its own, in
// a transaction of its own.
//
// HeldRow holds one row (BEGIN; SELECT ... FOR UPDATE) until commit() or its end
// (rollback). DeadlockPartner, on a thread of its own, changes the rows of its first
// statements, then waits for a row the program holds with its last one: the program's
// next statement on one of its rows closes a deadlock, and the program, having
// changed fewer rows, is the transaction the server rolls back.

#include "scratchdatabase.h"

#include <QStringList>

#include <atomic>
#include <thread>

class HeldRow {
public:
    HeldRow(const ScratchDatabase &scratch, const QString &table, const QString &key, int id);
    ~HeldRow();
    HeldRow(const HeldRow &) = delete;
    HeldRow &operator=(const HeldRow &) = delete;

    bool held() const { return holding; }
    bool commit();

private:
    QString connectionname;
    bool holding = false;
};

class DeadlockPartner {
public:
    DeadlockPartner(const ScratchDatabase &scratch, const QStringList &taken, const QString &waiting);
    // Waits for the last statement to end, then rolls back.
    ~DeadlockPartner();
    DeadlockPartner(const DeadlockPartner &) = delete;
    DeadlockPartner &operator=(const DeadlockPartner &) = delete;

    // The rows of the first statements are taken and the last statement waits for its
    // lock (asked of the server); false after 10 s.
    bool waiting() const;
    void finish();

private:
    void run(QStringList taken, QString waiting);

    const ScratchDatabase &scratch;
    QString connectionname;
    std::atomic<qlonglong> session{0};
    std::atomic<bool> failed{false};
    std::thread worker;
};
