/*
 * Runs the program's data module against a scratch database in mode 56 or 57. The constructor
 * resets the shared module state and fills settings from the account and scratch name. It then
 * points initdata at them and creates the module as DataModule1. The destructor undoes this in
 * reverse and resets the state again. The mode picks which connection and query the methods use.
 * count() instead asks the scratch database's admin connection directly.
 */
#include "datamodulefixture.h"

#include "programtables.h"
#include "serversessions.h"

#include <QSqlQuery>
#include <QtTest>

namespace {

void resetstate()
{
    serverstate.clear();
    passwordfromini = false;
    connstate56.fill(0);
    connstate57.fill(0);
    tablespresent = QStringList(tablenames.size(), QString());
    rightsflags = {};
    mysql55 = false;
    mysql56 = false;
    // The 5.7 flag is the one left on.
    mysql57 = true;
}

} // namespace

QList<int> addmodecolumn()
{
    QTest::addColumn<int>("mode");
    return {56, 57};
}

void addmoderows()
{
    // Rows are named "56" and "57".
    for (int mode : addmodecolumn())
        QTest::addRow("%d", mode) << mode;
}

DataModuleFixture::DataModuleFixture(const SandboxAccount &account, int mysqlmode, const QString &prefix)
    : scratch(account, prefix), mode(mysqlmode)
{
    resetstate();
    // Any mode other than 56 runs as 5.7.
    settings.setmysqlversion(mode == 56 ? 5.6f : 5.7f);
    settings.host = account.host;
    settings.port = QString::number(account.port);
    settings.user = account.user;
    settings.password = account.password;
    settings.database = scratch.name();
    // initdata is set before the module exists and cleared only after it is deleted.
    initdata = &settings;
    module = new TDataModule1;
    DataModule1 = module;
}

DataModuleFixture::~DataModuleFixture()
{
    delete module;
    DataModule1 = nullptr;
    initdata = nullptr;
    resetstate();
}

bool DataModuleFixture::createtables(TTableEngine engine) { return createprogramtables(scratch, engine); }

bool DataModuleFixture::filltables() { return fillprogramtables(scratch); }

mv::DbConnection &DataModuleFixture::connection()
{
    return mode == 56 ? module->Z56Connection : module->Z57Connection;
}

bool DataModuleFixture::connect() { return mode == 56 ? module->connect56() : module->connect57(); }

bool DataModuleFixture::connectas(const QString &user, const QString &password)
{
    // Disconnecting first makes connect() log in anew; the changed user stays in settings for
    // later connect() calls.
    connection().disconnect();
    settings.user = user;
    settings.password = password;
    return connect();
}

QStringList DataModuleFixture::showtables()
{
    mv::DbQuery *query = mode == 56 ? module->ZQueryconnect1 : module->ZQueryconnect2;
    query->setsql("show tables");
    query->open();
    QStringList names;
    for (query->first(); !query->eof(); query->next())
        names << query->field(0).toString();
    return names;
}

int DataModuleFixture::count(const QString &table, const QString &condition) const
{
    QSqlQuery query(scratch.admin());
    // The condition is pasted in as is, e.g. ("owners", "id > 1") runs SELECT count(*) FROM owners
    // WHERE id > 1; -1 means the query failed or gave no row.
    if (!query.exec(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(table, condition)) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// The :: reaches the free function rather than this member.
qlonglong DataModuleFixture::sessionid() { return ::sessionid(connection().database()); }

bool DataModuleFixture::killsession()
{
    const qlonglong session = sessionid();
    // With no session (0) nothing is killed and false is returned.
    return session != 0 && scratch.exec(QStringLiteral("KILL CONNECTION %1").arg(session));
}
