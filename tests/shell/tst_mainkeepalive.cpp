// The keep-alive: every tenth tick while connected the server is pinged; a session
// killed from an admin connection shows as lost in the status bar and both states go
// to "0", with the menus left as they were, and an open connection window says so; a
// failed Connection Mysql while connected is lost the same way, and both ways back
// connect again. Without a connection nothing is sent.

#include "connectionformfixture.h"
#include "dataaccess.h"
#include "mainform.h"
#include "mainstates.h"
#include "mainwindowfixture.h"
#include "msgcatalog.h"
#include "panelstatusbar.h"
#include "programtables.h"
#include "scratchdatabase.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

namespace {

QString panel(int number) { return Mainform->statuspanels().paneltext(number); }

bool killsession(const ScratchDatabase &scratch)
{
    const int session = DataModule1->specialint(SqlStatement{"SELECT CONNECTION_ID()", {}});
    return scratch.exec(QString("KILL %1").arg(session));
}

void tick(int times)
{
    for (int i = 0; i < times; ++i)
        Mainform->Timer1Timer();
}

} // namespace

class TestMainKeepAlive : public QObject {
    Q_OBJECT
private slots:
    void lostconnection_data()
    {
        QTest::addColumn<bool>("database");  // a database was connected, or the server only
        QTest::newRow("database connected") << true;
        QTest::newRow("server only") << false;
    }
    void lostconnection()
    {
        QFETCH(bool, database);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server);
        QVERIFY(scratch.exec(TMySQLSyntax::createtesters().text));
        MainWindowFixture fixture;
        QVERIFY(fixture.startconnected(server, scratch.name(), server.user, server.password));
        Mainform->majconnectedmenus(1);
        if (database) {
            Mainform->showtables(scratch.name());
            Mainform->majconnectedmenus(2);
        }
        const QString account = panel(2);
        const QString connected = panel(1);
        QVERIFY(killsession(scratch));
        tick(9);
        QCOMPARE(panel(1), connected);
        QCOMPARE(serverstate, QString("1"));
        tick(1);
        QCOMPARE(panel(1), database ? msgtext(258) + scratch.name() : QString());
        QCOMPARE(serverstate, QString("0"));
        QCOMPARE(databasestate, QString("0"));
        QCOMPARE(panel(2), account);
        QVERIFY(Mainform->menuitem("mnumysql")->isEnabled());
        QCOMPARE(Mainform->menuitem("mnutesters")->isEnabled(), database);
        QCOMPARE(Mainform->menuitem("mnudeconnection")->isEnabled(), database);
        QCOMPARE(fixture.dialogs.shown.size(), 0);
    }

    // A live session stays untouched while the states say "not connected": a ping on
    // the killed session would have closed the connection.
    void nopingwhilenotconnected()
    {
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server);
        MainWindowFixture fixture;
        QVERIFY(fixture.startconnected(server, scratch.name(), server.user, server.password));
        QVERIFY(killsession(scratch));
        serverstate = "0";
        databasestate = "0";
        tick(20);
        QVERIFY(DataModule1->Z57Connection.connected());
        QCOMPARE(panel(1), msgtext(199));
    }

    // The connection window's own session killed while it is open.
    void lostinconnectionwindow()
    {
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        QVERIFY(createtables(scratch, programtables));
        ConnectionFormFixture fixture(server, scratch.name());
        fixture.open();
        fixture.connectadmin();
        fixture.choosedatabase(scratch.name());
        QVERIFY(fixture.button("btndbconnection")->isEnabled());
        QVERIFY(killsession(scratch));
        tick(10);
        QCOMPARE(fixture.lines().last(),
                 QString("red connection LOST to the mirevolanta database or to the Mysql Server "));
        QCOMPARE(serverstate, QString("0"));
        QVERIFY(!fixture.button("btnsqlconnect")->isHidden());
        QVERIFY(fixture.button("btnsqldisconnect")->isHidden());
        QVERIFY(!fixture.button("btndbconnection")->isEnabled());
        QCOMPARE(fixture.items("cbbdatabases"), QStringList());
        QCOMPARE(fixture.items("cbbtables"), QStringList());
    }

    // Connection Mysql while connected, with a wrong password: the working connection is
    // closed first, the keep-alive tells it, and either way back connects the database.
    void failedconnectwhileconnected_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("the window again") << "window";
        QTest::newRow("Deconnection, then Connection") << "menu";
    }
    void failedconnectwhileconnected()
    {
        QFETCH(QString, way);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        QVERIFY(createtables(scratch, programtables));
        ConnectionFormFixture fixture(server, scratch.name());
        fixture.open();
        const auto connectdatabase = [&] {
            fixture.connectadmin();
            fixture.choosedatabase(scratch.name());
            QTest::mouseClick(fixture.button("btndbconnection"), Qt::LeftButton);
        };
        connectdatabase();
        const QString connected = msgtext(145) + scratch.name();
        QCOMPARE(panel(1), connected);
        fixture.connectserver(server.host, QString::number(server.port), server.user, "wrong password");
        QVERIFY(fixture.lines().contains("Could not connect to database ; access may be denied"));
        tick(10);
        QCOMPARE(panel(1), msgtext(258) + scratch.name());
        QCOMPARE(fixture.lines().last(),
                 QString("red connection LOST to the mirevolanta database or to the Mysql Server "));
        QVERIFY(!Mainform->menuitem("mnuconnection")->isEnabled());
        Mainform->menuitem("mnutests")->trigger();
        QCOMPARE(fixture.main.dialogs.messages(), QStringList{msgtext(1161)});

        if (way == "window") {
            connectdatabase();
        } else {
            fixture.close();
            Mainform->menuitem("mnudeconnection")->trigger();
            QVERIFY(Mainform->menuitem("mnuconnection")->isEnabled());
            Mainform->menuitem("mnuconnection")->trigger();
        }
        QCOMPARE(panel(1), connected);
        QCOMPARE(databasestate, QString("1"));
        QVERIFY(DataModule1->pingmysql());
        QCOMPARE(fixture.main.dialogs.messages(), QStringList{msgtext(1161)});
    }

    // A live connection answers every tenth tick and nothing changes.
    void pinganswered()
    {
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server);
        MainWindowFixture fixture;
        QVERIFY(fixture.startconnected(server, scratch.name(), server.user, server.password));
        Mainform->majconnectedmenus(1);
        tick(30);
        QCOMPARE(serverstate, QString("1"));
        QCOMPARE(panel(1), QString("Mysql"));
        QVERIFY(DataModule1->Z57Connection.connected());
    }
};

QTEST_MAIN(TestMainKeepAlive)
#include "tst_mainkeepalive.moc"
