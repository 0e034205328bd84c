/*
 * ScratchDatabase opens an admin connection named after the database plus "_admin", creates the
 * database and selects it; every statement then goes through exec on that connection, and the
 * destructor drops the database before closing and removing the connection. ScratchAccount creates
 * and drops its user through that same admin connection and holds a reference to the
 * ScratchDatabase, which therefore must outlive it.
 */
#include "scratchdatabase.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>

ScratchDatabase::ScratchDatabase(const SandboxAccount &account, const QString &prefix)
    : server(account), database(uniquename(prefix)),
      connectionname(database + QStringLiteral("_admin"))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionname);
    db.setHostName(account.host);
    db.setPort(account.port);
    db.setUserName(account.user);
    db.setPassword(account.password);
    // A failed open only warns; every statement after it then fails with its own warning.
    if (!db.open())
        qWarning("scratch database: %s", qPrintable(db.lastError().text()));
    exec(QStringLiteral("CREATE DATABASE `%1`").arg(database));
    exec(QStringLiteral("USE `%1`").arg(database));
}

ScratchDatabase::~ScratchDatabase()
{
    exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(database));
    QSqlDatabase::database(connectionname, false).close();
    QSqlDatabase::removeDatabase(connectionname);
}

void ScratchDatabase::configure(QSqlDatabase db) const
{
    db.setHostName(server.host);
    db.setPort(server.port);
    db.setUserName(server.user);
    db.setPassword(server.password);
    db.setDatabaseName(database);
}

QSqlDatabase ScratchDatabase::admin() const { return QSqlDatabase::database(connectionname, false); }

bool ScratchDatabase::exec(const QString &sql) const
{
    QSqlQuery query(admin());
    if (query.exec(sql))
        return true;
    qWarning("scratch database: %s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    return false;
}

QString ScratchDatabase::uniquename(const QString &prefix)
{
    // Pid, '_' and a random number in base 36, e.g. prefix "mvt" and pid 4321 give "mvt_4321_"
    // followed by the base-36 digits.
    const QString suffix = QString::number(QCoreApplication::applicationPid()) + QLatin1Char('_')
                           + QString::number(QRandomGenerator::global()->generate(), 36);
    // Cut to 32 characters, so a long prefix shortens the random part.
    return (prefix + QLatin1Char('_') + suffix).left(32);
}

QString ScratchDatabase::plainname(const QString &prefix) { return uniquename(prefix).remove(QLatin1Char('_')); }

ScratchAccount::ScratchAccount(const ScratchDatabase &scratch, const QString &secret, const QString &name)
    : user(name.isEmpty() ? ScratchDatabase::uniquename(QStringLiteral("mvu")) : name), password(secret),
      server(scratch)
{
    QSqlQuery create(server.admin());
    // Name and password are bound values, not pasted into the statement.
    create.prepare(QStringLiteral("CREATE USER ?@'%' IDENTIFIED BY ?"));
    create.addBindValue(user);
    create.addBindValue(password);
    if (!create.exec())
        qWarning("scratch account: %s", qPrintable(create.lastError().text()));
}

ScratchAccount::~ScratchAccount() { server.exec(QStringLiteral("DROP USER IF EXISTS '%1'@'%'").arg(user)); }

bool ScratchAccount::grant(const QString &privileges, const QString &on) const
{
    return server.exec(QStringLiteral("GRANT %1 ON %2 TO '%3'@'%'").arg(privileges, on, user));
}
