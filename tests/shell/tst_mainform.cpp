// The main window at start and close: the menu tree, the start and not-connected
// states by the settings, the captions in three languages, the settings commands, the
// main log's start and stop lines, the picture's layout and the reset-log item.

#include "clock.h"
#include "dataaccess.h"
#include "mainform.h"
#include "mainlog.h"
#include "mainmenus.h"
#include "mainresultcolors.h"
#include "mainsettings.h"
#include "mainstate.h"
#include "mainstates.h"
#include "mainwindowfixture.h"
#include "msgcatalog.h"
#include "panelstatusbar.h"
#include "sqliteaccess.h"

#include <QAction>
#include <QActionGroup>
#include <QCryptographicHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

using States = QMap<QString, bool>;

// Enabled items at start whatever the settings say, and the disabled ones.
const QStringList alwaysdisabled{"mnudeconnection", "mnutesters",     "mnuowners",
                                 "mnutests",        "mnuprotocoles",  "mnucameras",
                                 "mnureconstruct",  "mnustructure",   "mnudatarebuild",
                                 "mnumysql"};
// Items that startstates expects enabled right after the start whatever the settings hold;
// notconnected leaves them alone, so only the always-disabled list needs checking there.
const QStringList designenabled{"mnuuserprivileges", "mnumysqluserpriv", "mnumysqldbpriv",
                                "mnumysqlhostpriv",  "mnumysqltablepriv", "mnuchecklog",
                                "mnuquit",           "mnuconnectionparams", "mnustdtestform"};

// Looks an item up by its object name through menuitem, which menutree checks returns the one
// action findChildren finds under that name.
QAction *item(const char *name) { return Mainform->menuitem(QLatin1String(name)); }

// Text of one status-bar panel; creation checks there are four, so numbers run from 0 to 3.
QString panel(int number) { return Mainform->statuspanels().paneltext(number); }

// Builds a settings file with a [Mysql] section from raw key lines, each of which must end in a
// newline: connection("host=h\n") gives "[Mysql]\nhost=h\n".
QByteArray connection(const char *keys) { return QByteArray("[Mysql]\n") + keys; }

// The width a panel leaves its text: its own less its frame and margins on both sides and
// the indent a framed label keeps before its text (half an "x" when none is set).
int textroom(const QLabel &panel)
{
    // A negative indent means none was set; a QLabel with a frame then indents by half the width
    // of "x", so an "x" 7 px wide leaves 3 px after the integer division.
    const int indent = panel.indent() >= 0       ? panel.indent()
                       : panel.frameWidth() > 0 ? panel.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                                                : 0;
    // Both margins are taken off but the indent only once: a contents width of 200 with margin 0
    // and indent 3 leaves 197 px.
    return panel.contentsRect().width() - 2 * panel.margin() - indent;
}

} // namespace

// Each slot builds its own fixture; a slot named X_data supplies the rows QtTest runs slot X once
// for.
class TestMainform : public QObject {
    Q_OBJECT
private slots:
    // Walks the menu table in order and finds each entry's action and its place under the parent
    // entry, and checks the check and radio kinds.
    void menutree()
    {
        MainWindowFixture fixture;
        // create builds the window without showing it, so no settings are read yet and the ticks
        // checked are the table's own.
        fixture.create();
        QList<const TMenuEntry *> parents;
        for (const TMenuEntry &entry : mainmenuentries()) {
            const QString name = QLatin1String(entry.name);
            const QList<QAction *> found = Mainform->findChildren<QAction *>(name);
            // Exactly one action per name: a duplicate would make menuitem ambiguous, a missing
            // one would make it return nothing.
            QVERIFY2(found.size() == 1, qPrintable(name));
            QAction *action = found.first();
            QCOMPARE(Mainform->menuitem(name), action);
            // Entries come depth first with a level, so cutting the stack to that level leaves the
            // parent last: a level-0 entry empties it and is looked for on the menu bar, a level-2
            // entry keeps two entries and sits in the level-1 one's menu.
            parents.resize(entry.level);
            const QList<QAction *> siblings = parents.isEmpty()
                ? Mainform->menuBar()->actions()
                : Mainform->findChild<QMenu *>(QLatin1String(parents.last()->name))->actions();
            QVERIFY2(siblings.contains(action), qPrintable(name));
            // Pushed only after the sibling check, so the entry becomes the parent of the deeper
            // entries that follow it.
            parents << &entry;
            // Plain items are not checkable; every other kind is, and only radio items belong to
            // an action group.
            QCOMPARE(action->isCheckable(), entry.kind != TMenuKind::plain);
            QCOMPARE(action->isChecked(), entry.checked);
            QCOMPARE(action->actionGroup() != nullptr, entry.kind == TMenuKind::radio);
            QVERIFY2(!action->text().isEmpty(), qPrintable(name));
        }
        QCOMPARE(item("mnuinnodb")->actionGroup(), item("mnumyisam")->actionGroup());
        // The two storage-engine items share one exclusive group.
        QVERIFY(item("mnuinnodb")->actionGroup()->isExclusive());
        // Checked as built, yet startstates expects it unchecked after a start with no settings,
        // so the start sets it from the settings.
        QVERIFY(item("mnuloging")->isChecked());
        // These three carry submenus; mnuquit, a leaf, carries none.
        QVERIFY(item("mnumysql")->menu() && item("mnureconstruct")->menu() && item("mnuchkprotocols2")->menu());
        QVERIFY(!item("mnuquit")->menu());
    }

    // Keys are item names: a "visible " prefix checks whether the item is shown, mnuloging checks
    // its tick, and any other key checks whether it is enabled.
    void startstates_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<States>("expected");
        // With no settings file every checked state is off.
        const States defaults{{"mnuconnection", false},   {"mnuchkprotocols2", false}, {"mnuloging", false},
                              {"visible mnumysql", false}, {"visible mnudirectxy", false},
                              {"visible mnuautotest", false}};
        // Copies the defaults and overwrites only the keys given, so each row lists just what
        // differs.
        auto with = [&](const States &changes) {
            States states = defaults;
            states.insert(changes);
            return states;
        };
        // "<no file>" is the row's mark for writing no settings file; filecontent returns the same
        // text for a missing file.
        QTest::newRow("no file") << QByteArray("<no file>") << defaults;
        // Row names give which of host, user, database and password are set as digits, a leading 0
        // dropped: user and database alone is 0110, read as 110, below the 111 from which
        // notconnected has the connection item enabled.
        QTest::newRow("host, user, database: 1110")
            << connection("host=h\nuser=u\ndatabase=mirevolanta\n") << with({{"mnuconnection", true}});
        QTest::newRow("user, database, password: 111")
            << connection("user=u\ndatabase=mirevolanta\npassword=*\n") << with({{"mnuconnection", true}});
        QTest::newRow("host only: 1000") << connection("host=h\n") << with({{"mnuconnection", true}});
        QTest::newRow("user and database: 110") << connection("user=u\ndatabase=mirevolanta\n") << defaults;
        QTest::newRow("all four: 1111") << connection("host=h\nuser=u\ndatabase=d\npassword=*\n")
                                        << with({{"mnuconnection", true}});
        // Verbose logging both ticks mnuloging and enables mnuchkprotocols2.
        QTest::newRow("logging on") << QByteArray("[Settings]\nverbose=1\n")
                                    << with({{"mnuchkprotocols2", true}, {"mnuloging", true}});
        // Each [Menus] flag shows one hidden item: xyfile shows mnudirectxy, autotests shows
        // mnuautotest, mysql shows mnumysql.
        QTest::newRow("menu flags") << QByteArray("[Menus]\nxyfile-command=1\nautotests-command=1\nmysql-command=1\n")
                                    << with({{"visible mnumysql", true}, {"visible mnudirectxy", true},
                                             {"visible mnuautotest", true}});
    }
    void startstates()
    {
        QFETCH(QByteArray, ini);
        QFETCH(States, expected);
        MainWindowFixture fixture;
        if (ini != "<no file>")
            fixture.writefile("mirevolanta.ini", ini);
        fixture.start();
        States shown;
        for (const QString &key : expected.keys()) {
            const bool visible = key.startsWith("visible ");
            // mid(8) drops the eight characters of "visible " to leave the item name.
            QAction *action = Mainform->menuitem(visible ? key.mid(8) : key);
            shown.insert(key, visible ? action->isVisible()
                                      : key == "mnuloging" ? action->isChecked() : action->isEnabled());
        }
        QCOMPARE(shown, expected);
        // Neither list depends on the settings: they hold in every row.
        for (const QString &name : alwaysdisabled)
            QVERIFY2(!Mainform->menuitem(name)->isEnabled(), qPrintable(name));
        for (const QString &name : designenabled)
            QVERIFY2(Mainform->menuitem(name)->isEnabled(), qPrintable(name));
        // No row sets a language, so the panel is expected in French.
        QCOMPARE(panel(1), msgtext(199, "fr"));
        QCOMPARE(panel(0), QString());
        QCOMPARE(panel(2), QString());
        // The database state reads "0" after the start while the server state is still empty.
        QCOMPARE(databasestate, QString("0"));
        QCOMPARE(serverstate, QString());
        QVERIFY(sqliteinuse);
        QVERIFY(!initdata->loading);
        // The settings are read once per start.
        QCOMPARE(iniloads, 1);
        // The start leaves the settings file byte for byte as written.
        if (ini != "<no file>")
            QCOMPARE(fixture.filecontent("mirevolanta.ini"), ini);
    }

    // The settings file the run folder gets at first: read without a message, left as it is.
    void shippedsettings()
    {
        MainWindowFixture fixture;
        QFile shipped(MIREVOLANTA_SOURCE_RESOURCES "/mirevolanta.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QByteArray content = shipped.readAll();
        fixture.writefile("mirevolanta.ini", content);
        fixture.start();
        // The shipped file is read without any dialog.
        QCOMPARE(fixture.dialogs.messages(), QStringList());
        QCOMPARE(currentlanguage, QString("en"));
        QCOMPARE(initdata->tolerance, 2.5f);
        QCOMPARE(initdata->interpretation, 1);
        QVERIFY(mysql57);
        QVERIFY(item("mnumysql")->isVisible());
        QVERIFY(!item("mnudirectxy")->isVisible() && !item("mnuautotest")->isVisible());
        QCOMPARE(item("mnufile")->text(), QString("File"));
        QVERIFY(sqliteinuse);
        // Neither rewritten nor joined by a main log file.
        QCOMPARE(fixture.filecontent("mirevolanta.ini"), content);
        QCOMPARE(fixture.filecontent("mirevolanta_log.txt"), QByteArray("<no file>"));
    }

    // The not-connected state enables the connection item from code 111 on and
    // otherwise leaves it as it was.
    void notconnected_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        // Code 111 turns the item on from off; 110 and 0 leave it as it was, on or off.
        QTest::newRow("111 enables") << 111 << false << true;
        QTest::newRow("110 keeps disabled") << 110 << false << false;
        QTest::newRow("110 keeps enabled") << 110 << true << true;
        QTest::newRow("0 keeps enabled") << 0 << true << true;
    }
    void notconnected()
    {
        QFETCH(int, code);
        QFETCH(bool, before);
        QFETCH(bool, after);
        MainWindowFixture fixture;
        fixture.start();
        // Every always-disabled item is switched on first, so the later check proves
        // majdisconnectedmenus itself turns them off.
        for (const QString &name : alwaysdisabled)
            Mainform->menuitem(name)->setEnabled(true);
        // A connected state to undo: database state "1", a server name in panel 1 and an account
        // in panel 2.
        databasestate = "1";
        Mainform->statuspanels().setpaneltext(1, "Mysql");
        Mainform->statuspanels().setpaneltext(2, "u@h");
        initdata->connectioncode = code;
        item("mnuconnection")->setEnabled(before);
        Mainform->majdisconnectedmenus();
        QCOMPARE(item("mnuconnection")->isEnabled(), after);
        for (const QString &name : alwaysdisabled)
            QVERIFY2(!Mainform->menuitem(name)->isEnabled(), qPrintable(name));
        QCOMPARE(databasestate, QString("0"));
        // Panel 1 goes back to text 199 in the current language, while panel 2 keeps the account.
        QCOMPARE(panel(1), msgtext(199));
        QCOMPARE(panel(2), QString("u@h"));
    }

    void privilegemenus_data()
    {
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QString>("expected");  // user, db, host, table: 1 enabled, 0 disabled
        // A digit per item in order user, database, host, table; any nonzero level writes all four
        // items, and the highest level set decides.
        QTest::newRow("user level") << QList<int>{1, 0, 0, 0} << "1111";
        QTest::newRow("user level wins") << QList<int>{1, 1, 1, 1} << "1111";
        // The database and host levels give the same result: user off, the three others on.
        QTest::newRow("database level") << QList<int>{0, 1, 0, 0} << "0111";
        QTest::newRow("host level") << QList<int>{0, 0, 1, 0} << "0111";
        QTest::newRow("table level") << QList<int>{0, 0, 0, 1} << "0001";
        // With every level zero nothing is written, so the starting pattern from the loop below
        // stays.
        QTest::newRow("none: unchanged") << QList<int>{0, 0, 0, 0} << "1010";
    }
    void privilegemenus()
    {
        QFETCH(QList<int>, levels);
        QFETCH(QString, expected);
        MainWindowFixture fixture;
        fixture.create();
        const QStringList items{"mnumysqluserpriv", "mnumysqldbpriv", "mnumysqlhostpriv", "mnumysqltablepriv"};
        for (int i = 0; i < items.size(); ++i)
            Mainform->menuitem(items[i])->setEnabled(i % 2 == 0);
        Mainform->majprivilegemenus(levels[0], levels[1], levels[2], levels[3]);
        QString shown;
        for (const QString &name : items)
            shown += Mainform->menuitem(name)->isEnabled() ? '1' : '0';
        QCOMPARE(shown, expected);
    }

    void languagecommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("captions");  // mnufile, mnutestertable, mnutyp1, mnuconnection
        QTest::addColumn<QString>("status");
        // Each row gives the menu command, the language it sets, four captions and the panel 1
        // text.
        QTest::newRow("English") << "mnuengland" << "en"
                                 << QStringList{"File", "Table : testers", "Type 1", "Connection"} << "no connection";
        QTest::newRow("German") << "mnudeutschland" << "de"
                                << QStringList{"Datei", "Tabelle: testers", "Typ 1", "Verbindung"}
                                << "keine Verbindung";
        QTest::newRow("French") << "mnufrance" << "fr"
                                << QStringList{"Fichier", "Table : testers", "Type 1", "Connexion"}
                                << "pas de connexion";
    }
    void languagecommands()
    {
        QFETCH(QString, command);
        QFETCH(QString, language);
        QFETCH(QStringList, captions);
        QFETCH(QString, status);
        MainWindowFixture fixture;
        // Without a language setting the start is in French, so the French row starts from German
        // to make its command change something.
        fixture.writefile("mirevolanta.ini", language == "fr" ? "[Settings]\nlanguage=de\n" : "");
        fixture.start();
        Mainform->menuitem(command)->trigger();
        QStringList shown;
        for (const char *name : {"mnufile", "mnutestertable", "mnutyp1", "mnuconnection"})
            shown << item(name)->text();
        QCOMPARE(shown, captions);
        // These two captions are the same in each language.
        QCOMPARE(item("mnumysql")->text(), QString("Mysql"));
        QCOMPARE(item("mnuautotest")->text(), QString("Auto-tests"));
        QCOMPARE(panel(1), status);
        QCOMPARE(currentlanguage, language);
        // The command saves the language in the settings file.
        QVERIFY(fixture.filecontent("mirevolanta.ini").contains("language=" + language.toLatin1()));
        QVERIFY(fixture.dialogs.shown.isEmpty());
    }

    void captionsatstartfollowthesettings()
    {
        MainWindowFixture fixture;
        fixture.writefile("mirevolanta.ini", "[Settings]\nlanguage=de\n");
        fixture.start();
        // Captions already follow the language setting at the first show.
        QCOMPARE(item("mnuquit")->text(), QString("beenden"));
        QCOMPARE(item("mnutesters")->text(), QString("Tester"));
        QCOMPARE(panel(1), QString("keine Verbindung"));
    }

    void statusbarwithadatabase()
    {
        MainWindowFixture fixture;
        fixture.writefile("mirevolanta.ini", connection("database=mirevolanta_lab\n"));
        fixture.start();
        // changestatusbar reads the database state, so it is set to connected before the call.
        databasestate = "1";
        Mainform->changestatusbar("en");
        // Panel 1 joins the English connected prefix to the database name from the settings.
        QCOMPARE(panel(1), QString("Connected to database : mirevolanta_lab"));
        QCOMPARE(panel(0), QString());
    }

    // At the window's default size, panel 1 holds the connected text of the database the
    // program's own build command creates whole, in each language; its tooltip shows the
    // text whole, whatever the name.
    void connectedpanelatdefaultsize_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        // The catalog prefix differs per language, German with no space before the colon.
        QTest::newRow("French") << "fr" << "Connecté à la base de données : " + builddatabase;
        QTest::newRow("English") << "en" << "Connected to database : " + builddatabase;
        QTest::newRow("German") << "de" << "Verbunden mit der Datenbank: " + builddatabase;
    }
    void connectedpanelatdefaultsize()
    {
        QFETCH(QString, language);
        QFETCH(QString, shown);
        MainWindowFixture fixture;
        // One file with the language under [Settings] and the database name under [Mysql].
        fixture.writefile("mirevolanta.ini", "[Settings]\nlanguage=" + language.toLatin1() + "\n" +
                                                 connection("database=") + builddatabase.toLatin1() + "\n");
        fixture.start();
        currentdatabase = builddatabase;
        // Level 2, the one lostconnection uses once a database is connected.
        Mainform->majconnectedmenus(2);
        const QLabel &panel1 = *Mainform->findChild<QLabel *>("panel1");
        QCOMPARE(panel1.text(), shown);
        QCOMPARE(panel1.toolTip(), shown);
        // Width in pixels the whole text needs in the panel's font.
        const int advance = panel1.fontMetrics().horizontalAdvance(shown);
        // Logs the room, the panel width and the text width, to read when the check below fails.
        qInfo("%s: %d px of room in a panel of %d px for a text of %d px", qPrintable(language), textroom(panel1),
              panel1.width(), advance);
        // The text fits the panel's inside, less its frame, margins and indent.
        QVERIFY2(textroom(panel1) >= advance, qPrintable(QString("%1 px for %2 px").arg(textroom(panel1)).arg(advance)));
        // The language command writes the panel anew; a name longer than the panel is
        // read whole in the tooltip.
        initdata->database = "mirevolanta_workshop_archive_2026";
        // changeinterface rewrites panel 1 from initdata->database, not from currentdatabase, so
        // the new name appears.
        Mainform->changeinterface(language);
        // Text 145 in the chosen language is the prefix the data rows spell out.
        QCOMPARE(panel1.text(), msgtext(145, language) + "mirevolanta_workshop_archive_2026");
        QCOMPARE(panel1.toolTip(), panel1.text());
    }

    void checkcommands()
    {
        MainWindowFixture fixture;
        // Logging and charts both start off.
        fixture.writefile("mirevolanta.ini", "[Settings]\nverbose=0\ncharts=0\n");
        fixture.start();
        item("mnuloging")->trigger();
        QVERIFY(item("mnuloging")->isChecked());
        // mnuchkprotocols2 follows the logging tick.
        QVERIFY(item("mnuchkprotocols2")->isEnabled());
        QVERIFY(initdata->verbose);
        // Turning logging on does not open the main log.
        QVERIFY(!mainlogopen);
        item("mnucharting")->trigger();
        // Charts on picks the report template with the "_wgr" ending; turned off again it picks
        // the plain one.
        QCOMPARE(reporttemplate, QString("mirevolanta_report_wgr.lrf"));
        QVERIFY(initdata->charts);
        const QByteArray saved = fixture.filecontent("mirevolanta.ini");
        // The saved flag may be written as True or as 1.
        QVERIFY(saved.contains("verbose=True") || saved.contains("verbose=1"));
        item("mnuxywreport")->trigger();
        QVERIFY(xywithreport);
        // The xy-report flag changes in memory only; the settings file stays as saved after the
        // charts command.
        QCOMPARE(fixture.filecontent("mirevolanta.ini"), saved);  // not written
        item("mnuloging")->trigger();
        // A second logging trigger turns logging off and disables mnuchkprotocols2 again.
        QVERIFY(!item("mnuchkprotocols2")->isEnabled());
        item("mnucharting")->trigger();
        QCOMPARE(reporttemplate, QString("mirevolanta_report.lrf"));
    }

    void radioitemskeeptheirticks()
    {
        MainWindowFixture fixture;
        fixture.start();
        item("mnuinnodb")->trigger();
        item("mnumyisam")->trigger();
        QVERIFY(!item("mnuinnodb")->isChecked());
        // Although menutree finds them in one exclusive group, neither item stays checked after
        // the two triggers.
        QVERIFY(!item("mnumyisam")->isChecked());
    }

    void mainloglines_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QByteArray>("log");
        // Fixed clock, so both lines carry the same time in day-month-year order, and the stop
        // line is followed by an empty line.
        QTest::newRow("logging on")
            << QByteArray("[Settings]\nverbose=1\n")
            << QByteArray("17-05-2024 09:30:15 : démarrage du programme mirevolanta\n"
                          "17-05-2024 09:30:15 : arrêt du programme mirevolanta\n\n");
        // Without verbose logging, or without settings, no log file is made.
        QTest::newRow("logging off") << QByteArray("[Settings]\nverbose=0\n") << QByteArray("<no file>");
        QTest::newRow("no settings") << QByteArray() << QByteArray("<no file>");
    }
    void mainloglines()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QByteArray, log);
        // Set before the fixture so the start and stop lines both get it, and cleared before the
        // compare so a failing check cannot leave it fixed for later tests.
        mv::setfixedclock(QDateTime(QDate(2024, 5, 17), QTime(9, 30, 15)));
        MainWindowFixture fixture;
        fixture.writefile("mirevolanta.ini", ini);
        fixture.start();
        // Closing writes the stop line.
        fixture.close();
        mv::clearfixedclock();
        QCOMPARE(fixture.filecontent("mirevolanta_log.txt"), log);
    }

    void closefreeseverything()
    {
        MainWindowFixture fixture;
        fixture.writefile("mirevolanta.ini", "[Settings]\nverbose=1\n");
        fixture.start();
        // All present after a start with logging on.
        QVERIFY(mainpicture && conndatabases && conntables && initdata && colorinrange);
        Mainform->close();
        QVERIFY(!mainpicture && !conndatabases && !conntables);
        // Settings and the three result colours are freed as well.
        QVERIFY(!initdata && !colorinrange && !coloralert && !colorproblem);
        // The main log is closed too.
        QVERIFY(!mainlogopen);
        // A tick after the close touches nothing.
        QVERIFY(!Mainform->findChild<QTimer *>("Timer1")->isActive());
    }

    void creation()
    {
        MainWindowFixture fixture;
        fixture.create();
        // exemd5 must be the MD5 of the running program file, as hex text.
        QFile program(QCoreApplication::applicationFilePath());
        QVERIFY(program.open(QIODevice::ReadOnly));
        QCOMPARE(exemd5, QString(QCryptographicHash::hash(program.readAll(), QCryptographicHash::Md5).toHex()));
        QVERIFY(mainpicture && !mainpicture->isNull());
        QVERIFY(conndatabases && conndatabases->isEmpty());
        // Creating the window does not show the connection window.
        QVERIFY(!connformshown);
        QCOMPARE(Mainform->windowTitle(), QString("Mirevolanta"));
        // The timer runs once a second from creation, before the first show.
        QCOMPARE(Mainform->findChild<QTimer *>("Timer1")->interval(), 1000);
        QVERIFY(Mainform->findChild<QTimer *>("Timer1")->isActive());
        QCOMPARE(Mainform->statuspanels().panelcount(), 4);
        // No settings yet: they are read at the first show.
        QVERIFY(!initdata);  // the settings come with the first show
    }

    // The settings are read at the first show only.
    void secondshowreadsnothing()
    {
        MainWindowFixture fixture;
        fixture.writefile("mirevolanta.ini", "[Settings]\nlanguage=en\n");
        fixture.start();
        // Hidden and shown again after the file changes to German: the count stays 1 and captions
        // stay English.
        Mainform->hide();
        fixture.writefile("mirevolanta.ini", "[Settings]\nlanguage=de\n");
        Mainform->show();
        QCOMPARE(iniloads, 1);
        QCOMPARE(currentlanguage, QString("en"));
        QCOMPARE(item("mnufile")->text(), QString("File"));
    }

    void layout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("640 x 440") << QSize(640, 440);
        // An invalid size means keep the size the window opened with.
        QTest::newRow("as opened, not resized") << QSize();
        QTest::newRow("odd 801 x 555") << QSize(801, 555);
        QTest::newRow("narrower than the picture") << QSize(200, 300);
    }
    void layout()
    {
        QFETCH(QSize, size);
        MainWindowFixture fixture;
        fixture.start();
        if (size.isValid())
            Mainform->resize(size);
        else
            size = Mainform->size();
        QCOMPARE(Mainform->size(), size);
        const QLabel *picture = Mainform->findChild<QLabel *>("Image1");
        // The picture keeps 291 x 183 at any window size.
        QCOMPARE(picture->size(), QSize(291, 183));
        const int clientheight = Mainform->centralWidget()->height();
        // Centred horizontally: at 640 wide (640 - 291) * 0.5 = 174.5 rounds to 175; at 200 wide
        // it is -45.5, which qRound makes -45, so the picture starts left of the window.
        QCOMPARE(picture->x(), qRound((size.width() - 291) * 0.5));
        // Centred in the central widget's height, which leaves out the menu bar and status bar.
        QCOMPARE(picture->y(), qRound((clientheight - 183) * 0.5));
        // Shares add up to one: at 640 the panels get 160, 256, 160 and 64 px; at 801 they get
        // 200, 320, 200 and 80.
        const double shares[] = {0.25, 0.4, 0.25, 0.1};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(Mainform->statuspanels().panelwidth(i), qRound(size.width() * shares[i]));
        // The frame: red border, the picture inside it.
        const QImage shown = picture->pixmap().toImage();
        QCOMPARE(shown.size(), QSize(291, 183));
        // Red at both corners and at (1, 1) but not at (2, 2) or (288, 180): a border two pixels
        // wide.
        QCOMPARE(shown.pixelColor(0, 0), QColor(255, 0, 0));
        QCOMPARE(shown.pixelColor(290, 182), QColor(255, 0, 0));
        QCOMPARE(shown.pixelColor(1, 1), QColor(255, 0, 0));
        // The picture covers the blue inside of the frame.
        for (const QPoint inside : {QPoint(2, 2), QPoint(288, 180), QPoint(145, 91)})
            QVERIFY(shown.pixelColor(inside) != QColor(0, 0, 255) && shown.pixelColor(inside) != QColor(255, 0, 0));
    }

    // Each failure of the local store is told once; the program goes on without it.
    void localstore_data()
    {
        // Each row names the state of the store file and the message numbers expected, in order.
        QTest::addColumn<QString>("store");  // what the run folder holds
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<bool>("inuse");
        QTest::newRow("the shipped empty store") << "shipped" << QList<int>{} << true;
        QTest::newRow("no driver") << "no driver" << QList<int>{222} << false;
        QTest::newRow("no file") << "no file" << QList<int>{132} << false;
        // 0 stands for a message that matches none of the listed numbers, then 141.
        QTest::newRow("not a database") << "not a database" << QList<int>{0, 141} << false;
        QTest::newRow("no results table") << "other table" << QList<int>{0, 141} << false;
    }
    void localstore()
    {
        QFETCH(QString, store);
        QFETCH(QList<int>, messages);
        QFETCH(bool, inuse);
        MainWindowFixture fixture;
        if (store != "shipped")
            fixture.removefile("dbmirevolanta.sqlite");
        if (store == "not a database")
            fixture.writefile("dbmirevolanta.sqlite", QByteArray(4096, 'x'));
        if (store == "other table") {
            // A real SQLite file with only an unrelated table, made through a connection of its
            // own.
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "othertable");
            other.setDatabaseName(fixture.path("dbmirevolanta.sqlite"));
            QVERIFY(other.open());
            QVERIFY(QSqlQuery(other).exec("CREATE TABLE oldresults (id INTEGER)"));
            other.close();
        }
        // Dropped after its handle is out of scope, so no connection remains in use by name.
        QSqlDatabase::removeDatabase("othertable");
        // Created and not yet shown, so the data module can be swapped before the first show opens
        // the store.
        fixture.create();
        if (store == "no driver") {
            delete DataModule2;
            // A data module with an unknown driver name gives the failure with no driver.
            DataModule2 = new TDataModule2("QNOSUCHDRIVER");
        }
        // The first show reads the settings and opens the store.
        Mainform->show();
        QList<int> shown;
        // 0: the store's own report of the failed opening.
        for (const QString &text : fixture.dialogs.messages())
            shown << messagenumber(text, {222, 132, 141});
        QCOMPARE(shown, messages);
        QCOMPARE(sqliteinuse, inuse);
        // The program goes on: the commands still work.
        item("mnuengland")->trigger();
        QCOMPARE(item("mnufile")->text(), QString("File"));
        // The language command shows no further dialog, so each failure is told only once.
        QCOMPARE(fixture.dialogs.shown.size(), messages.size());
    }

    void resetlogfollowsthelogfile()
    {
        MainWindowFixture fixture;
        fixture.start();
        // A tick with no log file leaves the reset item disabled.
        Mainform->Timer1Timer();
        QVERIFY(!item("mnuresetlog")->isEnabled());
        fixture.writefile("mirevolanta_log.txt", "x\n");
        // The next tick sees the file and enables the item.
        Mainform->Timer1Timer();
        QVERIFY(item("mnuresetlog")->isEnabled());
        // Both direct calls count as ticks.
        QCOMPARE(timerticks, 2);
        item("mnuresetlog")->trigger();
        // Reset empties the file and leaves the main log open.
        QCOMPARE(fixture.filecontent("mirevolanta_log.txt"), QByteArray());
        QVERIFY(mainlogopen);
    }
};

// QTEST_MAIN makes the application and runs every slot; the moc include is needed for a Q_OBJECT
// class defined in a .cpp file.
QTEST_MAIN(TestMainform)
#include "tst_mainform.moc"
