#pragma once
// Sessions on the sandbox as the tests watch and end them: their ids, the server's
// process list, KILL CONNECTION, and polling the server's own state with a deadline
// generous for a loaded machine (never a fixed sleep).

#include "scratchdatabase.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

// The sandbox answers in milliseconds when idle.
inline constexpr qint64 serverpatience = 60000;

// Polls every 20 ms until the condition holds; false when the give-up holds first, or
// after the limit.
bool pollfor(const std::function<bool()> &condition, const std::function<bool()> &giveup = {},
             qint64 limit = serverpatience);

// A session of its own on the scratch database under the connection name (a warning
// when it cannot open), and its end.
QSqlDatabase opensession(const ScratchDatabase &scratch, const QString &name);
void closesession(const QString &name);

// The connection id of the session of the open connection; 0 when it cannot be read.
qlonglong sessionid(const QSqlDatabase &db);
// The session of the program's data module, on the connection of its mode; 0 without one.
qlonglong programsession();
// How many times the server lists the session, in a state like the pattern when one is
// given; -1 when it cannot be asked.
int listedsessions(const QSqlDatabase &db, qlonglong session, const QString &statepattern = {});
// The server's id of the statement the session runs while its state is like the
// pattern; 0 in another state, or when it cannot be asked.
qlonglong statementinstate(const QSqlDatabase &db, qlonglong session, const QString &statepattern);
// The same while the session's InnoDB transaction waits for a row lock.
qlonglong statementwaitingforrow(const QSqlDatabase &db, qlonglong session);
// KILL CONNECTION of the session, with a warning when the server refuses.
bool killsession(const QSqlDatabase &db, qlonglong session);
