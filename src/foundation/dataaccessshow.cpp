// The server's databases and a database's tables, listed on the mode connection's own
// query (ZQueryconnect2 in 5.7 mode, ZQueryconnect1 in 5.6 mode).

#include "dataaccess.h"

#include "mainsettings.h"

mv::DbQuery *TDataModule1::modeconnectquery()
{
    if (mysql57)
        return ZQueryconnect2;
    if (mysql56)
        return ZQueryconnect1;
    return nullptr;
}

QStringList TDataModule1::shownames(const QString &statement)
{
    QStringList names;
    mv::DbQuery *query = modeconnectquery();
    if (!query)
        return names;
    query->setsql(mv::DbStatement(statement));
    query->open();
    for (query->first(); !query->eof(); query->next())
        names << query->field(0).toString();
    query->close();
    return names;
}

// A closed Qt connection does not open again by itself when a query runs.
void TDataModule1::reconnectdatabase(const QString &database)
{
    mv::DbConnection *connection = modeconnection();
    if (!connection)
        return;
    connection->disconnect();
    connection->database().setDatabaseName(database);
    connection->connect();
}
