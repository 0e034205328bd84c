// What the record windows (the tests list, the reference windows) keep across gestures,
// on the sandbox: a new record goes once a move has left it, whatever moved; a statement
// that ran stays pending across Refresh with no command offered again; a move gives the
// typing of a command up where the user sees it.

#include "msgcatalog.h"
#include "recordwindowfixture.h"

#include <QtTest>

using mv::DialogButton;
using mv::NavigatorButton;

class TestRecordState : public QObject {
    Q_OBJECT
private slots:
    void movesfromnewrecord_data() { addwindowrows({"tests", "owners", "testers", "cameras"}); }
    void movesfromnewrecord();
    void refreshafterstatementran_data();
    void refreshafterstatementran();
    void movegivesuptyping_data();
    void movegivesuptyping();
};

namespace {

// A gesture from a new record, and whether the new record is still there after it.
struct TGesture {
    const char *name;
    std::function<void(const RecordWindowFixture &)> perform;
    bool keepsnewrecord;
};

std::function<void(const RecordWindowFixture &)> pressing(NavigatorButton button)
{
    return [button](const RecordWindowFixture &fixture) { fixture.press(button); };
}

std::function<void(const RecordWindowFixture &)> keying(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    return [key, modifiers](const RecordWindowFixture &fixture) { fixture.key(key, modifiers); };
}

const QList<TGesture> &gestures()
{
    static const QList<TGesture> all{
        {"First", pressing(NavigatorButton::First), false},
        {"Prior", pressing(NavigatorButton::Prior), false},
        {"Next", pressing(NavigatorButton::Next), false},
        {"Last", pressing(NavigatorButton::Last), false},
        {"Insert", pressing(NavigatorButton::Insert), true},
        {"Edit", pressing(NavigatorButton::Edit), true},
        {"Delete",
         [](const RecordWindowFixture &fixture) {
             fixture.dialogs().answer(DialogButton::Ok);
             fixture.press(NavigatorButton::Delete);
         },
         true},
        {"Refresh", pressing(NavigatorButton::Refresh), false},
        {"Tab", keying(Qt::Key_Tab), false},
        {"Backtab", keying(Qt::Key_Backtab, Qt::ShiftModifier), false},
        {"Up", keying(Qt::Key_Up), false},
        {"Down", keying(Qt::Key_Down), false},
        {"Left", keying(Qt::Key_Left), false},
        {"Right", keying(Qt::Key_Right), false},
        {"PageUp", keying(Qt::Key_PageUp), false},
        {"Ctrl+Home", keying(Qt::Key_Home, Qt::ControlModifier), false},
        {"click on the new record",
         [](const RecordWindowFixture &fixture) { fixture.clickrow(fixture.grid()->model()->rowCount() - 1); }, false},
        {"click on the first record", [](const RecordWindowFixture &fixture) { fixture.clickrow(0); }, false},
    };
    return all;
}

} // namespace

// Every gesture from the empty new record of Insert, one after the other in one window:
// the grid, the data set and the count of records agree after each, and First then
// leaves the stored records alone.
void TestRecordState::movesfromnewrecord()
{
    RECORDWINDOW_FIXTURE(fixture);
    QVERIFY(fixture.open());
    const int stored = fixture.grid()->model()->rowCount();
    QVERIFY(stored >= 2);
    for (const TGesture &gesture : gestures()) {
        fixture.press(NavigatorButton::Insert);
        QString differs = fixture.disagreement(stored + 1);
        QVERIFY2(differs.isEmpty(), qPrintable(QString("Insert before %1: %2").arg(gesture.name, differs)));
        gesture.perform(fixture);
        differs = fixture.disagreement(gesture.keepsnewrecord ? stored + 1 : stored);
        QVERIFY2(differs.isEmpty(), qPrintable(QString("%1: %2").arg(gesture.name, differs)));
        fixture.press(NavigatorButton::First);
        differs = fixture.disagreement(stored);
        QVERIFY2(differs.isEmpty(), qPrintable(QString("First after %1: %2").arg(gesture.name, differs)));
    }
    QVERIFY(!fixture.rows().haspendingupdates());
    QCOMPARE(fixture.count("1"), stored);
}

void TestRecordState::refreshafterstatementran_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("command");
    for (int mode : modes)
        for (const char *table : {"tests", "owners"})
            for (const char *command : {"edit", "add", "delete"})
                QTest::addRow("%s, %s %d", table, command, mode) << mode << table << command;
}

// The command's statement ran, then Refresh: no box, the rows with the window's own
// change, record and cancel offered and no command, also after a gesture in the edits;
// a Delete that ran is not offered again by a gesture before Refresh either. Record then
// writes that change alone.
void TestRecordState::refreshafterstatementran()
{
    QFETCH(QString, command);
    RECORDWINDOW_FIXTURE(fixture);
    QVERIFY(fixture.open());
    const QMap<int, QStringList> before = fixture.everyrow();
    const auto nocommand = [&fixture] {
        const QStringList offered = fixture.enabledbuttons();
        for (const char *button : {"btnediter", "btninsertion", "btnsupprimer"})
            if (offered.contains(button))
                return false;
        return true;
    };
    fixture.arm(command, "Ranagain");
    QVERIFY(fixture.carryout(command));
    QVERIFY(fixture.pending());
    if (command == "delete") {
        fixture.editgesture();
        QVERIFY(nocommand());
    }
    const int shown = fixture.grid()->model()->rowCount();

    fixture.press(NavigatorButton::Refresh);
    QCOMPARE(fixture.dialogs().messages(), QStringList());
    QVERIFY(fixture.pending());
    QCOMPARE(fixture.grid()->model()->rowCount(), shown);
    const QStringList afterrefresh = fixture.enabledbuttons();
    QVERIFY2(afterrefresh.contains("btnenregistrer") && afterrefresh.contains("btnannuler"), qPrintable(afterrefresh.join(' ')));
    QVERIFY2(nocommand(), qPrintable(afterrefresh.join(' ')));
    fixture.editgesture();
    QVERIFY(nocommand());

    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.dialogs().messages(), QStringList());
    QMap<int, QStringList> after = fixture.everyrow();
    QMap<int, QStringList> others = before;
    if (command == "add") {
        QCOMPARE(after.size(), before.size() + 1);
        after.remove(after.lastKey());
    } else if (command == "delete") {
        QCOMPARE(after.size(), before.size() - 1);
        QVERIFY(!after.contains(fixture.idof(command)));
        others.remove(fixture.idof(command));
    } else {
        QVERIFY(after.value(fixture.idof(command)).contains("Ranagain"));
        after.remove(fixture.idof(command));
        others.remove(fixture.idof(command));
    }
    QCOMPARE(after, others);
}

void TestRecordState::movegivesuptyping_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("gesture");
    for (int mode : modes)
        for (const char *table : {"tests", "owners", "protocols"})
            for (const char *gesture : {"click on its row", "click on another row", "Tab", "Up", "Down", "Left", "Next"})
                QTest::addRow("%s, %s %d", table, gesture, mode) << mode << table << gesture;
}

// Edit record offered on the third record with a text typed, then a move, even one that
// leaves the cursor on the record: Edit record is no longer offered, and the edits show
// the record the cursor is on as it is stored, the text given up; the data set holds
// nothing to write, Refresh tells nothing and puts nothing back, and nothing was written.
void TestRecordState::movegivesuptyping()
{
    QFETCH(QString, gesture);
    RECORDWINDOW_FIXTURE(fixture);
    QVERIFY(fixture.open());
    const QMap<int, QStringList> before = fixture.everyrow();
    fixture.arm("edit", "Given up text");
    QVERIFY(fixture.enabledbuttons().contains("btnediter"));
    QCOMPARE(fixture.shown(), QString("Given up text"));

    if (gesture == "click on its row")
        fixture.clickrow(2);
    else if (gesture == "click on another row")
        fixture.clickrow(0);
    else if (gesture == "Next")
        fixture.press(NavigatorButton::Next);
    else
        fixture.key(gesture == "Tab" ? Qt::Key_Tab : gesture == "Up" ? Qt::Key_Up : gesture == "Down" ? Qt::Key_Down : Qt::Key_Left);
    QVERIFY(!fixture.enabledbuttons().contains("btnediter"));
    QVERIFY(fixture.shown() != "Given up text");
    QVERIFY(!fixture.rows().haspendingupdates());
    const int cursor = fixture.currentid();
    const QString stored = fixture.shown();
    QVERIFY(before.value(cursor).contains(stored));

    // Refresh reads the rows anew, the cursor on the first.
    fixture.press(NavigatorButton::Refresh);
    QCOMPARE(fixture.dialogs().messages(), QStringList());
    QCOMPARE(fixture.currentid(), 1);
    QVERIFY(before.value(1).contains(fixture.shown()));
    QVERIFY(!fixture.enabledbuttons().contains("btnediter"));
    QCOMPARE(fixture.everyrow(), before);
}

QTEST_MAIN(TestRecordState)
#include "tst_recordstate.moc"
