// Database > Connection with the stored settings on the sandbox, in both version
// modes, and Database > Deconnection: the state reached, the status panels, the table
// items and the busy cursor given back. An account made by the program's own Create
// user is told on both connection roads that it needs the grant-table command, and
// connects once it was given it.

#include "connectionformfixture.h"
#include "dataaccess.h"
#include "datamodulefixture.h"
#include "formtyping.h"
#include "grantedaccount.h"
#include "mainform.h"
#include "mainsettings.h"
#include "mainstates.h"
#include "mainwindowfixture.h"
#include "msgcatalog.h"
#include "panelstatusbar.h"
#include "programtables.h"
#include "scriptedmodal.h"

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

namespace {

enum class TReached { none, server, database };

const QStringList tableitems{"mnutesters", "mnuowners", "mnutests", "mnuprotocoles", "mnucameras"};

bool enabled(const QString &name) { return Mainform->menuitem(name)->isEnabled(); }

QString panel(int number) { return Mainform->statuspanels().paneltext(number); }

QString versionof(int mode) { return mode == 56 ? QStringLiteral("5.6") : QStringLiteral("5.7"); }

enum class TRoad { menu, window };

// What a connection attempt left: what the user was told (the boxes of Database >
// Connection, or the connection window's lines from its toggle on), panel 1,
// databasestate and the Database items enabled.
struct TAttempt {
    QStringList told;
    QString panel1;
    QString state;
    QStringList enableditems;
};

TAttempt attempt(const QStringList &told)
{
    TAttempt left{told, panel(1), databasestate, {}};
    for (const QString &item : tableitems + QStringList{"mnudeconnection"})
        if (enabled(item))
            left.enableditems << item;
    return left;
}

// The account connects to the database by the road, in a program of its own.
TAttempt connectaccount(TRoad road, const SandboxAccount &server, const QString &database, const QString &user,
                        const QString &password, const QString &version)
{
    if (road == TRoad::menu) {
        MainWindowFixture program;
        program.writesandboxini(server, database, user, password, version);
        program.start();
        Mainform->menuitem("mnuconnection")->trigger();
        return attempt(program.dialogs.messages());
    }
    ConnectionFormFixture fixture(server, database, version);
    fixture.open();
    fixture.connectserver(server.host, QString::number(server.port), user, password);
    fixture.choosedatabase(database);
    const qsizetype before = fixture.lines().size();
    fixture.button("btndbconnection")->click();
    return attempt(fixture.lines().mid(before));
}

// Connected as the admin with Database > Connection, an account command of File >
// Mysql > mirevolanta users with its window typed: the boxes it showed.
QStringList asadmin(const SandboxAccount &server, const QString &database, const QString &item,
                    const QStringList &fields)
{
    MainWindowFixture program;
    program.writesandboxini(server, database, server.user, server.password);
    program.start();
    Mainform->menuitem("mnuconnection")->trigger();
    program.dialogs.clear();
    ScriptedModal modal;
    modal.then([&fields](QDialog &form) {
        for (int i = 0; i + 1 < fields.size(); i += 2)
            typeinto(form, fields[i], fields[i + 1]);
        press(form, "btnok");
    });
    Mainform->menuitem(item)->trigger();
    return program.dialogs.messages();
}

} // namespace

Q_DECLARE_METATYPE(TReached)
Q_DECLARE_METATYPE(TRoad)

class TestMainConnectionCommands : public QObject {
    Q_OBJECT
private slots:
    void connection_data()
    {
        QTest::addColumn<QString>("prefix");     // of the database's name
        QTest::addColumn<QString>("scheme");     // before the host
        QTest::addColumn<bool>("ownaccount");    // select on the database only, else the admin
        QTest::addColumn<bool>("storedpassword");
        QTest::addColumn<QString>("version");
        QTest::addColumn<TReached>("reached");
        QTest::addColumn<QList<int>>("messages");
        for (int mode : addmodecolumn()) {
            const QString version = versionof(mode);
            QTest::addRow("admin, tables, %d", mode)
                << "mirevolanta" << "" << false << true << version << TReached::database << QList<int>{};
            QTest::addRow("other database name, %d", mode)
                << "mvt" << "" << false << true << version << TReached::server << QList<int>{1364};
            QTest::addRow("host with a scheme, %d", mode)
                << "mirevolanta" << "http://" << false << true << version << TReached::database << QList<int>{};
            QTest::addRow("password prompt cancelled, %d", mode)
                << "mirevolanta" << "" << false << false << version << TReached::none << QList<int>{};
            QTest::addRow("no grant table readable, %d", mode)
                << "mirevolanta" << "" << true << true << version << TReached::server << QList<int>{1351, 1346};
        }
        QTest::newRow("version 5.5") << "mirevolanta" << "" << false << true << "5.5" << TReached::none
                                     << QList<int>{344};
    }
    void connection()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, scheme);
        QFETCH(bool, ownaccount);
        QFETCH(bool, storedpassword);
        QFETCH(QString, version);
        QFETCH(TReached, reached);
        QFETCH(QList<int>, messages);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, prefix);
        QVERIFY(createprogramtables(scratch) && fillprogramtables(scratch));
        ScratchAccount account(scratch, "pw-connect-1");
        QVERIFY(grantaccount(account, scratch, {}));
        const QString user = ownaccount ? account.user : server.user;
        const QString password = ownaccount ? account.password : server.password;
        SandboxAccount host = server;
        host.host = scheme + server.host;
        MainWindowFixture fixture;
        fixture.writesandboxini(host, scratch.name(), user, storedpassword ? password : QString(), version);
        fixture.start();
        fixture.dialogs.answerinput(std::nullopt);
        Mainform->menuitem("mnuconnection")->trigger();

        QVERIFY2(!QGuiApplication::overrideCursor(), "the busy cursor is given back");
        // An account that may not read the grant tables is told both texts in one box.
        QStringList expected;
        for (int number : messages)
            expected << msgtext(number);
        if (!expected.isEmpty())
            expected = QStringList{expected.join("\n\r")};
        QCOMPARE(fixture.dialogs.messages(), expected);
        QCOMPARE(fixture.dialogs.maskedprompts, QList<bool>(storedpassword ? 0 : 1, true));
        QCOMPARE(serverstate == "1", reached != TReached::none);
        QCOMPARE(databasestate, QString(reached == TReached::database ? "1" : "0"));
        QCOMPARE(enabled("mnumysql"), reached != TReached::none);
        QCOMPARE(enabled("mnudeconnection"), reached == TReached::database);
        QCOMPARE(enabled("mnuconnection"), reached != TReached::database);
        for (const QString &item : tableitems)
            QCOMPARE(enabled(item), reached == TReached::database);
        if (reached == TReached::none) {
            QCOMPARE(panel(1), msgtext(199));
            QCOMPARE(panel(2), QString());
            QCOMPARE(currentdatabase, QString());
            return;
        }
        QCOMPARE(currentdatabase, scratch.name());
        QCOMPARE(panel(1), reached == TReached::database ? msgtext(145) + scratch.name() : QString("Mysql"));
        QVERIFY2(panel(2).startsWith(user + "@"), qPrintable(panel(2)));
    }

    // A user account made by Create user cannot read the grant tables: on both roads it
    // is told the privileges are not sufficient and reminded of the grant-table command,
    // and the window stays connected to the server only. Given that command, the same
    // account connects to the database.
    void newaccount_data()
    {
        QTest::addColumn<TRoad>("road");
        for (int mode : addmodecolumn()) {
            QTest::addRow("Database > Connection, %d", mode) << TRoad::menu << mode;
            QTest::addRow("connection window, %d", mode) << TRoad::window << mode;
        }
    }
    void newaccount()
    {
        QFETCH(TRoad, road);
        QFETCH(int, mode);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server);
        // Create user refuses a database name holding "_", which scratch names have.
        const QString database = ScratchDatabase::plainname("mirevolanta");
        const auto dropdatabase = qScopeGuard([&] { scratch.exec("DROP DATABASE IF EXISTS `" + database + "`"); });
        QVERIFY(scratch.exec("CREATE DATABASE `" + database + "`") && scratch.exec("USE `" + database + "`"));
        QVERIFY(createtables(scratch, programtables));
        // A name of its own, free for the program to create, dropped at the end.
        ScratchAccount account(scratch, "pw-new-8", ScratchDatabase::plainname("mvn"));
        QVERIFY(scratch.exec("DROP USER '" + account.user + "'@'%'"));
        const QStringList created{"edtname", account.user, "edtpw", account.password, "edtdatabase", database};
        QCOMPARE(asadmin(server, database, "mnugrantusermirevolantaprivs", created), QStringList{msgtext(1328)});

        const TAttempt refused = connectaccount(road, server, database, account.user, account.password, versionof(mode));
        const QStringList told = road == TRoad::menu
                                     ? QStringList{msgtext(1351) + "\n\r" + msgtext(1346)}
                                     : QStringList{"green connected to the database : " + database,
                                                   "red Score of privileges on  : " + database + " : -1 ()",
                                                   "red " + msgtext(1351), "red " + msgtext(1346)};
        QCOMPARE(refused.told, told);
        QCOMPARE(refused.panel1, QString("Mysql"));
        QCOMPARE(refused.state, QString("0"));
        QCOMPARE(refused.enableditems, QStringList());

        const QStringList granted{"edtname", account.user, "edtrole", "user", "edtdatabase", "mirevolanta"};
        QCOMPARE(asadmin(server, database, "mnugrantmysqlprivs", granted), QStringList{msgtext(1328)});
        const TAttempt connected = connectaccount(road, server, database, account.user, account.password,
                                                  versionof(mode));
        const QStringList scored = road == TRoad::menu
                                       ? QStringList()
                                       : QStringList{"green connected to the database : " + database,
                                                     "blue Score of privileges on  : " + database
                                                         + " : 10 (Table privileges)"};
        QCOMPARE(connected.told, scored);
        QCOMPARE(connected.panel1, msgtext(145) + database);
        QCOMPARE(connected.state, QString("1"));
        QCOMPARE(connected.enableditems, tableitems + QStringList{"mnudeconnection"});
    }

    void deconnection_data() { addmoderows(); }
    void deconnection()
    {
        QFETCH(int, mode);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        QVERIFY(createprogramtables(scratch));
        MainWindowFixture fixture;
        fixture.writesandboxini(server, scratch.name(), server.user, server.password, versionof(mode));
        fixture.start();
        Mainform->menuitem("mnuconnection")->trigger();
        QCOMPARE(databasestate, QString("1"));
        const QString account = panel(2);
        Mainform->menuitem("mnudeconnection")->trigger();
        QCOMPARE(serverstate, QString("0"));
        QCOMPARE(databasestate, QString("0"));
        QVERIFY(!DataModule1->Z56Connection.connected() && !DataModule1->Z57Connection.connected());
        QCOMPARE(panel(1), msgtext(199));
        QCOMPARE(panel(2), account);
        QVERIFY(!enabled("mnudeconnection") && !enabled("mnumysql") && !enabled("mnutesters"));
        QVERIFY(enabled("mnuconnection"));
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    }
};

QTEST_MAIN(TestMainConnectionCommands)
#include "tst_mainconnectioncommands.moc"
