// The tests list on the sandbox while another user holds a test's row, or locks the
// tests while Refresh reads them.

#include "msgcatalog.h"
#include "tablereadings.h"
#include "testsformfixture.h"
#include "widgetcolours.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QtTest>

using mv::DialogButton;
using mv::NavigatorButton;

Q_DECLARE_METATYPE(TTableEngine)

class TestTestsformHeld : public QObject {
    Q_OBJECT
private slots:
    void heldrow_data();
    void heldrow();
    // Once the lock is given back another user changes a test or drops the tests.
    void refreshwhilelocked_data() { addreadordroppedrows(); }
    void refreshwhilelocked();
};

namespace {

const QStringList columns{"place", "country", "testresult", "temperature"};

} // namespace

void TestTestsformHeld::heldrow_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("held");  // "row": the test's row; "table": the tests, locked for reading
    QTest::addColumn<bool>("retry");    // Edit record pressed again once the lock is given back
    for (int mode : modes) {
        QTest::addRow("row, retried %d", mode) << mode << "row" << true;
        QTest::addRow("row, record only %d", mode) << mode << "row" << false;
        QTest::addRow("table, retried %d", mode) << mode << "table" << true;
    }
}

// Another user holds the row, or has locked the table: Edit record is refused in words
// (1205, before the read timeout would drop the session), the session still answers
// and the edits keep the typing. Once the lock is given back, Edit record writes the
// change; record alone writes nothing, though the kept texts left their edits, and
// shows the typing again with Edit record offered, told in one box.
void TestTestsformHeld::heldrow()
{
    QFETCH(QString, held);
    QFETCH(bool, retry);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    fixture.clickrow(0);
    const QStringList stored = fixture.row(1, columns);
    std::unique_ptr<HeldSession> holder;
    if (held == "row")
        holder = std::make_unique<HeldRow>(fixture.scratch, "tests", "Idtest", 1);
    else
        holder = std::make_unique<HeldTable>(fixture.scratch, "tests");
    QVERIFY(holder->held());
    fixture.press(NavigatorButton::Edit);
    fixture.type("dbeplace", "Rouen");
    {
        LockWaitWatch watch(fixture.scratch, fixture.sessionid());
        QVERIFY(fixture.editresult("p1|7:7"));
        QCOMPARE(watch.waits(), held == "table" ? 1 : 0);
    }
    QCOMPARE(fixture.dialogs.messages(), QStringList{msgtext(235) + "1205\n" + msgtext(1372)});
    QVERIFY(fixture.module->connectionanswers());
    QCOMPARE(fixture.edit("dbeplace")->text(), QString("Rouen"));
    QCOMPARE(fixture.edit("dbetestresults")->text(), QString("p1|7:7"));
    QCOMPARE(window.getidtest(), 1);
    QVERIFY(!window.getpending());
    QCOMPARE(fixture.enabledbuttons(), (QStringList{"btnediter", "btnformresult", "btnenregistrer", "btnannuler"}));
    QCOMPARE(fixture.row(1, columns), stored);
    QVERIFY(holder->letgo());
    if (retry) {
        QVERIFY(fixture.click("btnediter"));
        QVERIFY(window.getpending());
        QVERIFY(fixture.click("btnenregistrer"));
        QCOMPARE(fixture.row(1, columns), (QStringList{"Rouen", stored[1], "p1|7:7", stored[3]}));
    } else {
        fixture.edit("dbeplace")->setFocus();
        fixture.edit("dbetestresults")->setFocus();
        QVERIFY(!fixture.module->ZQuerytests->haspendingupdates());
        QVERIFY(fixture.click("btnenregistrer"));
        QCOMPARE(fixture.row(1, columns), stored);
        QCOMPARE(window.getstate(), 1);
        QCOMPARE(fixture.dialogs.messages().value(1), msgtext(1375));
        QCOMPARE(fixture.edit("dbeplace")->text(), QString("Rouen"));
        QCOMPARE(fixture.enabledbuttons(), (QStringList{"btnediter", "btnfermer"}));
    }
    QCOMPARE(fixture.dialogs.messages().size(), retry ? 1 : 2);
}

// A test edited and pending, then another user asks to lock the tests for writing: the
// lock waits for the window's transaction, which record commits. Its reading, refused
// after one wait, keeps the rows and the cursor; nothing was left unwritten, so no
// command comes back and only close is offered. Refresh while the lock is held waits
// once and keeps the rows, the cursor and the commands, told in one box. Once the lock
// is given back Refresh reads the tests; tests that were dropped are told once, and the
// emptied list offers only close.
void TestTestsformHeld::refreshwhilelocked()
{
    QFETCH(QString, then);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    const int rows = fixture.grid()->model()->rowCount();
    const QString third = fixture.row(3, {"place"}).value(0);
    fixture.clickrow(1);
    QVERIFY(fixture.editresult("p2|7:7"));
    QVERIFY(window.getpending());
    QueuedTableLock lock(fixture.scratch, "tests");
    QVERIFY(lock.waiting());
    QVERIFY(waitedoncefortable(fixture.scratch, fixture.sessionid(), [&] { return fixture.click("btnenregistrer"); }));
    QVERIFY(lock.granted());
    QStringList told{msgtext(1374)};
    QCOMPARE(fixture.dialogs.messages(), told);
    QCOMPARE(fixture.grid()->model()->rowCount(), rows);
    QCOMPARE(fixture.grid()->currentIndex().row(), 1);
    QCOMPARE(window.getidtest(), 2);
    QCOMPARE(fixture.edit("dbetestresults")->text(), QString("p2|7:7"));
    QVERIFY(!window.getpending());
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});

    fixture.clickrow(2);
    const QStringList browsing{"btnformresult", "btnfermer"};
    QCOMPARE(fixture.enabledbuttons(), browsing);
    QVERIFY(fixture.navigatorshows(NavigatorButton::Refresh));
    QVERIFY(refreshwaitedonce(fixture));
    told << msgtext(1374);
    QCOMPARE(fixture.dialogs.messages(), told);
    QCOMPARE(fixture.grid()->model()->rowCount(), rows);
    QCOMPARE(fixture.grid()->currentIndex().row(), 2);
    QCOMPARE(window.getidtest(), 3);
    QCOMPARE(fixture.edit("dbeplace")->text(), third);
    QCOMPARE(fixture.enabledbuttons(), browsing);

    QVERIFY(lock.letgo());
    QCOMPARE(fixture.row(2, {"testresult"}), QStringList{"p2|7:7"});
    const QString change = then == "read" ? "UPDATE tests SET place = 'Brest' WHERE Idtest = 3" : "DROP TABLE tests";
    QVERIFY(QSqlQuery(fixture.scratch.admin()).exec(change));
    fixture.press(NavigatorButton::Refresh);
    if (then == "read") {
        QCOMPARE(fixture.dialogs.messages(), told);
        QCOMPARE(fixture.grid()->model()->rowCount(), rows);
        QCOMPARE(fixture.grid()->model()->index(2, 1).data().toString(), QString("Brest"));
        return;
    }
    checkdroppedreading(fixture, told);
}

QTEST_MAIN(TestTestsformHeld)
#include "tst_testsformheld.moc"
