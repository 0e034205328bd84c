#pragma once
// The diagnostic's look inside the two databases: the structure of the local table and
// of the MySQL tables, the names in the protocols table, and whether the local test
// units agree with the MySQL tests. Errors of the databases reach the caller.

#include <QString>

class TDataModule1;
class TDataModule2;
class ttablestructure;

// The local table newresults as the program makes it.
bool newresultsmatches(TDataModule2 &store);
// The MySQL table of the schema as expected.
bool mysqltablematches(TDataModule1 &module, const ttablestructure &expected, const QString &table,
                       const QString &schema);
// The rows of the protocols table whose name is not empty.
int namedprotocolcount(TDataModule1 &module);

// The protocols 1 to 10 that agree, in each of the two passes: the number of local
// test units against the MySQL tests, then the number of (unit, camera) pairs
// against the tests of each camera named.
struct TAgreement {
    int units = 0;
    int cameras = 0;
};
TAgreement storeagreement(TDataModule1 &module, TDataModule2 &store);

// Inside a catch block: "err " + the native code of the database error being handled;
// any other exception goes on to the caller.
QString databaseerrornote();
