// The tests list's editing side on the sandbox: the gestures and the command buttons
// they leave, the insert, edit and delete statements as a second connection sees them
// before and after record or cancel, a statement the server refuses, a record that
// fails, the engine report and the navigator by the account's rights.

#include "colourmemo.h"
#include "dataaccessrights.h"
#include "grantedaccount.h"
#include "maintestrecords.h"
#include "msgcatalog.h"
#include "navigatorbuttons.h"
#include "otherusersession.h"
#include "panelstatusbar.h"
#include "programtables.h"
#include "tablereadings.h"
#include "testsformfixture.h"
#include "watchdog.h"
#include "widgetcolours.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

using mv::DialogButton;
using mv::NavigatorButton;

Q_DECLARE_METATYPE(TTableEngine)

class TestTestsformCommands : public QObject {
    Q_OBJECT
private slots:
    void gestures_data();
    void gestures();
    void emptylist_data();
    void emptylist();
    void insert_data() { addmoderows(); }
    void insert();
    void editrecordedorcancelled_data();
    void editrecordedorcancelled();
    void deleteasksfirst_data() { addmoderows(); }
    void deleteasksfirst();
    void refusedstatement_data();
    void refusedstatement();
    void failedrecordstayspending_data() { addmoderows(); }
    void failedrecordstayspending();
    void lostsession_data();
    void lostsession();
    void lostbeforeastatement_data();
    void lostbeforeastatement();
    void deadlock_data();
    void deadlock();
    void engine_data();
    void engine();
    void navigatorbyrights_data();
    void navigatorbyrights();
};

namespace {

const QStringList columns{"place", "country", "testresult", "temperature"};

QGroupBox *gpball(const TestsFormFixture &fixture) { return fixture.window->findChild<QGroupBox *>("gpball"); }

} // namespace

void TestTestsformCommands::gestures_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("editmode");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QStringList>("buttons");
    for (int mode : modes) {
        QTest::addRow("shown %d", mode) << mode << "" << 0 << false << QStringList{"btnfermer"};
        QTest::addRow("grid click %d", mode) << mode << "click" << 4 << true << QStringList{"btnformresult", "btnfermer"};
        QTest::addRow("grid click on the first row %d", mode)
            << mode << "click first" << 4 << true << QStringList{"btnformresult", "btnfermer"};
        QTest::addRow("arrow in the grid %d", mode) << mode << "down" << 4 << true << QStringList{"btnformresult", "btnfermer"};
        QTest::addRow("navigator next %d", mode) << mode << "next" << 4 << true << QStringList{"btnformresult", "btnfermer"};
        QTest::addRow("navigator edit %d", mode) << mode << "edit" << 2 << true << QStringList{"btnfermer"};
        QTest::addRow("edit, results typed %d", mode)
            << mode << "edit typed" << 2 << true << QStringList{"btnediter", "btnfermer"};
        // The row's result string counts: the field check then offers the results form.
        QTest::addRow("edit, place typed %d", mode)
            << mode << "edit place" << 2 << true << QStringList{"btnediter", "btnformresult", "btnfermer"};
        QTest::addRow("browse, text typed %d", mode)
            << mode << "browse place" << 4 << true << QStringList{"btnformresult", "btnfermer"};
        QTest::addRow("navigator insert %d", mode) << mode << "insert" << 1 << true << QStringList{"btnfermer"};
        QTest::addRow("insert, place typed %d", mode) << mode << "insert place" << 1 << true << QStringList{"btnfermer"};
        QTest::addRow("insert, results typed %d", mode)
            << mode << "insert typed" << 1 << true << QStringList{"btninsertion", "btnfermer"};
        QTest::addRow("delete, ok %d", mode) << mode << "delete ok" << 3 << true << QStringList{"btnsupprimer", "btnfermer"};
        QTest::addRow("delete, no %d", mode) << mode << "delete no" << 0 << false << QStringList{"btnfermer"};
    }
}

void TestTestsformCommands::gestures()
{
    QFETCH(QString, gesture);
    QFETCH(int, editmode);
    QFETCH(bool, editable);
    QFETCH(QStringList, buttons);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    auto *grid = window.findChild<QTableView *>("dbgtests");
    // The opening shows the settings' place, not the first row.
    QCOMPARE(fixture.edit("dbeplace")->text(), fixtureplace);
    if (gesture == "click") {
        fixture.clickrow(1);
    } else if (gesture == "click first") {
        fixture.clickrow(0);
    } else if (gesture == "down") {
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Down);
    } else if (gesture == "next") {
        fixture.press(NavigatorButton::Next);
    } else if (gesture.startsWith("edit")) {
        fixture.press(NavigatorButton::Edit);
    } else if (gesture.startsWith("browse")) {
        fixture.clickrow(0);
    } else if (gesture.startsWith("insert")) {
        fixture.press(NavigatorButton::Insert);
        QCOMPARE(fixture.edit("dbeidtest")->text(), QString());
        QCOMPARE(fixture.edit("dbeplace")->text(), fixtureplace);
        QCOMPARE(fixture.combo("cbtester")->currentText(), fixturetester);
        QCOMPARE(fixture.combo("cbtestdevice")->currentText(), QString("dev b"));
    } else if (gesture.startsWith("delete")) {
        fixture.dialogs.answer(gesture.endsWith("ok") ? DialogButton::Ok : DialogButton::No);
        fixture.press(NavigatorButton::Delete);
        QCOMPARE(fixture.dialogs.questions, QStringList{msgtext(168) + "1" + msgtext(173) + "M1-b1"});
    }
    if (QStringList{"click", "click first", "down", "next"}.contains(gesture))
        QCOMPARE(fixture.edit("dbeplace")->text(), fixture.row(window.getidtest(), {"place"}).first());
    if (gesture.endsWith("typed"))
        fixture.type("dbetestresults", "p1|1:1");
    if (gesture.endsWith("place"))
        fixture.type("dbeplace", "Rouen");
    QCOMPARE(testsform::editmode, editmode);
    QCOMPARE(gpball(fixture)->isEnabled(), editable);
    QCOMPARE(fixture.enabledbuttons(), buttons);
    QVERIFY(!window.getpending());
    QCOMPARE(fixture.count("tests", "1"), 3);
}

void TestTestsformCommands::emptylist_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("gesture");
    for (int mode : modes) {
        QTest::addRow("arrow %d", mode) << mode << "down";
        QTest::addRow("tab %d", mode) << mode << "tab";
        QTest::addRow("click %d", mode) << mode << "click";
    }
}

// A list without a test: no gesture in the grid offers Results, which has no test to
// open; a new test offers it once its fields allow it, as on any list.
void TestTestsformCommands::emptylist()
{
    QFETCH(QString, gesture);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    QVERIFY(QSqlQuery(fixture.scratch.admin()).exec("DELETE FROM tests"));
    TestsFormFixture::grant(rightsglobal);
    fixture.open();
    QTableView *grid = fixture.grid();
    QCOMPARE(grid->model()->rowCount(), 0);
    grid->setFocus();
    if (gesture == "click")
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->viewport()->rect().center());
    else
        QTest::keyClick(grid, gesture == "tab" ? Qt::Key_Tab : Qt::Key_Down);
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
    fixture.press(NavigatorButton::Insert);
    fixture.choose("cbmodelandidbody", 0);
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
    fixture.choose("cbprotocol", 0);
    QCOMPARE(fixture.enabledbuttons(), (QStringList{"btnformresult", "btnfermer"}));
    QCOMPARE(fixture.dialogs.messages(), QStringList());
}

// The typed place and country are both stored, with the list's opening moment and
// the chosen device; nothing shows elsewhere before record.
void TestTestsformCommands::insert()
{
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    fixture.press(NavigatorButton::Insert);
    const QString place = QStringLiteral("O'Brien; \\ é");
    fixture.type("dbeplace", place);
    fixture.type("dbecountry", "Éire");
    fixture.type("dbetemperature", "21.5");
    fixture.choose("cbmodelandidbody", 2);
    fixture.choose("cbprotocol", 3);
    fixture.choose("cbtestdevice", 2);
    QCOMPARE(window.getidcamera(), 3);
    QCOMPARE(fixture.edit("dbeidprotocol")->text(), QString("4"));
    QVERIFY(fixture.button("btnformresult")->isEnabled());
    fixture.type("dbetestresults", "p4|1:1");
    QVERIFY(fixture.click("btninsertion"));
    QVERIFY(window.getpending());
    const int added = window.getidtest();
    QCOMPARE(fixture.edit("dbeplace")->text(), place);
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.lastid(), added);
    QCOMPARE(fixture.row(added, {"place", "country", "temperature", "testresult", "idcamera", "idprotocol",
                                 "idtester", "testdevice", "CAST(date AS CHAR)"}),
             (QStringList{place, "Éire", "21.5", "p4|1:1", "3", "4", "2", "Dev C",
                          testinfo->getthedate().toString("yyyy-MM-dd hh:mm:ss")}));
    QCOMPARE(fixture.dialogs.messages(), QStringList());
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
    QCOMPARE(testsform::editmode, 0);
}

void TestTestsformCommands::editrecordedorcancelled_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<TTableEngine>("engine");
    QTest::addColumn<bool>("record");
    QTest::addColumn<bool>("kept");  // the change is in the table after record or cancel
    for (int mode : modes) {
        QTest::addRow("innodb record %d", mode) << mode << TTableEngine::innodb << true << true;
        QTest::addRow("innodb cancel %d", mode) << mode << TTableEngine::innodb << false << false;
        QTest::addRow("myisam cancel %d", mode) << mode << TTableEngine::myisam << false << true;
    }
}

// InnoDB: a second connection sees the change only at record, never after cancel;
// MyISAM writes each statement at once.
void TestTestsformCommands::editrecordedorcancelled()
{
    QFETCH(TTableEngine, engine);
    QFETCH(bool, record);
    QFETCH(bool, kept);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare(engine));
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    fixture.clickrow(1);
    const QStringList stored = fixture.row(2, columns);
    fixture.press(NavigatorButton::Edit);
    fixture.type("dbecountry", "Belgique");
    fixture.type("dbetestresults", "p2|1:1");
    QVERIFY(fixture.click("btnediter"));
    QVERIFY(window.getpending());
    QCOMPARE(window.getidtest(), 2);
    const QStringList changed{"Lyon", "Belgique", "p2|1:1", ""};
    QCOMPARE(fixture.row(2, columns), engine == TTableEngine::innodb ? stored : changed);
    QVERIFY(fixture.click(record ? "btnenregistrer" : "btnannuler"));
    QCOMPARE(fixture.row(2, columns), kept ? changed : stored);
    QVERIFY(!window.getpending());
    QCOMPARE(window.getstate(), 1);
    QCOMPARE(fixture.dialogs.messages(), QStringList());
}

// The navigator's Delete only arms btnsupprimer, which asks again; only Yes deletes,
// and the previous row is shown.
void TestTestsformCommands::deleteasksfirst()
{
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    fixture.clickrow(2);
    fixture.dialogs.answer(DialogButton::Ok);
    fixture.press(NavigatorButton::Delete);
    QCOMPARE(fixture.count("tests", "1"), 3);
    for (DialogButton answer : {DialogButton::No, DialogButton::Cancel}) {
        fixture.dialogs.answer(answer);
        QVERIFY(fixture.click("btnsupprimer"));
        QCOMPARE(window.getidtest(), 3);
    }
    QCOMPARE(fixture.count("tests", "1"), 3);
    fixture.dialogs.answer(DialogButton::Yes);
    QVERIFY(fixture.click("btnsupprimer"));
    QCOMPARE(window.getidtest(), 2);
    QCOMPARE(fixture.edit("dbeplace")->text(), QString("Lyon"));
    QVERIFY(window.getpending());
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.row(3, columns), QStringList());
    QCOMPARE(fixture.count("tests", "1"), 2);
    const QString question = msgtext(168) + "3" + msgtext(173) + "M2-b2";
    QCOMPARE(fixture.dialogs.questions, QStringList(4, question));
    QCOMPARE(fixture.dialogs.messages(), QStringList());
}

void TestTestsformCommands::refusedstatement_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("grants");  // besides select on the database
    QTest::addColumn<QString>("result");      // typed into the result field
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("row");             // the test the edits show (-1: the new one)
    const QString toolong(700, 'x');
    for (int mode : modes) {
        QTest::addRow("edit without update %d", mode)
            << mode << "edit" << QStringList{"INSERT, DELETE|`db`.*"} << "p1|2:2" << 1142 << 2;
        QTest::addRow("edit beyond the column %d", mode)
            << mode << "edit" << QStringList{"ALL|`db`.*"} << "p1" + toolong << 1406 << 2;
        QTest::addRow("insert without insert %d", mode)
            << mode << "insert" << QStringList{"UPDATE, DELETE|`db`.*"} << "p1|2:2" << 1142 << -1;
        QTest::addRow("delete without delete %d", mode)
            << mode << "delete" << QStringList{"INSERT, UPDATE|`db`.*"} << "" << 1142 << 2;
    }
}

// A statement the server refuses: message 235 with the server's error, record and
// cancel offered, the cursor on the command's test (a delete brings it back from the
// row before) with the edits showing what was typed, the table as it was.
void TestTestsformCommands::refusedstatement()
{
    QFETCH(QString, command);
    QFETCH(QStringList, grants);
    QFETCH(QString, result);
    QFETCH(int, error);
    QFETCH(int, row);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ScratchAccount account(fixture.scratch, QStringLiteral("pw19"));
    QVERIFY(grantaccount(account, fixture.scratch, grants));
    QVERIFY(fixture.connectas(account.user, account.password));
    fixture.module->bindqueries();
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    fixture.clickrow(1);
    const QStringList stored = fixture.row(2, columns);
    if (command == "edit") {
        QVERIFY(fixture.editresult(result));
    } else if (command == "insert") {
        fixture.press(NavigatorButton::Insert);
        fixture.choose("cbmodelandidbody", 0);
        fixture.choose("cbprotocol", 0);
        fixture.type("dbetestresults", result);
        QVERIFY(fixture.click("btninsertion"));
    } else {
        fixture.dialogs.answer(DialogButton::Ok);
        fixture.press(NavigatorButton::Delete);
        fixture.dialogs.answer(DialogButton::Yes);
        QVERIFY(fixture.click("btnsupprimer"));
    }
    QCOMPARE(fixture.dialogs.messages(), QStringList{msgtext(235) + QString::number(error)});
    const QStringList offered = fixture.enabledbuttons();
    QVERIFY(offered.contains("btnenregistrer") && offered.contains("btnannuler"));
    QVERIFY(!offered.contains("btnfermer"));
    QVERIFY(!window.getpending());
    QCOMPARE(window.getidtest(), row);
    if (row > 0)
        QCOMPARE(fixture.grid()->currentIndex().row(), row - 1);
    if (command != "delete")
        QCOMPARE(fixture.edit("dbetestresults")->text(), result);
    QVERIFY(fixture.click("btnannuler"));
    QCOMPARE(fixture.row(2, columns), stored);
    QCOMPARE(fixture.count("tests", "1"), 3);
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
}

// While the server answers, a record it refuses (here the data set's change of the
// row, refused by a trigger) is told and keeps the change pending, with record and
// cancel offered and the window open.
void TestTestsformCommands::failedrecordstayspending()
{
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    QVERIFY(refuseupdate(fixture.scratch, "tests", "place", "refused"));
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    fixture.clickrow(0);
    QVERIFY(fixture.editresult("p1|3:3"));
    mv::DbQuery &tests = *fixture.module->ZQuerytests;
    tests.setvalue(tests.currentrow(), tests.fieldindex("place"), "refused");
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.dialogs.messages().size(), 1);
    QVERIFY2(fixture.dialogs.messages()[0].startsWith("Erreur n° 1644 : "), qPrintable(fixture.dialogs.messages()[0]));
    QVERIFY(window.getpending());
    QCOMPARE(window.getstate(), 2);
    QCOMPARE(fixture.enabledbuttons(), (QStringList{"btnenregistrer", "btnannuler"}));
    window.close();
    QVERIFY(window.isVisible());
    QCOMPARE(fixture.row(1, {"testresult"}), QStringList{"p1"});
}

void TestTestsformCommands::lostsession_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("reported");  // the failed commit or rollback told first
    QTest::addColumn<int>("told");       // then the window's message
    for (int mode : modes) {
        QTest::addRow("record %d", mode) << mode << "record" << true << 1371;
        QTest::addRow("cancel %d", mode) << mode << "cancel" << true << 1369;
        QTest::addRow("close %d", mode) << mode << "close" << false << 1369;
        // The keep-alive found the session gone and closed the connection.
        QTest::addRow("record, connection closed %d", mode) << mode << "record closed" << true << 1369;
    }
}

// A change pending and the session killed: record, cancel or Esc tell that nothing is
// pending any more (a record the server stopped answering in may have been written),
// and the window closes. The change is not in the table.
void TestTestsformCommands::lostsession()
{
    QFETCH(QString, gesture);
    QFETCH(bool, reported);
    QFETCH(int, told);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    fixture.clickrow(0);
    QVERIFY(fixture.editresult("p1|7:7"));
    QVERIFY(window.getpending());
    QVERIFY(fixture.killsession());
    if (gesture.endsWith("closed"))
        fixture.module->disconnectmysql();
    if (gesture.startsWith("record"))
        QVERIFY(fixture.click("btnenregistrer"));
    else if (gesture == "cancel")
        QVERIFY(fixture.click("btnannuler"));
    else
        QTest::keyClick(&window, Qt::Key_Escape);
    const QStringList shown = fixture.dialogs.messages();
    QCOMPARE(shown.size(), reported ? 2 : 1);
    if (gesture == "record") {
        QVERIFY2(shown[0].startsWith("Erreur n° 2013 : ") && shown[0].endsWith('\n' + msgtext(1370)), qPrintable(shown[0]));
    } else if (gesture == "record closed") {
        QCOMPARE(shown[0], QString("Erreur de sauvegarde des données"));
    } else if (reported) {
        QVERIFY2(shown[0].startsWith("Erreur n° 20"), qPrintable(shown[0]));
    }
    QCOMPARE(shown.last(), msgtext(told));
    QVERIFY(!window.getpending());
    if (gesture != "close") {
        QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
        QVERIFY(fixture.click("btnfermer"));
    }
    QVERIFY(!window.isVisible());
    QCOMPARE(fixture.dialogs.messages().size(), shown.size());
    QCOMPARE(fixture.row(1, {"testresult"}), QStringList{"p1"});
}

void TestTestsformCommands::lostbeforeastatement_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<bool>("pending");  // a test edited and not recorded before the loss
    QTest::addColumn<TTableEngine>("engine");
    QTest::addColumn<bool>("found");    // the keep-alive found the loss and closed the connection
    QTest::addColumn<int>("told");
    for (int mode : modes) {
        QTest::addRow("nothing pending %d", mode) << mode << false << TTableEngine::innodb << false << 1371;
        QTest::addRow("pending, found %d", mode) << mode << true << TTableEngine::innodb << true << 1369;
        // MyISAM wrote the first change at once.
        QTest::addRow("pending, myisam %d", mode) << mode << true << TTableEngine::myisam << false << 1371;
    }
}

// The session ended before Edit record: message 235 with the client's error number
// (none once the connection was closed), then what became of the statements before.
// Nothing is pending any more and only close is offered, which closes at once; the
// edits keep the typed place.
void TestTestsformCommands::lostbeforeastatement()
{
    QFETCH(bool, pending);
    QFETCH(TTableEngine, engine);
    QFETCH(bool, found);
    QFETCH(int, told);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare(engine));
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    const QStringList stored = fixture.row(1, columns);
    const QStringList second = fixture.row(2, columns);
    if (pending) {
        fixture.clickrow(1);
        QVERIFY(fixture.editresult("p2|7:7"));
        QVERIFY(window.getpending());
    }
    fixture.clickrow(0);
    QVERIFY(fixture.killsession());
    if (found)
        QVERIFY(!fixture.module->pingmysql());
    fixture.press(NavigatorButton::Edit);
    fixture.type("dbeplace", "Rouen");
    QVERIFY(fixture.editresult("p1|7:7"));
    QCOMPARE(fixture.dialogs.messages().size(), 1);
    const QStringList lines = fixture.dialogs.messages().first().split('\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], msgtext(235) + (found ? "" : "2013"));
    QCOMPARE(lines[1], msgtext(told));
    QVERIFY(!window.getpending());
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
    QCOMPARE(fixture.edit("dbeplace")->text(), QString("Rouen"));
    QCOMPARE(fixture.edit("dbetestresults")->text(), QString("p1|7:7"));
    QVERIFY(fixture.click("btnfermer"));
    QVERIFY(!window.isVisible());
    QCOMPARE(fixture.dialogs.messages().size(), 1);
    QCOMPARE(fixture.row(1, columns), stored);
    QCOMPARE(fixture.row(2, {"testresult"}), QStringList{told == 1371 && pending ? "p2|7:7" : second[2]});
}

void TestTestsformCommands::deadlock_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("closing");  // what closes the deadlock: "edit record" or "record"
    // What the other user does once the deadlock is told, before the window reads the
    // tests again: "" nothing, "locked" LOCK TABLES tests WRITE, "dropped" DROP TABLE tests.
    QTest::addColumn<QString>("then");
    for (int mode : modes) {
        QTest::addRow("edit record %d", mode) << mode << "edit record" << "";
        // The data set's own change of the second row, written by record.
        QTest::addRow("record %d", mode) << mode << "record" << "";
        QTest::addRow("edit record, reading locked %d", mode) << mode << "edit record" << "locked";
        QTest::addRow("record, reading dropped %d", mode) << mode << "record" << "dropped";
    }
}

// The program's transaction is the one the server rolls back: told, nothing pending,
// record not offered; neither row changed. After Edit record the edits keep what was
// typed for the second row. A reading after it that fails, the tests locked or dropped
// by the other user meanwhile, is told once, and leaves an empty list with only close
// offered. Another user's lock on the tests is granted at once then.
void TestTestsformCommands::deadlock()
{
    QFETCH(QString, closing);
    QFETCH(QString, then);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    const QStringList stored = fixture.row(1, columns);
    const QStringList second = fixture.row(2, columns);
    fixture.clickrow(0);
    QVERIFY(fixture.editresult("p1|7:7"));
    QVERIFY(window.getpending());
    std::unique_ptr<HeldTable> other;
    {
        const Watchdog watchdog("a deadlock with another session", std::chrono::seconds(150));
        // Its transaction changes more rows than the program's: InnoDB rolls back the lighter.
        DeadlockPartner partner(fixture.scratch,
                                {"UPDATE owners SET postcode = 'x'", "UPDATE testers SET town = 'x'",
                                 "UPDATE cameras SET other = 'x'", "UPDATE tests SET country = 'B' WHERE Idtest IN (2, 3)"},
                                "UPDATE tests SET country = 'B' WHERE Idtest = 1");
        const bool waits = partner.waiting();
        QVERIFY2(waits, qPrintable(partner.told()));
        if (!then.isEmpty())
            fixture.dialogs.whenshown([&] {
                partner.finish();
                other = std::make_unique<HeldTable>(fixture.scratch, "tests", TableLock::write);
                if (then == "dropped" && other->held() && other->run("DROP TABLE tests"))
                    other->letgo();
            });
        if (closing == "edit record") {
            fixture.clickrow(1);
            fixture.press(NavigatorButton::Edit);
            fixture.type("dbeplace", "Nantes");
            QVERIFY(fixture.editresult("p2|7:7"));
        } else {
            mv::DbQuery &tests = *fixture.module->ZQuerytests;
            QCOMPARE(tests.value(1, tests.fieldindex("idtest")).toInt(), 2);
            tests.setvalue(1, tests.fieldindex("place"), "Nantes");
            QVERIFY(fixture.click("btnenregistrer"));
        }
        partner.finish();
        QVERIFY2(partner.lastran(), qPrintable(partner.told()));
    }
    QStringList shown = fixture.dialogs.messages();
    if (!then.isEmpty()) {
        QVERIFY(other);
        QCOMPARE(other->held(), then == "locked");
        QVERIFY(!shown.isEmpty());
        const QString reading = shown.takeLast();
        const QString error = then == "locked" ? "(error 1205)" : "(error 1146)";
        QVERIFY2(reading.startsWith("Database error : ") && reading.endsWith(error), qPrintable(reading));
        QCOMPARE(fixture.grid()->model()->rowCount(), 0);
    }
    if (closing == "edit record") {
        QCOMPARE(shown, QStringList{msgtext(235) + "1213\n" + msgtext(1373)});
        QCOMPARE(fixture.edit("dbeplace")->text(), QString("Nantes"));
        QCOMPARE(window.getidtest(), 2);
    } else {
        QCOMPARE(shown.size(), 2);
        QVERIFY2(shown[0].startsWith("Erreur n° 1213 : "), qPrintable(shown[0]));
        QCOMPARE(shown[1], msgtext(1373));
    }
    QVERIFY(!window.getpending());
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
    if (!then.isEmpty()) {
        // A key in the emptied grid tells nothing more and offers nothing.
        QTest::keyClick(fixture.grid(), Qt::Key_Down);
        QCOMPARE(fixture.dialogs.messages().size(), shown.size() + 1);
        QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
    }
    if (other && other->held())
        QVERIFY(other->letgo());
    if (then != "dropped") {
        QCOMPARE(fixture.row(1, columns), stored);
        QCOMPARE(fixture.row(2, columns), second);
        QVERIFY(lockgrantedatonce(fixture.scratch, "tests"));
    }
    window.close();
    QVERIFY(!window.isVisible());
}

void TestTestsformCommands::engine_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<TTableEngine>("engine");
    QTest::addColumn<QString>("name");
    for (int mode : modes) {
        QTest::addRow("innodb %d", mode) << mode << TTableEngine::innodb << "InnoDB";
        QTest::addRow("myisam %d", mode) << mode << TTableEngine::myisam << "MyISAM";
    }
}

// MyISAM: the memo's two lines on pink, and Refresh never offered.
void TestTestsformCommands::engine()
{
    QFETCH(TTableEngine, engine);
    QFETCH(QString, name);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare(engine));
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    const bool myisam = engine == TTableEngine::myisam;
    QCOMPARE(window.findChild<mv::PanelStatusBar *>("StatusBar1")->paneltext(0), name);
    QCOMPARE(testsform::transactional, !myisam);
    auto *memo = window.findChild<mv::ColourMemo *>("Memo1");
    QCOMPARE(memo->toPlainText(), myisam ? msgtext(1159) + '\n' + msgtext(1160) : QString());
    if (myisam)
        QCOMPARE(mv::bgrvalue(memo->palette().color(QPalette::Base)), 12695295u);
    fixture.clickrow(0);
    QVERIFY(fixture.editresult("p1|4:4"));
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.navigatorshows(NavigatorButton::Refresh), !myisam);
}

void TestTestsformCommands::navigatorbyrights_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QStringList>("grants");
    QTest::addColumn<QStringList>("shown");
    for (int mode : modes) {
        QTest::addRow("global %d", mode) << mode << QStringList{"ALL|*.*"} << QStringList{"insert", "delete", "edit"};
        QTest::addRow("update on the database %d", mode) << mode << QStringList{"UPDATE|`db`.*"} << QStringList{"edit"};
        QTest::addRow("insert on tests %d", mode) << mode << QStringList{"INSERT|`db`.tests"} << QStringList{"insert"};
        QTest::addRow("none %d", mode) << mode << QStringList() << QStringList();
    }
}

// The rights read from the grant tables after the account's connection.
void TestTestsformCommands::navigatorbyrights()
{
    QFETCH(QStringList, grants);
    QFETCH(QStringList, shown);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ScratchAccount account(fixture.scratch, QStringLiteral("pw19"));
    QVERIFY(grantaccount(account, fixture.scratch,
                         grants + QStringList{"SELECT|mysql.user", "SELECT|mysql.db", "SELECT|mysql.tables_priv"}));
    QVERIFY(fixture.connectas(account.user, account.password));
    fixture.module->bindqueries();
    userrights(*fixture.module, account.user, "%", "%", fixture.scratch.name());
    const mv::DbNavigator &navigator = *fixture.open().findChild<mv::DbNavigator *>("DBNavigator");
    QCOMPARE(shownchanges(navigator), shown);
    QVERIFY(showsmoves(navigator));
}

QTEST_MAIN(TestTestsformCommands)
#include "tst_testsformcommands.moc"
