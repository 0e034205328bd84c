// The owners, testers, protocols and cameras windows on the sandbox: a record added, found,
// edited, cancelled and deleted, as a second connection sees it; the references that
// forbid a delete; the field checks; the command buttons after each gesture; the
// navigator by the rights; the engine report; the close rule; the failures told.

#include "colourmemo.h"
#include "msgcatalog.h"
#include "otherusersession.h"
#include "panelstatusbar.h"
#include "programtables.h"
#include "referenceformfixture.h"
#include "scripteddialogs.h"
#include "tablereadings.h"
#include "watchdog.h"
#include "widgetcolours.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <optional>

using mv::DialogButton;
using mv::NavigatorButton;

Q_DECLARE_METATYPE(mv::DialogButton)

namespace {

// A text with the characters a statement must not trip on, ten characters long.
QString awkward(int field) { return QStringLiteral("%1x'\"\\;%_éü").arg(QChar(u'A' + field)); }

} // namespace

class TestReferenceFormStatements : public QObject {
    Q_OBJECT
private slots:
    void road_data();
    void road();
    void protocolsareonlyedited_data() { addmoderows(); }
    void protocolsareonlyedited();
    void references_data();
    void references();
    void fieldchecks_data();
    void fieldchecks();
    void lostbeforeastatement_data();
    void lostbeforeastatement();
    void lostsession_data();
    void lostsession();
    void failedrecordstayspending_data() { addmoderows(); }
    void failedrecordstayspending();
    void heldrow_data() { addmoderows(); }
    void heldrow();
    void failededitretried_data();
    void failededitretried();
    void deadlock_data();
    void deadlock();
};

void TestReferenceFormStatements::road_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("texts");  // typed into the edits; none: awkward texts
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("named");  // the edits the navigator's Delete names
    QTest::addColumn<QString>("changed");    // the edit changed by the edit commands
    QTest::addColumn<int>("deletequestion");
    QTest::addColumn<int>("navigatorquestion");
    for (int mode : modes) {
        QTest::addRow("owners %d", mode)
            << mode << "owners" << "DBGrid1"
            << QStringList{"dbefirstname", "dbelastname", "dbetown", "dbepostcode", "dbecountry",
                           "dbestreet", "dbenumber", "dbetelephone", "dbeemail"}
            << QStringList()
            << QStringList{"First_name", "Last_name", "Town", "postcode", "country", "Street", "Number",
                           "Telephone", "Email"}
            << QStringList{"dbefirstname", "dbelastname"} << "dbelastname" << 238 << 169;
        QTest::addRow("testers %d", mode)
            << mode << "testers" << "dbgtesters"
            << QStringList{"dbefirstname", "dbelastname", "dbetown", "dbepostcode", "dbecountry",
                           "dbetelephone", "dbeemail"}
            << QStringList()
            << QStringList{"First_name", "Last_name", "Town", "postcode", "country", "Telephone", "Email"}
            << QStringList{"dbefirstname", "dbelastname"} << "dbelastname" << 237 << 171;
        // Each text fits its column; the combos and the memo take them as typed.
        QTest::addRow("cameras %d", mode)
            << mode << "cameras" << "DBGridcameras"
            << QStringList{"dbebrand", "dbemodel", "dbevariation", "dbemake", "dbeshutter", "DBcbtypshutter",
                           "dbenbr_speeds", "dbesnbody", "dbelens_model", "dbefocal", "dbemax_diaph_values",
                           "dbesnlens", "dbeother", "dbcbtype", "dbcbformat", "DBMemo1", "dbeidbody",
                           "dbemodelandidbody"}
            << QStringList{"Zé'\"\\;", "F2 \"a\"", "v;'é", "1987", "c'l\\th", "lé;\"f", "11", "S'7;\\",
                           "Nï\"k'", "35-105", "3.5\\4'", "L\";7é", "o'\"\\;ü", "t'y\\p;é", "f\"'\\;",
                           "a 'b' \"c\" \\ ; é", "i'd\\;é", "F2_'\"\\;é"}
            << QStringList{"Brand", "Model", "Variation", "make", "shutter", "shutter_type", "nbr_speeds",
                           "sn_body", "lens_model", "focal", "max_diaph_values", "sn_lens", "other", "type",
                           "format", "comments", "idbody", "modelandidbody"}
            << QStringList{"dbemodel", "dbesnbody"} << "dbeother" << 172 << 170;
    }
}

void TestReferenceFormStatements::road()
{
    QFETCH(QString, table);
    QFETCH(QString, grid);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, named);
    QFETCH(QString, changed);
    QFETCH(int, deletequestion);
    QFETCH(int, navigatorquestion);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    TReferenceform &window = fixture.open(table);

    // Added: nothing shows elsewhere until recorded, then every value as typed.
    fixture.press(NavigatorButton::Insert);
    QStringList typed;
    for (int i = 0; i < edits.size(); ++i) {
        typed << (texts.isEmpty() ? awkward(i) : texts[i]);
        fixture.type(qPrintable(edits[i]), typed[i]);
    }
    QVERIFY(fixture.click("btninsertion"));
    const int added = window.currentid();
    QVERIFY(added > 3);
    QCOMPARE(fixture.row(table, added, columns), QStringList());
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.row(table, added, columns), typed);

    // Found with the grid and the navigator.
    QCOMPARE(fixture.grid()->objectName(), grid);
    fixture.clickrow(3);
    QCOMPARE(window.currentid(), added);
    QCOMPARE(fixture.edit(qPrintable(edits[0]))->text(), typed[0]);
    fixture.press(NavigatorButton::Prior);
    QCOMPARE(window.currentid(), 3);
    fixture.press(NavigatorButton::Next);
    QCOMPARE(window.currentid(), added);

    // Edited and cancelled, then edited and recorded.
    fixture.press(NavigatorButton::Edit);
    fixture.type(qPrintable(changed), "Cancelled");
    QVERIFY(fixture.click("btnediter"));
    QVERIFY(fixture.click("btnannuler"));
    QCOMPARE(fixture.row(table, added, columns), typed);
    fixture.press(NavigatorButton::Last);
    fixture.press(NavigatorButton::Edit);
    fixture.type(qPrintable(changed), "Recorded");
    QVERIFY(fixture.click("btnediter"));
    QVERIFY(fixture.click("btnenregistrer"));
    typed[edits.indexOf(changed)] = "Recorded";
    QCOMPARE(fixture.row(table, added, columns), typed);

    // Deleted: the navigator only arms the delete button; the cursor goes to the row before.
    fixture.press(NavigatorButton::Last);
    fixture.dialogs.answer(DialogButton::Ok);
    fixture.press(NavigatorButton::Delete);
    fixture.dialogs.answer(DialogButton::Yes);
    QVERIFY(fixture.click("btnsupprimer"));
    QCOMPARE(window.currentid(), 3);
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.row(table, added, columns), QStringList());
    QCOMPARE(fixture.count(table, "1"), 3);
    QCOMPARE(fixture.dialogs.questions,
             (QStringList{msgtext(navigatorquestion) + typed[edits.indexOf(named[0])] + " : "
                              + typed[edits.indexOf(named[1])],
                          msgtext(deletequestion) + QString::number(added)}));
    QCOMPARE(fixture.dialogs.messages(), QStringList());
}

// Edited, found and cancelled, then recorded; the edit ends on the first row. Delete
// never shows, even with every right.
void TestReferenceFormStatements::protocolsareonlyedited()
{
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    for (int scope = rightsglobal; scope <= rightsowners; ++scope)
        ReferenceFormFixture::grant(TRightsScope(scope));
    TReferenceform &window = fixture.open("protocols");
    QVERIFY(!fixture.navigatorshows(NavigatorButton::Delete));
    QVERIFY(fixture.navigatorshows(NavigatorButton::Edit));
    const QStringList columns{"name", "description"};
    const QStringList shipped = fixture.row("protocols", 5, columns);

    fixture.clickrow(4);
    QCOMPARE(window.currentid(), 5);
    fixture.press(NavigatorButton::Edit);
    fixture.mouseup("dbename");
    fixture.type("dbename", "pre-apex 'renamed'");
    QVERIFY(fixture.click("btnediter"));
    QCOMPARE(window.currentid(), 1);
    QVERIFY(fixture.click("btnannuler"));
    QCOMPARE(fixture.row("protocols", 5, columns), shipped);

    fixture.press(NavigatorButton::Last);
    fixture.press(NavigatorButton::Next);
    QCOMPARE(window.currentid(), 10);
    fixture.press(NavigatorButton::Edit);
    fixture.mouseup("dbedescription");
    fixture.type("dbedescription", "1-2-4 \"supra\" ; 100%");
    QVERIFY(fixture.click("btnediter"));
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.row("protocols", 10, {"description"}), QStringList{"1-2-4 \"supra\" ; 100%"});
    QCOMPARE(fixture.row("protocols", 5, columns), shipped);
    QCOMPARE(fixture.dialogs.messages(), QStringList());
}

// Owner 1 has a camera, tester 2 has tests, cameras 1 and 2 have tests. Only Yes goes
// on to the count.
void TestReferenceFormStatements::references_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<DialogButton>("answer");
    QTest::addColumn<QStringList>("messages");
    for (int mode : modes) {
        QTest::addRow("owner with a camera %d", mode) << mode << "owners" << 0 << DialogButton::Yes
                                                      << QStringList{msgtext(225)};
        QTest::addRow("tester with tests %d", mode) << mode << "testers" << 1 << DialogButton::Yes
                                                    << QStringList{msgtext(226)};
        QTest::addRow("owner, No %d", mode) << mode << "owners" << 2 << DialogButton::No << QStringList();
        QTest::addRow("owner, Cancel %d", mode) << mode << "owners" << 2 << DialogButton::Cancel << QStringList();
        QTest::addRow("tester, No %d", mode) << mode << "testers" << 2 << DialogButton::No << QStringList();
        QTest::addRow("camera with tests %d", mode) << mode << "cameras" << 0 << DialogButton::Yes
                                                    << QStringList{msgtext(227)};
        QTest::addRow("camera with a test %d", mode) << mode << "cameras" << 1 << DialogButton::Yes
                                                     << QStringList{msgtext(227)};
        QTest::addRow("camera, No %d", mode) << mode << "cameras" << 2 << DialogButton::No << QStringList();
    }
}

void TestReferenceFormStatements::references()
{
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(DialogButton, answer);
    QFETCH(QStringList, messages);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsdatabase);
    TReferenceform &window = fixture.open(table);
    fixture.clickrow(row);
    fixture.dialogs.answer(DialogButton::Ok);
    fixture.press(NavigatorButton::Delete);
    fixture.dialogs.answer(answer);
    QVERIFY(fixture.click("btnsupprimer"));
    QCOMPARE(fixture.dialogs.questions.size(), 2);
    QCOMPARE(fixture.dialogs.messages(), messages);
    QCOMPARE(fixture.count(table, "1"), 3);
    QVERIFY(!window.getpending());
    QVERIFY(!fixture.button("btnenregistrer")->isEnabled());
}

// Fields typed over a valid record; the count of those too short stops the command.
void TestReferenceFormStatements::fieldchecks_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("inserting");
    QTest::addColumn<QStringList>("typed");  // edit, text, edit, text ...
    QTest::addColumn<int>("tooshort");
    const QString nine = "a@bcdefgh";
    for (int mode : modes) {
        QTest::addRow("first name of one %d", mode) << mode << "owners" << true << QStringList{"dbefirstname", "A"} << 1;
        QTest::addRow("last name of two %d", mode) << mode << "owners" << true << QStringList{"dbelastname", "Ab"} << 1;
        QTest::addRow("town of two %d", mode) << mode << "testers" << true << QStringList{"dbetown", "Ab"} << 1;
        QTest::addRow("e-mail of nine %d", mode) << mode << "owners" << true << QStringList{"dbeemail", nine} << 1;
        QTest::addRow("e-mail of ten passes %d", mode) << mode << "owners" << true << QStringList{"dbeemail", nine + "i"} << 0;
        QTest::addRow("all four short %d", mode)
            << mode << "testers" << true
            << QStringList{"dbefirstname", "A", "dbelastname", "Ab", "dbetown", "Ab", "dbeemail", nine} << 4;
        QTest::addRow("edit, first name of one %d", mode) << mode << "owners" << false << QStringList{"dbefirstname", "A"} << 1;
        QTest::addRow("protocol name of four, description of nine %d", mode)
            << mode << "protocols" << false << QStringList{"dbename", "abcd", "dbedescription", "123456789"} << 2;
    }
}

void TestReferenceFormStatements::fieldchecks()
{
    QFETCH(QString, table);
    QFETCH(bool, inserting);
    QFETCH(QStringList, typed);
    QFETCH(int, tooshort);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    TReferenceform &window = fixture.open(table);
    const QString before = fixture.row(table, 1, {"*"}).join('|');
    fixture.press(inserting ? NavigatorButton::Insert : NavigatorButton::Edit);
    if (table != "protocols")
        fixture.typecheckedfields();
    fixture.mouseup(qPrintable(typed[0]));
    for (int i = 0; i < typed.size(); i += 2)
        fixture.type(qPrintable(typed[i]), typed[i + 1]);
    QVERIFY(fixture.click(inserting ? "btninsertion" : "btnediter"));
    const QString count = QString::number(tooshort);
    if (tooshort == 0)
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    else if (inserting)
        QCOMPARE(fixture.dialogs.messages(), QStringList{msgtext(72) + count + msgtext(73)});
    else
        QCOMPARE(fixture.dialogs.messages(), QStringList{msgtext(224) + count});
    QCOMPARE(window.getpending(), tooshort == 0);
    QVERIFY(fixture.click("btnenregistrer") == (tooshort == 0));
    QCOMPARE(fixture.count(table, "1"), table == "protocols" ? 10 : 3 + (tooshort == 0 ? 1 : 0));
    QCOMPARE(fixture.row(table, 1, {"*"}).join('|'), before);
}

void TestReferenceFormStatements::lostbeforeastatement_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("pending");  // an owner edited and not recorded before the loss
    QTest::addColumn<int>("engine");
    QTest::addColumn<bool>("found");    // the keep-alive found the loss and closed the connection
    QTest::addColumn<int>("told");
    const int innodb = int(TTableEngine::innodb);
    for (int mode : modes) {
        QTest::addRow("add record %d", mode) << mode << "add" << false << innodb << false << 1371;
        QTest::addRow("edit record, found %d", mode) << mode << "edit" << false << innodb << true << 1371;
        QTest::addRow("edit record, pending %d", mode) << mode << "edit" << true << innodb << false << 1369;
        QTest::addRow("add record, pending, found %d", mode) << mode << "add" << true << innodb << true << 1369;
        // MyISAM wrote the first change at once.
        QTest::addRow("edit record, pending, myisam %d", mode)
            << mode << "edit" << true << int(TTableEngine::myisam) << false << 1371;
    }
}

// The session ended before a statement: message 235 with the client's error number
// (none once the connection was closed), then what became of the window's changes.
// Nothing is pending any more and only close is offered, which closes at once; the
// edits still show what was typed, which was not written.
void TestReferenceFormStatements::lostbeforeastatement()
{
    QFETCH(QString, command);
    QFETCH(bool, pending);
    QFETCH(int, engine);
    QFETCH(bool, found);
    QFETCH(int, told);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare(TTableEngine(engine)));
    ReferenceFormFixture::grant(rightsowners);
    TReferenceform &window = fixture.open("owners");
    if (pending) {
        fixture.press(NavigatorButton::Edit);
        fixture.typecheckedfields("First");
        QVERIFY(fixture.click("btnediter"));
        QVERIFY(window.getpending());
    }
    if (command == "add") {
        fixture.press(NavigatorButton::Insert);
        fixture.typecheckedfields("Lost one");
    } else {
        fixture.clickrow(1);
        fixture.press(NavigatorButton::Edit);
        fixture.typecheckedfields("Lost one");
    }
    QVERIFY(fixture.killsession());
    if (found)
        QVERIFY(!fixture.module->pingmysql());
    QVERIFY(fixture.click(command == "add" ? "btninsertion" : "btnediter"));
    QCOMPARE(fixture.dialogs.messages().size(), 1);
    const QStringList lines = fixture.dialogs.messages().first().split('\n');
    QCOMPARE(lines.size(), 2);
    bool number = false;
    const QString error = lines[0].mid(msgtext(235).size());
    QVERIFY2(lines[0].startsWith(msgtext(235)) && (found ? error.isEmpty() : error.toInt(&number) > 2000 && number),
             qPrintable(lines[0]));
    QCOMPARE(lines[1], msgtext(told));
    QVERIFY(!window.getpending());
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
    QCOMPARE(fixture.edit("dbefirstname")->text(), QString("Lost one"));
    QVERIFY(fixture.click("btnfermer"));
    QVERIFY(!window.isVisible());
    QCOMPARE(fixture.dialogs.questions, QStringList());
    QCOMPARE(fixture.count("owners", "First_name = 'Lost one'"), 0);
    QCOMPARE(fixture.count("owners", "First_name = 'First'"), told == 1371 && pending ? 1 : 0);
}

void TestReferenceFormStatements::lostsession_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("reported");  // the failed commit or rollback told first
    QTest::addColumn<int>("told");       // then the window's message; 0: none
    for (int mode : modes) {
        QTest::addRow("record %d", mode) << mode << "record" << true << 1371;
        QTest::addRow("cancel %d", mode) << mode << "cancel" << true << 1369;
        QTest::addRow("close %d", mode) << mode << "close" << false << 0;
    }
}

// A change pending and the session killed: after record or cancel nothing is pending
// any more (a record the server stopped answering in may have been written) and close
// closes without a question; Esc asks first. The change is not in the table.
void TestReferenceFormStatements::lostsession()
{
    QFETCH(QString, gesture);
    QFETCH(bool, reported);
    QFETCH(int, told);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsowners);
    TReferenceform &window = fixture.open("owners");
    const QStringList stored = fixture.row("owners", 1, {"Last_name"});
    fixture.press(NavigatorButton::Edit);
    fixture.typecheckedfields();
    fixture.type("dbelastname", "Unsaved");
    QVERIFY(fixture.click("btnediter"));
    QVERIFY(window.getpending());
    QVERIFY(fixture.killsession());
    if (gesture == "record")
        QVERIFY(fixture.click("btnenregistrer"));
    else if (gesture == "cancel")
        QVERIFY(fixture.click("btnannuler"));
    const QStringList shown = fixture.dialogs.messages();
    QCOMPARE(shown.size(), int(reported) + int(told != 0));
    if (gesture == "record")
        QVERIFY2(shown[0].startsWith("Erreur n° 2013 : ") && shown[0].endsWith('\n' + msgtext(1370)), qPrintable(shown[0]));
    else if (reported)
        QVERIFY2(shown[0].startsWith("Erreur n° 20"), qPrintable(shown[0]));
    if (told != 0)
        QCOMPARE(shown.last(), msgtext(told));
    if (gesture == "close") {
        fixture.dialogs.answer(DialogButton::Yes);
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(fixture.dialogs.questions, QStringList{msgtext(64)});
    } else {
        QVERIFY(!window.getpending());
        QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
        QVERIFY(fixture.click("btnfermer"));
        QCOMPARE(fixture.dialogs.questions, QStringList());
    }
    QVERIFY(!window.isVisible());
    QCOMPARE(fixture.dialogs.messages(), shown);
    QCOMPARE(fixture.row("owners", 1, {"Last_name"}), stored);
}

// While the server answers, a record it refuses (the data set's change of the row,
// refused by a trigger) is told and keeps the change pending, with record and cancel
// offered; close is offered too and asks first.
void TestReferenceFormStatements::failedrecordstayspending()
{
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    QVERIFY(refuseupdate(fixture.scratch, "owners", "Town", "refused"));
    ReferenceFormFixture::grant(rightsowners);
    TReferenceform &window = fixture.open("owners");
    const QStringList stored = fixture.row("owners", 1, {"First_name", "Town"});
    fixture.press(NavigatorButton::Edit);
    fixture.typecheckedfields();
    QVERIFY(fixture.click("btnediter"));
    mv::DbQuery &owners = *fixture.module->ZQueryowners;
    owners.setvalue(owners.currentrow(), owners.fieldindex("town"), "refused");
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.dialogs.messages().size(), 1);
    QVERIFY2(fixture.dialogs.messages()[0].startsWith("Erreur n° 1644 : "), qPrintable(fixture.dialogs.messages()[0]));
    QCOMPARE(window.getstate(), 2);
    QVERIFY(window.getpending());
    QCOMPARE(fixture.enabledbuttons(), (QStringList{"btnenregistrer", "btnfermer", "btnannuler"}));
    fixture.dialogs.answer(DialogButton::No);
    QVERIFY(fixture.click("btnfermer"));
    QVERIFY(window.isVisible());
    QCOMPARE(fixture.dialogs.questions, QStringList{msgtext(64)});
    QCOMPARE(fixture.row("owners", 1, {"First_name", "Town"}), stored);
}

// Another user holds the owner: Edit record is refused in words (1205), the session
// still answers and the edits keep the typing; once the row is free, Edit record and
// record write it.
void TestReferenceFormStatements::heldrow()
{
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsowners);
    TReferenceform &window = fixture.open("owners");
    HeldRow holder(fixture.scratch, "owners", "idowner", 1);
    QVERIFY(holder.held());
    fixture.press(NavigatorButton::Edit);
    fixture.typecheckedfields("Held");
    QVERIFY(fixture.click("btnediter"));
    QCOMPARE(fixture.dialogs.messages(), QStringList{msgtext(235) + "1205\n" + msgtext(1372)});
    QVERIFY(fixture.module->connectionanswers());
    QCOMPARE(fixture.edit("dbefirstname")->text(), QString("Held"));
    QCOMPARE(window.currentid(), 1);
    QVERIFY(!window.getpending());
    QVERIFY(holder.commit());
    fixture.mouseup("dbefirstname");
    QVERIFY(fixture.click("btnediter"));
    QVERIFY(window.getpending());
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.row("owners", 1, {"First_name", "Last_name", "Town"}), (QStringList{"Held", "Lee", "Rome"}));
    QCOMPARE(fixture.dialogs.messages().size(), 1);
}

// An Edit record that fails while the session answers (the row held by another user:
// 1205 and message 1372; an update the server refuses through a trigger: 1644) leaves
// Edit record offered, with record and cancel: one click on it tries again. Once the
// row is free, that click and record write what was typed; a refused update is
// refused again, and nothing is written.
void TestReferenceFormStatements::failededitretried_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("row");  // of the grid; the record's id is row + 1
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    for (int mode : modes)
        for (const char *cause : {"held row", "refused"}) {
            const auto row = [&](const char *table) {
                return &(QTest::addRow("%s, %s %d", table, cause, mode) << mode << cause << table);
            };
            *row("owners") << "idowner" << 0 << "dbetown" << "Town" << "Refused";
            *row("testers") << "idtester" << 0 << "dbetown" << "Town" << "Refused";
            *row("protocols") << "idprotocol" << 0 << "dbedescription" << "description" << "Refused text";
            *row("cameras") << "idcamera" << 1 << "dbeother" << "other" << "Refused";
        }
}

void TestReferenceFormStatements::failededitretried()
{
    QFETCH(QString, cause);
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(int, row);
    QFETCH(QString, edit);
    QFETCH(QString, column);
    QFETCH(QString, value);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    const bool held = cause == "held row";
    // Before the window's transaction reads the table, which the trigger's creation waits for.
    if (!held)
        QVERIFY(refuseupdate(fixture.scratch, table, column, value));
    ReferenceFormFixture::grant(rightsglobal);
    TReferenceform &window = fixture.open(table);
    const int id = row + 1;
    const QStringList stored = fixture.row(table, id, {column});
    std::optional<HeldRow> holder;
    if (held) {
        holder.emplace(fixture.scratch, table, key, id);
        QVERIFY(holder->held());
    }
    fixture.clickrow(row);
    fixture.press(NavigatorButton::Edit);
    if (table == "owners" || table == "testers")
        fixture.typecheckedfields();
    fixture.type(qPrintable(edit), value);
    fixture.mouseup(qPrintable(edit));
    const QStringList offered = fixture.enabledbuttons();
    QVERIFY(offered.contains("btnediter"));

    QVERIFY(fixture.click("btnediter"));
    const QString told = msgtext(235) + (held ? "1205\n" + msgtext(1372) : "1644");
    QCOMPARE(fixture.dialogs.messages(), QStringList{told});
    QVERIFY(fixture.module->connectionanswers());
    QCOMPARE(fixture.enabledbuttons(), fixture.withrecordandcancel(offered));
    QVERIFY(!window.getpending());
    QCOMPARE(fixture.edit(qPrintable(edit))->text(), value);

    if (holder)
        QVERIFY(holder->commit());
    QVERIFY(fixture.click("btnediter"));
    if (held) {
        QVERIFY(window.getpending());
        QVERIFY(fixture.click("btnenregistrer"));
        QCOMPARE(fixture.row(table, id, {column}), QStringList{value});
        QCOMPARE(fixture.dialogs.messages(), QStringList{told});
    } else {
        QVERIFY(!window.getpending());
        QCOMPARE(fixture.enabledbuttons(), fixture.withrecordandcancel(offered));
        QCOMPARE(fixture.row(table, id, {column}), stored);
        QCOMPARE(fixture.dialogs.messages(), (QStringList{told, told}));
    }
}

void TestReferenceFormStatements::deadlock_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("closing");      // the command whose statement closes the deadlock
    QTest::addColumn<bool>("locked");          // the owners locked by the other user before the reading
    for (int mode : modes) {
        QTest::addRow("edit record %d", mode) << mode << "edit record" << false;
        QTest::addRow("add record %d", mode) << mode << "add record" << false;
        QTest::addRow("delete %d", mode) << mode << "delete" << false;
        QTest::addRow("add record, reading locked %d", mode) << mode << "add record" << true;
    }
}

// An owner edited and pending, then a statement waits for a row or a gap another user
// holds while that user waits for the edited owner: the program's transaction, which
// changed fewer rows, is rolled back. Told, nothing pending, only close offered as
// after a record; no owner changed, none added or deleted, and the window closes at once.
// Another user's lock on the owners is granted at once then.
// When the other user locks the owners before the window reads them again, the failed
// reading is told once and only close is offered, also after a key in the emptied grid.
void TestReferenceFormStatements::deadlock()
{
    QFETCH(QString, closing);
    QFETCH(bool, locked);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsowners);
    TReferenceform &window = fixture.open("owners");
    const QStringList columns{"First_name", "Last_name", "Town"};
    const QStringList first = fixture.row("owners", 1, columns);
    const QStringList third = fixture.row("owners", 3, columns);
    fixture.press(NavigatorButton::Edit);
    fixture.typecheckedfields("Undone");
    QVERIFY(fixture.click("btnediter"));
    QVERIFY(window.getpending());
    std::unique_ptr<HeldTable> other;
    {
        const Watchdog watchdog("a deadlock with another session", std::chrono::seconds(150));
        // The third owner and the gap after the last one taken, with more rows besides.
        DeadlockPartner partner(fixture.scratch,
                                {"UPDATE testers SET town = 'x'", "UPDATE tests SET country = 'B'",
                                 "UPDATE cameras SET other = 'x'", "UPDATE owners SET town = 'x' WHERE idowner IN (2, 3)",
                                 "SELECT * FROM owners WHERE idowner > 3 FOR UPDATE"},
                                "UPDATE owners SET town = 'w' WHERE idowner = 1");
        const bool waits = partner.waiting();
        QVERIFY2(waits, qPrintable(partner.told()));
        if (locked)
            fixture.dialogs.whenshown([&] {
                partner.finish();
                other = std::make_unique<HeldTable>(fixture.scratch, "owners", TableLock::write);
            });
        if (closing == "add record") {
            fixture.press(NavigatorButton::Insert);
            fixture.typecheckedfields("Added");
            QVERIFY(fixture.click("btninsertion"));
        } else {
            fixture.clickrow(2);
            QCOMPARE(window.currentid(), 3);
            if (closing == "edit record") {
                fixture.press(NavigatorButton::Edit);
                fixture.typecheckedfields("Edited");
                QVERIFY(fixture.click("btnediter"));
            } else {
                fixture.dialogs.answer(DialogButton::Ok);
                fixture.press(NavigatorButton::Delete);
                fixture.dialogs.answer(DialogButton::Yes);
                QVERIFY(fixture.click("btnsupprimer"));
            }
        }
        partner.finish();
        QVERIFY2(partner.lastran(), qPrintable(partner.told()));
    }
    QStringList shown = fixture.dialogs.messages();
    if (locked) {
        QVERIFY(other && other->held());
        QVERIFY(!shown.isEmpty());
        const QString reading = shown.takeLast();
        QVERIFY2(reading.startsWith("Database error : ") && reading.endsWith("(error 1205)"), qPrintable(reading));
        QCOMPARE(fixture.grid()->model()->rowCount(), 0);
        QVERIFY(other->letgo());
    }
    QCOMPARE(shown, QStringList{msgtext(235) + "1213\n" + msgtext(1373)});
    QVERIFY(fixture.module->connectionanswers());
    QVERIFY(!window.getpending());
    QCOMPARE(window.getstate(), 1);
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
    QVERIFY(!fixture.groupenabled());
    if (locked) {
        // The emptied grid offers no command on a record, whatever the key.
        QTest::keyClick(fixture.grid(), Qt::Key_Down);
        QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
        QCOMPARE(fixture.dialogs.messages().size(), shown.size() + 1);
    }
    QCOMPARE(fixture.row("owners", 1, columns), first);
    QCOMPARE(fixture.row("owners", 3, columns), third);
    QCOMPARE(fixture.count("owners", "1"), 3);
    QVERIFY(lockgrantedatonce(fixture.scratch, "owners"));
    window.close();
    QVERIFY(!window.isVisible());
    QCOMPARE(fixture.dialogs.questions.size(), closing == "delete" ? 2 : 0);
}

QTEST_MAIN(TestReferenceFormStatements)
#include "tst_referenceformstatements.moc"
