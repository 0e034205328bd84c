// The tests list's commands on the sandbox while another user locks the tests for
// writing, or an ALTER TABLE waits behind a third session's hold on them: the command
// refused after one wait, record's reading while the lock is held, the lock given back,
// the tests dropped meanwhile.

#include "colourmemo.h"
#include "msgcatalog.h"
#include "otherusersession.h"
#include "panelstatusbar.h"
#include "programtables.h"
#include "tablereadings.h"
#include "testsformfixture.h"
#include "widgetcolours.h"

#include <QLineEdit>
#include <QtTest>

using mv::DialogButton;
using mv::NavigatorButton;

Q_DECLARE_METATYPE(TTableEngine)

class TestTestsformLockedTable : public QObject {
    Q_OBJECT
private slots:
    void lockedtable_data();
    void lockedtable();
};

void TestTestsformLockedTable::lockedtable_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("lock");     // "write": LOCK TABLES tests WRITE; "metadata": an ALTER waiting
    QTest::addColumn<QString>("command");  // "edit", "add" or "delete"
    QTest::addColumn<int>("row");          // of the grid; the test's id is row + 1
    // After the refusal: "retried", the lock given back and the command again;
    // "recorded", record pressed first while the lock is held; "dropped, cancel" and
    // "dropped, record", the table dropped while it is locked, then that command.
    QTest::addColumn<QString>("then");
    for (int mode : modes) {
        QTest::addRow("write, edit %d", mode) << mode << "write" << "edit" << 0 << "retried";
        QTest::addRow("metadata, edit %d", mode) << mode << "metadata" << "edit" << 0 << "retried";
        QTest::addRow("metadata, add %d", mode) << mode << "metadata" << "add" << -1 << "retried";
        QTest::addRow("write, delete %d", mode) << mode << "write" << "delete" << 2 << "retried";
        QTest::addRow("write, edit, recorded %d", mode) << mode << "write" << "edit" << 0 << "recorded";
        QTest::addRow("write, delete, recorded %d", mode) << mode << "write" << "delete" << 1 << "recorded";
        QTest::addRow("write, edit, dropped, cancel %d", mode) << mode << "write" << "edit" << 0 << "dropped, cancel";
        QTest::addRow("write, edit, dropped, record %d", mode) << mode << "write" << "edit" << 0 << "dropped, record";
    }
}

// Another user locks the tests for writing, or an ALTER TABLE waits behind a third
// session's transaction on them: the command answers after one wait (1205 and message
// 1372, 1380 for Delete), and no second reading waits and fails after it. The grid keeps its rows, a
// new test too, and the cursor its test, the typing stays, and the command is offered
// with record and cancel; nothing is written. Record pressed while the lock is held commits, and its
// reading, refused after one wait, keeps all that, with the command and close offered,
// in one box that says how to carry the command out. Once the lock is given back, one
// click on the command and record write what was asked. Where the tests cannot be read
// any more (dropped), the reading after record or cancel that finds it is told once,
// and the emptied list offers no results.
void TestTestsformLockedTable::lockedtable()
{
    QFETCH(QString, lock);
    QFETCH(QString, command);
    QFETCH(int, row);
    QFETCH(QString, then);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    const int rows = fixture.module->ZQuerytests->recordcount();
    const QString button = command == "edit" ? "btnediter" : command == "add" ? "btninsertion" : "btnsupprimer";
    const QString result = command == "add" ? "p1|2:2" : "p1|7:7";
    if (command == "add") {
        fixture.press(NavigatorButton::Insert);
        fixture.choose("cbmodelandidbody", 0);
        fixture.choose("cbprotocol", 0);
        fixture.type("dbetestresults", result);
    } else {
        fixture.clickrow(row);
        if (command == "edit") {
            fixture.press(NavigatorButton::Edit);
            fixture.type("dbeplace", "Rouen");
            fixture.type("dbetestresults", result);
        } else {
            fixture.dialogs.answer(DialogButton::Ok);
            fixture.press(NavigatorButton::Delete);
        }
    }
    const int id = command == "add" ? -1 : row + 1;
    QCOMPARE(window.getidtest(), id);
    const std::unique_ptr<HeldSession> holder = holdtable(fixture.scratch, "tests", lock);
    QVERIFY(holder->held());
    // A new test keeps its row, after the others.
    const auto keptasshown = [&] {
        const int shownrows = command == "add" ? rows + 1 : rows;
        QCOMPARE(fixture.module->ZQuerytests->recordcount(), shownrows);
        QCOMPARE(fixture.grid()->model()->rowCount(), shownrows);
        QVERIFY(!window.getpending());
        QCOMPARE(window.getidtest(), id);
        QCOMPARE(fixture.grid()->currentIndex().row(), command == "add" ? rows : row);
        if (command != "delete")
            QCOMPARE(fixture.edit("dbetestresults")->text(), result);
        if (command == "edit")
            QCOMPARE(fixture.edit("dbeplace")->text(), QString("Rouen"));
    };

    if (command == "delete")
        fixture.dialogs.answer(DialogButton::Yes);
    QVERIFY(waitedoncefortable(fixture.scratch, fixture.sessionid(), [&] { return fixture.click(qPrintable(button)); }));
    const QString told = msgtext(235) + "1205\n" + msgtext(command == "delete" ? 1380 : 1372);
    QCOMPARE(fixture.dialogs.messages(), QStringList{told});
    keptasshown();
    if (QTest::currentTestFailed())
        return;
    const QStringList offered = fixture.enabledbuttons();
    QVERIFY2(offered.contains(button) && offered.contains("btnenregistrer") && offered.contains("btnannuler")
                 && !offered.contains("btnfermer"),
             qPrintable(offered.join(' ')));

    if (then.startsWith("dropped")) {
        QVERIFY(holder->run("DROP TABLE tests"));
        QVERIFY(holder->letgo());
        const bool record = then.endsWith("record");
        QVERIFY(fixture.click(record ? "btnenregistrer" : "btnannuler"));
        // After record the same box says that the typing cannot be shown again.
        checkdroppedreading(fixture, {told}, record ? msgtext(1379) : QString());
        return;
    }
    QStringList shown{told};
    if (then == "recorded") {
        QVERIFY(waitedoncefortable(fixture.scratch, fixture.sessionid(), [&] { return fixture.click("btnenregistrer"); }));
        shown << msgtext(1374) + '\n' + msgtext(command == "delete" ? 1377 : 1375);
        QCOMPARE(fixture.dialogs.messages(), shown);
        keptasshown();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(window.getstate(), 1);
        QCOMPARE(fixture.enabledbuttons(), (QStringList{button, "btnfermer"}));
    }
    QVERIFY(holder->letgo());
    QCOMPARE(fixture.count("tests", "1"), rows);
    QCOMPARE(fixture.count("tests", QString("testresult = '%1'").arg(result)), 0);
    if (command == "delete")
        fixture.dialogs.answer(DialogButton::Yes);
    QVERIFY(fixture.click(qPrintable(button)));
    QVERIFY(window.getpending());
    QVERIFY(fixture.click("btnenregistrer"));
    if (command == "delete")
        QCOMPARE(fixture.row(id, {"place"}), QStringList());
    else
        QCOMPARE(fixture.count("tests", QString("testresult = '%1'").arg(result)), 1);
    if (command == "edit")
        QCOMPARE(fixture.row(id, {"place", "testresult"}), (QStringList{"Rouen", result}));
    QCOMPARE(fixture.dialogs.messages(), shown);
}

QTEST_MAIN(TestTestsformLockedTable)
#include "tst_testsformlockedtable.moc"
