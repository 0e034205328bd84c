#pragma once
// Statements such as "use `db`" move the mode connection's session to another
// database, and with it every table query of the data module. A scope keeps the
// session's database: it reads it when made and uses it again when it ends, however
// the command in between ends.

#include <QString>

class TDataModule1;

class TDatabaseScope {
public:
    explicit TDatabaseScope(TDataModule1 &module);
    ~TDatabaseScope();  // never raises
    TDatabaseScope(const TDatabaseScope &) = delete;
    TDatabaseScope &operator=(const TDatabaseScope &) = delete;

    // The session's database when the scope began; empty when none was chosen or it
    // could not be read (the session is then left as it is).
    const QString &database() const { return kept; }

private:
    TDataModule1 &module;
    QString kept;
};
