// The tests list on the sandbox: its opening over the tables as they are found, the
// settings' device and tester preselected, the row's field check, the matching request
// and the results button, whose protocol window gets the test's data and filters and
// gives back its result string and score; the grid's captions are never cut.

#include "mainsettings.h"
#include "clock.h"
#include "dataaccesscarriers.h"
#include "formtyping.h"
#include "headerroom.h"
#include "maintestrecords.h"
#include "msgcatalog.h"
#include "protocolforms.h"
#include "scriptedmodal.h"
#include "sqliteaccess.h"
#include "testsformfixture.h"
#include "testsformresult.h"
#include "utilities.h"
#include "widgetcolours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using mv::NavigatorButton;

// Qt test class for the tests list. Each slot builds its own fixture with TESTSFORM_FIXTURE, calls
// prepare, then opens the window. Most slots are data-driven, and their rows start with a mode
// value, so every case runs once for each mode.
class TestTestsform : public QObject {
    Q_OBJECT
private slots:
    void opening_data();
    void opening();
    void cameraitems_data();
    void cameraitems();
    // A _data slot that only calls addmoderows runs the test once per mode, with no other column.
    void rowshown_data() { addmoderows(); }
    void rowshown();
    void fullcheck_data();
    void fullcheck();
    void datecheck_data() { addmoderows(); }
    void datecheck();
    void exceptions_data() { addmoderows(); }
    void exceptions();
    void keepresult_data() { addmoderows(); }
    void keepresult();
    void filters_data();
    void filters();
    void resultsform_data() { addmoderows(); }
    void resultsform();
    void resultswithoutcamera_data() { addmoderows(); }
    void resultswithoutcamera();
    void defaultprotocol_data() { addmoderows(); }
    void defaultprotocol();
    void timerfollowsnow_data() { addmoderows(); }
    void timerfollowsnow();
    void closerefusedwhilepending_data() { addmoderows(); }
    void closerefusedwhilepending();
    void headersuncut_data();
    void headersuncut();
    void unreadabletables_data();
    void unreadabletables();
};

namespace {

// The test the rows of the fixture do not have: protocol 7, no result string.
int addprotocol7test(const TestsFormFixture &fixture)
{
    // Times and Passed start at 0 and testresult is empty, so any score or string seen afterwards
    // was left by the protocol window. Camera 2 and tester 3 decide which owner, serial and tester
    // the window receives in resultsform.
    fixture.scratch.exec("INSERT INTO tests (place, date, testdevice, testresult, Times, Passed,"
                         " idcamera, idprotocol, idtester) VALUES"
                         " ('Metz', '2024-02-03 10:11:12', 'Dev C', '', 0, 0, 2, 7, 3)");
    // The id of this insert; resultsform compares it with getidtest after clicking the fourth grid
    // row.
    return fixture.lastid();
}

// Gathers the item texts in index order, so that a whole list can be checked with one QCOMPARE. An
// empty combo gives an empty list.
QStringList items(const QComboBox &combo)
{
    // Filled by index rather than taken from the model, so the order is exactly what the user
    // sees.
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

} // namespace

void TestTestsform::opening_data()
{
    // Every row streams its mode first; the other columns follow in the order they are added here.
    const QList<int> modes = addmodecolumn();
    // An empty change leaves everything as is. "devices" and "tester" are keywords that opening()
    // handles itself; any other text is run as SQL on the scratch database.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("online");
    QTest::addColumn<int>("device");  // the row of cbtestdevice selected
    QTest::addColumn<QString>("tester");  // the settings' one, or else the first row's
    // The failure message for the owners table: message 241, the table name, then message 263.
    const QString missing = msgtext(241, "en") + " owners : " + msgtext(263, "en");
    for (int mode : modes) {
        // Untouched tables: no message, online, and the device at row 1 of cbtestdevice is
        // selected.
        QTest::addRow("all tables %d", mode) << mode << "" << QStringList() << true << 1 << fixturetester;
        // Losing the owners table costs two messages and turns the list offline, while the device
        // and tester choices stay the same.
        QTest::addRow("owners dropped %d", mode)
            << mode << "DROP TABLE owners" << QStringList{missing, msgtext(1362, "en")} << false << 1 << fixturetester;
        // Removing protocol 10 leaves nine protocols, which is reported and also makes the list
        // offline.
        QTest::addRow("nine protocols %d", mode) << mode << "DELETE FROM protocols WHERE idprotocol = 10"
                                                 << QStringList{msgtext(1361, "en"), msgtext(1362, "en")} << false
                                                 << 1 << fixturetester;
        // A missing devices file is reported, but the list stays online with no device selected
        // (-1).
        QTest::addRow("no devices file %d", mode)
            << mode << "devices" << QStringList{msgtext(221, "en") + "test-devices.mvx", msgtext(130, "en")} << true
            << -1 << fixturetester;
        // A tester in the settings that is absent from the list gives message 197, and the first
        // tester row is shown instead.
        QTest::addRow("tester not in testers %d", mode)
            << mode << "tester" << QStringList{msgtext(197, "en")} << true << 1 << "Tom Tester";
    }
}

// Insert shows by the rights only while the five tables are usable.
void TestTestsform::opening()
{
    QFETCH(QString, change);
    QFETCH(QStringList, messages);
    QFETCH(bool, online);
    QFETCH(int, device);
    QFETCH(QString, tester);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    // The change is applied before findtables, so the table lookup sees the altered schema or
    // settings.
    if (change == "devices")
        fixture.writedevices("<no file>");
    else if (change == "tester")
        fixture.settings.tester = "Nobody Here";
    else if (!change.isEmpty())
        QVERIFY(fixture.scratch.exec(change));
    // unreadabletables leaves this step out, so its dropped table or ended session is met only
    // when the window opens.
    fixture.findtables();
    // Global rights are granted so that the visibility of Insert depends only on whether the list
    // is online.
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();

    QCOMPARE(fixture.dialogs.messages(), messages);
    QCOMPARE(testsform::onlinemode, online);
    // Insert follows onlinemode, whereas Edit and Delete are shown either way and Refresh never
    // is.
    QCOMPARE(fixture.navigatorshows(NavigatorButton::Insert), online);
    QVERIFY(fixture.navigatorshows(NavigatorButton::Edit));
    QVERIFY(fixture.navigatorshows(NavigatorButton::Delete));
    QVERIFY(!fixture.navigatorshows(NavigatorButton::Refresh));
    // The combo and the window's own getter must agree, -1 included when there is no devices file.
    QCOMPARE(fixture.combo("cbtestdevice")->currentIndex(), device);
    QCOMPARE(window.getdeviceindex(), device);
    // The test info takes the selected device's text, here "dev b" at index 1, or an empty string
    // when nothing is selected.
    QCOMPARE(testinfo->getdevice(), device < 0 ? QString() : QString("dev b"));
    QCOMPARE(fixture.combo("cbtester")->currentText(), tester);
    // Cameras and testers come to three entries in every row of the data, whatever was changed.
    QCOMPARE(fixture.combo("cbmodelandidbody")->count(), 3);
    QCOMPARE(fixture.combo("cbtester")->count(), 3);
    // Only unchanged tables give the full device list and all ten protocols; the nine-protocols
    // row would fail the second check.
    if (change.isEmpty()) {
        QCOMPARE(items(*fixture.combo("cbtestdevice")), (QStringList{"Dev A", "dev b", "Dev C"}));
        QCOMPARE(fixture.combo("cbprotocol")->count(), 10);
    }
    // The list counts as ready even when it is offline.
    QVERIFY(testsform::testsformready);
    QCOMPARE(window.windowTitle(), msgtext(59, "en"));
    QCOMPARE(fixture.edit("dbeplace")->text(), fixtureplace);
    // Right after opening with no row shown, close is the only enabled button.
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
}

void TestTestsform::cameraitems_data()
{
    // Same mode rows as opening_data, each crossed with an owners-present and an owners-dropped
    // case.
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("change");
    // With owners read, the third camera's owner is a single space. With owners dropped, every
    // owner field is empty, but the id and serial are still filled.
    QTest::addColumn<QStringList>("items");  // text|id|owner|serial, in the list's order
    for (int mode : modes) {
        QTest::addRow("owners read %d", mode)
            << mode << "" << QStringList{"M1-b1|1|Ada Lovelace|S1", "M2-b2|2|Bob Marley|S2", "M3-b3|3| |S3"};
        QTest::addRow("owners dropped %d", mode)
            << mode << "DROP TABLE owners" << QStringList{"M1-b1|1||S1", "M2-b2|2||S2", "M3-b3|3||S3"};
    }
}

// The camera list carries each camera's owner name and serial for the results button.
void TestTestsform::cameraitems()
{
    QFETCH(QString, change);
    QFETCH(QStringList, items);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    // Only SQL changes occur here, so a non-empty change is always executed directly.
    if (!change.isEmpty())
        QVERIFY(fixture.scratch.exec(change));
    fixture.findtables();
    fixture.open();
    const QComboBox &cameras = *fixture.combo("cbmodelandidbody");
    QStringList shown;
    for (int i = 0; i < cameras.count(); ++i) {
        // Each item carries a TCBCamera value in its item data; the id, owner name and serial are
        // read back from it.
        const TCBCamera camera = cameras.itemData(i).value<TCBCamera>();
        shown << QStringList{cameras.itemText(i), QString::number(camera.id), camera.ownername, camera.snbody}
                     .join('|');
    }
    QCOMPARE(shown, items);
}

// The first row's fields, ids and lists; a move shows the row's own values.
void TestTestsform::rowshown()
{
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    Ttestform &window = fixture.open();
    // The first row is shown on opening, so all three ids start at 1.
    QCOMPARE(window.getidtest(), 1);
    QCOMPARE(window.getidcamera(), 1);
    QCOMPARE(window.getidprotocol(), 1);
    QCOMPARE(fixture.combo("cbmodelandidbody")->currentText(), QString("M1-b1"));
    QCOMPARE(fixture.edit("dbedate")->text(), datetimetext(window.gettestdate()));
    // Row index 2 is the third grid row, idtest 3, whose place, date, camera and tester are
    // checked next.
    fixture.clickrow(2);
    QCOMPARE(window.getidtest(), 3);
    QCOMPARE(fixture.edit("dbeplace")->text(), QString("Nice"));
    QCOMPARE(fixture.edit("dbedate")->text(), datetimetext(QDateTime(QDate(2024, 1, 4), QTime(3, 4, 5))));
    QCOMPARE(fixture.combo("cbmodelandidbody")->currentText(), QString("M2-b2"));
    QCOMPARE(fixture.combo("cbtester")->currentText(), QString("Una User"));
    QCOMPARE(window.getidtester(), 2);
    // Moving to a row also copies its tester, camera, protocol and place into the shared testinfo.
    QCOMPARE(testinfo->gettesteur(), QString("Una User"));
    QCOMPARE(testinfo->getcamera(), QString("M2-b2"));
    QCOMPARE(testinfo->getidprotocol(), 1);
    QCOMPARE(testinfo->getprotocole(), fixture.combo("cbprotocol")->itemText(0));
    QCOMPARE(testinfo->getlocation(), QString("Nice"));
    // The row's Times and Passed columns are loaded into the current result.
    QCOMPARE(currenttestresult->times(), 9);
    QCOMPARE(currenttestresult->passed(), 1.0f);
    QCOMPARE(fixture.edit("edchecks")->text(), QString("0"));
    // bgrvalue reads the palette's base colour in blue-green-red order; this is the value for zero
    // problems.
    QCOMPARE(mv::bgrvalue(fixture.edit("edchecks")->palette().color(QPalette::Base)), 0x7FFF00u);
    QCOMPARE(fixture.enabledbuttons(), (QStringList{"btnformresult", "btnfermer"}));
    QCOMPARE(testsform::editmode, 4);
    // Clearing the place triggers the field check on edit, which raises the count to 1 and changes
    // the colour.
    fixture.type("dbeplace", "");
    QCOMPARE(fixture.edit("edchecks")->text(), QString("1"));
    QCOMPARE(mv::bgrvalue(fixture.edit("edchecks")->palette().color(QPalette::Base)), 0x0045FFu);
    QVERIFY(fixture.dialogs.messages().isEmpty());
}

void TestTestsform::fullcheck_data()
{
    // Bounds tested: temperature -20 to 50 and humidity 0 to 100, both inclusive. Empty fields are
    // not counted.
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("humidity");
    QTest::addColumn<int>("problems");
    for (int mode : modes) {
        QTest::addRow("50 and 100 %d", mode) << mode << "50" << "100" << 0;
        QTest::addRow("-20 and 0 %d", mode) << mode << "-20" << "0" << 0;
        QTest::addRow("empty %d", mode) << mode << "" << "" << 0;
        QTest::addRow("50.5 %d", mode) << mode << "50.5" << "20" << 1;
        QTest::addRow("-0.1 humidity %d", mode) << mode << "20" << "-0.1" << 1;
        QTest::addRow("both outside %d", mode) << mode << "-20.5" << "100.5" << 2;
        // A temperature that is not a number counts one problem, and the humidity is then not
        // checked. That is why -5 adds nothing here.
        QTest::addRow("abc skips humidity %d", mode) << mode << "abc" << "-5" << 1;
        QTest::addRow("humidity no number %d", mode) << mode << "20" << "x" << 1;
    }
}

void TestTestsform::fullcheck()
{
    QFETCH(QString, temperature);
    QFETCH(QString, humidity);
    QFETCH(int, problems);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    Ttestform &window = fixture.open();
    fixture.edit("dbetemperature")->setText(temperature);
    fixture.edit("dbehumidity")->setText(humidity);
    // With true, the count of problems is also written to edchecks. With false, the same fields
    // give 0, so the range checks only run on a full check.
    QCOMPARE(window.checkfields(true), problems);
    QCOMPARE(fixture.edit("edchecks")->text(), QString::number(problems));
    QCOMPARE(window.checkfields(false), 0);
}

// The date of a new test counts one problem once today is more than a tenth of the day
// count (from 1899-12-30) past it.
void TestTestsform::datecheck()
{
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    // The window opens on this date. At that moment the day count from 1899-12-30 is 46174, so a
    // tenth of it is about 4617 days.
    mv::setfixedclock(QDateTime(QDate(2026, 6, 1), QTime(12, 0)));
    Ttestform &window = fixture.open();
    // 2038-06-01 is 4383 days after the opening moment, which is within the tenth, so no problem
    // is counted.
    mv::setfixedclock(QDateTime(QDate(2038, 6, 1), QTime(12, 0)));
    const int within = window.checkfields(true);
    // 2039-03-01 is 4656 days after it, which passes 4617, so exactly one problem is counted.
    mv::setfixedclock(QDateTime(QDate(2039, 3, 1), QTime(12, 0)));
    const int beyond = window.checkfields(true);
    // The fixed clock is cleared before the comparisons, so a failed QCOMPARE cannot leave it set.
    mv::clearfixedclock();
    QCOMPARE(within, 0);
    QCOMPARE(beyond, 1);
}

// Values allowed to differ count with "exact results except :" only.
void TestTestsform::exceptions()
{
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    Ttestform &window = fixture.open();
    QLineEdit *edtaus = fixture.edit("edtaus");
    // The matching choices appear in the order of messages 249, 251, 250.
    QCOMPARE(items(*fixture.combo("cbmatching")), (QStringList{msgtext(249), msgtext(251), msgtext(250)}));
    // Under the first matching choice any exception count is refused: message 256 is shown, the
    // field is reset to "0", it gets a warning colour, and the count stays 0.
    edtaus->setText("3");
    QCOMPARE(fixture.dialogs.messages(), QStringList{msgtext(256)});
    QCOMPARE(edtaus->text(), QString("0"));
    QCOMPARE(mv::bgrvalue(edtaus->palette().color(QPalette::Base)), 0x0000FFu);
    QCOMPARE(window.getnbexceptions(), 0);

    // Combo index 1 gives matching mode 2; the mode is the index plus one.
    fixture.choose("cbmatching", 1);
    QCOMPARE(window.getmatchingmode(), 2);
    edtaus->setText("3");
    QCOMPARE(mv::bgrvalue(edtaus->palette().color(QPalette::Base)), 0x008000u);
    QCOMPARE(window.getnbexceptions(), 3);
    // 12 is over the limit: message 252 is shown and the previous count of 3 is kept.
    edtaus->setText("12");
    QCOMPARE(fixture.dialogs.messages().last(), msgtext(252));
    QCOMPARE(window.getnbexceptions(), 3);
    fixture.choose("cbmatching", 2);
    QCOMPARE(window.getmatchingmode(), 3);
}

// The box as last clicked is kept; the result field ticks it without running the click.
void TestTestsform::keepresult()
{
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    Ttestform &window = fixture.open();
    QCheckBox *ckbfavoris = fixture.checkbox("ckbfavoris");
    // Choosing a matching mode and an exception count first shows that unticking the box resets
    // both.
    fixture.choose("cbmatching", 1);
    fixture.edit("edtaus")->setText("2");
    // The box starts ticked, so this click unticks it. The matching combo and the count field are
    // disabled, the mode is set to 3 and the exceptions to 0.
    QTest::mouseClick(ckbfavoris, Qt::LeftButton);
    QVERIFY(!ckbfavoris->isChecked());
    QVERIFY(!testsform::keepresult);
    QVERIFY(!fixture.combo("cbmatching")->isEnabled());
    QVERIFY(!fixture.edit("edtaus")->isEnabled());
    QCOMPARE(window.getmatchingmode(), 3);
    QCOMPARE(window.getnbexceptions(), 0);
    // A result string with several pairs leaves the box unticked.
    fixture.edit("dbetestresults")->setText("p1|1:1|2:2");
    QVERIFY(!ckbfavoris->isChecked());

    // Ticking again resets the combo to index 0, which is mode 1.
    QTest::mouseClick(ckbfavoris, Qt::LeftButton);
    QVERIFY(ckbfavoris->isChecked());
    QVERIFY(testsform::keepresult);
    QCOMPARE(fixture.combo("cbmatching")->currentIndex(), 0);
    QCOMPARE(window.getmatchingmode(), 1);
    // A string without a colon unticks the box but leaves the matching mode unchanged.
    fixture.edit("dbetestresults")->setText("p1|1");
    QVERIFY(!ckbfavoris->isChecked());
    QCOMPARE(window.getmatchingmode(), 1);
    // "p1|1:1" ticks the box from the field alone, without the click handler running.
    fixture.edit("dbetestresults")->setText("p1|1:1");
    QVERIFY(ckbfavoris->isChecked());
}

void TestTestsform::filters_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<bool>("checked");
    for (int mode : modes) {
        QTest::addRow("checked %d", mode) << mode << true;
        QTest::addRow("unchecked %d", mode) << mode << false;
    }
}

// The protocol window opens with the matching filters: the fields of the checked
// boxes, "%" for the others; a grayed camera takes the part between the bounds.
void TestTestsform::filters()
{
    QFETCH(bool, checked);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    // The underscores in this camera name give btntestcam something to cut. With bounds 1 and 3
    // below, the part shown is "b_c".
    QVERIFY(fixture.scratch.exec("UPDATE cameras SET modelandidbody = 'a_b_c_d' WHERE idcamera = 1"));
    fixture.open();
    // Row 1 is the second test, whose place, date and tester are expected in the checked-box
    // filters.
    fixture.clickrow(1);
    for (const char *box : {"cbbplace", "cbbdate", "cbbtester"})
        fixture.checkbox(box)->setChecked(checked);
    QCheckBox *cbbcamera = fixture.checkbox("cbbcamera");
    QVERIFY(!fixture.edit("edt_n1")->isEnabled());
    // A grayed (partly checked) camera box is what enables the bounds edit and the test button;
    // unchecked keeps them disabled.
    cbbcamera->setCheckState(checked ? Qt::PartiallyChecked : Qt::Unchecked);
    QCOMPARE(fixture.edit("edt_n1")->isEnabled(), checked);
    QCOMPARE(fixture.button("btntestcam")->isEnabled(), checked);
    fixture.edit("edt_n1")->setText("1");
    // Text that is not a number is replaced by "0" before the real bound is typed.
    fixture.edit("Edt_n2")->setText("x3");
    QCOMPARE(fixture.edit("Edt_n2")->text(), QString("0"));
    fixture.edit("Edt_n2")->setText("3");
    if (checked) {
        QVERIFY(fixture.click("btntestcam"));
        QCOMPARE(fixture.dialogs.messages(), QStringList{"b_c"});
    }
    const QString date = fixture.edit("dbedate")->text();
    QStringList filters;
    // The scripted modal reads the four filter edits and then sets value 2 to 1.0 without building
    // a result string.
    ScriptedModal modal;
    modal.then([&filters](QDialog &dialog) {
        for (const char *name : {"edplace", "eddate", "edtester", "edcamera"})
            filters << dialog.findChild<QLineEdit *>(name)->text();
        currenttestresult->setvalue(2, 1.0f);
    });
    QVERIFY(fixture.click("btnformresult"));
    QCOMPARE(modal.shown, 1);
    // No result string built: the field stays, the score is counted all the same.
    QCOMPARE(fixture.edit("dbetestresults")->text(), QString("p1"));
    QCOMPARE(currenttestresult->passed(), 1.0f);
    // Unchecked boxes give "%" for all four filters, the camera included.
    const QStringList expected = checked ? QStringList{"Lyon", date, "Una User", "b_c"} : QStringList{"%", "%", "%", "%"};
    QCOMPARE(filters, expected);
}

// A protocol 7 test: its window gets the row's data; the result string and score it
// leaves come back, the edit button is offered, and the edit writes them with the
// list's opening moment and the chosen device.
void TestTestsform::resultsform()
{
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    // The added test is reached below as grid row 3.
    const int id = addprotocol7test(fixture);
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    fixture.clickrow(3);
    QCOMPARE(window.getidtest(), id);
    QCOMPARE(window.getidprotocol(), 7);
    // Protocol 7 is shown at combo index 6; the index is the protocol number minus one.
    QCOMPARE(fixture.combo("cbprotocol")->currentIndex(), 6);
    const QString date = fixture.edit("dbedate")->text();
    QStringList data;
    ScriptedModal modal;
    modal.then([&](QDialog &dialog) {
        QVERIFY(dynamic_cast<TProtoForm7 *>(&dialog));
        auto &protocol = static_cast<TForminterface &>(dialog);
        // Items 1 to 7 are, in order: date, tester, place, camera, an empty item, owner and
        // serial.
        for (quint8 item = 1; item <= 7; ++item)
            data << protocol.gettestdata(item);
        // A protocol 7 result holds 23 values; two of them are set to 1.0 below, which is why
        // Passed becomes 2.
        QCOMPARE(currenttestresult->times(), 23);
        currenttestresult->setvalue(0, 1.0f);
        currenttestresult->setvalue(5, 1.0f);
        currenttestresult->setresultstring("p7|1:1.01");
    });
    QVERIFY(fixture.click("btnformresult"));
    QCOMPARE(modal.shown, 1);
    QCOMPARE(data, (QStringList{date, "Val Vee", "Metz", "M2-b2", "", "Bob Marley", "S2"}));
    QCOMPARE(fixture.edit("dbetestresults")->text(), QString("p7|1:1.01"));
    QCOMPARE(currenttestresult->passed(), 2.0f);
    // When the window returns, it is freed and its value list is emptied.
    QCOMPARE(ProtoForm7, nullptr);
    QVERIFY(resultvalues7.isEmpty());
    // A changed result offers edit and close; it is written only after edit and record.
    QCOMPARE(fixture.enabledbuttons(), (QStringList{"btnediter", "btnfermer"}));

    QVERIFY(fixture.click("btnediter"));
    QCOMPARE(fixture.enabledbuttons(), (QStringList{"btnenregistrer", "btnannuler"}));
    QVERIFY(window.getpending());
    QCOMPARE(window.getidtest(), id);
    QVERIFY(fixture.click("btnenregistrer"));
    // The date is cast to text so that it can be compared with testinfo's date as a string.
    const QStringList columns{"testresult", "Times", "Passed", "testdevice", "CAST(date AS CHAR)", "place"};
    // The record takes Times from the result's size, Passed from its score, and the device
    // selected on opening rather than the row's 'Dev C'.
    QCOMPARE(fixture.row(id, columns),
             (QStringList{"p7|1:1.01", "23", "2", "dev b", testinfo->getthedate().toString("yyyy-MM-dd hh:mm:ss"),
                          "Metz"}));
    QCOMPARE(window.getstate(), 1);
    QVERIFY(!window.getpending());
    QCOMPARE(fixture.dialogs.messages(), QStringList());
}

// A row whose camera is not in the list: no camera item, so no owner and no serial.
void TestTestsform::resultswithoutcamera()
{
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    // Camera 9 is not among the three cameras, so the combo has nothing to select.
    QVERIFY(fixture.scratch.exec("UPDATE tests SET idcamera = 9 WHERE Idtest = 1"));
    Ttestform &window = fixture.open();
    fixture.clickrow(0);
    QCOMPARE(window.getidcamera(), 9);
    QCOMPARE(fixture.combo("cbmodelandidbody")->currentIndex(), -1);
    QStringList data;
    ScriptedModal modal;
    modal.then([&data](QDialog &dialog) {
        auto &protocol = static_cast<TForminterface &>(dialog);
        // Without a camera item, the camera, owner and serial items (4, 6 and 7) are all empty.
        data << protocol.gettestdata(4) << protocol.gettestdata(6) << protocol.gettestdata(7);
    });
    QVERIFY(fixture.click("btnformresult"));
    QCOMPARE(modal.shown, 1);
    QCOMPARE(data, (QStringList{"", "", ""}));
}

// The default protocol (11) is served by the protocol 1 window with its ten speeds.
void TestTestsform::defaultprotocol()
{
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    QVERIFY(fixture.scratch.exec("UPDATE tests SET idprotocol = 11 WHERE Idtest = 2"));
    Ttestform &window = fixture.open();
    fixture.clickrow(1);
    QCOMPARE(window.getidprotocol(), 11);
    bool first = false;
    int speeds = 0;
    ScriptedModal modal;
    modal.then([&](QDialog &dialog) {
        first = dynamic_cast<TProtoForm1 *>(&dialog) != nullptr;
        // times() is read while the window is open, since the current result is freed after it
        // closes.
        speeds = currenttestresult->times();
    });
    QVERIFY(fixture.click("btnformresult"));
    QCOMPARE(modal.shown, 1);
    QVERIFY(first);
    QCOMPARE(speeds, 10);
    QCOMPARE(ProtoForm1, nullptr);
}

// A new test without a protocol takes the date of each tick; a chosen protocol stops it.
void TestTestsform::timerfollowsnow()
{
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    // Insert starts a new test with no protocol chosen, which is the case the timer updates.
    fixture.press(NavigatorButton::Insert);
    const QDateTime moment(QDate(2026, 5, 6), QTime(7, 8, 9));
    mv::setfixedclock(moment);
    // The tick is called directly rather than waited for, so it runs at the fixed moment.
    window.Timer1Timer();
    QCOMPARE(window.gettestdate(), moment);
    QCOMPARE(fixture.edit("dbedate")->text(), datetimetext(moment));
    // Once a protocol is chosen, the tick five seconds later leaves both the date and its text
    // unchanged.
    fixture.choose("cbprotocol", 2);
    mv::setfixedclock(moment.addSecs(5));
    window.Timer1Timer();
    mv::clearfixedclock();
    QCOMPARE(window.gettestdate(), moment);
    QCOMPARE(fixture.edit("dbedate")->text(), datetimetext(moment));
}

// Record and cancel are the only way out of a pending statement.
void TestTestsform::closerefusedwhilepending()
{
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    fixture.clickrow(0);
    // Editing the result leaves a pending statement.
    QVERIFY(fixture.editresult("p1|1:1"));
    QVERIFY(window.getpending());
    // Both Escape and a close request are refused while the statement is pending.
    QTest::keyClick(&window, Qt::Key_Escape);
    window.close();
    QVERIFY(window.isVisible());
    // Cancel ends the pending state; close then closes the window and sets both globals back to
    // nullptr.
    QVERIFY(fixture.click("btnannuler"));
    QVERIFY(fixture.click("btnfermer"));
    QVERIFY(!window.isVisible());
    QCOMPARE(currenttestresult, nullptr);
    QCOMPARE(testinfo, nullptr);
}

// Every column of the grid at least as wide as its header needs, in each language, when
// the window opens and after it opens the tests anew.
void TestTestsform::headersuncut_data()
{
    // Each language gets a single fixed mode value instead of the modes from addmodecolumn.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("language");
    for (const char *language : {"fr", "en", "de"})
        QTest::addRow("%s", language) << 57 << language;
}

void TestTestsform::headersuncut()
{
    QFETCH(QString, language);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    // The language is set before opening, because the captions and headers are read then; the
    // close button's text confirms which language took effect.
    currentlanguage = language;
    Ttestform &window = fixture.open();
    QCOMPARE(fixture.button("btnfermer")->text(), msgtext(10, language));
    const auto &grid = *window.findChild<QTableView *>("dbgtests");
    QCOMPARE(cutheaders(grid), QStringList());
    // commandsafterbtn(0) fills the grid again, which may resize its columns, so the headers are
    // checked once more.
    window.commandsafterbtn(0);
    QCOMPARE(cutheaders(grid), QStringList());
}

// Tables found when the list was asked for, but one dropped since, or the session
// ended before the list opens: the captions are the catalogue's, the failure is told
// once (no message on tables or testers that could not be read), no test can be
// added, only close is offered, and each way out closes without a question.
void TestTestsform::unreadabletables_data()
{
    const QList<int> modes = addmodecolumn();
    // An empty dropped value means the session is ended instead of a table being dropped.
    QTest::addColumn<QString>("dropped");  // empty: the session ended
    // The way out: the close button, the Escape key, or a close request on the window; closeby
    // handles each.
    QTest::addColumn<QString>("way");
    for (int mode : modes) {
        QTest::addRow("owners dropped %d", mode) << mode << "owners" << "btnfermer";
        QTest::addRow("tests dropped %d", mode) << mode << "tests" << "escape";
        QTest::addRow("session ended %d", mode) << mode << "" << "close button";
    }
}

void TestTestsform::unreadabletables()
{
    QFETCH(QString, dropped);
    QFETCH(QString, way);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    // findtables is not called again here, so the failure appears only when the window opens.
    if (dropped.isEmpty())
        QVERIFY(fixture.killsession());
    else
        QVERIFY(fixture.scratch.exec("DROP TABLE " + dropped));
    Ttestform &window = fixture.open();

    QCOMPARE(window.windowTitle(), msgtext(59, "en"));
    // Each control's name paired with the message number of its English caption.
    const QList<std::pair<const char *, int>> captions{
        {"lblplace", 34},       {"lbltestdevice", 63},  {"lblcountry", 4},    {"lbltemperature", 35},
        {"lblhumidity", 36},    {"lblsensitivity", 24}, {"lblcamera", 37},    {"lbltester", 38},
        {"lblprotocol", 39},    {"btnfermer", 10},      {"btnannuler", 11},   {"btnenregistrer", 12},
        {"btnsupprimer", 31},   {"btninsertion", 32},   {"btnediter", 33},    {"btnformresult", 42},
        {"gpbgendata", 40},     {"gpbspecdata", 41},    {"gpbcommands", 28}};
    for (const auto &[name, number] : captions) {
        const QWidget *control = window.findChild<QWidget *>(name);
        QVERIFY2(control, name);
        // Group boxes carry their caption in title and the other controls in text.
        const QString text = control->inherits("QGroupBox") ? control->property("title").toString()
                                                             : control->property("text").toString();
        QCOMPARE(text, msgtext(number, "en"));
    }
    // Exactly one message; unreadable tables or testers add none of their own.
    QCOMPARE(fixture.dialogs.messages().size(), 1);
    if (!dropped.isEmpty())
        QVERIFY2(fixture.dialogs.messages()[0].contains(dropped), qPrintable(fixture.dialogs.messages()[0]));
    QVERIFY(!testsform::onlinemode);
    QVERIFY(!fixture.navigatorshows(NavigatorButton::Insert));
    // The device preselected from the settings is still selected while the list is offline.
    QCOMPARE(fixture.combo("cbtestdevice")->currentIndex(), 1);
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
    QVERIFY(closeby(window, way));
    QVERIFY(!window.isVisible());
    // No confirmation is asked on the way out, and no further message appears.
    QCOMPARE(fixture.dialogs.questions, QStringList());
    QCOMPARE(fixture.dialogs.messages().size(), 1);
    // Closing frees the shared testinfo here as well.
    QCOMPARE(testinfo, nullptr);
}

QTEST_MAIN(TestTestsform)
#include "tst_testsform.moc"
