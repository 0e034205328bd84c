// The settings object: which setter writes which key with which value, what is never
// written, the connection code and the MySQL mode flags.

#include "mainresultcolors.h"
#include "mainsettings.h"
#include "mainsettingsmessages.h"
#include "settingsfixture.h"

#include <QDir>
#include <QtTest>
#include <functional>

using Change = std::function<void()>;
// Lets std::function values travel in a QTest data column, which the tables below need.
Q_DECLARE_METATYPE(Change)

namespace {

// A saved setting as the file shows it when it had none before.
QByteArray section(const char *name, const char *line) { return QByteArray("[") + name + "]\n" + line + "\n"; }

} // namespace

class TestMainSettings : public QObject {
    Q_OBJECT
private slots:
    // Each row runs one change on a fresh fixture with no file, and expects the file afterwards to
    // hold exactly one section with one key.
    void savedkeys_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("tolerance 2.5") << Change([] { initdata->settolerance(2.5f); })
                                       << section("settings", "tolerance=2.5");
        // The float 2.3f is not exactly 2.3, so the file gets the digits of its single-precision
        // value, 2.29999995231628, not the text "2.3".
        QTest::newRow("tolerance 2.3 in single precision") << Change([] { initdata->settolerance(2.3f); })
                                                           << section("settings", "tolerance=2.29999995231628");
        QTest::newRow("language") << Change([] { initdata->setlanguage("de"); })
                                  << section("settings", "language=de");
        QTest::newRow("device") << Change([] { initdata->setdevice("Tester 3"); })
                                << section("settings", "device=Tester 3");
        QTest::newRow("place") << Change([] { initdata->setplace("Lyon, quai 2"); })
                               << section("settings", "place=Lyon, quai 2");
        // Host, user, database and port go to the [Mysql] section, and every other key in this
        // table goes to [settings].
        QTest::newRow("host") << Change([] { initdata->sethost("db.example"); })
                              << section("Mysql", "host=db.example");
        QTest::newRow("user") << Change([] { initdata->setuser("ann"); }) << section("Mysql", "user=ann");
        QTest::newRow("database") << Change([] { initdata->setdatabase("mirevolanta_a"); })
                                  << section("Mysql", "database=mirevolanta_a");
        QTest::newRow("port") << Change([] { initdata->setport("3307"); }) << section("Mysql", "port=3307");
        QTest::newRow("verbose") << Change([] { initdata->setverbose(true); }) << section("settings", "verbose=1");
        QTest::newRow("xy files with reports") << Change([] { initdata->setxyfilewreport(true); })
                                               << section("settings", "xyfile-w-report=1");
        QTest::newRow("charts") << Change([] { initdata->setcharts(true); }) << section("settings", "charts=1");
        // The second call overwrites the key the first one wrote, so a single line remains, with
        // 0.
        QTest::newRow("charts back off") << Change([] {
            initdata->setcharts(true);
            initdata->setcharts(false);
        }) << section("settings", "charts=0");
        // Colours are saved only through savesetting with keys 20, 21 and 22, as decimal numbers:
        // 0x008000 is 32768, 0x00A5FF is 42495 and 0x000080 is 128. A colour at its default is
        // still written.
        QTest::newRow("in-range colour at its default") << Change([] {
            colorinrange->setall(0x008000);
            initdata->savesetting(20);
        }) << section("settings", "inrange-color=32768");
        QTest::newRow("alert colour") << Change([] {
            coloralert->setall(0x00A5FF);
            initdata->savesetting(21);
        }) << section("settings", "alert-color=42495");
        QTest::newRow("problem colour") << Change([] {
            colorproblem->setall(0x000080);
            initdata->savesetting(22);
        }) << section("settings", "problem-color=128");
        // Key 9 writes the "*" marker to the file as it is.
        QTest::newRow("password marker") << Change([] {
            initdata->setpassword("*");
            initdata->savesetting(9);
        }) << section("Mysql", "password=*");
        // Setters called while loading write nothing, so 7.5 reaches the file only through
        // savesetting(1) once loading is off.
        QTest::newRow("explicit save of a key") << Change([] {
            initdata->setloading(true);
            initdata->settolerance(7.5f);
            initdata->setloading(false);
            initdata->savesetting(1);
        }) << section("settings", "tolerance=7.5");
    }
    void savedkeys()
    {
        QFETCH(Change, change);
        QFETCH(QByteArray, written);
        SettingsFixture fixture;
        // New settings start in loading state, where setters write nothing, so loading is turned
        // off before the change.
        initdata->setloading(false);
        change();
        QCOMPARE(fixture.inicontent(), written);
        // A successful write shows no message.
        QCOMPARE(fixture.messages(), QStringList());
    }

    // None of these setters writes the file. Interpretation, tester, password, the three menu
    // flags and the version are only kept in memory, and while loading no setter writes at all.
    void neverwritten_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("interpretation") << Change([] { initdata->setinterpretation(1); });
        QTest::newRow("tester") << Change([] { initdata->settester("Ann Lee"); });
        QTest::newRow("password") << Change([] { initdata->setpassword("s3cret"); });
        QTest::newRow("menu flags") << Change([] {
            initdata->setxyfilecommand(true);
            initdata->setautotestscommand(true);
            initdata->setmysqlcommand(true);
        });
        QTest::newRow("version") << Change([] { initdata->setmysqlversion(5.6f); });
        QTest::newRow("saving setters while loading") << Change([] {
            initdata->setloading(true);
            initdata->settolerance(3);
            initdata->setlanguage("en");
            initdata->setdevice("d");
            initdata->setplace("p");
            initdata->sethost("h");
            initdata->setport("1");
            initdata->setuser("u");
            initdata->setdatabase("b");
            initdata->setverbose(true);
            initdata->setxyfilewreport(true);
            initdata->setcharts(true);
        });
    }
    void neverwritten()
    {
        QFETCH(Change, change);
        SettingsFixture fixture;
        initdata->setloading(false);
        change();
        // The file was never created.
        QCOMPARE(fixture.inicontent(), QByteArray("<no file>"));
    }

    // The file as a person left it: its comments, unknown keys and sections stay.
    void savedinplace_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QByteArray>("after");
        // The existing line keeps its spelling "Tolerance" and the spaces around "=", and only its
        // value changes. The comment, the unknown key and the other section stay.
        QTest::newRow("changed key") << Change([] { initdata->settolerance(2.5f); })
                                     << QByteArray("; my settings\n[Settings]\nTolerance = 2.5\nmine=kept\n\n"
                                                   "[Mysql]\nhost=h\n");
        // A key missing from its section is added at the end of that section, before the blank
        // line. "[Settings]" is matched although the setter's section is written "[settings]" when
        // new.
        QTest::newRow("new key in the existing section")
            << Change([] { initdata->setcharts(true); })
            << QByteArray("; my settings\n[Settings]\nTolerance = 1.0\nmine=kept\ncharts=1\n\n[Mysql]\nhost=h\n");
        QTest::newRow("other section") << Change([] { initdata->sethost("db"); })
                                       << QByteArray("; my settings\n[Settings]\nTolerance = 1.0\nmine=kept\n\n"
                                                     "[Mysql]\nhost=db\n");
    }
    void savedinplace()
    {
        QFETCH(Change, change);
        QFETCH(QByteArray, after);
        SettingsFixture fixture;
        fixture.writeini("; my settings\n[Settings]\nTolerance = 1.0\nmine=kept\n\n[Mysql]\nhost=h\n");
        // Reading first makes this file the one the setters change in place.
        fixture.readini();
        initdata->setloading(false);
        change();
        QCOMPARE(fixture.inicontent(), after);
    }

    void unknownkey_data()
    {
        QTest::addColumn<int>("key");
        // None of these keys names a setting that savesetting can save.
        for (int key : {0, 5, 14, 19, 23, -1})
            QTest::addRow("key %d", key) << key;
    }
    void unknownkey()
    {
        QFETCH(int, key);
        SettingsFixture fixture;
        const QByteArray before = "[Settings]\ntolerance=1\n";
        fixture.writeini(before);
        initdata->setloading(false);
        // An unknown key returns false, shows message "82" and leaves the file's bytes as they
        // were.
        QVERIFY(!initdata->savesetting(key));
        QCOMPARE(fixture.messages(), QStringList{"82"});
        QCOMPARE(fixture.inicontent(), before);
    }

    // With a folder standing where the file was, any write would show a message.
    void unchangedvaluewritesnothing()
    {
        SettingsFixture fixture;
        // The values read here are the ones set again below. verbose is absent from the file, so
        // false is its value too.
        fixture.writeini("[Settings]\ntolerance=1.0\nlanguage=en\nplace=Lyon\ncharts=1\n"
                         "[Mysql]\nhost=h\nuser=u\ndatabase=b\nport=1\n");
        fixture.readini();
        initdata->setloading(false);
        // After the reading, the file is swapped for a folder of the same name, so any attempt to
        // write would fail and show a message.
        QVERIFY(QFile::remove(fixture.inipath()) && QDir().mkdir(fixture.inipath()));
        const qint32 code = initdata->connectioncode;
        initdata->settolerance(1);
        initdata->setlanguage("en");
        initdata->setplace("Lyon");
        initdata->setcharts(true);
        initdata->setverbose(false);
        initdata->sethost("h");
        initdata->setuser("u");
        initdata->setdatabase("b");
        initdata->setport("1");
        QCOMPARE(fixture.messages(), QStringList());
        // Setting a parameter to the value it already has adds nothing to the connection code
        // either.
        QCOMPARE(initdata->connectioncode, code);
    }

    void unwritablefile()
    {
        SettingsFixture fixture;
        initdata->setloading(false);
        // A folder at the file's path makes the write fail.
        QVERIFY(QDir().mkdir(fixture.inipath()));
        initdata->settolerance(4.5f);
        // The value in memory still changes although the save failed.
        QCOMPARE(initdata->tolerance, 4.5f);
        QCOMPARE(fixture.dialogs.shown.size(), 1);
        QCOMPARE(fixture.dialogs.shown[0].kind, mv::MessageKind::Error);
        // The error shown carries the file path and the reason for the failure.
        QCOMPARE(fixture.dialogs.shown[0].text,
                 unwritablesettingsmessage(fixture.inipath(), "a folder stands where the file should be"));
        // savesetting reports the failure as false, and the folder is left in place.
        QVERIFY(!initdata->savesetting(1));
        QVERIFY(QFileInfo(fixture.inipath()).isDir());
    }

    void unwritablemessageinthelanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::newRow("fr") << "fr" << "fichier";
        QTest::newRow("en") << "en" << "file";
        QTest::newRow("de") << "de" << "Datei";
    }
    void unwritablemessageinthelanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, word);
        // currentlanguage is global, so it is set back to "fr" at once, because the other tests
        // expect the French default.
        currentlanguage = language;
        const QString text = unwritablesettingsmessage("/run/mirevolanta.ini", "denied");
        currentlanguage = "fr";
        // Each language's message holds its own word for "file", the path in double quotes and the
        // reason as given.
        QVERIFY2(text.contains(word) && text.contains("\"/run/mirevolanta.ini\"") && text.contains("denied"),
                 qPrintable(text));
    }

    void connectioncode_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("code");
        // Host, user, database and password add 1000, 100, 10 and 1, so one change of each gives
        // 1111.
        QTest::newRow("each parameter") << Change([] {
            initdata->sethost("h");
            initdata->setuser("u");
            initdata->setdatabase("d");
            initdata->setpassword("p");
        }) << 1111;
        // The port has no digit in the code.
        QTest::newRow("port adds nothing") << Change([] { initdata->setport("3306"); }) << 0;
        // Setting "h" adds 1000. Clearing the host afterwards and setting an empty user add
        // nothing, so the code stays 1000.
        QTest::newRow("empty values add nothing") << Change([] {
            initdata->sethost("h");
            initdata->sethost("");
            initdata->setuser("");
        }) << 1000;
        // "h" and then "h2" are two changes, giving 2000. The second "h2" repeats the stored value
        // and adds nothing.
        QTest::newRow("a second change adds again") << Change([] {
            initdata->sethost("h");
            initdata->sethost("h2");
            initdata->sethost("h2");
        }) << 2000;
        // addconnectioncode for these seven kinds gives 1111 in total, the same as one change of
        // each parameter.
        QTest::newRow("kinds") << Change([] {
            for (int kind : {0, 1, 2, 3, 4, 5, -1})
                initdata->addconnectioncode(kind);
        }) << 1111;
    }
    void connectioncode()
    {
        QFETCH(Change, change);
        QFETCH(int, code);
        // Each row starts from new settings, whose code is 0.
        SettingsFixture fixture;
        change();
        QCOMPARE(initdata->connectioncode, code);
    }

    void mysqlversion_data()
    {
        QTest::addColumn<QList<float>>("versions");
        QTest::addColumn<QString>("mode");
        // 5.5 and 5.6 set their own mode flag. 5.7 and any later version, such as 8, set the 5.7
        // flag.
        QTest::newRow("5.5") << QList<float>{5.5f} << "55";
        QTest::newRow("5.6") << QList<float>{5.6f} << "56";
        QTest::newRow("5.7") << QList<float>{5.7f} << "57";
        QTest::newRow("8") << QList<float>{8} << "57";
        // 5.54 rounds to 5.5 and sets the 5.5 mode.
        QTest::newRow("5.54 rounds to 55") << QList<float>{5.54f} << "55";
        // The last version set decides the mode, and the flag set earlier is cleared.
        QTest::newRow("5.5 then 8") << QList<float>{5.5f, 8} << "57";
        QTest::newRow("5.6 then 5.5") << QList<float>{5.6f, 5.5f} << "55";
    }
    void mysqlversion()
    {
        QFETCH(QList<float>, versions);
        QFETCH(QString, mode);
        SettingsFixture fixture;
        for (float version : versions)
            initdata->setmysqlversion(version);
        QCOMPARE(initdata->mysqlversion, versions.last());
        // Exactly one of the three flags is set after any of these sequences.
        QCOMPARE(int(mysql55) + int(mysql56) + int(mysql57), 1);
        QCOMPARE(mysql55 ? "55" : mysql56 ? "56" : "57", mode);
    }

    // The stored version again changes nothing, not even flags set by hand.
    void sameversionleavestheflags()
    {
        SettingsFixture fixture;
        initdata->setmysqlversion(5.5f);
        // Clearing the flag by hand shows whether setting the same version again recomputes the
        // flags, which it must not do.
        mysql55 = false;
        initdata->setmysqlversion(5.5f);
        QVERIFY(!mysql55);
    }

    void interpretationcode_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("code");
        // Rules 0 and 1 keep their number as code. Any other rule, here 2 and -1, gives 9.
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 9;
        QTest::newRow("-1") << -1 << 9;
    }
    void interpretationcode()
    {
        QFETCH(int, rule);
        QFETCH(int, code);
        QCOMPARE(TInitData::interpretationcode(rule), code);
    }
};

QTEST_GUILESS_MAIN(TestMainSettings)
#include "tst_mainsettings.moc"
