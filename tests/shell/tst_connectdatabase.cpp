// The connection window's database part on the sandbox: a chosen database's tables
// decide whether the toggle is enabled; the toggle checks the protocols and rates the
// account's rights before the main window enters its database-connected state.

#include "connect.h"
#include "connectionformfixture.h"
#include "dataaccess.h"
#include "datamodulefixture.h"
#include "grantedaccount.h"
#include "mainform.h"
#include "mainstates.h"
#include "msgcatalog.h"
#include "panelstatusbar.h"
#include "programtables.h"
#include "scratchdatabase.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

namespace {

// Connected to the server with the account, the database chosen: the lines from then on.
QStringList choose(ConnectionFormFixture &fixture, const QString &database, const QString &user,
                   const QString &password)
{
    fixture.connectserver(fixture.server.host, QString::number(fixture.server.port), user, password);
    // The count is taken only after connecting, so the returned slice holds just what choosing the
    // database logs and leaves out the server connection's own lines.
    const qsizetype before = fixture.lines().size();
    fixture.choosedatabase(database);
    return fixture.lines().mid(before);
}

// Uses the same slicing as choose: only the lines that the database button's click adds are
// returned, so tests see the toggle's verdict without the earlier connection and listing lines.
QStringList toggle(ConnectionFormFixture &fixture)
{
    const qsizetype before = fixture.lines().size();
    fixture.button("btndbconnection")->click();
    return fixture.lines().mid(before);
}

// Reads the global Mainform rather than anything in the fixture, so it reports the main window
// state that the toggle leaves behind.
bool enabled(const QString &item) { return Mainform->menuitem(item)->isEnabled(); }

} // namespace

class TestConnectDatabase : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a table set with the verdict line and with whether the toggle ends enabled;
    // only the two empty-set rows script an answer, because only there is the question asked.
    void tables_data()
    {
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<int>("answer");  // to message 263; -1 when it is not asked
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("toggle");
        // none is -1 so that tables() scripts no answer and expects no question; yes and no are
        // the dialog button values cast to int to fit the int column, and tables() casts them
        // back.
        const int none = -1;
        const int yes = int(mv::DialogButton::Yes);
        const int no = int(mv::DialogButton::No);
        QTest::newRow("five") << programtables << none
                              << "blue connection to the mirevolanta database enabled" << true;
        // With three of the program tables created, the trailing 2 matches the two program tables
        // that are absent, and the toggle still ends enabled.
        QTest::newRow("three") << QStringList{"testers", "owners", "tests"} << none
                               << "red connection to the mirevolanta database enabled ; some necessary tables "
                                  "missing : 2"
                               << true;
        QTest::newRow("six names, the five among them")
            << programtables + QStringList{"extra"} << none
            << "blue connection to the mirevolanta database enabled" << true;
        // Four program tables plus two extras make six names, so the verdict switches to the
        // wording for missing tables alongside extra ones, and its count is 1 for the one absent
        // table.
        QTest::newRow("six names, four of them")
            << QStringList{"testers", "owners", "tests", "protocols", "extra1", "extra2"} << none
            << "red connection to the mirevolanta database enabled ; some necessary tables missing while more "
               "tables as expected found  : 1"
            << true;
        // An empty database is the only case that raises the question; Yes leaves the toggle
        // enabled and No, in the next row, leaves it disabled, and each verdict keeps the
        // program's exact wording.
        QTest::newRow("none, connected anyway") << QStringList{} << yes
                                                << "blue errro detected in the database of mirevolanta : no tables "
                                                << true;
        QTest::newRow("none, not connected") << QStringList{} << no
                                             << "red error detected in the database of mirevolanta : no tables"
                                             << false;
    }
    // Creates the scratch database with the row's tables, opens the form on it, chooses the
    // database, then checks the three log lines, the listed tables, the question and the button
    // states.
    void tables()
    {
        QFETCH(QStringList, tables);
        QFETCH(int, answer);
        QFETCH(QString, verdict);
        QFETCH(bool, toggle);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        QVERIFY(createtables(scratch, tables));
        ConnectionFormFixture fixture(server, scratch.name());
        fixture.open();
        // The answer has to be queued before choose, since here the question is raised while the
        // database is being chosen.
        if (answer >= 0)
            fixture.main.dialogs.answer(mv::DialogButton(answer));
        const QStringList lines = choose(fixture, scratch.name(), server.user, server.password);

        // Exactly three lines are expected, the two listing lines and the verdict, so any extra
        // log line fails the row.
        QCOMPARE(lines, (QStringList{"Retrieving list of tables", "List of tables received", verdict}));
        QStringList listed = fixture.items("cbbtables");
        // Only the set of names is asserted, not the combo box order, so both lists are sorted
        // before comparing.
        listed.sort();
        tables.sort();
        QCOMPARE(listed, tables);
        // A question is expected only when an answer was scripted; it must carry message 263's
        // text, and when it is asked it must be of the warning kind.
        QCOMPARE(fixture.main.dialogs.questions, answer >= 0 ? QStringList{msgtext(263)} : QStringList{});
        if (answer >= 0)
            QCOMPARE(fixture.main.dialogs.questionkinds, QList<mv::MessageKind>{mv::MessageKind::Warning});
        // The toggle follows the row, while the settings button stays enabled whatever the
        // verdict.
        QCOMPARE(fixture.button("btndbconnection")->isEnabled(), toggle);
        QVERIFY(fixture.button("btnsettings")->isEnabled());
        // connecteddatabase holds the chosen name in every row, including the one whose toggle
        // ends disabled.
        QCOMPARE(connecteddatabase, scratch.name());
        // Only the exact program table set has its toggle caption checked: message 56, then the
        // database name on a second line.
        if (tables == programtables)
            QCOMPARE(fixture.button("btndbconnection")->text(), msgtext(56) + "\n" + scratch.name());
    }

    // Row names give the number of rows that the protocols table ends with; the verdicts compare
    // that number with 10, and the unchanged table counts as up to date.
    void protocols_data()
    {
        QTest::addColumn<QString>("change");  // statement run on the protocols table
        QTest::addColumn<int>("answer");      // to message 263; -1 when it is not asked
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("goeson");
        // db is a placeholder that protocols() fills with the scratch name through arg; the
        // spacing around the colon differs between rows and must match the program's output
        // exactly.
        const QString db = "%1";
        QTest::newRow("10") << "" << -1 << "green connected to the database : " + db << true;
        QTest::newRow("7") << "DELETE FROM protocols WHERE idprotocol > 7" << -1
                           << "blue connected to the database :" + db + " ; protocols table not uptodate : 7/10"
                           << true;
        QTest::newRow("12") << "INSERT INTO protocols (idprotocol, name, description) VALUES (11, 'a', 'a'), "
                               "(12, 'b', 'b')"
                            << -1
                            << "blue connected to the database :" + db + " ; protocols table not uptodate : 12/10"
                            << true;
        QTest::newRow("0") << "DELETE FROM protocols" << -1
                           << "red connected to the database : " + db + " ; protocols table is empty" << true;
        // Only a dropped table raises the question; answering No leaves the database not connected
        // and logs a single line.
        QTest::newRow("dropped, connected anyway")
            << "DROP TABLE protocols" << int(mv::DialogButton::Yes)
            << "blue connected to the database : " + db + " ; no protocols table " << true;
        QTest::newRow("dropped, not connected") << "DROP TABLE protocols" << int(mv::DialogButton::No)
                                                << "red database of mirevolanta not connected" << false;
    }
    // The change runs after the tables exist and before the form opens, so the toggle reads the
    // altered table.
    void protocols()
    {
        QFETCH(QString, change);
        QFETCH(int, answer);
        QFETCH(QString, verdict);
        QFETCH(bool, goeson);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        QVERIFY(createtables(scratch, programtables));
        // An empty change skips exec; otherwise a statement that fails stops the row here rather
        // than showing up as a wrong verdict.
        QVERIFY(change.isEmpty() || scratch.exec(change));
        ConnectionFormFixture fixture(server, scratch.name());
        fixture.open();
        choose(fixture, scratch.name(), server.user, server.password);
        // The answer is queued after choose, because here the question comes from the toggle and
        // not from choosing.
        if (answer >= 0)
            fixture.main.dialogs.answer(mv::DialogButton(answer));
        const QStringList lines = toggle(fixture);

        // Only the first line is matched to the verdict; the second line, present when the
        // connection goes on, is the rights line that rights() checks.
        QCOMPARE(lines.value(0), verdict.arg(scratch.name()));
        QCOMPARE(fixture.main.dialogs.questions, answer >= 0 ? QStringList{msgtext(263)} : QStringList{});
        QCOMPARE(lines.size(), goeson ? 2 : 1);
        // databasestate is "1" only in the database-connected state, and the toggle is disabled
        // exactly in that case.
        QCOMPARE(databasestate == "1", goeson);
        QCOMPARE(fixture.button("btndbconnection")->isEnabled(), !goeson);
        // currentdatabase names the scratch database even in the row where the connection is
        // refused.
        QCOMPARE(currentdatabase, scratch.name());
    }

    // Grant entries are privilege and object pairs split by a bar, with %1 replaced by the
    // database name; a list of one empty string stands for the sandbox's own account.
    void rights_data()
    {
        QTest::addColumn<QStringList>("grants");  // "" for the admin account
        QTest::addColumn<QStringList>("verdict");
        QTest::addColumn<bool>("connected");
        // The score line keeps the program's double space before the colon; rights() fills %1 with
        // the database name.
        const QString score = "Score of privileges on  : %1 : ";
        QTest::newRow("admin") << QStringList{""} << QStringList{"blue " + score + "1000 (Global privileges)"}
                               << true;
        QTest::newRow("grant tables, the database")
            << QStringList{"SELECT|mysql.user", "SELECT|mysql.db", "SELECT|mysql.tables_priv",
                           "SELECT, INSERT, UPDATE, DELETE|`%1`.*"}
            << QStringList{"blue " + score + "100 (Db privileges)"} << true;
        // Without read access to the grant tables the score is -1 with empty brackets, two red
        // message lines follow, and the database is not connected.
        QTest::newRow("no grant table")
            << QStringList{}
            << QStringList{"red " + score + "-1 ()", "red " + msgtext(1351), "red " + msgtext(1346)} << false;
    }
    void rights()
    {
        QFETCH(QStringList, grants);
        QFETCH(QStringList, verdict);
        QFETCH(bool, connected);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        QVERIFY(createtables(scratch, programtables));
        ScratchAccount account(scratch, "pw-rights-7");
        // The admin row logs in with the sandbox credentials, so no account is granted anything.
        const bool admin = grants == QStringList{""};
        if (!admin)
            QVERIFY(grantaccount(account, scratch, grants.replaceInStrings("%1", scratch.name())));
        ConnectionFormFixture fixture(server, scratch.name());
        fixture.open();
        choose(fixture, scratch.name(), admin ? server.user : account.user,
               admin ? server.password : account.password);
        const QStringList lines = toggle(fixture);

        // The first line is the protocols verdict covered by protocols(); from the second line on,
        // the lines must equal the row's rights lines.
        QCOMPARE(lines.mid(1), verdict.replaceInStrings("%1", scratch.name()));
        QCOMPARE(databasestate == "1", connected);
        // The tests and disconnection menu items follow the connection result.
        QCOMPARE(enabled("mnutests"), connected);
        QCOMPARE(enabled("mnudeconnection"), connected);
        // Status panel 1 shows message 145 followed by the name when connected, and the server
        // label otherwise.
        QCOMPARE(Mainform->statuspanels().paneltext(1),
                 connected ? msgtext(145) + scratch.name() : QString("Mysql"));
        // In every row the toggle is disabled after the click, even when the rights check refuses
        // the connection.
        QVERIFY(!fixture.button("btndbconnection")->isEnabled());
    }

    // The database has the program's tables but a name other than the one used by the rest of this
    // file; the toggle logs one line, connects nothing and stays enabled.
    void notprogramdatabase()
    {
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mvt");
        QVERIFY(createtables(scratch, programtables));
        ConnectionFormFixture fixture(server, scratch.name());
        fixture.open();
        choose(fixture, scratch.name(), server.user, server.password);
        QCOMPARE(toggle(fixture),
                 QStringList{"blue the selected database is not used by this program : " + scratch.name()});
        // currentdatabase stays empty here, whereas in the protocols rows it is set even when the
        // connection is refused.
        QCOMPARE(currentdatabase, QString());
        QVERIFY(databasestate != "1");
        QVERIFY(fixture.button("btndbconnection")->isEnabled());
    }
};

// QTEST_MAIN runs every private slot, and each _data slot feeds its rows to the slot of the same
// name.
QTEST_MAIN(TestConnectDatabase)
#include "tst_connectdatabase.moc"
