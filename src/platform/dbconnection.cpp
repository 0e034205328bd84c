/*
 * The connection registers its QSqlDatabase under its name on construction and removes it on
 * destruction. connect opens the database, replays the session statements, and sends the
 * auto-commit setting when it is off. exec, commit and rollback turn Qt failures into DbError. The
 * flag writing records whether the open transaction holds a write of ours, so endreading rolls
 * back only a transaction that merely read.
 */
#include "dbconnection.h"

#include "dberror.h"

#include <QSqlError>
#include <QSqlQuery>

namespace mv {

DbConnection::DbConnection(const QString &name, const QString &driver) : connectionname(name)
{
    QSqlDatabase::addDatabase(driver, name);
}

DbConnection::~DbConnection()
{
    database().close();
    // The close comes first, and database() returns only a temporary, so no handle of that name is
    // held here when it is removed.
    QSqlDatabase::removeDatabase(connectionname);
}

QSqlDatabase DbConnection::database() const { return QSqlDatabase::database(connectionname, false); }

// A session that refuses its settings is closed again: connected() never holds one.
void DbConnection::connect()
{
    // A new session has no transaction of ours, so a write noted in an earlier session no longer
    // counts.
    writing = false;
    QSqlDatabase db = database();
    if (!db.open())
        throw DbError::fromsql(db.lastError());
    try {
        for (const QString &statement : std::as_const(sessionstatements))
            exec(statement);
        if (!autocommitting)
            applyautocommit();
    } catch (const DbError &) {
        db.close();
        throw;
    }
}

void DbConnection::disconnect()
{
    writing = false;
    database().close();
}

bool DbConnection::connected() const { return database().isOpen(); }

bool DbConnection::answers() const
{
    if (!connected())
        return false;
    QSqlQuery query(database());
    return query.exec(QStringLiteral("DO 0"));
}

void DbConnection::setautocommit(bool on)
{
    if (on == autocommitting)
        return;
    autocommitting = on;
    // Changing the mode forgets a noted write. On a closed connection, the new mode waits for
    // connect to apply it.
    writing = false;
    if (connected())
        applyautocommit();
}

void DbConnection::applyautocommit()
{
    exec(autocommitting ? QStringLiteral("SET autocommit = 1") : QStringLiteral("SET autocommit = 0"));
}

void DbConnection::exec(const QString &statement)
{
    QSqlQuery query(database());
    if (!query.exec(statement))
        throw DbError::fromsql(query.lastError());
}

void DbConnection::commit()
{
    QSqlDatabase db = database();
    if (!db.commit())
        throw DbError::fromsql(db.lastError());
    writing = false;
}

void DbConnection::rollback()
{
    QSqlDatabase db = database();
    if (!db.rollback())
        throw DbError::fromsql(db.lastError());
    writing = false;
}

void DbConnection::notewrite()
{
    if (!autocommitting)
        writing = true;
}

void DbConnection::endreading()
{
    // With auto-commit on, every statement ends its own transaction, so there is nothing to end.
    // The rollback's result is ignored.
    if (!autocommitting && !writing && connected())
        database().rollback();
}

} // namespace mv
