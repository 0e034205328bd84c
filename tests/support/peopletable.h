#pragma once
// A small InnoDB table for the query and data-source tests: key Id, a text, a
// date-time and a float; rows Ada (born 1815-12-10 08:00:00, 1001.5), Bob (nulls)
// and Cy (2.25).

#include "dbconnection.h"
#include "dbquery.h"
#include "scratchdatabase.h"

inline bool createpeopletable(const ScratchDatabase &scratch)
{
    return scratch.exec("CREATE TABLE people (Id smallint unsigned NOT NULL AUTO_INCREMENT,"
                        " First_name varchar(40) NOT NULL, Born datetime DEFAULT NULL,"
                        " Size float DEFAULT NULL, PRIMARY KEY (Id)) ENGINE=InnoDB")
           && scratch.exec("INSERT INTO people (First_name, Born, Size) VALUES"
                           " ('Ada', '1815-12-10 08:00:00', 1001.5), ('Bob', NULL, NULL),"
                           " ('Cy', NULL, 2.25)");
}

// The table on a scratch database, and the query ZQuerypeople open on all its rows by
// id, on a connection of that name. The query goes before its connection.
class PeopleQuery {
public:
    PeopleQuery(const SandboxAccount &account, const QString &connectionname)
        : scratch(account), connection(connectionname, QStringLiteral("QMYSQL")),
          query(QStringLiteral("ZQuerypeople"))
    {
        made = createpeopletable(scratch);
        scratch.configure(connection.database());
        connection.connect();
        query.setconnection(connection.name());
        query.setsql("SELECT * FROM people ORDER BY Id");
        query.open();
    }
    bool ready() const { return made; }

    ScratchDatabase scratch;
    mv::DbConnection connection;
    mv::DbQuery query;

private:
    bool made = false;
};
