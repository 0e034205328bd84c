#pragma once
// Whether a Qt SQL driver is there, shared by the MySQL and the local data modules.

#include <QSqlDatabase>
#include <QString>

// True when the driver is available and loads, tried on a connection of the given
// name that is removed again; no message.
inline bool sqldriverloads(const QString &drivername, const QString &probename)
{
    if (!QSqlDatabase::isDriverAvailable(drivername))
        return false;
    const bool loads = QSqlDatabase::addDatabase(drivername, probename).isValid();
    QSqlDatabase::removeDatabase(probename);
    return loads;
}
