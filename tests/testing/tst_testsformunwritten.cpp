// The tests list on the sandbox: record after Edit record, Add record or Delete was
// refused because another user locks the tests. Record commits and reads the tests
// again, and what the refused statement did not write comes back on its test, or as the
// new test, with that command offered and one box telling how to carry it out; it is
// carried out once that command and record are pressed with the lock given back.

#include "dataaccessrights.h"
#include "msgcatalog.h"
#include "otherusersession.h"
#include "testsformfixture.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

using mv::DialogButton;
using mv::NavigatorButton;

class TestTestsformUnwritten : public QObject {
    Q_OBJECT
private slots:
    void putbackafterrecord_data();
    void putbackafterrecord();
    void testdeleted_data() { addmoderows(); }
    void testdeleted();
};

namespace {

// What a command asks for, as the edits show it, and what it changes once carried out.
struct TCommand {
    const char *button;
    int testid;       // -1: a new test
    int gridrow;      // the cursor's; a new test's is a row after the others
    QString place;
    QString result;
    int told;         // the line of record's box
    QString test;     // true of the test it writes, or of the one Delete removes
    int rowsadded;
};

// Edit record of the first test, Add record of a new one, Delete of the second; the
// fixture's tests are 1 to 3, in that order.
TCommand commandasked(const QString &name, int rows)
{
    if (name == "edit")
        return {"btnediter", 1, 0, "Rouen", "p1|7:7", 1375, "place = 'Rouen' AND testresult = 'p1|7:7'", 0};
    if (name == "add")
        return {"btninsertion", -1, rows, fixtureplace, "p1|2:2", 1376, "testresult = 'p1|2:2'", 1};
    return {"btnsupprimer", 2, 1, {}, {}, 1377, "Idtest = 2", -1};
}

// The command's test typed, or chosen and confirmed for Delete (the first question).
void prepare(TestsFormFixture &fixture, const QString &name, const TCommand &asked)
{
    if (name == "add") {
        fixture.press(NavigatorButton::Insert);
        fixture.choose("cbmodelandidbody", 0);
        fixture.choose("cbprotocol", 0);
        fixture.type("dbetestresults", asked.result);
        return;
    }
    fixture.clickrow(asked.gridrow);
    if (name == "delete") {
        fixture.dialogs.answer(DialogButton::Ok);
        fixture.press(NavigatorButton::Delete);
        return;
    }
    fixture.press(NavigatorButton::Edit);
    fixture.type("dbeplace", asked.place);
    fixture.type("dbetestresults", asked.result);
}

// The command's button clicked (Delete's own question answered Yes); false when it is
// disabled.
bool carryout(TestsFormFixture &fixture, const TCommand &asked)
{
    if (QLatin1String(asked.button) == QLatin1String("btnsupprimer"))
        fixture.dialogs.answer(DialogButton::Yes);
    return fixture.click(asked.button);
}

// The command pressed while another user locks the tests, refused after one wait.
bool refused(TestsFormFixture &fixture, const TCommand &asked)
{
    const bool waited = waitedoncefortable(fixture.scratch, fixture.sessionid(), [&] { return carryout(fixture, asked); });
    const int line = QLatin1String(asked.button) == QLatin1String("btnsupprimer") ? 1380 : 1372;
    return waited && fixture.dialogs.messages() == QStringList{msgtext(235) + "1205\n" + msgtext(line)};
}

} // namespace

void TestTestsformUnwritten::putbackafterrecord_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("command");  // "edit", "add" or "delete"
    // What the other user holds when record is pressed: "nothing" (the write lock given
    // back), "read" (the tests locked for reading all along) or "write" (still locked).
    QTest::addColumn<QString>("atrecord");
    for (int mode : modes)
        for (const char *name : {"edit", "add", "delete"})
            for (const char *atrecord : {"nothing", "read", "write"})
                QTest::addRow("%s, %s at record %d", name, atrecord, mode) << mode << name << atrecord;
}

void TestTestsformUnwritten::putbackafterrecord()
{
    QFETCH(QString, command);
    QFETCH(QString, atrecord);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    const int rows = fixture.grid()->model()->rowCount();
    TCommand asked = commandasked(command, rows);
    if (command == "delete") {
        const QStringList stored = fixture.row(asked.testid, {"place", "testresult"});
        asked.place = stored.value(0);
        asked.result = stored.value(1);
    }
    prepare(fixture, command, asked);
    auto holder = std::make_unique<HeldTable>(fixture.scratch, "tests",
                                              atrecord == "read" ? TableLock::read : TableLock::write);
    QVERIFY(holder->held());
    QVERIFY(refused(fixture, asked));
    if (atrecord == "nothing")
        QVERIFY(holder->letgo());

    QStringList told = fixture.dialogs.messages();
    if (atrecord == "write") {
        QVERIFY(waitedoncefortable(fixture.scratch, fixture.sessionid(), [&] { return fixture.click("btnenregistrer"); }));
    } else {
        TableWaitWatch watch(fixture.scratch, fixture.sessionid());
        QVERIFY(fixture.click("btnenregistrer"));
        QCOMPARE(watch.waits(), 0);
    }
    told << (atrecord == "write" ? msgtext(1374) + '\n' : QString()) + msgtext(asked.told);
    QCOMPARE(fixture.dialogs.messages(), told);
    QCOMPARE(fixture.edit("dbetestresults")->text(), asked.result);
    QCOMPARE(fixture.edit("dbeplace")->text(), asked.place);
    QCOMPARE(window.getidtest(), asked.testid);
    QCOMPARE(fixture.grid()->model()->rowCount(), asked.testid < 0 ? rows + 1 : rows);
    QCOMPARE(fixture.grid()->currentIndex().row(), asked.gridrow);
    QCOMPARE(fixture.enabledbuttons(), (QStringList{asked.button, "btnfermer"}));
    QVERIFY(!window.getpending());
    QCOMPARE(window.getstate(), 1);
    QVERIFY(!fixture.module->ZQuerytests->haspendingupdates());

    // Nothing of it was written: it is carried out once, by the command and record.
    holder.reset();
    const int before = asked.rowsadded < 0 ? 1 : 0;
    QCOMPARE(fixture.count("tests", asked.test), before);
    QCOMPARE(fixture.count("tests", "1"), rows);
    QVERIFY(carryout(fixture, asked));
    QVERIFY(window.getpending());
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.count("tests", asked.test), 1 - before);
    QCOMPARE(fixture.count("tests", "1"), rows + asked.rowsadded);
    QCOMPARE(fixture.dialogs.messages(), told);
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
}

// Another user deleted the test once the lock was given back: the typing cannot go
// back, and the box says so; the cursor is on the first test, only close is offered,
// and nothing was written.
void TestTestsformUnwritten::testdeleted()
{
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    const QString stored = fixture.row(2, {"place"}).value(0);
    const TCommand asked = commandasked("edit", 3);
    prepare(fixture, "edit", asked);
    {
        HeldTable holder(fixture.scratch, "tests", TableLock::write);
        QVERIFY(holder.held());
        QVERIFY(refused(fixture, asked));
    }
    QVERIFY(QSqlQuery(fixture.scratch.admin()).exec("DELETE FROM tests WHERE Idtest = 1"));
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.dialogs.messages().size(), 2);
    QCOMPARE(fixture.dialogs.messages()[1], msgtext(1378));
    QCOMPARE(window.getidtest(), 2);
    QCOMPARE(fixture.grid()->currentIndex().row(), 0);
    QCOMPARE(fixture.edit("dbeplace")->text(), stored);
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
    QCOMPARE(fixture.count("tests", asked.test), 0);
}

QTEST_MAIN(TestTestsformUnwritten)
#include "tst_testsformunwritten.moc"
