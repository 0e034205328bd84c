// The tests list on the sandbox: record after Edit record, Add record or Delete was
// refused because another user locks the tests. Record commits and reads the tests
// again, and what the refused statement did not write comes back on its test, or as the
// new test, with that command offered and one box telling how to carry it out; it is
// carried out once that command and record are pressed with the lock given back.

#include "dataaccessrights.h"
#include "msgcatalog.h"
#include "otherusersession.h"
#include "refusedcommands.h"
#include "testsformfixture.h"
#include "testsformresult.h"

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
    void otheruserschange_data();
    void otheruserschange();
    void deleteafterrefusededit_data() { addmoderows(); }
    void deleteafterrefusededit();
};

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
    const TCommand asked = commandasked(fixture, command);
    prepare(fixture, asked);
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
    const QString stored = fixture.row(1, {"place"}).value(0);
    const TCommand asked = commandasked(fixture, "edit");
    QVERIFY(refusedonce(fixture, asked));
    QVERIFY(QSqlQuery(fixture.scratch.admin()).exec(QString("DELETE FROM tests WHERE Idtest = %1").arg(asked.testid)));
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.dialogs.messages().size(), 2);
    QCOMPARE(fixture.dialogs.messages()[1], msgtext(1378));
    QCOMPARE(window.getidtest(), 1);
    QCOMPARE(fixture.grid()->currentIndex().row(), 0);
    QCOMPARE(fixture.edit("dbeplace")->text(), stored);
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
    QCOMPARE(fixture.count("tests", asked.test), 0);
}

void TestTestsformUnwritten::otheruserschange_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("change");    // the other user's, committed before record
    QTest::addColumn<QString>("place");     // shown after record, and written by the retry
    QTest::addColumn<QString>("temperature");
    for (int mode : modes) {
        QTest::addRow("a field not typed %d", mode) << mode << "temperature = '31'" << "Rouen" << "31";
        QTest::addRow("the field typed %d", mode) << mode << "place = 'Brest'" << "Rouen" << "";
    }
}

// Edit record refused, then another user commits a change to the same test. Record's
// put back shows only what was typed, over the test as read again: the other user's
// change to a field that was not typed is shown and written unchanged by the retry;
// where both changed the same field, the typing is shown and written.
void TestTestsformUnwritten::otheruserschange()
{
    QFETCH(QString, change);
    QFETCH(QString, place);
    QFETCH(QString, temperature);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    fixture.open();
    const TCommand asked = commandasked(fixture, "edit");
    QVERIFY(refusedonce(fixture, asked));
    QVERIFY(QSqlQuery(fixture.scratch.admin()).exec(QString("UPDATE tests SET %1 WHERE Idtest = %2").arg(change).arg(asked.testid)));
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.dialogs.messages().size(), 2);
    QCOMPARE(fixture.dialogs.messages()[1], msgtext(1375));
    QCOMPARE(fixture.edit("dbeplace")->text(), place);
    QCOMPARE(fixture.edit("dbetemperature")->text(), temperature);
    QCOMPARE(fixture.edit("dbetestresults")->text(), asked.result);

    QVERIFY(carryout(fixture, asked));
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.row(asked.testid, {"place", "temperature", "testresult"}), (QStringList{place, temperature, asked.result}));
    QCOMPARE(fixture.count("tests", asked.test), 1);
}

// Edit record of the second test refused, then Delete of it refused too: the box names
// Delete, and record puts back the test as read, not the edit's typing, with Delete
// offered; Delete and record then delete it.
void TestTestsformUnwritten::deleteafterrefusededit()
{
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    const TCommand deletion = commandasked(fixture, "delete");
    const QStringList stored = fixture.row(deletion.testid, {"place", "testresult"});
    fixture.clickrow(deletion.gridrow);
    fixture.press(NavigatorButton::Edit);
    fixture.type("dbeplace", "Rouen");
    {
        HeldTable holder(fixture.scratch, "tests", TableLock::write);
        QVERIFY(holder.held());
        QVERIFY(waitedoncefortable(fixture.scratch, fixture.sessionid(), [&] { return fixture.click("btnediter"); }));
        QCOMPARE(fixture.dialogs.messages(), QStringList{msgtext(235) + "1205\n" + msgtext(1372)});
        fixture.dialogs.clear();
        fixture.dialogs.answer(DialogButton::Ok);
        fixture.press(NavigatorButton::Delete);
        QVERIFY(refused(fixture, deletion));
    }
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.dialogs.messages().last(), msgtext(1377));
    QCOMPARE(window.getidtest(), deletion.testid);
    QCOMPARE((QStringList{fixture.edit("dbeplace")->text(), fixture.edit("dbetestresults")->text()}), stored);
    QCOMPARE(fixture.enabledbuttons(), (QStringList{"btnsupprimer", "btnfermer"}));
    QVERIFY(carryout(fixture, deletion));
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.row(deletion.testid, {"place"}), QStringList());
    QCOMPARE(fixture.count("tests", "place = 'Rouen'"), 0);
}

QTEST_MAIN(TestTestsformUnwritten)
#include "tst_testsformunwritten.moc"
