// File > Mysql on the sandbox, in both version modes: the tables built in the build
// database typed through Creation Database, their failures, the protocols filled on
// request, the engine switched in the connected database, and the refusal once the
// connection is lost. After every command the module's session is on the connected
// database again.

#include "dataaccess.h"
#include "datamodulefixture.h"
#include "mainform.h"
#include "mainwindowfixture.h"
#include "msgcatalog.h"
#include "programtables.h"

#include <QAction>
#include <QSqlQuery>
#include <QtTest>

namespace {

// The five tables as information_schema lists them by name.
const QStringList tablesbyname{"cameras", "owners", "protocols", "testers", "tests"};

QString versionof(int mode) { return mode == 56 ? QStringLiteral("5.6") : QStringLiteral("5.7"); }

void trigger(const QString &item) { Mainform->menuitem(item)->trigger(); }

// The program connected through the Database menu to a database of its own holding
// the five tables with their rows; the build database it types through Creation
// Database is dropped at the end.
class ConnectedProgram {
public:
    ConnectedProgram(const SandboxAccount &server, int mode, TTableEngine engine = TTableEngine::innodb)
        : server(server), mode(mode), scratch(server, QStringLiteral("mirevolanta"))
    {
        filled = createprogramtables(scratch, engine) && fillprogramtables(scratch);
    }
    ~ConnectedProgram()
    {
        window.close();
        scratch.exec("DROP DATABASE IF EXISTS " + quotedidentifier(build));
    }

    // Connected as the user, the build database typed; false when a step failed.
    bool start(const QString &user, const QString &password,
               const QString &buildname = ScratchDatabase::uniquename(QStringLiteral("mvbuild")))
    {
        build = buildname;
        window.writesandboxini(server, scratch.name(), user, password, versionof(mode));
        window.start();
        trigger("mnuconnection");
        window.dialogs.answerinput(build);
        trigger("mnuMysqldatabase");
        window.dialogs.clear();
        return filled && serverstate == "1" && builddatabase == build;
    }
    bool start() { return start(server.user, server.password); }

    QStringList messages() const { return window.dialogs.messages(); }
    // Rows of a table, or -1 when it cannot be read.
    int rows(const QString &database, const QString &table) const
    {
        QSqlQuery query(scratch.admin());
        if (!query.exec("SELECT count(*) FROM " + quotedidentifier(database) + '.' + table) || !query.next())
            return -1;
        return query.value(0).toInt();
    }
    QStringList tables(const QString &database) const
    {
        return column("SELECT table_name FROM information_schema.tables WHERE table_schema = '"
                      + database + "' ORDER BY table_name");
    }
    QStringList engines() const
    {
        return column("SELECT DISTINCT engine FROM information_schema.tables WHERE table_schema = '"
                      + scratch.name() + "'");
    }
    bool databaseexists(const QString &name) const
    {
        QSqlQuery query(scratch.admin());
        query.prepare("SELECT count(*) FROM information_schema.schemata WHERE schema_name = ?");
        query.addBindValue(name);
        return query.exec() && query.next() && query.value(0).toInt() == 1;
    }
    // The module's session database, and what its testers query reads there.
    QString session() const
    {
        QString name;
        DataModule1->specialstring(TMySQLSyntax::selectdatabase(), name);
        return name;
    }
    int testersread() const
    {
        DataModule1->opentesters(TMySQLSyntax::selectalltesters());
        return DataModule1->ZQuerytesters->recordcount();
    }
    // A statement on the module's own session.
    bool onsession(const QString &sql) const
    {
        mv::DbConnection &connection = mode == 56 ? DataModule1->Z56Connection : DataModule1->Z57Connection;
        QSqlQuery query(connection.database());
        return query.exec(sql);
    }

    const SandboxAccount server;
    const int mode;
    ScratchDatabase scratch;
    MainWindowFixture window;
    QString build;

private:
    QStringList column(const QString &sql) const
    {
        QSqlQuery query(scratch.admin());
        QStringList values;
        if (query.exec(sql))
            while (query.next())
                values << query.value(0).toString();
        return values;
    }

    bool filled = false;
};

// The session went back to the connected database: its testers are read there.
#define VERIFY_SESSION_KEPT(program)                            \
    QCOMPARE((program).session(), (program).scratch.name()); \
    QCOMPARE((program).testersread(), 3)

// Inside a test function whose data has the column "mode".
#define CONNECTED_PROGRAM(program)      \
    QFETCH(int, mode);                  \
    REQUIRE_SANDBOX(program##server);   \
    ConnectedProgram program(program##server, mode)

QString singletablemessage(int number, const QString &table) { return msgtext(number) + ' ' + table; }

} // namespace

class TestMainTableCommands : public QObject {
    Q_OBJECT
private slots:
    void alltables_data() { addmoderows(); }
    void alltables()
    {
        CONNECTED_PROGRAM(program);
        QVERIFY(program.start());
        trigger("mnualltables");
        QCOMPARE(program.messages(), QStringList{msgtext(245) + " in : " + program.build});
        QCOMPARE(program.tables(program.build), tablesbyname);
        QCOMPARE(program.rows(program.build, "protocols"), 10);
        VERIFY_SESSION_KEPT(program);
        // The protocols are there already: their insertion fails on the keys.
        program.window.dialogs.clear();
        trigger("mnualltables");
        QCOMPARE(program.messages(), QStringList{msgtext(246)});
        QCOMPARE(program.rows(program.build, "protocols"), 10);
        VERIFY_SESSION_KEPT(program);
    }

    void singletable_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("rowsafter");
        const QList<int> modes = addmodecolumn();
        for (int mode : modes) {
            QTest::addRow("testers %d", mode) << "mnutestertable" << "testers" << 0 << mode;
            QTest::addRow("owners %d", mode) << "mnuownertable" << "owners" << 0 << mode;
            QTest::addRow("cameras %d", mode) << "mnucamerastable" << "cameras" << 0 << mode;
            QTest::addRow("protocols %d", mode) << "mnuprotocolstable" << "protocols" << 10 << mode;
            QTest::addRow("tests %d", mode) << "mnutesttable" << "tests" << 0 << mode;
        }
    }
    // The table is dropped with its rows and made anew; the protocols get their ten.
    void singletable()
    {
        QFETCH(QString, item);
        QFETCH(QString, table);
        QFETCH(int, rowsafter);
        CONNECTED_PROGRAM(program);
        QVERIFY(program.start());
        const QString build = quotedidentifier(program.build);
        QVERIFY(program.scratch.exec("CREATE DATABASE " + build));
        QVERIFY(program.scratch.exec("CREATE TABLE " + build + '.' + table + " AS SELECT * FROM "
                                     + quotedidentifier(program.scratch.name()) + '.' + table));
        QVERIFY(program.scratch.exec("INSERT INTO " + build + '.' + table + " SELECT * FROM " + build + '.'
                                     + table + " LIMIT 1"));
        trigger(item);
        QCOMPARE(program.messages(), QStringList{singletablemessage(243, table)});
        QCOMPARE(program.tables(program.build), QStringList{table});
        QCOMPARE(program.rows(program.build, table), rowsafter);
        QVERIFY(program.rows(program.scratch.name(), table) > 0);
        VERIFY_SESSION_KEPT(program);
    }

    // A server that refuses MyISAM tables: the creations fail and say so.
    void creationsrefused_data() { addmoderows(); }
    void creationsrefused()
    {
        CONNECTED_PROGRAM(program);
        QVERIFY(program.start());
        QVERIFY(program.onsession("SET SESSION enforce_storage_engine=InnoDB"));
        trigger("mnutestertable");
        QCOMPARE(program.messages(), QStringList{singletablemessage(244, "testers")});
        VERIFY_SESSION_KEPT(program);
        program.window.dialogs.clear();
        trigger("mnualltables");
        QCOMPARE(program.messages(), QStringList{msgtext(246)});
        QCOMPARE(program.tables(program.build), QStringList());
        VERIFY_SESSION_KEPT(program);
        // The engine typed through Creation engine is the one the server takes.
        program.window.dialogs.clear();
        program.window.dialogs.answerinput("InnoDB");
        trigger("mnuMysqlengine");
        trigger("mnutestertable");
        QCOMPARE(program.messages(), QStringList{singletablemessage(243, "testers")});
        QCOMPARE(program.tables(program.build), QStringList{"testers"});
        VERIFY_SESSION_KEPT(program);
    }

    // Without the right to create the build database nothing runs after the failed
    // creation: the table of the same name in the connected database keeps its rows.
    void builddatabaserefused_data() { addmoderows(); }
    void builddatabaserefused()
    {
        CONNECTED_PROGRAM(program);
        ScratchAccount account(program.scratch, "pw-build-1");
        QVERIFY(account.grant("ALL", quotedidentifier(program.scratch.name()) + ".*"));
        QVERIFY(program.start(account.user, account.password));
        trigger("mnutestertable");
        QCOMPARE(program.messages().size(), 1);
        const QString refused = program.messages().value(0);
        QVERIFY2(refused.startsWith("Database error : ") && refused.endsWith(" (error 1044)"), qPrintable(refused));
        QCOMPARE(program.rows(program.scratch.name(), "testers"), 3);
        QVERIFY(!program.databaseexists(program.build));
        VERIFY_SESSION_KEPT(program);
    }

    // A name that would end the statement early names exactly one database.
    void buildnamequoted_data() { addmoderows(); }
    void buildnamequoted()
    {
        QFETCH(int, mode);
        REQUIRE_SANDBOX(server);
        ConnectedProgram program(server, mode);
        QVERIFY(program.start(server.user, server.password,
                              "mv` ; drop database " + program.scratch.name()));
        trigger("mnualltables");
        QCOMPARE(program.messages(), QStringList{msgtext(245) + " in : " + program.build});
        QVERIFY(program.databaseexists(program.build));
        QCOMPARE(program.tables(program.build), tablesbyname);
        QCOMPARE(program.rows(program.scratch.name(), "testers"), 3);
        VERIFY_SESSION_KEPT(program);
    }

    // Each statement is shown and runs once OK is pressed.
    void populateprotocols_data() { addmoderows(); }
    void populateprotocols()
    {
        CONNECTED_PROGRAM(program);
        QVERIFY(program.start());
        const QString build = quotedidentifier(program.build);
        QVERIFY(program.scratch.exec("CREATE DATABASE " + build));
        QVERIFY(program.scratch.exec("CREATE TABLE " + build + ".protocols LIKE "
                                     + quotedidentifier(program.scratch.name()) + ".protocols"));
        program.window.dialogs.answer(mv::DialogButton::Ok);
        program.window.dialogs.answer(mv::DialogButton::Ok);
        trigger("mnupopulateprotocolstable");
        QCOMPARE(program.window.dialogs.questions,
                 (QStringList{"request 2 : use " + build + ";",
                              "request 5 : " + TMySQLSyntax::insertdefaultprotocols().text}));
        QCOMPARE(program.messages(), QStringList());
        QCOMPARE(program.rows(program.build, "protocols"), 10);
        QCOMPARE(program.rows(program.scratch.name(), "protocols"), 10);
        VERIFY_SESSION_KEPT(program);
    }

    // Every table switches, in both directions, silently; the radio ticks stay.
    void engines_data() { addmoderows(); }
    void engines()
    {
        QFETCH(int, mode);
        REQUIRE_SANDBOX(server);
        ConnectedProgram program(server, mode, TTableEngine::myisam);
        QVERIFY(program.start());
        QCOMPARE(program.engines(), QStringList{"MyISAM"});
        trigger("mnuinnodb");
        QCOMPARE(program.engines(), QStringList{"InnoDB"});
        trigger("mnumyisam");
        QCOMPARE(program.engines(), QStringList{"MyISAM"});
        QCOMPARE(program.messages(), QStringList());
        QVERIFY(!Mainform->menuitem("mnuinnodb")->isChecked() && !Mainform->menuitem("mnumyisam")->isChecked());
    }

    // Once the keep-alive found the session gone, the commands refuse to run.
    void connectionlost_data() { addmoderows(); }
    void connectionlost()
    {
        CONNECTED_PROGRAM(program);
        QVERIFY(program.start());
        QVERIFY(program.window.losesession(program.scratch));
        const QStringList items{"mnualltables", "mnutestertable", "mnuprotocolstable",
                                "mnupopulateprotocolstable", "mnuinnodb", "mnumyisam"};
        for (const QString &item : items)
            trigger(item);
        QCOMPARE(program.messages(), QStringList(items.size(), msgtext(1161)));
        QVERIFY(program.window.dialogs.questions.isEmpty());
        QVERIFY(!program.databaseexists(program.build));
    }
};

QTEST_MAIN(TestMainTableCommands)
#include "tst_maintablecommands.moc"
