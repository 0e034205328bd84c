// The tests list on the sandbox: record pressed while another user still locks the tests
// after refusing a command, and what another user changed meanwhile in the test a
// refused Edit record or Delete is put back on.

#include "msgcatalog.h"
#include "otherusersession.h"
#include "refusedcommands.h"
#include "testsformfixture.h"
#include "testsformresult.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QtTest>

using mv::DialogButton;
using mv::NavigatorButton;

class TestTestsformRecordLocked : public QObject {
    Q_OBJECT
private slots:
    void putbackafterlockedrecord_data() { addputbackrows({"write"}); }
    void putbackafterlockedrecord();
    void otheruserschange_data();
    void otheruserschange();
    void deleteafterrefusededit_data() { addmoderows(); }
    void deleteafterrefusededit();
};

// Record's reading waits once for the lock and is refused: the rows are kept, and the
// box says so, then how to carry the command out.
void TestTestsformRecordLocked::putbackafterlockedrecord()
{
    QFETCH(QString, command);
    QFETCH(QString, atrecord);
    TESTSFORM_FIXTURE(fixture);
    checkputbackafterrecord(fixture, command, atrecord);
}

void TestTestsformRecordLocked::otheruserschange_data()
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
void TestTestsformRecordLocked::otheruserschange()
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
void TestTestsformRecordLocked::deleteafterrefusededit()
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

QTEST_MAIN(TestTestsformRecordLocked)
#include "tst_testsformrecordlocked.moc"
