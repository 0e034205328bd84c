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
    QSqlDatabase::removeDatabase(connectionname);
}

QSqlDatabase DbConnection::database() const { return QSqlDatabase::database(connectionname, false); }

void DbConnection::connect()
{
    QSqlDatabase db = database();
    if (!db.open())
        throw DbError::fromsql(db.lastError());
    if (!autocommitting)
        applyautocommit();
}

void DbConnection::disconnect() { database().close(); }

bool DbConnection::connected() const { return database().isOpen(); }

void DbConnection::setautocommit(bool on)
{
    if (on == autocommitting)
        return;
    autocommitting = on;
    if (connected())
        applyautocommit();
}

void DbConnection::applyautocommit()
{
    QSqlQuery query(database());
    if (!query.exec(autocommitting ? "SET autocommit = 1" : "SET autocommit = 0"))
        throw DbError::fromsql(query.lastError());
}

void DbConnection::commit()
{
    QSqlDatabase db = database();
    if (!db.commit())
        throw DbError::fromsql(db.lastError());
}

void DbConnection::rollback()
{
    QSqlDatabase db = database();
    if (!db.rollback())
        throw DbError::fromsql(db.lastError());
}

} // namespace mv
