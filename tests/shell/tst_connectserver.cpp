// The connection window's server part on the sandbox, in both version modes: typed
// parameters connect or fail with their log lines, the databases are listed, the main
// window enters its server-connected state, and the disconnect button ends it and
// puts the main window in its not-connected state.

#include "connect.h"
#include "connectionformfixture.h"
#include "dataaccess.h"
#include "datamodulefixture.h"
#include "grantedaccount.h"
#include "mainform.h"
#include "mainstates.h"
#include "mainstate.h"
#include "msgcatalog.h"
#include "panelstatusbar.h"
#include "programtables.h"
#include "scratchdatabase.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Any mode other than 56 maps to 5.7.
QString version(int mode) { return mode == 56 ? QStringLiteral("5.6") : QStringLiteral("5.7"); }

// Returns the sandbox port as text, the form in which connectserver takes every field.
QString port(const SandboxAccount &server) { return QString::number(server.port); }

// The lines of a connection that worked, for the host as typed.
QStringList connectedlines(const QString &host, const QString &account)
{
    // These are the log lines of a successful connection; callers pass the account as the server
    // reports it, with its host part.
    return {"Opening a connection to server: " + host, "green Connected to server: " + host,
            "blue Name of Mysql user : " + account, "Retreiving list of available databases.",
            "List of databases received!"};
}

// Uses isHidden rather than isVisible, so the check tests the button's own hidden flag and does
// not depend on whether the form is shown on screen.
bool serverbuttonshown(const ConnectionFormFixture &fixture, const QString &name)
{
    return !fixture.button(name)->isHidden();
}

} // namespace

class TestConnectServer : public QObject {
    Q_OBJECT
private slots:
    // Supplies one row for each version mode, feeding the mode column.
    void connects_data() { addmoderows(); }
    void connects()
    {
        QFETCH(int, mode);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        ScratchAccount account(scratch, "pw-connect-1");
        // Even with an empty grant list the account can log in, and the list below expects it to
        // see the scratch database.
        QVERIFY(grantaccount(account, scratch, {}));
        ConnectionFormFixture fixture(server, scratch.name(), version(mode));
        fixture.open();
        fixture.connectserver("127.0.0.1", port(server), account.user, account.password);

        // After login the account is reported with the % host part.
        QCOMPARE(fixture.lines(), connectedlines("127.0.0.1", account.user + "@%"));
        QCOMPARE(fixture.items("cbbdatabases"), (QStringList{"information_schema", scratch.name()}));
        // Nothing is selected once the list fills, which keeps the database toggle disabled.
        QCOMPARE(fixture.control<QComboBox>("cbbdatabases")->currentIndex(), -1);
        QCOMPARE(serverstate, QString("1"));
        QVERIFY(!serverbuttonshown(fixture, "btnsqlconnect"));
        QVERIFY(serverbuttonshown(fixture, "btnsqldisconnect"));
        QVERIFY(!fixture.button("btndbconnection")->isEnabled());
        QCOMPARE(serveraccount, account.user + "@%");
        QCOMPARE(connecteduser, account.user);
        QCOMPARE(lastuser, account.user);
        QCOMPARE(connectedhost, QString("127.0.0.1"));
        QCOMPARE(lastport, port(server));
        QCOMPARE(lastpassword, account.password);
        // The state array of the mode in use must hold 1 in all three entries; the other mode's
        // array is not checked.
        QCOMPARE((mode == 56 ? connstate56 : connstate57), (std::array<int, 3>{1, 1, 1}));
        // The session waits 5 s for a row or a table another one holds, as after the
        // stored settings' connection.
        QSqlQuery waits(DataModule1->modeconnection()->database());
        // Both variables come from one row; next() must succeed before the values can be read.
        QVERIFY(waits.exec("SELECT @@session.innodb_lock_wait_timeout, @@session.lock_wait_timeout") && waits.next());
        QCOMPARE(waits.value(0).toInt(), 5);
        QCOMPARE(waits.value(1).toInt(), 5);
        // The main window's server-connected state.
        QCOMPARE(Mainform->statuspanels().paneltext(1), QString("Mysql"));
        // Panel 2 carries the account together with its host part.
        QCOMPARE(Mainform->statuspanels().paneltext(2), account.user + "@%");
        QVERIFY(Mainform->menuitem("mnumysql")->isEnabled());

        // The disconnect runs in the same test, so it ends the connection state that was just
        // checked.
        fixture.button("btnsqldisconnect")->click();
        QCOMPARE(fixture.lines().last(), QString("blue End of connection with Mysql server"));
        QCOMPARE(serverstate, QString("0"));
        QVERIFY(!DataModule1->modeconnection()->connected());
        QVERIFY(serverbuttonshown(fixture, "btnsqlconnect"));
        QVERIFY(!serverbuttonshown(fixture, "btnsqldisconnect"));
        // The database list is emptied when the server connection ends.
        QCOMPARE(fixture.items("cbbdatabases"), QStringList());
    }

    // Logging out, with a database connected or the server only, leaves the main window
    // not connected, as its own disconnection does; the keep-alive then pings nothing
    // and writes no lost-connection line.
    void logout_data()
    {
        QTest::addColumn<bool>("database");
        // addmodecolumn adds the mode column and returns the modes, so each pass of the loop adds
        // both cases for one mode.
        for (int mode : addmodecolumn()) {
            QTest::addRow("database connected, %d", mode) << true << mode;
            QTest::addRow("server only, %d", mode) << false << mode;
        }
    }
    void logout()
    {
        QFETCH(bool, database);
        QFETCH(int, mode);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        QVERIFY(createtables(scratch, programtables));
        ConnectionFormFixture fixture(server, scratch.name(), version(mode));
        fixture.open();
        fixture.connectadmin();
        // The database case goes through choosing and the toggle and asserts the state it reached,
        // so the later checks show that logging out undid it.
        if (database) {
            fixture.choosedatabase(scratch.name());
            fixture.button("btndbconnection")->click();
            QCOMPARE(databasestate, QString("1"));
        }
        fixture.button("btnsqldisconnect")->click();
        // The lines are captured after the disconnect line, so the timer loop can be shown to add
        // none.
        const QStringList lines = fixture.lines();
        QCOMPARE(lines.last(), QString("blue End of connection with Mysql server"));
        // Ten keep-alive ticks are driven by hand; with no connection left, they must neither ping
        // nor log.
        for (int tick = 0; tick < 10; ++tick)
            Mainform->Timer1Timer();

        QCOMPARE(fixture.lines(), lines);
        QCOMPARE(serverstate, QString("0"));
        QCOMPARE(databasestate, QString("0"));
        // Panel 1 then shows message 199, the same text that a refused connection leaves.
        QCOMPARE(Mainform->statuspanels().paneltext(1), msgtext(199));
        // Every server and database item must be disabled; QVERIFY2 names the item that fails.
        for (const char *item : {"mnumysql", "mnudeconnection", "mnureconstruct", "mnustructure", "mnutesters",
                                 "mnuowners", "mnutests", "mnuprotocoles", "mnucameras"})
            QVERIFY2(!Mainform->menuitem(item)->isEnabled(), item);
        // The connection item alone stays enabled in this check, so a new login is still possible.
        QVERIFY(Mainform->menuitem("mnuconnection")->isEnabled());
    }

    // A server connection of the mode that was ended by an error before.
    void reconnected()
    {
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        ConnectionFormFixture fixture(server, scratch.name());
        // Filling the 5.7 state array with 2 before connecting makes the second log line read as a
        // reconnection.
        connstate57.fill(2);
        fixture.open();
        fixture.connectadmin();
        QCOMPARE(fixture.lines().value(1), "green Reconnected to server: " + server.host);
    }

    void refused_data() { addmoderows(); }
    void refused()
    {
        QFETCH(int, mode);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        ConnectionFormFixture fixture(server, scratch.name(), version(mode));
        fixture.open();
        fixture.connectserver("127.0.0.1", port(server), server.user, "not the password");

        const QStringList lines = fixture.lines();
        // Exactly four lines are expected: the opening line, the failure line, the exception's
        // class and its message.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QString("Opening a connection to server: 127.0.0.1"));
        QCOMPARE(lines[1], QString("Could not connect to database ; access may be denied"));
        QCOMPARE(lines[2], QString("Raised Exception: DbError"));
        QVERIFY2(lines[3].startsWith("with message:Access denied"), qPrintable(lines[3]));
        // The typed password must appear in no log line, including inside the server's error text.
        QVERIFY(!lines.join("").contains("not the password"));
        QCOMPARE(serverstate, QString("0"));
        QCOMPARE(fixture.items("cbbdatabases"), QStringList());
        QVERIFY(serverbuttonshown(fixture, "btnsqlconnect"));
        QVERIFY(!fixture.button("btndbconnection")->isEnabled());
        // A failed login keeps neither the host nor the user.
        QCOMPARE(connectedhost, QString());
        QCOMPARE(lastuser, QString());
        QCOMPARE(Mainform->statuspanels().paneltext(1), msgtext(199));
        QVERIFY(!Mainform->menuitem("mnumysql")->isEnabled());
    }

    void portnotinteger()
    {
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        ConnectionFormFixture fixture(server, scratch.name());
        fixture.open();
        // "33a06" is not an integer, so the form shows message 153 and stops before logging
        // anything or opening a connection.
        fixture.connectserver("127.0.0.1", "33a06", server.user, server.password);
        QCOMPARE(fixture.main.dialogs.messages(), QStringList{msgtext(153)});
        QCOMPARE(fixture.lines(), QStringList());
        // The 5.7 connection object stays unconnected.
        QVERIFY(!DataModule1->Z57Connection.connected());
        QCOMPARE(serverstate, QString("0"));
    }

    // An empty port field connects on the port the connection had.
    void emptyportkept_data() { addmoderows(); }
    void emptyportkept()
    {
        QFETCH(int, mode);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        ConnectionFormFixture fixture(server, scratch.name(), version(mode));
        fixture.open();
        fixture.connectadmin();
        fixture.button("btnsqldisconnect")->click();
        // With an empty port field the login uses the port that remains on the connection from the
        // first login, while the kept port stays empty.
        fixture.connectserver(server.host, "", server.user, server.password);
        QCOMPARE(serverstate, QString("1"));
        QVERIFY(fixture.items("cbbdatabases").contains(scratch.name()));
        QCOMPARE(lastport, QString());
    }

    // 5.7 connects to the host after the scheme and reaches its database, 5.6 passes it
    // as typed; the cache and the kept host hold it as typed.
    void webscheme_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("connected");
        QTest::newRow("5.7") << 57 << true;
        QTest::newRow("5.6") << 56 << false;
    }
    void webscheme()
    {
        QFETCH(int, mode);
        QFETCH(bool, connected);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        ConnectionFormFixture fixture(server, scratch.name(), version(mode));
        fixture.open();
        // The scheme is part of the typed host, so every check on the log and on the kept values
        // uses the host with the scheme.
        const QString host = "http://" + server.host;
        fixture.connectserver(host, port(server), server.user, server.password);
        QCOMPARE(serverstate, connected ? QString("1") : QString("0"));
        QCOMPARE(fixture.lines().value(0), "Opening a connection to server: " + host);
        QCOMPARE(fixture.lines().value(1), connected ? "green Connected to server: " + host
                                                     : QString("Could not connect to database ; access may be denied"));
        // In both modes, whether or not connecting worked, connect.buf holds the host exactly as
        // typed, wrapped in braces.
        QCOMPARE(fixture.main.filecontent("connect.buf"), "{" + host.toUtf8() + "}");
        QCOMPARE(connectedhost, connected ? host : QString());
        QCOMPARE(lasthost, connected ? host : QString());
        // The failing 5.6 row stops here, since there is no connection on which to choose a
        // database.
        if (!connected)
            return;
        // The account's rows name the host the connection uses.
        QVERIFY(createtables(scratch, programtables));
        fixture.choosedatabase(scratch.name());
        fixture.button("btndbconnection")->click();
        // The sandbox account is used here, so the rights are rated as global privileges.
        QCOMPARE(fixture.lines().last(),
                 "blue Score of privileges on  : " + scratch.name() + " : 1000 (Global privileges)");
        QCOMPARE(databasestate, QString("1"));
    }

    // Trailing blanks are not sent, leading ones are.
    void passwordblanks_data() { addmoderows(); }
    void passwordblanks()
    {
        QFETCH(int, mode);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        ScratchAccount account(scratch, " pw");
        QVERIFY(grantaccount(account, scratch, {}));
        ConnectionFormFixture fixture(server, scratch.name(), version(mode));
        fixture.open();
        // The password is typed with two trailing blanks; they are cut before sending, so it
        // matches the account's " pw", and the trimmed value is what gets kept.
        fixture.connectserver(server.host, port(server), account.user, " pw  ");
        QCOMPARE(serverstate, QString("1"));
        QCOMPARE(lastpassword, QString(" pw"));
        fixture.button("btnsqldisconnect")->click();
        // Without the leading blank the password no longer equals " pw", so the server refuses the
        // login and the state stays "0".
        fixture.connectserver(server.host, port(server), account.user, "pw");
        QCOMPARE(serverstate, QString("0"));
    }
};

QTEST_MAIN(TestConnectServer)
#include "tst_connectserver.moc"
