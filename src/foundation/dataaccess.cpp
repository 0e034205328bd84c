/*
 * Builds the data module with two MySQL connections, a query and a data source per table, the
 * special query and two connect queries, all parented to the module. Both connections get timeouts
 * and a session lock wait before any connect. Table queries are bound later, by index, to the
 * connection of the MySQL version mode. checktables matches a "show tables" list against the five
 * table names. The destructor frees data sources, then queries, while the connection members still
 * exist.
 */
#include "dataaccess.h"

#include "mainsettings.h"

namespace {

// Connect and read timeouts: a lost network must not hold the one user-interface
// thread for minutes.
const QString connectoptions = QStringLiteral(
    "MYSQL_OPT_CONNECT_TIMEOUT=5;MYSQL_OPT_READ_TIMEOUT=10;MYSQL_OPT_WRITE_TIMEOUT=10");
// A row or a table another session holds answers 1205 after this wait, before the read
// timeout gives up on the server and drops the session (the server waits 50 s for a
// row, a year for a table).
const QString lockwait = QStringLiteral("SET SESSION innodb_lock_wait_timeout = 5, lock_wait_timeout = 5");

} // namespace

TDataModule1::TDataModule1(QObject *parent)
    : QObject(parent), Z56Connection(QStringLiteral("Z56Connection"), QStringLiteral("QMYSQL")),
      Z57Connection(QStringLiteral("Z57Connection"), QStringLiteral("QMYSQL")),
      ZQueryconnect1(new mv::DbQuery(QStringLiteral("ZQueryconnect1"), this)),
      ZQueryconnect2(new mv::DbQuery(QStringLiteral("ZQueryconnect2"), this)),
      ZQuerycameras(new mv::DbQuery(QStringLiteral("ZQuerycameras"), this)),
      ZQuerytesters(new mv::DbQuery(QStringLiteral("ZQuerytesters"), this)),
      ZQuerytests(new mv::DbQuery(QStringLiteral("ZQuerytests"), this)),
      ZQueryprotocoles(new mv::DbQuery(QStringLiteral("ZQueryprotocoles"), this)),
      ZQueryowners(new mv::DbQuery(QStringLiteral("ZQueryowners"), this)),
      ZQueryspecial(new mv::DbQuery(QStringLiteral("ZQueryspecial"), this)),
      DataSourcecameras(new mv::DbDataSource(QStringLiteral("DataSourcecameras"), ZQuerycameras, this)),
      DataSourcetesters(new mv::DbDataSource(QStringLiteral("DataSourcetesters"), ZQuerytesters, this)),
      DataSourcetests(new mv::DbDataSource(QStringLiteral("DataSourcetests"), ZQuerytests, this)),
      DataSourceprotocoles(
          new mv::DbDataSource(QStringLiteral("DataSourceprotocoles"), ZQueryprotocoles, this)),
      DataSourceowners(new mv::DbDataSource(QStringLiteral("DataSourceowners"), ZQueryowners, this)),
      DataSourcespecial(new mv::DbDataSource(QStringLiteral("DataSourcespecial"), ZQueryspecial, this))
{
    setObjectName(QStringLiteral("DataModule1"));
    // Both connections are set up whichever mode is used later, so either one opens with the same
    // timeouts and lock wait.
    for (mv::DbConnection *connection : {&Z56Connection, &Z57Connection}) {
        connection->database().setConnectOptions(connectoptions);
        connection->addsessionstatement(lockwait);
    }
    // The connect queries stay on one fixed connection each, unlike the table queries that
    // setqueryconnection rebinds.
    ZQueryconnect1->setconnection(Z56Connection.name());
    ZQueryconnect2->setconnection(Z57Connection.name());
}

// The queries go first: no query may outlive its connection.
TDataModule1::~TDataModule1()
{
    // Data sources are freed before the queries they were built on.
    qDeleteAll(findChildren<mv::DbDataSource *>(Qt::FindDirectChildrenOnly));
    qDeleteAll(findChildren<mv::DbQuery *>(Qt::FindDirectChildrenOnly));
}

mv::DbQuery *TDataModule1::query(int index) const
{
    // Index order is not the order of tablenames: index 0 is cameras, while tablenames starts with
    // testers.
    switch (index) {
    case 0: return ZQuerycameras;
    case 1: return ZQuerytesters;
    case 2: return ZQuerytests;
    case 3: return ZQueryprotocoles;
    case 4: return ZQueryowners;
    case 5: return ZQueryspecial;
    default: return nullptr;
    }
}

void TDataModule1::setqueryconnection(int index)
{
    mv::DbQuery *bound = query(index);
    if (!bound)
        return;
    // With both mode flags set, the 5.7 binding wins because it is applied last. With neither set,
    // the query keeps its current binding.
    if (mysql56)
        bound->setconnection(Z56Connection.name());
    if (mysql57)
        bound->setconnection(Z57Connection.name());
}

void TDataModule1::bindqueries()
{
    // Binds cameras, testers, owners, tests and protocols in that order. The special query (5) is
    // not bound here.
    for (int index : {0, 1, 4, 2, 3})
        setqueryconnection(index);
}

bool TDataModule1::checktables(const QStringList &names, int &count1, int &count2)
{
    // Every position is reset to empty first, so a table absent from names stays empty at its
    // position in tablespresent.
    tablespresent = QStringList(tablenames.size(), QString());
    int count = 0;
    for (const QString &name : names) {
        for (int i = 0; i < tablenames.size(); ++i) {
            if (name == tablenames[i]) {
                ++count;
                tablespresent[i] = name;
            }
        }
    }
    (names.size() <= tablenames.size() ? count1 : count2) = count;
    // True only when all five table names were found.
    return count == tablenames.size();
}

int integervalue(const QVariant &value)
{
    if (value.isNull())
        return 0;
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("\"%1\" is not a valid integer value").arg(value.toString()));
    return number;
}
