// The tests list on the sandbox: Refresh puts back the typing of a command another user's
// lock refused, on its test or as the new test, with its score and the command offered,
// before record or after record's own put back.

#include "msgcatalog.h"
#include "refusedcommands.h"
#include "tablereadings.h"
#include "testsformfixture.h"
#include "testsformresult.h"

#include <QLineEdit>
#include <QtTest>

using mv::NavigatorButton;

class TestTestsformRefreshPutback : public QObject {
    Q_OBJECT
private slots:
    void putbackatrefresh_data();
    void putbackatrefresh();
};

void TestTestsformRefreshPutback::putbackatrefresh_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("command");  // "edit", "add" or "delete"
    QTest::addColumn<bool>("recordfirst");  // Refresh after record's put back, or before record
    for (int mode : modes)
        for (const char *name : {"edit", "add", "delete"})
            for (bool recordfirst : {false, true})
                QTest::addRow("%s, refresh %s record %d", name, recordfirst ? "after" : "before", mode)
                    << mode << name << recordfirst;
}

// A first change recorded, so that Refresh is offered. The command refused while another
// user locks the tests, the lock given back, record pressed or not: Refresh reads the
// tests and puts the typing back on its test, or as the new test, with its score, the
// command offered and one box. The command and record then write it once, and leave
// every other test as it was.
void TestTestsformRefreshPutback::putbackatrefresh()
{
    QFETCH(QString, command);
    QFETCH(bool, recordfirst);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    fixture.clickrow(0);
    QVERIFY(fixture.editresult("p1|7:7"));
    QVERIFY(fixture.click("btnenregistrer"));
    QVERIFY(fixture.navigatorshows(NavigatorButton::Refresh));
    const QMap<int, QStringList> before = everytest(fixture);
    const int rows = fixture.grid()->model()->rowCount();
    const TCommand asked = commandasked(fixture, command);
    QVERIFY(refusedonce(fixture, asked));
    const TTestResult score = *currenttestresult;
    QStringList told = fixture.dialogs.messages();
    if (recordfirst) {
        QVERIFY(fixture.click("btnenregistrer"));
        told << msgtext(asked.told);
    }
    fixture.press(NavigatorButton::Refresh);
    told << msgtext(asked.told);
    QCOMPARE(fixture.dialogs.messages(), told);
    QCOMPARE(fixture.edit("dbetestresults")->text(), asked.result);
    QCOMPARE(fixture.edit("dbeplace")->text(), asked.place);
    QCOMPARE(window.getidtest(), asked.testid);
    QCOMPARE(fixture.grid()->model()->rowCount(), rows + std::max(asked.rowsadded, 0));
    QCOMPARE(fixture.grid()->currentIndex().row(), asked.gridrow);
    QCOMPARE(fixture.enabledbuttons(), (QStringList{asked.button, "btnfermer"}));
    QCOMPARE(currenttestresult->times(), score.times());
    QCOMPARE(currenttestresult->passed(), score.passed());

    QVERIFY(carryout(fixture, asked));
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.count("tests", asked.test), asked.rowsadded < 0 ? 0 : 1);
    QMap<int, QStringList> after = everytest(fixture);
    QCOMPARE(after.size(), before.size() + asked.rowsadded);
    after.remove(asked.testid < 0 ? fixture.lastid() : asked.testid);
    QMap<int, QStringList> others = before;
    others.remove(asked.testid);
    QCOMPARE(after, others);
}

QTEST_MAIN(TestTestsformRefreshPutback)
#include "tst_testsformrefreshputback.moc"
