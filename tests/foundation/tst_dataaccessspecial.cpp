// The special query: error reports and the fresh query after an error, the one-value
// routines, the diagnostic counts, the table builder and the tables present.

#include "datamodulefixture.h"
#include "msgcatalog.h"

#include <QtTest>

class TestDataAccessSpecial : public QObject {
    Q_OBJECT
private slots:
    void accessdeniedshows1314_data() { addmoderows(); }
    void accessdeniedshows1314();
    void errorreports_data();
    void errorreports();
    void secretstatementerrorhidesthepassword_data() { addmoderows(); }
    void secretstatementerrorhidesthepassword();
    void onevalueroutines_data() { addmoderows(); }
    void onevalueroutines();
    void counts_data() { addmoderows(); }
    void counts();
    void countprotocolsfails_data() { addmoderows(); }
    void countprotocolsfails();
    void tablebuilder_data() { addmoderows(); }
    void tablebuilder();
    void changeengine_data() { addmoderows(); }
    void changeengine();
    void checktables_data();
    void checktables();
    void checktablesafterchangeofdatabase_data() { addmoderows(); }
    void checktablesafterchangeofdatabase();
};

// An account allowed to read protocols only: a select on owners is refused (1142).
void TestDataAccessSpecial::accessdeniedshows1314()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.createtables());
    // A separate account whose only right is SELECT on the scratch database's protocols table.
    const ScratchAccount reader(fixture.scratch, "reader-pw");
    QVERIFY(reader.grant("SELECT", QString("`%1`.protocols").arg(fixture.scratch.name())));
    fixture.settings.user = reader.user;
    fixture.settings.password = reader.password;
    QVERIFY(fixture.connect());
    TDataModule1 &module = *fixture.module;
    // Binds ZQueryspecial before the refused select; the call is repeated after the failure
    // because the replacement query starts without a connection.
    module.setqueryconnection(5);
    mv::DbQuery *before = module.ZQueryspecial;
    // openspecial answers true when the statement fails; here the refused select shows catalog
    // message 1314.
    QVERIFY(module.openspecial(TMySQLSyntax::selectallowners()));
    QCOMPARE(fixture.dialogs.messages(), QStringList{msgtext(1314)});
    // A fresh, unbound query took the place of the one that failed.
    QVERIFY(module.ZQueryspecial != before);
    QCOMPARE(module.ZQueryspecial->objectName(), QString("ZQueryspecial"));
    QVERIFY(module.ZQueryspecial->connection().isEmpty());
    // The data source now points at the new query, so anything reading through DataSourcespecial
    // sees the replacement.
    QCOMPARE(module.DataSourcespecial->query(), module.ZQueryspecial);
    module.setqueryconnection(5);
    QVERIFY(!module.openspecial(TMySQLSyntax::selectallprotocols()));
    // Once rebound, the allowed select succeeds (false) and leaves the query open.
    QVERIFY(module.ZQueryspecial->active());
}

// Other server errors give 1315 and the number; an error without a server number
// gives "DB ERROR: " with the kind and the text.
void TestDataAccessSpecial::errorreports_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<bool>("bind");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    for (int mode : modes) {
        // 1146 is the server's number for a missing table; the message is catalog text 1315, then
        // ' : ', then that number.
        QTest::addRow("missing table %d", mode) << mode << true << "SELECT * FROM nosuch"
                                                << msgtext(1315) + " : 1146";
        // An unbound query has no server number, so the report is 'DB ERROR: ' followed by the
        // error kind, the query name and the driver text.
        QTest::addRow("not bound %d", mode) << mode << false << "SELECT 1"
                                            << "DB ERROR: DbError ZQueryspecial: no connection";
    }
}

void TestDataAccessSpecial::errorreports()
{
    QFETCH(bool, bind);
    QFETCH(QString, sql);
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.connect());
    // Only rows with bind set call setqueryconnection; the others leave the special query without
    // a connection.
    if (bind)
        fixture.module->setqueryconnection(5);
    QVERIFY(fixture.module->openspecial(SqlStatement{sql, {}}));
    QFETCH(QString, expected);
    QCOMPARE(fixture.dialogs.messages(), QStringList{expected});
}

// An account statement marked secret fails: the error that reaches the caller gives
// the number and a text without the statement's echo.
void TestDataAccessSpecial::secretstatementerrorhidesthepassword()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.connect());
    // The trailing 'garbage' makes the statement a syntax error (1064); the third field is the
    // secret mark.
    const SqlStatement account{"CREATE USER 'nobody'@'%' IDENTIFIED BY 'Sekr3t-pw' garbage", {}, true};
    try {
        // execcreatedatabase passes the error on to the caller, and its text must not contain the
        // password.
        fixture.module->execcreatedatabase(account);
        QFAIL("no error raised");
    } catch (const mv::DbError &error) {
        QCOMPARE(error.servercode(), 1064);
        QVERIFY2(!error.text().contains("Sekr3t"), qPrintable(error.text()));
    }
    // Through openspecial the same failure is shown only as 1315 with the number, and openspecial
    // answers true.
    QVERIFY(fixture.module->openspecial(account));
    QCOMPARE(fixture.dialogs.messages(), QStringList{msgtext(1315) + " : 1064"});
}

void TestDataAccessSpecial::onevalueroutines()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.createtables());
    QVERIFY(fixture.connect());
    TDataModule1 &module = *fixture.module;
    QString version;
    module.serverversion(version);
    QVERIFY2(version.contains("MariaDB"), qPrintable(version));
    QString charset;
    module.specialstring(SqlStatement{"SELECT @@character_set_client", {}}, charset);
    QVERIFY2(charset.startsWith("utf8"), qPrintable(charset));
    QString engine;
    // currentdatabase is set to the scratch database just for this call and cleared at once, so
    // later code sees it empty.
    currentdatabase = fixture.scratch.name();
    module.specialstring(TMySQLSyntax::selectengine("tests"), engine);
    currentdatabase.clear();
    QCOMPARE(engine, QString("InnoDB"));
    QCOMPARE(module.mysqlcolumnsize("cameras", "modelandidbody", fixture.scratch.name()), 36);
    QCOMPARE(module.mysqlcolumncount("cameras", fixture.scratch.name()), 20);
    // A table that does not exist counts 0 columns instead of raising an error.
    QCOMPARE(module.mysqlcolumncount("nosuch", fixture.scratch.name()), 0);
    // An empty result reads as 0; errors reach the caller.
    QCOMPARE(module.specialint(TMySQLSyntax::selectcameraid("none")), 0);
    // A server error passes through as mv::DbError; a value that is not a number raises
    // EConvertError.
    QVERIFY_THROWS_EXCEPTION(mv::DbError, module.specialint(SqlStatement{"SELECT * FROM nosuch", {}}));
    QVERIFY_THROWS_EXCEPTION(EConvertError, module.specialint(SqlStatement{"SELECT 'abc'", {}}));
}

void TestDataAccessSpecial::counts()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.filledandconnected());
    TDataModule1 &module = *fixture.module;
    // Protocol 1 has two tests, one on camera M1-b1 and one on M2-b2; a protocol or camera without
    // tests counts 0.
    QCOMPARE(module.counttestsprotocol(1), 2);
    QCOMPARE(module.counttestsprotocol(7), 0);
    QCOMPARE(module.counttestsprotocolcamera(1, "M1-b1"), 1);
    QCOMPARE(module.counttestsprotocolcamera(1, "M2-b2"), 1);
    QCOMPARE(module.counttestsprotocolcamera(2, "M2-b2"), 0);
    QCOMPARE(module.counttestsprotocolcamera(1, "no such camera"), 0);
    QCOMPARE(module.countprotocols(), 10);
}

// A database without the protocols table: -1, and no message.
void TestDataAccessSpecial::countprotocolsfails()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.connect());
    // createtables is never called, so protocols does not exist; the failure comes back as -1
    // without a dialog.
    QCOMPARE(fixture.module->countprotocols(), -1);
    QVERIFY(fixture.dialogs.messages().isEmpty());
}

void TestDataAccessSpecial::tablebuilder()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.connect());
    TDataModule1 &module = *fixture.module;
    // A fresh, uniquely named database, so that building and dropping tables does not touch the
    // scratch tables.
    const QString built = ScratchDatabase::uniquename("mvbuild");
    module.execcreatedatabase(TMySQLSyntax::createdatabase(built));
    module.execusedatabase(TMySQLSyntax::usedatabase(built));
    // && stops at the first exec that answers false, so made is true only if all six succeed.
    const bool made = module.execcreatetesters(TMySQLSyntax::createtesters())
                      && module.execcreateowners(TMySQLSyntax::createowners())
                      && module.execcreateprotocols(TMySQLSyntax::createprotocols())
                      && module.execinsertprotocols(TMySQLSyntax::insertdefaultprotocols())
                      && module.execcreatecameras(TMySQLSyntax::createcameras())
                      && module.execcreatetests(TMySQLSyntax::createtests());
    // A second insert of the default protocols must fail, and the count stays at 10.
    const bool duplicate = module.execinsertprotocols(TMySQLSyntax::insertdefaultprotocols());
    const int protocols = module.countprotocols();
    const bool dropped = module.execdroptests(TMySQLSyntax::droptests())
                         && module.execdropowners(TMySQLSyntax::dropowners())
                         && module.execdroptesters(TMySQLSyntax::droptesters())
                         && module.execdropprotocols(TMySQLSyntax::dropprotocols())
                         && module.execdropcameras(TMySQLSyntax::dropcameras());
    // Results are gathered first and checked only after DROP DATABASE, so a failing QVERIFY, which
    // returns at once, cannot skip the cleanup.
    const QStringList left = fixture.showtables();
    fixture.scratch.exec(QString("DROP DATABASE IF EXISTS `%1`").arg(built));
    QVERIFY(made);
    QVERIFY(!duplicate);  // the default rows carry their ids
    QCOMPARE(protocols, 10);
    QVERIFY(dropped);
    QVERIFY(left.isEmpty());
    // The database is gone, so using it throws.
    QVERIFY_THROWS_EXCEPTION(mv::DbError, module.execusedatabase(TMySQLSyntax::usedatabase(built)));
}

void TestDataAccessSpecial::changeengine()
{
    DATAMODULE_FIXTURE(fixture);
    // The tables start as MyISAM so that changeengine has work to do: all 5 become InnoDB.
    QVERIFY(fixture.createtables(TTableEngine::myisam));
    QVERIFY(fixture.connect());
    fixture.module->changeengine(TTableEngine::innodb);
    QCOMPARE(fixture.count("information_schema.tables",
                           QString("table_schema = '%1' AND engine = 'InnoDB'").arg(fixture.scratch.name())),
             5);
    QVERIFY(!fixture.module->ZQueryspecial->active());
    // The first error stops the sequence: testers changes, owners is missing.
    QVERIFY(fixture.scratch.exec("DROP TABLE owners"));
    QVERIFY_THROWS_EXCEPTION(mv::DbError, fixture.module->changeengine(TTableEngine::myisam));
    // Only 1 table is back on MyISAM, which shows the sequence changed testers and then stopped at
    // the missing owners.
    QCOMPARE(fixture.count("information_schema.tables",
                           QString("table_schema = '%1' AND engine = 'MyISAM'").arg(fixture.scratch.name())),
             1);
}

void TestDataAccessSpecial::checktables_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("count1");
    QTest::addColumn<int>("count2");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QStringList>("present");
    const QStringList five{"cameras", "owners", "protocols", "testers", "tests"};
    for (int mode : modes) {
        // With exactly five names, count1 gets 5 and count2 keeps -1; with six, count2 gets 5 and
        // count1 keeps -1.
        QTest::addRow("five names %d", mode) << mode << five << 5 << -1 << true << tablenames;
        QTest::addRow("six names %d", mode) << mode << QStringList(five) + QStringList{"extra"} << -1 << 5
                                            << true << tablenames;
        QTest::addRow("three of them, one in other letters %d", mode)
            << mode << QStringList{"tests", "owners", "Cameras", "protocols"} << 3 << -1 << false
            << QStringList{"", "owners", "tests", "protocols", ""};
        // An empty list: count1 is 0 and all five entries of tablespresent are empty.
        QTest::addRow("none %d", mode) << mode << QStringList{} << 0 << -1 << false
                                       << QStringList(5, QString());
    }
}

void TestDataAccessSpecial::checktables()
{
    QFETCH(QStringList, names);
    DATAMODULE_FIXTURE(fixture);
    // Both start at -1 so that a count left untouched shows in the comparison.
    int count1 = -1, count2 = -1;
    // The fixture is never connected here; checktables works on the list of names it is given.
    QTEST(fixture.module->checktables(names, count1, count2), "all");
    QTEST(count1, "count1");
    QTEST(count2, "count2");
    // tablespresent is a global that each checktables call rewrites.
    QTEST(tablespresent, "present");
}

// After a change to a database with fewer tables, the missing ones are no longer
// counted present.
void TestDataAccessSpecial::checktablesafterchangeofdatabase()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.createtables());
    QVERIFY(fixture.connect());
    int count1 = 0, count2 = 0;
    QVERIFY(fixture.module->checktables(fixture.showtables(), count1, count2));
    QVERIFY(fixture.scratch.exec("DROP TABLE cameras"));
    QVERIFY(fixture.scratch.exec("DROP TABLE tests"));
    // The second call must clear the entries set by the first: cameras and tests, present before,
    // are now empty, and count1 becomes 3.
    QVERIFY(!fixture.module->checktables(fixture.showtables(), count1, count2));
    QCOMPARE(count1, 3);
    QCOMPARE(tablespresent, (QStringList{"testers", "owners", "", "protocols", ""}));
}

QTEST_GUILESS_MAIN(TestDataAccessSpecial)
#include "tst_dataaccessspecial.moc"
