// The reference windows on the sandbox while they only show their rows: their readings
// keep no transaction open, so another user's table lock is granted at once and Refresh
// shows what other users committed. Refresh puts back the typing of a refused command
// on its record, or as a new one, with the command offered; a move in the grid takes
// the command away.

#include "dataaccessrights.h"
#include "msgcatalog.h"
#include "referenceformfixture.h"
#include "tablereadings.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QtTest>

using mv::DialogButton;
using mv::NavigatorButton;

class TestReferenceFormReadings : public QObject {
    Q_OBJECT
private slots:
    void idlewindowgrantslock_data();
    void idlewindowgrantslock();
    void refreshshowscommitted_data() { addgesturerows({"opening", "record"}); }
    void refreshshowscommitted();
    void putbackatrefresh_data();
    void putbackatrefresh();
    void gridmovetakescommand_data() { addmoderows(); }
    void gridmovetakescommand();
};

namespace {

// The edit of each window that Edit record changes, and a text it takes.
std::pair<const char *, QString> editedfield(const QString &table)
{
    if (table == "protocols")
        return {"dbedescription", "Described once more"};
    return {table == "cameras" ? "dbeother" : "dbetown", "Recorded"};
}

// What the user did last: "opening" (nothing), "record" or "cancel" after Edit record
// of the second record, "move" (a click on the third row), "pending" (Edit record, then
// nothing).
void act(const ReferenceFormFixture &fixture, const QString &table, const QString &gesture)
{
    if (gesture == "move")
        fixture.clickrow(2);
    if (gesture != "record" && gesture != "cancel" && gesture != "pending")
        return;
    const auto [edit, text] = editedfield(table);
    QVERIFY(fixture.editrecord(1, edit, text));
    if (gesture != "pending")
        QVERIFY(fixture.click(gesture == "record" ? "btnenregistrer" : "btnannuler"));
}

// The owners' command of that name armed on the third owner, or on a new one, with
// the checked fields typed; its button.
QString armcommand(ReferenceFormFixture &fixture, const QString &name)
{
    if (name == "add") {
        fixture.press(NavigatorButton::Insert);
        fixture.typecheckedfields("Added");
        return "btninsertion";
    }
    fixture.clickrow(2);
    if (name == "delete") {
        fixture.dialogs.answer(DialogButton::Ok);
        fixture.press(NavigatorButton::Delete);
        return "btnsupprimer";
    }
    fixture.press(NavigatorButton::Edit);
    fixture.typecheckedfields("Typed");
    fixture.mouseup("dbetown");
    return "btnediter";
}

// The command's button clicked, Delete's question answered Yes.
bool carryout(ReferenceFormFixture &fixture, const QString &button)
{
    if (button == "btnsupprimer")
        fixture.dialogs.answer(DialogButton::Yes);
    return fixture.click(qPrintable(button));
}

} // namespace

void TestReferenceFormReadings::idlewindowgrantslock_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("granted");
    for (int mode : modes)
        for (const char *table : {"owners", "testers", "protocols", "cameras"}) {
            for (const char *gesture : {"opening", "record", "cancel", "move"})
                QTest::addRow("%s, %s %d", table, gesture, mode) << mode << table << gesture << true;
            // The window's own change holds the table until record or cancel.
            QTest::addRow("%s, pending %d", table, mode) << mode << table << "pending" << false;
        }
}

void TestReferenceFormReadings::idlewindowgrantslock()
{
    QFETCH(QString, table);
    QFETCH(QString, gesture);
    QFETCH(bool, granted);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    fixture.open(table);
    act(fixture, table, gesture);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(lockgrantedatonce(fixture.scratch, table), granted);
}

// Refresh is hidden until the first record; pressed after the opening all the same,
// its reading is the one it makes later.
void TestReferenceFormReadings::refreshshowscommitted()
{
    QFETCH(QString, gesture);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    TReferenceform &window = fixture.open("owners");
    act(fixture, "owners", gesture);
    QVERIFY(QSqlQuery(fixture.scratch.admin()).exec("UPDATE owners SET last_name = 'Newname' WHERE idowner = 1"));
    window.findChild<mv::DbNavigator *>("DBNavigator")->press(NavigatorButton::Refresh);
    QCOMPARE(fixture.dialogs.messages(), QStringList());
    QCOMPARE(window.currentid(), 1);
    QCOMPARE(fixture.edit("dbelastname")->text(), QString("Newname"));
}

void TestReferenceFormReadings::putbackatrefresh_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("told");  // the line of Refresh's box
    for (int mode : modes) {
        QTest::addRow("edit record %d", mode) << mode << "edit" << 1375;
        QTest::addRow("add record %d", mode) << mode << "add" << 1376;
        QTest::addRow("delete %d", mode) << mode << "delete" << 1377;
    }
}

// A first change recorded, so that Refresh is offered. The command refused while another
// user locks the owners, the lock given back: Refresh reads the owners and puts the
// typing back on its owner, or as a new one, with the command offered and one box; the
// command and record then carry it out once.
void TestReferenceFormReadings::putbackatrefresh()
{
    QFETCH(QString, command);
    QFETCH(int, told);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    TReferenceform &window = fixture.open("owners");
    act(fixture, "owners", "record");
    QVERIFY(fixture.navigatorshows(NavigatorButton::Refresh));
    const int rows = fixture.grid()->model()->rowCount();
    const QStringList third = fixture.row("owners", 3, {"First_name"});
    const QString button = armcommand(fixture, command);
    {
        HeldTable holder(fixture.scratch, "owners", TableLock::write);
        QVERIFY(holder.held());
        QVERIFY(waitedoncefortable(fixture.scratch, fixture.sessionid(), [&] { return carryout(fixture, button); }));
    }
    const int refusal = command == "delete" ? 1380 : 1372;
    QCOMPARE(fixture.dialogs.messages(), QStringList{msgtext(235) + "1205\n" + msgtext(refusal)});
    fixture.press(NavigatorButton::Refresh);
    QCOMPARE(fixture.dialogs.messages().size(), 2);
    QCOMPARE(fixture.dialogs.messages()[1], msgtext(told));
    QCOMPARE(window.currentid(), command == "add" ? -1 : 3);
    QCOMPARE(fixture.grid()->model()->rowCount(), command == "add" ? rows + 1 : rows);
    QCOMPARE(fixture.edit("dbefirstname")->text(), command == "delete" ? third.value(0) : QString(command == "add" ? "Added" : "Typed"));
    QCOMPARE(fixture.enabledbuttons(), (QStringList{button, "btnfermer"}));

    QVERIFY(carryout(fixture, button));
    QVERIFY(fixture.click("btnenregistrer"));
    if (command == "delete")
        QCOMPARE(fixture.count("owners", "idowner = 3"), 0);
    else
        QCOMPARE(fixture.count("owners", command == "add" ? "First_name = 'Added'" : "First_name = 'Typed' AND idowner = 3"), 1);
    QCOMPARE(fixture.count("owners", "1"), command == "add" ? rows + 1 : command == "delete" ? rows - 1 : rows);
}

// Edit record refused on the third owner, then a click on the first: the edits show the
// first owner, and Edit record is no longer offered over it; nothing is written.
void TestReferenceFormReadings::gridmovetakescommand()
{
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    TReferenceform &window = fixture.open("owners");
    const QString button = armcommand(fixture, "edit");
    {
        HeldTable holder(fixture.scratch, "owners", TableLock::write);
        QVERIFY(holder.held());
        QVERIFY(waitedoncefortable(fixture.scratch, fixture.sessionid(), [&] { return carryout(fixture, button); }));
    }
    QCOMPARE(fixture.enabledbuttons(), fixture.withrecordandcancel({"btnediter", "btnfermer"}));
    fixture.clickrow(0);
    QCOMPARE(window.currentid(), 1);
    QCOMPARE(fixture.edit("dbefirstname")->text(), QString("Ada"));
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
    QCOMPARE(fixture.count("owners", "First_name = 'Typed'"), 0);
}

QTEST_MAIN(TestReferenceFormReadings)
#include "tst_referenceformreadings.moc"
