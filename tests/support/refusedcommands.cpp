/*
 * Builds the tests list's three commands (edit, add, delete) with the ids, rows, texts and row
 * conditions each should leave, then drives them through the fixture while another session holds a
 * lock on the tests table. commandasked gives the TCommand that prepare, carryout and refused all
 * read, and checkputbackafterrecord chains them: type, get refused, record, then carry the command
 * out once and count the stored rows. The fixture's scripted dialogs are shared throughout:
 * answers are queued before the click that asks, and the list of boxes shown is compared whole.
 * prepare also sets the score on currenttestresult, which the row conditions of edit and add
 * repeat.
 */
#include "refusedcommands.h"

#include "dataaccessrights.h"
#include "msgcatalog.h"
#include "otherusersession.h"
#include "programtables.h"
#include "testsformresult.h"

#include <QLineEdit>
#include <QTableView>
#include <QtTest>

using mv::DialogButton;
using mv::NavigatorButton;

namespace {

// The score prepare sets on currenttestresult; the edit and add row conditions require the same
// two values, so they change together.
constexpr int scoretimes = 7;
constexpr float scorepassed = 6.5f;

} // namespace

TCommand commandasked(const TestsFormFixture &fixture, const QString &name)
{
    // With times 7 and passed 6.5 this gives " AND Times = 7 AND Passed = 6.5".
    const QString score = QStringLiteral(" AND Times = %1 AND Passed = %2").arg(scoretimes).arg(scorepassed);
    if (name == "edit")
        return {name, "btnediter", 3, 2, "Rouen", "p1|7:7", 1375, "place = 'Rouen' AND testresult = 'p1|7:7'" + score, 0};
    // A new test has id -1 and sits on the row after the existing ones; it adds one row.
    if (name == "add")
        return {name, "btninsertion", -1, fixture.grid()->model()->rowCount(), fixtureplace, "p1|2:2", 1376,
                "testresult = 'p1|2:2'" + score, 1};
    // Delete expects the place and result already stored in the fixture's row 2, since nothing is
    // typed for it.
    const QStringList stored = fixture.row(2, {"place", "testresult"});
    return {name, "btnsupprimer", 2, 1, stored.value(0), stored.value(1), 1377, "Idtest = 2", -1};
}

void prepare(TestsFormFixture &fixture, const TCommand &asked)
{
    // Add opens an insertion and picks the first entry of both combos before the typing below.
    if (asked.name == "add") {
        fixture.press(NavigatorButton::Insert);
        fixture.choose("cbmodelandidbody", 0);
        fixture.choose("cbprotocol", 0);
    } else {
        fixture.clickrow(asked.gridrow);
    }
    // Ok is queued before Delete is pressed, so the question that press raises is answered;
    // nothing is typed for Delete.
    if (asked.name == "delete") {
        fixture.dialogs.answer(DialogButton::Ok);
        fixture.press(NavigatorButton::Delete);
        return;
    }
    if (asked.name == "edit") {
        fixture.press(NavigatorButton::Edit);
        fixture.type("dbeplace", asked.place);
    }
    // Edit and add both type the result and set the score; add types no place, so it keeps
    // fixtureplace.
    fixture.type("dbetestresults", asked.result);
    currenttestresult->settimes(scoretimes);
    currenttestresult->setpassed(scorepassed);
}

bool carryout(TestsFormFixture &fixture, const TCommand &asked)
{
    // Yes is queued before the click so Delete's own question gets it; with no answer queued, the
    // scripted service returns Cancel or No and counts it unanswered.
    if (asked.name == "delete")
        fixture.dialogs.answer(DialogButton::Yes);
    return fixture.click(asked.button);
}

bool refused(TestsFormFixture &fixture, const TCommand &asked)
{
    const bool waited = waitedoncefortable(fixture.scratch, fixture.sessionid(), [&] { return carryout(fixture, asked); });
    const int line = asked.name == "delete" ? 1380 : 1372;
    return waited && fixture.dialogs.messages() == QStringList{msgtext(235) + "1205\n" + msgtext(line)};
}

bool refusedonce(TestsFormFixture &fixture, const TCommand &asked)
{
    prepare(fixture, asked);
    // The lock is taken after prepare, so the typing runs unlocked; the holder is destroyed on
    // return, which gives the lock back.
    HeldTable holder(fixture.scratch, QStringLiteral("tests"), TableLock::write);
    return holder.held() && refused(fixture, asked);
}

QMap<int, QStringList> everytest(const TestsFormFixture &fixture) { return everyrow(fixture.scratch, "tests"); }

// One row per mode, command and atrecord value, named like "edit, read at record 0"; each row
// pushes the mode first, then the command and atrecord columns added here.
void addputbackrows(const QStringList &atrecords)
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("atrecord");
    for (int mode : modes)
        for (const char *name : {"edit", "add", "delete"})
            for (const QString &atrecord : atrecords)
                QTest::addRow("%s, %s at record %d", name, qPrintable(atrecord), mode) << mode << name << atrecord;
}

// Nothing of the command was written before the command and record carry it out once.
void checkputbackafterrecord(TestsFormFixture &fixture, const QString &command, const QString &atrecord)
{
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    const int rows = fixture.grid()->model()->rowCount();
    const TCommand asked = commandasked(fixture, command);
    prepare(fixture, asked);
    // "read" holds a read lock; "nothing" and "write" both start with a write lock.
    auto holder = std::make_unique<HeldTable>(fixture.scratch, "tests",
                                              atrecord == "read" ? TableLock::read : TableLock::write);
    QVERIFY(holder->held());
    QVERIFY(refused(fixture, asked));
    // For "nothing" the write lock is given back after the refusal and before record.
    if (atrecord == "nothing")
        QVERIFY(holder->letgo());

    // The boxes so far, the single refusal box, which the later checks extend.
    QStringList told = fixture.dialogs.messages();
    // With the write lock still held, record must wait once; otherwise the watch proves it never
    // waited.
    if (atrecord == "write") {
        QVERIFY(waitedoncefortable(fixture.scratch, fixture.sessionid(), [&] { return fixture.click("btnenregistrer"); }));
    } else {
        LockWaitWatch watch(fixture.scratch, fixture.sessionid());
        QVERIFY(fixture.click("btnenregistrer"));
        QCOMPARE(watch.waits(), 0);
    }
    told << (atrecord == "write" ? msgtext(1374) + '\n' : QString()) + msgtext(asked.told);
    QCOMPARE(fixture.dialogs.messages(), told);
    QCOMPARE(fixture.edit("dbetestresults")->text(), asked.result);
    QCOMPARE(fixture.edit("dbeplace")->text(), asked.place);
    QCOMPARE(window.getidtest(), asked.testid);
    // Only add grows the grid, by one row.
    QCOMPARE(fixture.grid()->model()->rowCount(), asked.testid < 0 ? rows + 1 : rows);
    QCOMPARE(fixture.grid()->currentIndex().row(), asked.gridrow);
    // After record only the refused command's button and close are enabled.
    QCOMPARE(fixture.enabledbuttons(), (QStringList{asked.button, "btnfermer"}));
    QVERIFY(!window.getpending());
    QCOMPARE(window.getstate(), 1);
    QVERIFY(!fixture.module->ZQuerytests->haspendingupdates());

    // Nothing of it was written: it is carried out once, by the command and record.
    holder.reset();
    // Delete's condition matches once before it runs; the typed edit or add test matches no row
    // yet.
    const int before = asked.rowsadded < 0 ? 1 : 0;
    QCOMPARE(fixture.count("tests", asked.test), before);
    // The condition "1" matches every row, so record wrote nothing.
    QCOMPARE(fixture.count("tests", "1"), rows);
    QVERIFY(carryout(fixture, asked));
    QVERIFY(window.getpending());
    QVERIFY(fixture.click("btnenregistrer"));
    // After the command and record, edit and add match once, Delete's row is gone, and the total
    // moves by rowsadded.
    QCOMPARE(fixture.count("tests", asked.test), 1 - before);
    QCOMPARE(fixture.count("tests", "1"), rows + asked.rowsadded);
    // The second record shows no further box.
    QCOMPARE(fixture.dialogs.messages(), told);
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
}
