// The typing of a command that another user's table lock refused, put back on its record
// or as a new one by record's reading or Refresh, on the sandbox: a new record put back
// goes once a move leaves it, and a second one never adds up; a Delete put back shows
// the record as read; a record another user deleted takes the command away.

#include "msgcatalog.h"
#include "recordwindowfixture.h"

#include <QSqlQuery>
#include <QtTest>

using mv::DialogButton;
using mv::NavigatorButton;

class TestRecordStatePutback : public QObject {
    Q_OBJECT
private slots:
    void movesfromputbackrecord_data();
    void movesfromputbackrecord();
    void deleteputbackshowsrecord_data() { addwindowrows({"owners"}); }
    void deleteputbackshowsrecord();
    void refreshafterrecorddeleted_data() { addwindowrows({"owners"}); }
    void refreshafterrecorddeleted();
};

void TestRecordStatePutback::movesfromputbackrecord_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("gesture");
    for (int mode : modes) {
        for (const char *gesture : {"First", "Insert", "Up", "click on the new record"})
            QTest::addRow("tests, %s %d", gesture, mode) << mode << "tests" << gesture;
        for (const char *gesture : {"Insert", "Up"})
            QTest::addRow("owners, %s %d", gesture, mode) << mode << "owners" << gesture;
    }
}

// Add record refused: while its box stands the new record is shown with its typing and
// the cursor on it, and it keeps its row after. Record puts it back as the new record;
// then a gesture: the grid, the data set and the count agree, Insert leaves one new
// record, holding nothing typed; nothing was written.
void TestRecordStatePutback::movesfromputbackrecord()
{
    QFETCH(QString, gesture);
    RECORDWINDOW_FIXTURE(fixture);
    QVERIFY(fixture.open());
    const int stored = fixture.grid()->model()->rowCount();
    fixture.arm("add", "Putback");
    RecordWindowFixture::TShownatbox atbox;
    QVERIFY(fixture.refusedbylock("add", &atbox));
    QCOMPARE(atbox.gridrows, stored + 1);
    QCOMPARE(atbox.cursor, stored);
    QCOMPARE(atbox.shown, QString("Putback"));
    QCOMPARE(fixture.disagreement(stored + 1), QString());
    QCOMPARE(fixture.shown(), QString("Putback"));

    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.dialogs().messages().last(), msgtext(1376));
    QCOMPARE(fixture.disagreement(stored + 1), QString());
    QCOMPARE(fixture.grid()->currentIndex().row(), stored);
    QCOMPARE(fixture.shown(), QString("Putback"));

    if (gesture == "First")
        fixture.press(NavigatorButton::First);
    else if (gesture == "Insert")
        fixture.press(NavigatorButton::Insert);
    else if (gesture == "Up")
        fixture.key(Qt::Key_Up);
    else
        fixture.clickrow(stored);
    const bool insert = gesture == "Insert";
    QCOMPARE(fixture.disagreement(insert ? stored + 1 : stored), QString());
    QVERIFY(fixture.shown() != "Putback");
    fixture.press(NavigatorButton::Insert);
    QCOMPARE(fixture.disagreement(stored + 1), QString());
    fixture.press(NavigatorButton::First);
    QCOMPARE(fixture.disagreement(stored), QString());
    QCOMPARE(fixture.count("1"), stored);
}

// Edit record of the third owner refused, then Delete of it refused too, without a move:
// Refresh puts back the owner as read, not the edit's typing, with Delete offered; Delete
// and record then delete it.
void TestRecordStatePutback::deleteputbackshowsrecord()
{
    RECORDWINDOW_FIXTURE(fixture);
    QVERIFY(fixture.open());
    const QString stored = fixture.everyrow().value(3).value(1);
    fixture.arm("edit", "Typedfirst");
    QVERIFY(fixture.refusedbylock("edit"));
    QCOMPARE(fixture.shown(), QString("Typedfirst"));
    fixture.dialogs().answer(DialogButton::Ok);
    fixture.press(NavigatorButton::Delete);
    QVERIFY(fixture.refusedbylock("delete"));
    QCOMPARE(fixture.dialogs().messages().size(), 2);

    fixture.press(NavigatorButton::Refresh);
    QCOMPARE(fixture.dialogs().messages().size(), 3);
    QCOMPARE(fixture.dialogs().messages().last(), msgtext(1377));
    QCOMPARE(fixture.currentid(), 3);
    QCOMPARE(fixture.shown(), stored);
    QCOMPARE(fixture.enabledbuttons(), (QStringList{"btnsupprimer", "btnfermer"}));
    QVERIFY(fixture.carryout("delete"));
    QVERIFY(fixture.click("btnenregistrer"));
    QVERIFY(!fixture.everyrow().contains(3));
    QCOMPARE(fixture.count("First_name = 'Typedfirst'"), 0);
}

// Edit record of the third owner refused, then another user deletes it: Refresh says the
// typing cannot be shown again, the cursor is on the first owner, and no command is left.
void TestRecordStatePutback::refreshafterrecorddeleted()
{
    RECORDWINDOW_FIXTURE(fixture);
    QVERIFY(fixture.open());
    fixture.arm("edit", "Typedfirst");
    QVERIFY(fixture.refusedbylock("edit"));
    QVERIFY(QSqlQuery(fixture.scratch().admin()).exec("DELETE FROM owners WHERE idowner = 3"));
    fixture.press(NavigatorButton::Refresh);
    QCOMPARE(fixture.dialogs().messages().size(), 2);
    QCOMPARE(fixture.dialogs().messages().last(), msgtext(1378));
    QCOMPARE(fixture.currentid(), 1);
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
    fixture.editgesture();
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
}

QTEST_MAIN(TestRecordStatePutback)
#include "tst_recordstateputback.moc"
