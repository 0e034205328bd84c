#pragma once
// The program's session lost on the sandbox, as when the server stops: ended with
// KILL CONNECTION by a session of the admin account, at a moment the server shows.
//
// endsession ends an idle session and waits until the server no longer lists it.
// CutAnswer ends the session in the middle of a statement's answer: the statement
// holds waitat() in a column, which waits for a user lock this object holds at the
// row where the condition is met; once the server shows the session waiting there
// (the rows before it sent), a thread of its own ends the session and lets the lock go.

#include "scratchdatabase.h"
#include "serversessions.h"

#include <QString>

#include <atomic>
#include <future>
#include <thread>

// False when the kill failed or the session is still listed after a minute.
bool endsession(const ScratchDatabase &scratch, qlonglong session);

class CutAnswer {
public:
    // The lock is held when it returns (held() tells).
    CutAnswer(const ScratchDatabase &scratch, qlonglong session);
    // Lets the lock go if nothing waited for it.
    ~CutAnswer();
    CutAnswer(const CutAnswer &) = delete;
    CutAnswer &operator=(const CutAnswer &) = delete;

    bool held() const { return holding; }
    // A column expression: 0, or the wait for the lock where the condition holds.
    QString waitat(const QString &condition) const;
    // The session was seen waiting and ended there. Waits for the thread to finish.
    bool cut();

private:
    void run(std::promise<bool> ready);
    bool waitforsession(const QSqlDatabase &db) const;

    const ScratchDatabase &scratch;
    const qlonglong session;
    const QString lockname;
    std::atomic<bool> stopping{false};
    std::atomic<bool> ended{false};
    bool holding = false;
    std::thread worker;
};
