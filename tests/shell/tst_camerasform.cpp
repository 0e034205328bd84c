// What sets the cameras window apart, on the sandbox: the row count; the owner that
// follows the camera shown; stored texts outside the fixed lists kept; the checks and
// their messages; the derived fields as typed; the gestures of its kinds of control.
// Its road of add, find, edit, cancel and delete is the family's (referenceformstatements).

#include "camerasform.h"
#include "msgcatalog.h"
#include "otherusersession.h"
#include "referenceformfixture.h"
#include "scripteddialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

using mv::DialogButton;
using mv::NavigatorButton;

namespace {

// The fields the checks want, filled.
const QStringList validcamera{"dbebrand", "Nk", "dbemodel", "F2", "dbeshutter", "cloth", "DBcbtypshutter", "central",
                              "dbenbr_speeds", "11", "dbesnbody", "S77", "dbelens_model", "Nikkor", "dbefocal", "50",
                              "dbemax_diaph_values", "1.4", "dbesnlens", "L77", "dbcbtype", "reflex",
                              "dbcbformat", "24x36"};

void typeall(const ReferenceFormFixture &fixture, const QStringList &typed)
{
    for (int i = 0; i < typed.size(); i += 2)
        fixture.type(qPrintable(typed[i]), typed[i + 1]);
}

QComboBox &cbowner(const ReferenceFormFixture &fixture) { return *fixture.window->findChild<QComboBox *>("cbowner"); }

// The next owner of the list, chosen with the keyboard.
void choosenextowner(const ReferenceFormFixture &fixture)
{
    cbowner(fixture).setFocus();
    QTest::keyClick(&cbowner(fixture), Qt::Key_Down);
}

QString count(const ReferenceFormFixture &fixture) { return fixture.edit("nbrecedt")->text(); }

QString fieldsfault(int faults)
{
    return "certains champs sont vides : " + QString::number(faults) + " ; veuillez les renseigner";
}

} // namespace

class TestCamerasForm : public QObject {
    Q_OBJECT
private slots:
    void rowcount_data() { addmoderows(); }
    void rowcount();
    void owners_data();
    void owners();
    void checks_data();
    void checks();
    void derivedfields_data() { addmoderows(); }
    void derivedfields();
    void gestures_data();
    void gestures();
    void afterrecordnocommand_data() { addmoderows(); }
    void afterrecordnocommand();
    void heldcamerakeepsowner_data() { addmoderows(); }
    void heldcamerakeepsowner();
};

// The number of rows after the show, after an insert and after a delete; Insert puts
// the cursor into the brand.
void TestCamerasForm::rowcount()
{
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    fixture.open("cameras");
    QCOMPARE(fixture.window->findChild<QLabel *>("nbreclbl")->text(), msgtext(219));
    QCOMPARE(count(fixture), QString("3"));
    fixture.press(NavigatorButton::Insert);
    QCOMPARE(QApplication::focusWidget(), fixture.edit("dbebrand"));
    typeall(fixture, validcamera);
    QVERIFY(fixture.click("btninsertion"));
    QCOMPARE(count(fixture), QString("4"));
    QVERIFY(fixture.click("btnenregistrer"));
    fixture.press(NavigatorButton::Last);
    fixture.dialogs.answer(DialogButton::Ok);
    fixture.press(NavigatorButton::Delete);
    fixture.dialogs.answer(DialogButton::Yes);
    QVERIFY(fixture.click("btnsupprimer"));
    QCOMPARE(count(fixture), QString("3"));
    QCOMPARE(fixture.dialogs.messages(), QStringList());
}

// Owners 1 Ada, 2 Bob, 3 Cy; cameras 1 to 3 belong to 1, 2 and 9 (not an owner). The
// combo shows the owner of the camera shown; editing another field keeps it.
void TestCamerasForm::owners_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<int>("row");          // -1: a camera added
    QTest::addColumn<bool>("noowners");
    QTest::addColumn<QString>("shown");    // in cbowner
    QTest::addColumn<int>("choices");      // owners further down chosen
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("stored");  // idowner, type, format, shutter_type
    const QStringList model{"dbemodel", "M9"};
    for (int mode : modes) {
        QTest::addRow("Bob's camera edited %d", mode)
            << mode << 1 << false << "Bob Marley" << 0 << model << QStringList{"2", "t", "f", "st"};
        QTest::addRow("Cy chosen %d", mode)
            << mode << 1 << false << "Bob Marley" << 1 << model << QStringList{"3", "t", "f", "st"};
        QTest::addRow("owner 9 kept %d", mode) << mode << 2 << false << "" << 0 << model << QStringList{"9", "t", "f", "st"};
        QTest::addRow("texts outside the lists kept %d", mode)
            << mode << 0 << false << "Ada Lovelace" << 0 << QStringList{"dbefocal", "50"}
            << QStringList{"1", "t", "f", "st"};
        QTest::addRow("no owners, added %d", mode)
            << mode << -1 << true << "" << 0 << validcamera << QStringList{"0", "reflex", "24x36", "central"};
        QTest::addRow("no owners, edited %d", mode)
            << mode << 1 << true << "" << 0 << model << QStringList{"2", "t", "f", "st"};
        QTest::addRow("added after owner 9 %d", mode)
            << mode << -2 << false << "Ada Lovelace" << 0 << validcamera << QStringList{"1", "reflex", "24x36", "central"};
    }
}

void TestCamerasForm::owners()
{
    QFETCH(int, row);
    QFETCH(bool, noowners);
    QFETCH(QString, shown);
    QFETCH(int, choices);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, stored);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    if (noowners)
        QVERIFY(fixture.scratch.exec("DELETE FROM owners"));
    ReferenceFormFixture::grant(rightsglobal);
    auto &window = static_cast<Tcameraform &>(fixture.open("cameras"));
    if (row >= 0) {
        fixture.clickrow(row);
        fixture.press(NavigatorButton::Edit);
    } else {
        if (row == -2)
            fixture.clickrow(2);
        fixture.press(NavigatorButton::Insert);
    }
    QCOMPARE(cbowner(fixture).currentText(), shown);
    for (int i = 0; i < choices; ++i)
        choosenextowner(fixture);
    typeall(fixture, typed);
    QCOMPARE(window.getidowner(), stored[0].toInt());
    QVERIFY(fixture.click(row >= 0 ? "btnediter" : "btninsertion"));
    QVERIFY(fixture.click("btnenregistrer"));
    const int id = row >= 0 ? row + 1 : fixture.lastid("cameras");
    QCOMPARE(fixture.row("cameras", id, {"idowner", "type", "format", "shutter_type"}), stored);
    QCOMPARE(fixture.dialogs.messages(), QStringList());
}

// Over a camera added or camera 2 edited: the messages of the checks come before the
// count; a make that is no integer stops the command before its statement.
void TestCamerasForm::checks_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<bool>("inserting");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("make");  // after the command
    const QString convert = "EConvertError : \"19x5\" is an invalid integer";
    for (int mode : modes) {
        QTest::addRow("all empty %d", mode) << mode << true << QStringList{"dbebrand", ""}
                                            << QStringList{msgtext(72) + "12" + msgtext(73)} << "0";
        QTest::addRow("negative focal, 51 speeds %d", mode)
            << mode << false << QStringList{"dbefocal", "35--5", "dbenbr_speeds", "51"}
            << QStringList{msgtext(218), msgtext(216), fieldsfault(2)} << "0";
        QTest::addRow("empty model %d", mode) << mode << false << QStringList{"dbemodel", ""}
                                              << QStringList{fieldsfault(1)} << "0";
        QTest::addRow("make no integer, edited %d", mode) << mode << false << QStringList{"dbemake", "19x5"}
                                                           << QStringList{convert} << "19x5";
        QTest::addRow("make no integer, added %d", mode)
            << mode << true << validcamera + QStringList{"dbemake", "19x5"} << QStringList{convert} << "19x5";
    }
}

void TestCamerasForm::checks()
{
    QFETCH(bool, inserting);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, messages);
    QFETCH(QString, make);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    TReferenceform &window = fixture.open("cameras");
    const QString before = fixture.row("cameras", 2, {"*"}).join('|');
    fixture.clickrow(1);
    fixture.press(inserting ? NavigatorButton::Insert : NavigatorButton::Edit);
    fixture.mouseup("dbebrand");
    typeall(fixture, typed);
    QVERIFY(fixture.click(inserting ? "btninsertion" : "btnediter"));
    QCOMPARE(fixture.dialogs.messages(), messages);
    QCOMPARE(fixture.edit("dbemake")->text(), make);
    QVERIFY(!window.getpending());
    QCOMPARE(fixture.count("cameras", "1"), 3);
    QCOMPARE(fixture.row("cameras", 2, {"*"}).join('|'), before);
}

// Typed into a field, the derived ones follow (camera 2: brand B, model M2, no
// variation); a cursor move, or a change the data link shows, leaves what is stored.
void TestCamerasForm::derivedfields()
{
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    fixture.open("cameras");
    fixture.clickrow(1);
    fixture.press(NavigatorButton::Edit);
    struct Step {
        const char *edit, *text, *idbody, *modelandidbody;
    };
    const Step steps[] = {
        {"dbesnbody", "S9", "S9", "B_M2__S9"},                // sn_body gives the body id
        {"dbesnlens", "L7", "S9", "B_M2__S9"},                // not while sn_body holds one
        {"dbemodel", "M2long12345", "S9", "M2long12345_S9"},  // the model gives model_idbody
        {"dbeidbody", "X1", "X1", "M2long12345__X1"},         // 11 bytes: no brand
        {"dbemodel", "M123456789", "X1", "M123456789_X1"},
        {"dbesnbody", "", "", "B_M123456789__"},              // 10 bytes: with the brand
        {"dbesnlens", "L8", "L8", "B_M123456789__L8"},        // sn_lens when sn_body is empty
        {"dbevariation", "V", "L8", "B_M123456789__L8"},      // the variation changes nothing
    };
    for (const Step &step : steps) {
        fixture.type(step.edit, QString::fromUtf8(step.text));
        QCOMPARE(fixture.edit("dbeidbody")->text(), QString(step.idbody));
        QCOMPARE(fixture.edit("dbemodelandidbody")->text(), QString(step.modelandidbody));
    }
    fixture.press(NavigatorButton::Next);
    QCOMPARE(fixture.edit("dbeidbody")->text(), QString("b3"));
    QCOMPARE(fixture.edit("dbemodelandidbody")->text(), QString("M3-b3"));
    fixture.press(NavigatorButton::First);
    QCOMPARE(fixture.edit("dbeidbody")->text(), QString("b1"));
    QCOMPARE(fixture.edit("dbemodelandidbody")->text(), QString("M1-b1"));
    // A model typed into the grid shows in its edit and renames nothing.
    QAbstractItemModel &grid = *fixture.grid()->model();
    QVERIFY(grid.setData(grid.index(0, 2), "M1grid"));
    QCOMPARE(fixture.edit("dbemodel")->text(), QString("M1grid"));
    QCOMPARE(fixture.edit("dbemodelandidbody")->text(), QString("M1-b1"));
}

// After the navigator's Edit, a key or a mouse-up in a control enables btnediter when
// that control marks the record edited.
void TestCamerasForm::gestures_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("key");  // else a mouse-up
    QTest::addColumn<bool>("edited");
    for (int mode : modes) {
        const auto row = [mode](const char *name) { return &(QTest::addRow("%s %d", name, mode) << mode); };
        *row("key in an edit") << "dbefocal" << true << true;
        *row("mouse-up in an edit") << "dbesnlens" << false << true;
        *row("key in a combo") << "dbcbformat" << true << true;
        *row("mouse-up in a combo") << "DBcbtypshutter" << false << true;
        *row("key in the memo") << "DBMemo1" << true << true;
        *row("mouse-up in the memo") << "DBMemo1" << false << true;
        *row("key in the owners") << "cbowner" << true << true;
        *row("key in the body id") << "dbeidbody" << true << true;
        *row("mouse-up in the body id") << "dbeidbody" << false << false;
        *row("key in the name") << "dbemodelandidbody" << true << false;
        *row("mouse-up in the owner id") << "dbeidowner" << false << false;
    }
}

void TestCamerasForm::gestures()
{
    QFETCH(QString, control);
    QFETCH(bool, key);
    QFETCH(bool, edited);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    fixture.open("cameras");
    fixture.press(NavigatorButton::Edit);
    if (key) {
        auto *target = fixture.window->findChild<QWidget *>(control);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_End);
    } else {
        fixture.mouseup(qPrintable(control));
    }
    QCOMPARE(fixture.enabledbuttons(), (edited ? QStringList{"btnediter", "btnfermer"} : QStringList{"btnfermer"}));
}

// After a record no command button of the three stays enabled, whichever the edit
// mode had enabled.
void TestCamerasForm::afterrecordnocommand()
{
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    TReferenceform &window = fixture.open("cameras");
    window.commandsinit(1);
    window.commands(5);
    QCOMPARE(fixture.enabledbuttons(), (QStringList{"btninsertion", "btnenregistrer", "btnannuler"}));
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
    QCOMPARE(count(fixture), QString("3"));
}

// An edit another user's lock refuses keeps the owner chosen with the typing, and the
// edit made again once the camera is free writes it.
void TestCamerasForm::heldcamerakeepsowner()
{
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    auto &window = static_cast<Tcameraform &>(fixture.open("cameras"));
    fixture.clickrow(1);
    fixture.press(NavigatorButton::Edit);
    choosenextowner(fixture);
    fixture.type("dbemodel", "M9");
    HeldRow holder(fixture.scratch, "cameras", "idcamera", 2);
    QVERIFY(holder.held());
    QVERIFY(fixture.click("btnediter"));
    QCOMPARE(fixture.dialogs.messages(), QStringList{msgtext(235) + "1205\n" + msgtext(1372)});
    QCOMPARE(cbowner(fixture).currentText(), QString("Cy Young"));
    QCOMPARE(window.getidowner(), 3);
    QCOMPARE(fixture.edit("dbemodel")->text(), QString("M9"));
    QVERIFY(holder.commit());
    fixture.mouseup("dbemodel");
    QVERIFY(fixture.click("btnediter"));
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.row("cameras", 2, {"idowner", "model"}), (QStringList{"3", "M9"}));
}

QTEST_MAIN(TestCamerasForm)
#include "tst_camerasform.moc"
