// Main window commands that open a window: each is shown modally once and freed
// after; the offline tests form on a fresh test record, freed after it too. The
// Database windows refuse to open without a connected database.

#include "about.h"
#include "clock.h"
#include "colorsform.h"
#include "connect.h"
#include "connectionformfixture.h"
#include "dataaccess.h"
#include "mainform.h"
#include "mainstate.h"
#include "mainstates.h"
#include "maintestrecords.h"
#include "mainwindowfixture.h"
#include "msgcatalog.h"
#include "programtables.h"
#include "scratchdatabase.h"
#include "scriptedmodal.h"
#include "sql.h"
#include "stdtestform.h"
#include "testsformresult.h"

#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// How far the program got to the database before a Database window is asked for.
enum class TDatabaseReach { never, lostthenserver, connected };

} // namespace

// The enum must be registered as a metatype for QTest::addColumn and QFETCH to carry it in the
// data table; without this line databasewindows_data does not compile.
Q_DECLARE_METATYPE(TDatabaseReach)

class TestMainWindowCommands : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so each record date taken in a test is this one instant;
    // testswindow compares against the same literal, offlinetestsform against mv::now().
    void init() { mv::setfixedclock(QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9))); }
    // Runs after every test function, so a fixed clock never carries over into the next one.
    void cleanup() { mv::clearfixedclock(); }

    void offlinetestsform()
    {
        MainWindowFixture fixture;
        // The offline form needs the shipped files in place, and the test stops here if they
        // cannot be placed.
        QVERIFY(fixture.placeshippedfiles());
        fixture.start();
        // A QPointer turns null when its dialog is destroyed, so the isNull check after the
        // trigger shows the window was freed and not only hidden.
        QPointer<QDialog> shown;
        QDateTime recorddate;
        int cameras = 0;
        ScriptedModal modal;
        // The callback runs while the dialog is shown modally. testinfo is read here because it is
        // freed by the time trigger returns, and reject ends the modal loop so that trigger can
        // return at all.
        modal.then([&](QDialog &dialog) {
            shown = &dialog;
            // A missing record leaves an invalid QDateTime, which fails the comparison with
            // mv::now().
            recorddate = testinfo ? testinfo->getthedate() : QDateTime();
            // qobject_cast gives null for any other dialog class; then cameras stays 0 and the
            // later check fails.
            if (auto *form = qobject_cast<Tstdtestfrm *>(&dialog))
                cameras = form->findChild<QComboBox *>("cbcameras")->count();
            dialog.reject();
        });
        Mainform->menuitem("mnustdtestform")->trigger();
        // modal.shown counts the dialogs the callback handled, so 1 means the command opened
        // exactly one window.
        QCOMPARE(modal.shown, 1);
        QCOMPARE(recorddate, mv::now());
        QVERIFY(cameras > 0);
        QVERIFY(shown.isNull());
        QVERIFY(testinfo == nullptr);
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    }

    // The window is the program's connectionform while it is shown, freed after.
    void connectionparameters()
    {
        MainWindowFixture fixture;
        fixture.start();
        QPointer<QDialog> shown;
        bool current = false;
        bool open = false;
        ScriptedModal modal;
        modal.then([&](QDialog &dialog) {
            shown = &dialog;
            // Both conditions must hold: the global connectionform is this very dialog, and the
            // dialog's parent is the main form.
            current = connectionform == qobject_cast<Tconnectionform *>(&dialog) && dialog.parent() == Mainform;
            open = connectionformopen;
            // Pressing the form's own close button, instead of calling reject, takes the window's
            // own closing path.
            dialog.findChild<QPushButton *>("btnclose")->click();
        });
        Mainform->menuitem("mnuconnectionparams")->trigger();
        QCOMPARE(modal.shown, 1);
        QCOMPARE(modal.leftopen, 0);
        QVERIFY(current && open);
        QVERIFY(shown.isNull());
        // After closing, the global pointer and the open flag are both cleared, while
        // connformshown stays set.
        QVERIFY(connectionform == nullptr);
        QVERIFY(!connectionformopen);
        QVERIFY(connformshown);
    }

    // Connected, the tables found: the Database menu opens each window once, a child of
    // the main window, in the language chosen.
    void referencewindows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("caption");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("languagemenu");
        QTest::addColumn<QString>("version");
        // Each entry holds the menu item, the object name expected on the window, and the
        // catalogue number of its caption.
        const std::tuple<const char *, const char *, int> windows[] = {
            {"mnuowners", "ownerform", 83}, {"mnutesters", "testerform", 84}, {"mnuprotocoles", "protocoleform", 86},
            {"mnucameras", "cameraform", 85}};
        const std::pair<const char *, const char *> languages[] = {
            {"fr", "mnufrance"}, {"en", "mnuengland"}, {"de", "mnudeutschland"}};
        // 2 versions × 4 windows × 3 languages give 24 rows, named like "mnuowners fr 5.6".
        for (const char *version : {"5.6", "5.7"})
            for (const auto &[item, form, caption] : windows)
                for (const auto &[language, menu] : languages)
                    QTest::addRow("%s %s %s", item, language, version)
                        << item << form << caption << language << menu << version;
    }

    void referencewindows()
    {
        QFETCH(QString, item);
        QFETCH(QString, form);
        QFETCH(int, caption);
        QFETCH(QString, language);
        QFETCH(QString, languagemenu);
        QFETCH(QString, version);
        REQUIRE_SANDBOX(account);
        ScratchDatabase scratch(account);
        // The tables and the default protocols are made straight through the scratch account, so
        // the program finds them already present; any failing statement stops the test.
        for (const SqlStatement &create : {TMySQLSyntax::createowners(), TMySQLSyntax::createtesters(),
                                           TMySQLSyntax::createprotocols(), TMySQLSyntax::createcameras(),
                                           TMySQLSyntax::createtests(), TMySQLSyntax::insertdefaultprotocols()})
            QVERIFY(scratch.exec(create.text));
        MainWindowFixture fixture;
        QVERIFY(fixture.startconnected(account, scratch.name(), account.user, account.password, version));
        Mainform->showtables(scratch.name());
        QAction *command = Mainform->menuitem(item);
        // showtables alone leaves the item disabled; it becomes enabled only after
        // majconnectedmenus(2), and the test checks both states.
        QVERIFY(!command->isEnabled());
        Mainform->majconnectedmenus(2);
        QVERIFY(command->isEnabled());
        // The language is switched before the window opens, so its title must be the caption in
        // that language.
        Mainform->menuitem(languagemenu)->trigger();
        QPointer<QDialog> shown;
        QString title, name;
        QWidget *parent = nullptr;
        ScriptedModal modal;
        modal.then([&](QDialog &dialog) {
            shown = &dialog;
            title = dialog.windowTitle();
            name = dialog.objectName();
            parent = dialog.parentWidget();
            dialog.reject();
        });
        command->trigger();
        QCOMPARE(modal.shown, 1);
        QCOMPARE(name, form);
        QCOMPARE(title, msgtext(caption, language));
        QCOMPARE(parent, Mainform);
        QVERIFY(shown.isNull());
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    }

    // Only on a connected database do the five windows open. Never connected, the item
    // is enabled by hand (the menus keep it disabled); after the keep-alive found the
    // session gone and the server alone was connected again in the connection window,
    // the menus still offer it.
    void databasewindows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("form");
        QTest::addColumn<TDatabaseReach>("reach");
        QTest::addColumn<QString>("version");
        // Each window gets one never-connected row (5.7 only) plus two rows for each version, so 5
        // rows per window and 25 in all.
        const std::pair<const char *, const char *> windows[] = {{"mnutesters", "testerform"},
                                                                 {"mnuowners", "ownerform"},
                                                                 {"mnuprotocoles", "protocoleform"},
                                                                 {"mnucameras", "cameraform"},
                                                                 {"mnutests", "testform"}};
        for (const auto &[item, form] : windows) {
            QTest::addRow("%s, never connected", item) << item << form << TDatabaseReach::never << "5.7";
            for (const char *version : {"5.6", "5.7"}) {
                QTest::addRow("%s, lost, then the server only, %s", item, version)
                    << item << form << TDatabaseReach::lostthenserver << version;
                QTest::addRow("%s, connected, %s", item, version)
                    << item << form << TDatabaseReach::connected << version;
            }
        }
    }
    void databasewindows()
    {
        QFETCH(QString, item);
        QFETCH(QString, form);
        QFETCH(TDatabaseReach, reach);
        QFETCH(QString, version);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        QVERIFY(createtables(scratch, programtables));
        ConnectionFormFixture fixture(server, scratch.name(), version);
        if (reach == TDatabaseReach::never) {
            // Without a connection the menus keep the item disabled, so it is enabled by hand;
            // this lets the trigger reach the command's own check.
            Mainform->setmenuenabled(item, true);
        } else {
            Mainform->menuitem("mnuconnection")->trigger();
            // The test continues only once databasestate reads "1" after the Database connection.
            QCOMPARE(databasestate, QString("1"));
        }
        if (reach == TDatabaseReach::lostthenserver) {
            // The session is dropped, then only the server is connected again through the
            // connection window; serverstate reads "1" and the item is still enabled, so only the
            // command's own check can refuse.
            QVERIFY(fixture.main.losesession(scratch));
            fixture.open();
            fixture.connectadmin();
            fixture.close();
            QCOMPARE(serverstate, QString("1"));
            QVERIFY(Mainform->menuitem(item)->isEnabled());
        }
        // Earlier messages are cleared, so the comparisons below see only what this trigger
        // produced.
        fixture.main.dialogs.clear();
        QString shown;
        ScriptedModal modal;
        modal.then([&](QDialog &dialog) {
            shown = dialog.objectName();
            dialog.reject();
        });
        Mainform->menuitem(item)->trigger();

        // Only the connected case opens the window. The other two must show no dialog at all and
        // exactly one message, number 1161.
        const bool opens = reach == TDatabaseReach::connected;
        QCOMPARE(modal.shown, opens ? 1 : 0);
        QCOMPARE(shown, opens ? form : QString());
        if (opens)
            QVERIFY(!fixture.main.dialogs.messages().contains(msgtext(1161)));
        else
            QCOMPARE(fixture.main.dialogs.messages(), QStringList{msgtext(1161)});
    }

    void colours_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("kind");
        // The kind each menu item should hand to the colour form; the dialog's getkind() must
        // return the same number.
        QTest::newRow("in range") << "mnucolinrange" << 0;
        QTest::newRow("alert") << "mnucolalert" << 1;
        QTest::newRow("problem") << "mnucolproblem" << 2;
    }

    void colours()
    {
        QFETCH(QString, item);
        QFETCH(int, kind);
        MainWindowFixture fixture;
        fixture.start();
        QPointer<QDialog> shown;
        int shownkind = -1;
        bool instance = false;
        ScriptedModal modal;
        modal.then([&](QDialog &dialog) {
            shown = &dialog;
            // The global Colorform must be the dialog on screen and be parented to the main form;
            // after the window closes it must be null again.
            instance = Colorform == &dialog && dialog.parent() == Mainform;
            if (auto *form = qobject_cast<TColorform *>(&dialog))
                shownkind = form->getkind();
            dialog.reject();
        });
        Mainform->menuitem(item)->trigger();
        QCOMPARE(modal.shown, 1);
        QCOMPARE(shownkind, kind);
        QVERIFY(instance);
        QVERIFY(shown.isNull());
        QVERIFY(Colorform == nullptr);
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    }

    void about()
    {
        MainWindowFixture fixture;
        fixture.start();
        QPointer<QDialog> shown;
        bool scrolling = false;
        bool instance = false;
        ScriptedModal modal;
        modal.then([&](QDialog &dialog) {
            shown = &dialog;
            instance = aboutform == &dialog && dialog.parent() == Mainform;
            if (auto *box = qobject_cast<TAboutForm *>(&dialog))
                scrolling = box->findChild<QTimer *>("Timer1")->isActive();
            dialog.reject();
        });
        Mainform->menuitem("mnuabout")->trigger();
        QCOMPARE(modal.shown, 1);
        QVERIFY(scrolling);
        QVERIFY(instance);
        QVERIFY(shown.isNull());
        QVERIFY(aboutform == nullptr);
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    }

    void testswindow_data()
    {
        QTest::addColumn<QString>("version");
        // One row per server version mode; the row name is the version string itself.
        QTest::newRow("5.6") << "5.6";
        QTest::newRow("5.7") << "5.7";
    }

    // Database > Tests with Data: the tests list on a fresh test record, its lists filled
    // before it shows; the record and the result are freed after it.
    void testswindow()
    {
        QFETCH(QString, version);
        REQUIRE_SANDBOX(account);
        ScratchDatabase scratch(account);
        QVERIFY(createtables(scratch, programtables));
        MainWindowFixture fixture;
        QVERIFY(fixture.placeshippedfiles());
        QVERIFY(fixture.startconnected(account, scratch.name(), account.user, account.password, version));
        Mainform->showtables(scratch.name());
        Mainform->majconnectedmenus(2);
        QDateTime opened;
        QString name, title;
        QWidget *parent = nullptr;
        int protocols = 0;
        bool result = false;
        ScriptedModal modal;
        modal.then([&](QDialog &dialog) {
            // The record's date is read while the window is open, because the record is freed once
            // it closes.
            opened = testinfo ? testinfo->getthedate() : QDateTime();
            name = dialog.objectName();
            title = dialog.windowTitle();
            parent = dialog.parentWidget();
            // By the time the window shows, the protocol list is filled; the test expects ten
            // entries.
            protocols = dialog.findChild<QComboBox *>("cbprotocol")->count();
            result = currenttestresult != nullptr;
            // The window's own close button, not reject, is what frees the record and the result
            // afterwards.
            dialog.findChild<QPushButton *>("btnfermer")->click();
        });
        Mainform->menuitem("mnutests")->trigger();
        QCOMPARE(modal.shown, 1);
        QCOMPARE(name, QString("testform"));
        QCOMPARE(title, msgtext(59));
        QCOMPARE(parent, Mainform);
        // Equal to the instant fixed in init, which shows the record was made fresh when this
        // window opened.
        QCOMPARE(opened, QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9)));
        QCOMPARE(protocols, 10);
        QVERIFY(result);
        QCOMPARE(testinfo, nullptr);
        QCOMPARE(currenttestresult, nullptr);
        // The settings name no device and no tester.
        QCOMPARE(fixture.dialogs.messages(), (QStringList{msgtext(130), msgtext(197)}));
    }
};

// QTEST_MAIN provides main and runs every private slot with its data rows. The moc include that
// follows is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestMainWindowCommands)
#include "tst_mainwindowcommands.moc"
