// Edit record in every record window while another user changes the record, on the
// sandbox: what the other user committed stays in the fields this user did not type, the
// typing is written in the others, a field both changed takes the typing; the tests
// list writes the score stored with a result string it did not change.

#include "recordwindowfixture.h"

#include <QtTest>

using mv::NavigatorButton;

class TestRecordStateEdit : public QObject {
    Q_OBJECT
private slots:
    void otheruserschange_data();
    void otheruserschange();
    void scorewithresultstring_data() { addwindowrows({"tests"}); }
    void scorewithresultstring();
    void emptiedmake_data() { addwindowrows({"cameras"}); }
    void emptiedmake();
};

void TestRecordStateEdit::otheruserschange_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("myisam");
    QTest::addColumn<QString>("column");  // the one the other user changes
    QTest::addColumn<QString>("value");
    const TOtherchange typed[] = {{"tests", "place", "Rouen"},
                                  {"owners", "first_name", "Ann"},
                                  {"testers", "first_name", "Ann"},
                                  {"protocols", "description", "Their text"},
                                  {"cameras", "other", "Their other"}};
    for (int mode : modes) {
        for (bool myisam : {false, true})
            for (const TOtherchange &change : untypedchanges())
                QTest::addRow("%s, %s by the other user, %s %d", change.table, change.column,
                              myisam ? "MyISAM" : "InnoDB", mode)
                    << mode << change.table << myisam << change.column << change.value;
        for (const TOtherchange &change : typed)
            QTest::addRow("%s, %s typed by both %d", change.table, change.column, mode)
                << mode << change.table << false << change.column << change.value;
    }
}

// The third record armed for Edit record, then another user commits a change to it:
// Edit record (on MyISAM at once) and record write the typing and keep the other user's
// change where nothing was typed; every column is compared.
void TestRecordStateEdit::otheruserschange()
{
    QFETCH(bool, myisam);
    QFETCH(QString, column);
    QFETCH(QString, value);
    RECORDWINDOW_FIXTURE(fixture);
    QVERIFY(fixture.open(myisam ? TTableEngine::myisam : TTableEngine::innodb));
    const int id = fixture.idof("edit");
    fixture.arm("edit", "Typed by this user");
    QMap<QString, QString> expected = fixture.storedrow(id);
    QVERIFY(expected.contains(column));
    QVERIFY(fixture.commitchange(column, value, id));
    expected[column] = value;
    expected.insert(fixture.typedcolumns("Typed by this user"));
    fixture.windowset(expected);
    QVERIFY(fixture.carryout("edit"));
    QCOMPARE(fixture.dialogs().messages(), QStringList());
    QVERIFY(fixture.pending());
    if (myisam)
        QCOMPARE(fixture.storedrow(id), expected);
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.storedrow(id), expected);
    QCOMPARE(fixture.dialogs().messages(), QStringList());
}

// Another user gives the third test a new result string and its score; this user edits
// the place only: Edit record writes the place with the other user's result string and
// score, which belong together.
void TestRecordStateEdit::scorewithresultstring()
{
    RECORDWINDOW_FIXTURE(fixture);
    QVERIFY(fixture.open());
    const int id = fixture.idof("edit");
    fixture.clickrow(fixture.rowof("edit"));
    fixture.press(NavigatorButton::Edit);
    fixture.type("dbeplace", "Brest");
    fixture.editgesture();
    QMap<QString, QString> expected = fixture.storedrow(id);
    QVERIFY(fixture.scratch().exec(
        QStringLiteral("UPDATE tests SET testresult = 'p2|3:3', Times = 3, Passed = 1.5 WHERE Idtest = %1").arg(id)));
    expected.insert({{"testresult", "p2|3:3"}, {"times", "3"}, {"passed", "1.5"}, {"place", "Brest"}});
    fixture.windowset(expected);
    QVERIFY(fixture.carryout("edit"));
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.storedrow(id), expected);
}

// Camera 3 read with a make, which another user then empties: Edit record writes 0, as
// it writes an empty make typed, and tells nothing.
void TestRecordStateEdit::emptiedmake()
{
    RECORDWINDOW_FIXTURE(fixture);
    QVERIFY(fixture.open());
    const int id = fixture.idof("edit");
    QVERIFY(fixture.commitchange("make", "5", id));
    fixture.press(NavigatorButton::Refresh);
    fixture.arm("edit", "Typed by this user");
    QCOMPARE(fixture.shown("dbemake"), QString("5"));
    QVERIFY(fixture.scratch().exec(QStringLiteral("UPDATE cameras SET make = NULL WHERE idcamera = %1").arg(id)));
    QMap<QString, QString> expected = fixture.storedrow(id);
    expected.insert(fixture.typedcolumns("Typed by this user"));
    fixture.windowset(expected);
    QCOMPARE(expected.value("make"), QString("0"));
    QVERIFY(fixture.carryout("edit"));
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.storedrow(id), expected);
    QCOMPARE(fixture.dialogs().messages(), QStringList());
}

QTEST_MAIN(TestRecordStateEdit)
#include "tst_recordstateedit.moc"
