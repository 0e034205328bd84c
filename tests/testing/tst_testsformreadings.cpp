// The tests list on the sandbox while it only shows its rows: its readings keep no
// transaction open, so another user's table lock is granted at once and Refresh shows
// what other users committed; a change of its own that is pending stays inside its
// transaction and is shown by Refresh. Refresh puts back the typing of a refused
// command on its test, or as the new test, with the command offered.

#include "msgcatalog.h"
#include "refusedcommands.h"
#include "tablereadings.h"
#include "testsformfixture.h"
#include "testsformresult.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QtTest>

using mv::NavigatorButton;

class TestTestsformReadings : public QObject {
    Q_OBJECT
private slots:
    void idlewindowgrantslock_data();
    void idlewindowgrantslock();
    void refreshshowscommitted_data() { addgesturerows({"opening", "record"}); }
    void refreshshowscommitted();
    void lockgrantedfirst_data() { addmoderows(); }
    void lockgrantedfirst();
    void refreshwhilepending_data() { addmoderows(); }
    void refreshwhilepending();
    void newrowleftbymove_data() { addmoderows(); }
    void newrowleftbymove();
    void refreshaftertestdeleted_data() { addmoderows(); }
    void refreshaftertestdeleted();
};

namespace {

// What the user did last: "opening" (nothing), "record" or "cancel" after Edit record
// of the first test, "move" (a click on the second row), "pending" (Edit record, then
// nothing).
void act(TestsFormFixture &fixture, const QString &gesture)
{
    if (gesture == "move")
        fixture.clickrow(1);
    if (gesture != "record" && gesture != "cancel" && gesture != "pending")
        return;
    fixture.clickrow(0);
    QVERIFY(fixture.editresult("p1|7:7"));
    if (gesture != "pending")
        QVERIFY(fixture.click(gesture == "record" ? "btnenregistrer" : "btnannuler"));
}

} // namespace

void TestTestsformReadings::idlewindowgrantslock_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("granted");
    for (int mode : modes) {
        for (const char *gesture : {"opening", "record", "cancel", "move"})
            QTest::addRow("%s %d", gesture, mode) << mode << gesture << true;
        // The window's own change holds the table until record or cancel.
        QTest::addRow("pending %d", mode) << mode << "pending" << false;
    }
}

void TestTestsformReadings::idlewindowgrantslock()
{
    QFETCH(QString, gesture);
    QFETCH(bool, granted);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    fixture.open();
    act(fixture, gesture);
    QCOMPARE(lockgrantedatonce(fixture.scratch, "tests"), granted);
}

// Refresh is hidden until the first record; pressed after the opening all the same,
// its reading is the one it makes later.
void TestTestsformReadings::refreshshowscommitted()
{
    QFETCH(QString, gesture);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    act(fixture, gesture);
    QVERIFY(QSqlQuery(fixture.scratch.admin()).exec("UPDATE tests SET place = 'Brest' WHERE Idtest = 1"));
    window.findChild<mv::DbNavigator *>("DBNavigator")->press(NavigatorButton::Refresh);
    QCOMPARE(fixture.dialogs.messages(), QStringList());
    QCOMPARE(window.getidtest(), 1);
    QCOMPARE(fixture.edit("dbeplace")->text(), QString("Brest"));
}

// The other user locks the tests while the list is only shown, and is granted the lock
// at once. Edit record then waits once and is refused, with the typing kept; once the
// lock is given back, Edit record and record write the change once.
void TestTestsformReadings::lockgrantedfirst()
{
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    const int rows = fixture.count("tests", "1");
    fixture.clickrow(0);
    auto holder = std::make_unique<HeldTable>(fixture.scratch, "tests", TableLock::write, 3);
    QVERIFY(holder->held());
    fixture.press(NavigatorButton::Edit);
    fixture.type("dbeplace", "Rouen");
    QVERIFY(waitedoncefortable(fixture.scratch, fixture.sessionid(), [&] { return fixture.click("btnediter"); }));
    const QStringList told{msgtext(235) + "1205\n" + msgtext(1372)};
    QCOMPARE(fixture.dialogs.messages(), told);
    QCOMPARE(fixture.edit("dbeplace")->text(), QString("Rouen"));
    QVERIFY(!window.getpending());
    QVERIFY(holder->letgo());
    holder.reset();

    QVERIFY(fixture.click("btnediter"));
    QVERIFY(window.getpending());
    QCOMPARE(fixture.count("tests", "place = 'Rouen'"), 0);
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.row(1, {"place"}), QStringList{"Rouen"});
    QCOMPARE(fixture.count("tests", "place = 'Rouen'"), 1);
    QCOMPARE(fixture.count("tests", "1"), rows);
    QCOMPARE(fixture.dialogs.messages(), told);
}

// A change recorded, so that Refresh is offered, then a second one pending: Refresh
// shows it, which no other session sees yet; record then writes it.
void TestTestsformReadings::refreshwhilepending()
{
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    act(fixture, "record");
    fixture.clickrow(1);
    QVERIFY(fixture.editresult("p2|7:7"));
    QVERIFY(window.getpending());
    QVERIFY(fixture.navigatorshows(NavigatorButton::Refresh));
    fixture.press(NavigatorButton::Refresh);
    QCOMPARE(fixture.dialogs.messages(), QStringList());
    const mv::DbQuery &tests = *fixture.module->ZQuerytests;
    QCOMPARE(tests.value(1, tests.fieldindex("testresult")).toString(), QString("p2|7:7"));
    QCOMPARE(fixture.count("tests", "testresult = 'p2|7:7'"), 0);
    QVERIFY(window.getpending());
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.row(2, {"testresult"}), QStringList{"p2|7:7"});
}

// Add record refused and put back by record as a new test at the end of the list: a
// click on a test takes the command away and the empty row with it; Insert then adds
// one row.
void TestTestsformReadings::newrowleftbymove()
{
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    fixture.open();
    const int rows = fixture.grid()->model()->rowCount();
    const TCommand asked = commandasked(fixture, "add");
    QVERIFY(refusedonce(fixture, asked));
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.grid()->model()->rowCount(), rows + 1);
    fixture.clickrow(0);
    QCOMPARE(fixture.grid()->model()->rowCount(), rows);
    QCOMPARE(fixture.module->ZQuerytests->recordcount(), rows);
    QCOMPARE(fixture.enabledbuttons(), (QStringList{"btnformresult", "btnfermer"}));
    fixture.press(NavigatorButton::Insert);
    QCOMPARE(fixture.grid()->model()->rowCount(), rows + 1);
}

// Edit record refused, then another user deletes the test: Refresh tells that the typing
// cannot come back, and Edit record is not left offered over the first test.
void TestTestsformReadings::refreshaftertestdeleted()
{
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    act(fixture, "record");
    const TCommand asked = commandasked(fixture, "edit");
    QVERIFY(refusedonce(fixture, asked));
    QVERIFY(QSqlQuery(fixture.scratch.admin()).exec(QString("DELETE FROM tests WHERE Idtest = %1").arg(asked.testid)));
    fixture.press(NavigatorButton::Refresh);
    QCOMPARE(fixture.dialogs.messages().size(), 2);
    QCOMPARE(fixture.dialogs.messages()[1], msgtext(1378));
    QCOMPARE(window.getidtest(), 1);
    QCOMPARE(fixture.enabledbuttons(), (QStringList{"btnformresult", "btnfermer"}));
    QCOMPARE(testsform::editmode, 4);
}

QTEST_MAIN(TestTestsformReadings)
#include "tst_testsformreadings.moc"
