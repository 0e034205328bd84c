// The family's states: the command buttons and group after each gesture, the
// navigator's buttons by the rights, the engine report and what it means for record
// and cancel, the close rule, grid captions that are never cut, and Refresh while
// another user locks the table.

#include "colourmemo.h"
#include "formtyping.h"
#include "headerroom.h"
#include "msgcatalog.h"
#include "otherusersession.h"
#include "owners.h"
#include "panelstatusbar.h"
#include "navigatorbuttons.h"
#include "referenceformfixture.h"
#include "scripteddialogs.h"
#include "tablereadings.h"
#include "widgetcolours.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

using mv::DialogButton;
using mv::NavigatorButton;

namespace {

const char *firstedit(const QString &table) { return table == "protocols" ? "dbename" : "dbefirstname"; }

// One gesture of the user: a navigator button, a key or a mouse-up in the first edit,
// the checked fields typed, or a command button.
void perform(ReferenceFormFixture &fixture, const QString &table, const QString &step)
{
    const QHash<QString, NavigatorButton> navigator{{"insert", NavigatorButton::Insert},
                                                    {"edit", NavigatorButton::Edit},
                                                    {"delete", NavigatorButton::Delete},
                                                    {"next", NavigatorButton::Next}};
    if (navigator.contains(step)) {
        if (step == "delete")
            fixture.dialogs.answer(DialogButton::Ok);
        fixture.press(navigator[step]);
    } else if (step == "key") {
        QTest::keyClick(fixture.edit(firstedit(table)), Qt::Key_X);
    } else if (step == "mouse") {
        fixture.mouseup(firstedit(table));
    } else if (step == "fill") {
        fixture.typecheckedfields();
    } else {
        QVERIFY2(fixture.click(qPrintable(step)), qPrintable(step + " is disabled"));
    }
}

bool perform(ReferenceFormFixture &fixture, const QString &table, const QStringList &steps)
{
    for (const QString &step : steps) {
        perform(fixture, table, step);
        if (QTest::currentTestFailed())
            return false;
    }
    return true;
}

} // namespace

class TestReferenceForm : public QObject {
    Q_OBJECT
private slots:
    void commandbuttons_data();
    void commandbuttons();
    void rights_data();
    void rights();
    void engine_data();
    void engine();
    void myisamwritesatonce_data() { addmoderows(); }
    void myisamwritesatonce();
    void closewithchangespending_data();
    void closewithchangespending();
    void headersuncut_data();
    void headersuncut();
    void unreadabletable_data();
    void unreadabletable();
    // Once the lock is given back another user changes an owner or drops the owners.
    void refreshwhilelocked_data() { addreadordroppedrows(); }
    void refreshwhilelocked();
};

// After the gestures: the command buttons enabled, the group, pending. With changes
// pending, closing asks message 64 (answered No, the window stays); otherwise it closes.
void TestReferenceForm::commandbuttons_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<bool>("group");
    QTest::addColumn<bool>("pending");
    const QStringList close{"btnfermer"};
    const QStringList recordcancel{"btnenregistrer", "btnannuler"};
    const QStringList inserted{"insert", "fill", "btninsertion"};
    for (int mode : modes) {
        const auto row = [mode](const char *name) { return &(QTest::addRow("%s %d", name, mode) << mode); };
        *row("shown") << "owners" << QStringList() << close << false << false;
        *row("browsed") << "owners" << QStringList{"next"} << close << false << false;
        *row("insert pressed") << "owners" << QStringList{"insert"} << close << true << false;
        *row("insert typed") << "owners" << QStringList{"insert", "fill"} << QStringList{"btninsertion", "btnfermer"}
                             << true << false;
        *row("inserted") << "owners" << inserted << recordcancel << true << true;
        // Record and cancel stay offered while the insert is pending.
        *row("inserted, then a key") << "owners" << inserted + QStringList{"key"}
                                     << QStringList{"btninsertion", "btnenregistrer", "btnfermer", "btnannuler"}
                                     << true << true;
        *row("inserted, recorded") << "owners" << inserted + QStringList{"btnenregistrer"} << close << false << false;
        *row("inserted, cancelled") << "owners" << inserted + QStringList{"btnannuler"} << close << false << false;
        *row("delete confirmed") << "owners" << QStringList{"delete"} << QStringList{"btnsupprimer", "btnfermer"}
                                 << true << false;
        *row("edit pressed") << "owners" << QStringList{"edit"} << close << true << false;
        *row("edit, mouse-up") << "owners" << QStringList{"edit", "mouse"} << QStringList{"btnediter", "btnfermer"}
                               << true << false;
        *row("edited") << "owners" << QStringList{"edit", "fill", "btnediter"} << recordcancel << true << true;
        *row("testers edit, mouse-up") << "testers" << QStringList{"edit", "mouse"}
                                       << QStringList{"btnediter", "btnfermer"} << true << false;
        *row("protocols edit, mouse-up") << "protocols" << QStringList{"edit", "mouse"}
                                         << QStringList{"btnediter", "btnfermer"} << true << false;
        *row("protocols edit, a key marks nothing") << "protocols" << QStringList{"edit", "key"} << close << true << false;
        *row("protocols edited") << "protocols" << QStringList{"edit", "mouse", "btnediter"} << recordcancel << true
                                 << true;
    }
}

void TestReferenceForm::commandbuttons()
{
    QFETCH(QString, table);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, enabled);
    QFETCH(bool, group);
    QFETCH(bool, pending);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    TReferenceform &window = fixture.open(table);
    QVERIFY(perform(fixture, table, steps));
    QCOMPARE(fixture.enabledbuttons(), enabled);
    QCOMPARE(fixture.groupenabled(), group);
    QCOMPARE(window.getpending(), pending);
    fixture.dialogs.clear();
    fixture.dialogs.answer(DialogButton::No);
    window.close();
    QCOMPARE(window.isVisible(), pending);
    QCOMPARE(fixture.dialogs.questions, pending ? QStringList{msgtext(64)} : QStringList());
}

// The flags granted ("scope flag") and the navigator's Edit, Insert and Delete shown.
void TestReferenceForm::rights_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("granted");
    QTest::addColumn<QStringList>("shown");
    for (int mode : modes) {
        const auto row = [mode](const char *name) { return &(QTest::addRow("%s %d", name, mode) << mode); };
        *row("no rights") << "owners" << QStringList() << QStringList();
        *row("global update") << "owners" << QStringList{"global update"} << QStringList{"edit"};
        *row("database insert") << "owners" << QStringList{"database insert"} << QStringList{"insert"};
        *row("table delete") << "owners" << QStringList{"owners delete"} << QStringList{"delete"};
        *row("select only") << "owners" << QStringList{"global select", "owners select"} << QStringList();
        *row("another table's rights") << "owners" << QStringList{"cameras update", "testers delete"} << QStringList();
        *row("testers, all on the table") << "testers"
                                          << QStringList{"testers update", "testers insert", "testers delete"}
                                          << QStringList{"insert", "delete", "edit"};
        *row("protocols never insert nor delete")
            << "protocols" << QStringList{"global delete", "protocols delete", "global insert", "protocols insert",
                                          "protocols update"}
            << QStringList{"edit"};
        *row("cameras, all on the table") << "cameras" << QStringList{"cameras update", "cameras insert", "cameras delete"}
                                          << QStringList{"insert", "delete", "edit"};
        *row("cameras, the owners' rights") << "cameras" << QStringList{"owners update", "owners delete"}
                                            << QStringList();
    }
}

void TestReferenceForm::rights()
{
    QFETCH(QString, table);
    QFETCH(QStringList, granted);
    QFETCH(QStringList, shown);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    const QStringList scopes{"global", "database", "cameras", "testers", "tests", "protocols", "owners"};
    const QStringList flags{"select", "update", "insert", "delete"};
    for (const QString &grant : granted)
        rightsflags[scopes.indexOf(grant.section(' ', 0, 0))][flags.indexOf(grant.section(' ', 1, 1))] = true;
    const mv::DbNavigator &navigator = *fixture.open(table).findChild<mv::DbNavigator *>("DBNavigator");
    QCOMPARE(shownchanges(navigator), shown);
    QVERIFY(showsmoves(navigator));
    QVERIFY(!fixture.navigatorshows(NavigatorButton::Refresh));
}

// The engine in status panel 0, a quarter of the window wide; MyISAM says in the memo
// that record and cancel do nothing. Refresh appears after a record or a cancel, on a
// transactional table only. A missing table leaves the grid empty and counts as
// transactional.
void TestReferenceForm::engine_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("transactional");
    for (int mode : modes) {
        QTest::addRow("innodb %d", mode) << mode << "innodb" << "InnoDB" << true;
        QTest::addRow("myisam %d", mode) << mode << "myisam" << "MyISAM" << false;
        QTest::addRow("no table %d", mode) << mode << "none" << "" << true;
    }
}

void TestReferenceForm::engine()
{
    QFETCH(QString, engine);
    QFETCH(QString, panel);
    QFETCH(bool, transactional);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare(engine == "myisam" ? TTableEngine::myisam : TTableEngine::innodb));
    ReferenceFormFixture::grant(rightsglobal);
    if (engine == "none") {
        QVERIFY(fixture.scratch.exec("DROP TABLE owners"));
        int count1 = 0, count2 = 0;
        fixture.module->checktables(fixture.showtables(), count1, count2);
    }
    TReferenceform &window = fixture.open("owners");
    const auto &status = *window.findChild<mv::PanelStatusBar *>("StatusBar1");
    QCOMPARE(status.paneltext(0), panel);
    QCOMPARE(status.panelwidth(0), qRound(0.25 * window.width()));
    QCOMPARE(owners::transactional, transactional);
    const auto &memo = *window.findChild<mv::ColourMemo *>("Memo1");
    if (transactional) {
        QCOMPARE(memo.linecount(), 0);
    } else {
        QCOMPARE(memo.linecount(), 2);
        QCOMPARE(memo.linetext(0), msgtext(1159));
        QCOMPARE(memo.linetext(1), msgtext(1160));
        QCOMPARE(mv::bgrvalue(memo.palette().color(QPalette::Base)), quint32(0xC1B6FF));
    }
    if (engine == "none") {
        QCOMPARE(fixture.grid()->model()->rowCount(), 0);
        return;
    }
    QVERIFY(perform(fixture, "owners", {"edit", "fill", "btnediter", "btnannuler"}));
    QCOMPARE(fixture.navigatorshows(NavigatorButton::Refresh), transactional);
    QCOMPARE(fixture.dialogs.messages(), QStringList());
}

// On MyISAM each statement is written at once, and cancel cannot take it back.
void TestReferenceForm::myisamwritesatonce()
{
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare(TTableEngine::myisam));
    ReferenceFormFixture::grant(rightsglobal);
    fixture.open("owners");
    QVERIFY(perform(fixture, "owners", {"insert", "fill", "btninsertion"}));
    QCOMPARE(fixture.count("owners", "First_name = 'Ann'"), 1);
    QVERIFY(fixture.click("btnannuler"));
    QCOMPARE(fixture.count("owners", "First_name = 'Ann'"), 1);
    QCOMPARE(fixture.dialogs.messages(), QStringList());
}

// A key after the insert enables the close button again with the changes pending.
// No keeps the window; Yes closes it by each way, and what was not recorded is undone.
// Auto-commit is back afterwards: a statement shows elsewhere at once.
void TestReferenceForm::closewithchangespending_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("way");
    for (int mode : modes)
        for (const char *way : {"btnfermer", "escape", "close button"})
            QTest::addRow("%s %d", way, mode) << mode << way;
}

void TestReferenceForm::closewithchangespending()
{
    QFETCH(QString, way);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    TReferenceform &window = fixture.open("owners");
    QVERIFY(perform(fixture, "owners", {"insert", "fill", "btninsertion", "key"}));
    const auto close = [&] { QVERIFY(closeby(window, way)); };
    fixture.dialogs.answer(DialogButton::No);
    close();
    QVERIFY(window.isVisible());
    fixture.dialogs.answer(DialogButton::Yes);
    close();
    QVERIFY(!window.isVisible());
    QCOMPARE(fixture.dialogs.questions, (QStringList{msgtext(64), msgtext(64)}));
    QCOMPARE(fixture.count("owners", "First_name = 'Ann'"), 0);
    QVERIFY(fixture.module->execinsertowner(TMySQLSyntax::insertowner({"Kept", "Lee", "", "", "", "", "", "1", ""})));
    QCOMPARE(fixture.count("owners", "First_name = 'Kept'"), 1);
}

// Every column of the grid at least as wide as its header needs, in each language, when
// the window opens and after it opens its table anew.
void TestReferenceForm::headersuncut_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("language");
    for (const char *table : {"owners", "testers", "protocols", "cameras"})
        for (const char *language : {"fr", "en", "de"})
            QTest::addRow("%s %s", table, language) << 57 << table << language;
}

void TestReferenceForm::headersuncut()
{
    QFETCH(QString, table);
    QFETCH(QString, language);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    fixture.settings.language = language;
    TReferenceform &window = fixture.open(table);
    QCOMPARE(fixture.button("btnfermer")->text(), msgtext(10, language));
    QCOMPARE(cutheaders(*fixture.grid()), QStringList());
    window.commandsafterbtn(0);
    QCOMPARE(cutheaders(*fixture.grid()), QStringList());
}

namespace {

// The window's title and the texts of its labels, buttons and group boxes by their
// object names; not the status bar, which shows what was read.
QStringList captions(const QWidget &window)
{
    QStringList texts{"title=" + window.windowTitle()};
    const QWidget *status = window.findChild<QWidget *>("StatusBar1");
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (!status->isAncestorOf(label))
            texts << label->objectName() + '=' + label->text();
    for (const QPushButton *button : window.findChildren<QPushButton *>())
        texts << button->objectName() + '=' + button->text();
    for (const QGroupBox *group : window.findChildren<QGroupBox *>())
        texts << group->objectName() + '=' + group->title();
    return texts;
}

// The labels and command buttons without a text.
QStringList blanks(const QWidget &window, const QWidget &commands)
{
    QStringList names;
    const QWidget *status = window.findChild<QWidget *>("StatusBar1");
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (!status->isAncestorOf(label) && label->text().isEmpty())
            names << label->objectName();
    for (const QPushButton *button : commands.findChildren<QPushButton *>())
        if (button->text().isEmpty())
            names << button->objectName();
    return names;
}

} // namespace

// A table found when the window was asked for, but dropped since, or the session ended
// before the window opens: the captions are those of a window that read its table, the
// failure is told once, only close is offered, and each way out closes without a
// question.
void TestReferenceForm::unreadabletable_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("dropped");  // empty: the session ended
    QTest::addColumn<int>("caption");
    QTest::addColumn<QString>("way");
    const QList<std::pair<const char *, int>> windows{{"owners", 83}, {"testers", 84}, {"protocols", 86}, {"cameras", 85}};
    const QStringList ways{"btnfermer", "escape", "close button"};
    int turn = 0;
    for (int mode : modes) {
        const auto row = [&](const char *table, const QString &dropped, int caption) {
            const QString way = ways[turn++ % ways.size()];
            QTest::addRow("%s, %s, %s %d", table, dropped.isEmpty() ? "session ended" : qPrintable(dropped + " dropped"),
                          qPrintable(way), mode)
                << mode << table << dropped << caption << way;
        };
        for (const auto &[table, caption] : windows) {
            row(table, table, caption);
            row(table, QString(), caption);
        }
        row("cameras", "owners", 85);
    }
}

void TestReferenceForm::unreadabletable()
{
    QFETCH(QString, table);
    QFETCH(QString, dropped);
    QFETCH(int, caption);
    QFETCH(QString, way);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    const QStringList readable = captions(fixture.open(table));
    fixture.window->close();
    fixture.window.reset();
    QCOMPARE(fixture.dialogs.messages(), QStringList());
    if (dropped.isEmpty())
        QVERIFY(fixture.killsession());
    else
        QVERIFY(fixture.scratch.exec("DROP TABLE " + dropped));

    TReferenceform &window = fixture.open(table);
    QCOMPARE(window.windowTitle(), msgtext(caption));
    QCOMPARE(captions(window), readable);
    QCOMPARE(blanks(window, *fixture.commandgroup()), QStringList());
    QCOMPARE(fixture.dialogs.messages().size(), 1);
    if (!dropped.isEmpty())
        QVERIFY2(fixture.dialogs.messages()[0].contains(dropped), qPrintable(fixture.dialogs.messages()[0]));
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
    QVERIFY(!window.getpending());
    QVERIFY(closeby(window, way));
    QVERIFY(!window.isVisible());
    QCOMPARE(fixture.dialogs.questions, QStringList());
    QCOMPARE(fixture.dialogs.messages().size(), 1);
}

// Record committed while another user waits to lock the owners, then the second owner
// edited again. Refresh while the lock is held waits once, and keeps the rows, the
// cursor, the typing and Edit record, told in one box. Once the lock is given back
// Refresh reads the owners and puts the typing back on its owner, with Edit record;
// owners that were dropped are told once, with the typing that cannot come back, and
// the emptied grid offers only close, also after an arrow key.
void TestReferenceForm::refreshwhilelocked()
{
    QFETCH(QString, then);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    TReferenceform &window = fixture.open("owners");
    const int rows = fixture.grid()->model()->rowCount();
    QVERIFY(fixture.editrecord(1, "dbetown", "Recorded"));
    QueuedTableLock lock(fixture.scratch, "owners");
    QVERIFY(lock.waiting());
    QVERIFY(waitedoncefortable(fixture.scratch, fixture.sessionid(), [&] { return fixture.click("btnenregistrer"); }));
    QVERIFY(lock.granted());
    QStringList told{msgtext(1374)};
    QCOMPARE(fixture.dialogs.messages(), told);

    fixture.press(NavigatorButton::Edit);
    fixture.type("dbetown", "Typed");
    fixture.mouseup("dbetown");
    const QStringList editing{"btnediter", "btnfermer"};
    QCOMPARE(fixture.enabledbuttons(), editing);
    QVERIFY(refreshwaitedonce(fixture));
    told << msgtext(1374);
    QCOMPARE(fixture.dialogs.messages(), told);
    QCOMPARE(fixture.grid()->model()->rowCount(), rows);
    QCOMPARE(fixture.grid()->currentIndex().row(), 1);
    QCOMPARE(window.currentid(), 2);
    QCOMPARE(fixture.edit("dbetown")->text(), QString("Typed"));
    QCOMPARE(fixture.enabledbuttons(), editing);

    QVERIFY(lock.letgo());
    QCOMPARE(fixture.row("owners", 2, {"Town"}), QStringList{"Recorded"});
    const QString change = then == "read" ? "UPDATE owners SET town = 'Brest' WHERE idowner = 3" : "DROP TABLE owners";
    QVERIFY(QSqlQuery(fixture.scratch.admin()).exec(change));
    fixture.press(NavigatorButton::Refresh);
    if (then == "read") {
        // The typing, not sent yet, goes back on its owner over the rows read anew.
        told << msgtext(1375);
        QCOMPARE(fixture.dialogs.messages(), told);
        const mv::DbQuery &owners = *fixture.module->ZQueryowners;
        QCOMPARE(owners.recordcount(), rows);
        QCOMPARE(owners.value(2, owners.fieldindex("town")).toString(), QString("Brest"));
        QCOMPARE(window.currentid(), 2);
        QCOMPARE(fixture.edit("dbetown")->text(), QString("Typed"));
        QCOMPARE(fixture.enabledbuttons(), editing);
        return;
    }
    checkdroppedreading(fixture, told, msgtext(1379));
}

QTEST_MAIN(TestReferenceForm)
#include "tst_referenceform.moc"
