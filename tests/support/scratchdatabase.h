#pragma once
// A database of its own on the sandbox server for one test program, under a name
// no other test run uses, dropped when the object goes. Tests sharing the server
// in CI never see each other's tables or accounts.

#include "sandbox.h"

#include <QSqlDatabase>
#include <QString>

class ScratchDatabase {
public:
    // The prefix starts the name ("mirevolanta..." for the program's own checks of it).
    explicit ScratchDatabase(const SandboxAccount &account, const QString &prefix = QStringLiteral("mvt"));
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase &) = delete;
    ScratchDatabase &operator=(const ScratchDatabase &) = delete;

    QString name() const { return database; }
    // The admin account's own connection, the scratch database in use.
    QSqlDatabase admin() const;
    // Points a connection at the scratch database with the admin account.
    void configure(QSqlDatabase db) const;
    // Runs a statement on the admin connection; false (with a warning) on error.
    bool exec(const QString &sql) const;
    // An unused name with the prefix, for databases and accounts (at most 32 chars).
    static QString uniquename(const QString &prefix);
    // The same without "_", for names the program refuses wildcards in.
    static QString plainname(const QString &prefix);

private:
    SandboxAccount server;
    QString database;
    QString connectionname;
};

// An account of its own on the sandbox (user@'%'), dropped when the object goes.
class ScratchAccount {
public:
    // A name of its own unless one is given.
    ScratchAccount(const ScratchDatabase &scratch, const QString &password, const QString &name = QString());
    ~ScratchAccount();
    ScratchAccount(const ScratchAccount &) = delete;
    ScratchAccount &operator=(const ScratchAccount &) = delete;

    // Grants the privileges on the object ("db.table", "`db`.*") to the account.
    bool grant(const QString &privileges, const QString &on) const;

    const QString user;
    const QString password;

private:
    const ScratchDatabase &server;
};
