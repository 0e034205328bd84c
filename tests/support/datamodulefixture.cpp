#include "datamodulefixture.h"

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
    for (int mode : addmodecolumn())
        QTest::addRow("%d", mode) << mode;
}

DataModuleFixture::DataModuleFixture(const SandboxAccount &account, int mysqlmode, const QString &prefix)
    : scratch(account, prefix), mode(mysqlmode)
{
    resetstate();
    settings.setmysqlversion(mode == 56 ? 5.6f : 5.7f);
    settings.host = account.host;
    settings.port = QString::number(account.port);
    settings.user = account.user;
    settings.password = account.password;
    settings.database = scratch.name();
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

bool createcataloguetables(const ScratchDatabase &scratch, TTableEngine engine)
{
    const TTableEngine before = tableengine;
    tableengine = engine;
    bool made = true;
    for (const SqlStatement &create :
         {TMySQLSyntax::createtesters(), TMySQLSyntax::createowners(), TMySQLSyntax::createprotocols(),
          TMySQLSyntax::createcameras(), TMySQLSyntax::createtests()})
        made = made && scratch.exec(create.text);
    tableengine = before;
    return made;
}

bool DataModuleFixture::createtables(TTableEngine engine) { return createcataloguetables(scratch, engine); }

bool DataModuleFixture::filltables()
{
    return scratch.exec(TMySQLSyntax::insertdefaultprotocols().text)
           && scratch.exec("INSERT INTO owners (First_name, Last_name, Telephone) VALUES"
                           " ('Ada', 'Lovelace', '1'), ('Bob', 'Marley', '2'), ('Cy', 'Young', '3')")
           && scratch.exec("INSERT INTO testers (First_name, Last_name, Email) VALUES"
                           " ('Tom', 'Tester', 't@x'), ('Una', 'User', 'u@x'), ('Val', 'Vee', 'v@x')")
           && scratch.exec("INSERT INTO cameras (Brand, Model, idbody, sn_lens, idowner, shutter,"
                           " lens_model, focal, max_diaph_values, nbr_speeds, type, format,"
                           " shutter_type, modelandidbody, sn_body) VALUES"
                           " ('B', 'M1', 'b1', 'l1', 1, 's', 'lm', '50mm', '2', 9, 't', 'f', 'st', 'M1-b1', 'S1'),"
                           " ('B', 'M2', 'b2', 'l2', 2, 's', 'lm', '50', '2', 9, 't', 'f', 'st', 'M2-b2', 'S2'),"
                           " ('B', 'M3', 'b3', 'l3', 9, 's', 'lm', '50', '2', 9, 't', 'f', 'st', 'M3-b3', 'S3')")
           && scratch.exec("INSERT INTO tests (place, date, testdevice, testresult, Times, Passed,"
                           " idcamera, idprotocol, idtester) VALUES"
                           " ('Paris', '2024-01-02 03:04:05', 'd', 'p1', 9, 0.5, 1, 1, 1),"
                           " ('Lyon', '2024-01-03 03:04:05', 'd', 'p1', 9, 1, 1, 2, 2),"
                           " ('Nice', '2024-01-04 03:04:05', 'd', 'p1', 9, 1, 2, 1, 2)");
}

mv::DbConnection &DataModuleFixture::connection()
{
    return mode == 56 ? module->Z56Connection : module->Z57Connection;
}

bool DataModuleFixture::connect() { return mode == 56 ? module->connect56() : module->connect57(); }

bool DataModuleFixture::connectas(const QString &user, const QString &password)
{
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
    if (!query.exec(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(table, condition)) || !query.next())
        return -1;
    return query.value(0).toInt();
}

bool DataModuleFixture::killsession()
{
    QSqlQuery session(connection().database());
    if (!session.exec("SELECT CONNECTION_ID()") || !session.next())
        return false;
    return scratch.exec(QStringLiteral("KILL %1").arg(session.value(0).toLongLong()));
}
