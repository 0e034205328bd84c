// The main window connected to the sandbox server: the server-connected state by the
// account's grant-table level, the database-connected state by the tables present,
// and the close of a connected program.

#include "dataaccess.h"
#include "grantedaccount.h"
#include "mainform.h"
#include "mainstates.h"
#include "mainwindowfixture.h"
#include "msgcatalog.h"
#include "panelstatusbar.h"
#include "programtables.h"
#include "scratchdatabase.h"
#include "sqliteaccess.h"

#include <QAction>
#include <QtTest>

namespace {

// The four privilege items in the order privilegepattern reads them. serverconnected enables the
// even indexes before its call, which gives the starting pattern "1010".
const QStringList privilegeitems{"mnumysqluserpriv", "mnumysqldbpriv", "mnumysqlhostpriv", "mnumysqltablepriv"};

// Reads the item's enabled flag on the started main window, so the fixture must have started
// Mainform first.
bool enabled(const QString &name) { return Mainform->menuitem(name)->isEnabled(); }

QString panel(int number) { return Mainform->statuspanels().paneltext(number); }

// The four privilege items as "1" enabled and "0" disabled.
QString privilegepattern()
{
    // Built in privilegeitems order. For example, the user and host items on with the other two
    // off give "1010".
    QString pattern;
    for (const QString &name : privilegeitems)
        pattern += enabled(name) ? '1' : '0';
    return pattern;
}

} // namespace

class TestMainConnectedStates : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the grants of the scratch account, whether mnuuserprivileges ends up enabled,
    // and the privilege pattern expected after majconnectedmenus(1).
    void serverconnected_data()
    {
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<bool>("userprivileges");
        QTest::addColumn<QString>("items");  // before: "1010"
        QTest::newRow("global select: 1000") << QStringList{"SELECT|*.*"} << true << "1111";
        QTest::newRow("mysql.tables_priv: 30") << QStringList{"SELECT|mysql.tables_priv"} << true << "0111";
        QTest::newRow("mysql.user and mysql.tables_priv: 10")
            << QStringList{"SELECT|mysql.user", "SELECT|mysql.tables_priv"} << true << "0001";
        // With no grant the pattern stays "1010", the one set before the call, so this row shows
        // the items left as they were.
        QTest::newRow("no grant table: -1") << QStringList{} << false << "1010";
    }
    // The account gets its grants before the program starts connected with it. The items are set
    // to "1010" just before majconnectedmenus(1), so any change the call makes shows in the
    // pattern.
    void serverconnected()
    {
        QFETCH(QStringList, grants);
        QFETCH(bool, userprivileges);
        QFETCH(QString, items);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server);
        ScratchAccount account(scratch, "pw-server-3");
        QVERIFY(grantaccount(account, scratch, grants));
        MainWindowFixture fixture;
        QVERIFY(fixture.startconnected(server, scratch.name(), account.user, account.password));
        // Index 0 and 2 are enabled and 1 and 3 disabled, which gives "1010".
        for (int i = 0; i < privilegeitems.size(); ++i)
            Mainform->menuitem(privilegeitems[i])->setEnabled(i % 2 == 0);
        Mainform->majconnectedmenus(1);
        QCOMPARE(panel(1), QString("Mysql"));
        // Panel 2 is expected to read the account's user followed by "@%".
        QCOMPARE(panel(2), account.user + "@%");
        QVERIFY(enabled("mnumysql"));
        QCOMPARE(enabled("mnuuserprivileges"), userprivileges);
        QCOMPARE(privilegepattern(), items);
        QCOMPARE(databasestate, QString("0"));
        // Connected to the server only, the window keeps Deconnection and the table items off.
        QVERIFY(!enabled("mnudeconnection") && !enabled("mnutesters"));
    }

    // Each created table goes with one menu item, in the same order, for example "protocols" with
    // "mnuprotocoles".
    void databaseconnected_data()
    {
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QStringList>("items");  // the table items enabled
        QTest::newRow("all five") << QStringList{"testers", "owners", "tests", "protocols", "cameras"}
                                  << QStringList{"mnutesters", "mnuowners", "mnutests", "mnuprotocoles", "mnucameras"};
        QTest::newRow("testers and cameras") << QStringList{"testers", "cameras"}
                                             << QStringList{"mnutesters", "mnucameras"};
        QTest::newRow("none") << QStringList{} << QStringList{};
    }
    // showtables is called with the scratch database's name before majconnectedmenus(2). The table
    // items enabled afterwards must then match the tables created.
    void databaseconnected()
    {
        QFETCH(QStringList, tables);
        QFETCH(QStringList, items);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server);
        QVERIFY(createtables(scratch, tables));
        MainWindowFixture fixture;
        QVERIFY(fixture.startconnected(server, scratch.name(), server.user, server.password));
        Mainform->showtables(scratch.name());
        Mainform->majconnectedmenus(2);
        QStringList shown;
        // The names are walked in the same fixed order as the items column, so the two lists can
        // be compared directly.
        for (const char *name : {"mnutesters", "mnuowners", "mnutests", "mnuprotocoles", "mnucameras"})
            if (enabled(name))
                shown << name;
        QCOMPARE(shown, items);
        QVERIFY(enabled("mnudeconnection") && enabled("mnureconstruct") && enabled("mnustructure"));
        QVERIFY(enabled("mnumysql"));
        QVERIFY(!enabled("mnuconnection"));
        QVERIFY(!enabled("mnudatarebuild"));
        QCOMPARE(databasestate, QString("1"));
        QCOMPARE(panel(1), msgtext(145) + scratch.name());
        // After the call, both queries are expected on the connection named by Z57Connection.
        QCOMPARE(DataModule1->ZQuerytesters->connection(), DataModule1->Z57Connection.name());
        QCOMPARE(DataModule1->ZQuerycameras->connection(), DataModule1->Z57Connection.name());
    }

    // A database of another program's tables leaves no table item on from before.
    void tablesofanotherdatabase()
    {
        // Two scratch databases are used. The second holds only an unrelated table, so reading it
        // after the first must empty all five entries.
        REQUIRE_SANDBOX(server);
        ScratchDatabase withtables(server);
        ScratchDatabase without(server);
        QVERIFY(createtables(withtables, {"testers"}));
        QVERIFY(without.exec("CREATE TABLE unrelated (id INT)"));
        MainWindowFixture fixture;
        QVERIFY(fixture.startconnected(server, withtables.name(), server.user, server.password));
        Mainform->showtables(withtables.name());
        QCOMPARE(tablespresent.value(0), QString("testers"));
        Mainform->showtables(without.name());
        // Five empty strings, one for each table slot.
        QCOMPARE(tablespresent, QStringList(5, QString()));
    }

    // The ini switches the mysql command on before start. Even so, modes 0, 3 and -1 must each
    // leave panel 1, the mysql item and databasestate in the unconnected state.
    void othermodesdonothing()
    {
        MainWindowFixture fixture;
        fixture.writefile("mirevolanta.ini", "[Menus]\nmysql-command=1\n");
        fixture.start();
        // The same window takes each mode in turn, so none of them may leave a connected state
        // behind.
        for (int mode : {0, 3, -1}) {
            Mainform->majconnectedmenus(mode);
            QCOMPARE(panel(1), msgtext(199));
            QVERIFY(!enabled("mnumysql"));
            QCOMPARE(databasestate, QString("0"));
        }
    }

    // In 5.5 mode no connection is used: the list is empty and no table is present.
    void showtablesinfivefivemode()
    {
        MainWindowFixture fixture;
        fixture.writefile("mirevolanta.ini", "[Mysql]\nversion=5.5\n");
        fixture.start();
        // All five names are filled in first, so the reset to empty strings can be seen.
        tablespresent = QStringList{"testers", "owners", "tests", "protocols", "cameras"};
        Mainform->showtables("any");
        QCOMPARE(tablespresent, QStringList(5, QString()));
        QVERIFY(!DataModule1->Z56Connection.connected() && !DataModule1->Z57Connection.connected());
    }

    // Closing a connected window must set serverstate back to "0" and leave DataModule1 and
    // DataModule2 null.
    void closewhileconnected()
    {
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server);
        MainWindowFixture fixture;
        QVERIFY(fixture.startconnected(server, scratch.name(), server.user, server.password));
        QCOMPARE(serverstate, QString("1"));
        Mainform->close();
        QCOMPARE(serverstate, QString("0"));
        QVERIFY(!DataModule1 && !DataModule2);
    }
};

QTEST_MAIN(TestMainConnectedStates)
#include "tst_mainconnectedstates.moc"
