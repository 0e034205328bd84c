// The start-up reading: an initialisation file gives these settings, these menu
// states and these messages, in this order, and the file is left as it was.

#include "clock.h"
#include "mainlog.h"
#include "mainresultcolors.h"
#include "mainsettings.h"
#include "settingsfixture.h"

#include <QFile>
#include <QtTest>

using Fields = QMap<QString, QString>;

namespace {

// Formats a colour as "$" with at least six lower-case hex digits, then its red, green and blue:
// 0x00A5FF gives "$00a5ff 255,165,0".
QString colortext(const Tinterpretcolor *color)
{
    return QStringLiteral("$%1 %2,%3,%4")
        .arg(color->getcolor(), 6, 16, QLatin1Char('0'))
        .arg(color->getred())
        .arg(color->getgreen())
        .arg(color->getblue());
}

// Joins the names of the set flags, so one set flag gives "55", "56" or "57", and any other mix
// shows as a longer or empty text.
QString mode()
{
    return QStringLiteral("%1%2%3").arg(mysql55 ? "55" : "").arg(mysql56 ? "56" : "").arg(mysql57 ? "57" : "");
}

// Everything the reading sets, as texts.
Fields readfields()
{
    // Fields come from initdata and from globals such as currentlanguage, xywithreport and
    // reporttemplate alike.
    const TInitData &d = *initdata;
    return {
        {"language", d.language}, {"currentlanguage", currentlanguage},
        {"tolerance", QString::number(d.tolerance)}, {"interpretation", QString::number(d.interpretation)},
        {"verbose", QString::number(d.verbose)}, {"charts", QString::number(d.charts)},
        {"xyfilewreport", QString::number(d.xyfilewreport)}, {"xywithreport", QString::number(xywithreport)},
        {"xyfilecommand", QString::number(d.xyfilecommand)},
        {"autotestscommand", QString::number(d.autotestscommand)},
        {"mysqlcommand", QString::number(d.mysqlcommand)}, {"reporttemplate", reporttemplate},
        {"place", d.place}, {"device", d.device}, {"tester", d.tester},
        {"host", d.host}, {"port", d.port}, {"user", d.user}, {"database", d.database},
        {"password", d.password}, {"connectioncode", QString::number(d.connectioncode)},
        {"mysqlversion", QString::number(d.mysqlversion)}, {"mode", mode()},
        {"inrange", colortext(colorinrange)}, {"alert", colortext(coloralert)},
        {"problem", colortext(colorproblem)}, {"loading", QString::number(d.loading)},
    };
}

// The fields of a run without a file, with the given ones changed. Before each reading
// the template is "as it was" and xywithreport true, so that keeping them shows.
Fields fields(const Fields &changes = {})
{
    // Without a file: tolerance, interpretation and version are 0, the language is French, loading
    // is still on, the mode is 57, and the three colours are at their kind defaults.
    Fields expected{
        {"language", "fr"}, {"currentlanguage", "fr"}, {"tolerance", "0"}, {"interpretation", "0"},
        {"verbose", "0"}, {"charts", "0"}, {"xyfilewreport", "0"}, {"xywithreport", "0"},
        {"xyfilecommand", "0"}, {"autotestscommand", "0"}, {"mysqlcommand", "0"},
        {"reporttemplate", "mirevolanta_report.lrf"}, {"place", ""}, {"device", ""}, {"tester", ""},
        {"host", ""}, {"port", ""}, {"user", ""}, {"database", ""}, {"password", ""},
        {"connectioncode", "0"}, {"mysqlversion", "0"}, {"mode", "57"},
        {"inrange", "$008000 0,128,0"}, {"alert", "$00ffff 255,255,0"}, {"problem", "$0000ff 255,0,0"},
        {"loading", "1"},
    };
    // QMap::insert of a map replaces the values of keys already present, so the changes override
    // the defaults.
    expected.insert(changes);
    return expected;
}

// The menu reports of a run without a file, with the given ones changed: "checked
// mnuloging 1" replaces the report on that item, "no checked mnucharting" drops it.
QStringList menus(const QStringList &changes = {})
{
    // The order matters, because the reading's reports are compared as a list.
    QStringList reports{"checked mnuloging 0",  "enabled mnuchkprotocols2 0", "checked mnucharting 0",
                        "checked mnuxywreport 0", "visible mnudirectxy 0", "visible mnuautotest 0",
                        "visible mnumysql 0", "enabled mnuconnection 0"};
    for (const QString &change : changes) {
        const bool drop = change.startsWith("no ");
        // The item is the first two words. "no checked mnucharting" gives "checked mnucharting"
        // and drops that report, while "checked mnuloging 1" replaces "checked mnuloging 0".
        const QString item = (drop ? change.mid(3) : change).section(' ', 0, 1);
        for (QString &report : reports)
            if (report.section(' ', 0, 1) == item)
                report = drop ? QString() : change;
    }
    // Dropped reports are only emptied inside the loop and removed here, so the loop never shifts
    // the list it walks.
    reports.removeAll(QString());
    return reports;
}

} // namespace

class TestMainStartup : public QObject {
    Q_OBJECT
private slots:
    void reading_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<Fields>("expected");
        QTest::addColumn<QStringList>("menureports");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        const QStringList m135{"135"};

        QTest::newRow("no file") << QByteArray("<no file>") << fields() << menus() << none;
        QTest::newRow("empty file") << QByteArray() << fields() << menus() << none;
        // Section and key names match whatever their case, and spaces around key and value are
        // trimmed. A known key in an unknown section is ignored.
        QTest::newRow("comments and unknown keys")
            << QByteArray("; written by hand\n[SETTINGS]\n  Tolerance = 3 \nmine=x\n[Other]\nlanguage=de\n")
            << fields({{"tolerance", "3"}}) << menus() << none;

        // Tolerance is accepted from 0 to 10 inclusive.
        QTest::newRow("tolerance 10 accepted") << QByteArray("[Settings]\ntolerance=10\n")
                                               << fields({{"tolerance", "10"}}) << menus() << none;
        QTest::newRow("tolerance 0.75") << QByteArray("[Settings]\ntolerance=0.75\n")
                                        << fields({{"tolerance", "0.75"}}) << menus() << none;
        // An out-of-range, comma-decimal, not-a-number, infinite, overflowing, non-numeric or
        // empty text gives 2.5 and message "135". With no key at all, the tolerance stays 0.
        for (const char *bad : {"10.5", "-0.1", "2,5", "nan", "inf", "-inf", "1e999", "abc", ""})
            QTest::addRow("tolerance \"%s\"", bad) << QByteArray("[Settings]\ntolerance=") + bad + "\n"
                                                   << fields({{"tolerance", "2.5"}}) << menus() << m135;

        QTest::newRow("interpretation 1") << QByteArray("[Settings]\ninterpretation=1\n")
                                          << fields({{"interpretation", "1"}}) << menus() << none;
        // Any integer is accepted, and "$1F" is read as hexadecimal 31.
        QTest::newRow("interpretation any integer") << QByteArray("[Settings]\ninterpretation=$1F\n")
                                                    << fields({{"interpretation", "31"}}) << menus() << none;
        // A text that is not an integer gives 1 and message "174".
        for (const char *bad : {"1.5", "one", ""})
            QTest::addRow("interpretation \"%s\"", bad)
                << QByteArray("[Settings]\ninterpretation=") + bad + "\n"
                << fields({{"interpretation", "1"}}) << menus() << QStringList{"174"};
        // The messages come tolerance first and interpretation second, although the file lists
        // interpretation first.
        QTest::newRow("both messages in order")
            << QByteArray("[Settings]\ninterpretation=x\ntolerance=11\n")
            << fields({{"tolerance", "2.5"}, {"interpretation", "1"}}) << menus() << QStringList{"135", "174"};

        // A "true" in any case, or any non-zero number, turns logging on. That checks mnuloging
        // and enables mnuchkprotocols2.
        for (const char *yes : {"TRUE", "2", "true", "1.5", "-1"})
            QTest::addRow("verbose \"%s\"", yes) << QByteArray("[Settings]\nverbose=") + yes + "\n"
                                                 << fields({{"verbose", "1"}})
                                                 << menus({"checked mnuloging 1", "enabled mnuchkprotocols2 1"})
                                                 << none;
        // Other words, "False", and zero in any form leave logging off.
        for (const char *no : {"yes", "False", "0.0", "on"})
            QTest::addRow("verbose \"%s\"", no) << QByteArray("[Settings]\nverbose=") + no + "\n" << fields()
                                                << menus() << none;

        // A valid charts value also picks the report template, the "_wgr" one when true. Without
        // the key, charts is false with the plain template.
        QTest::newRow("charts") << QByteArray("[Settings]\ncharts=True\n")
                                << fields({{"charts", "1"}, {"reporttemplate", "mirevolanta_report_wgr.lrf"}})
                                << menus({"checked mnucharting 1"}) << none;
        // A value that is not a Boolean changes neither the template nor the menu, and no
        // mnucharting report is made.
        QTest::newRow("charts not a Boolean") << QByteArray("[Settings]\ncharts=yes\n")
                                              << fields({{"reporttemplate", "as it was"}})
                                              << menus({"no checked mnucharting"}) << none;
        QTest::newRow("xy files with reports") << QByteArray("[Settings]\nxyfile-w-report=1\n")
                                               << fields({{"xyfilewreport", "1"}, {"xywithreport", "1"}})
                                               << menus({"checked mnuxywreport 1"}) << none;
        // xyfile-w-report works the same way: xywithreport keeps the true set before the reading.
        // Without the key, it becomes 0.
        QTest::newRow("xy files with reports not a Boolean") << QByteArray("[Settings]\nxyfile-w-report=x\n")
                                                             << fields({{"xywithreport", "1"}})
                                                             << menus({"no checked mnuxywreport"}) << none;
        // Menu keys are read only from [Menus], and "maybe" gives no report for mnuautotest.
        QTest::newRow("menus")
            << QByteArray("[Menus]\nxyfile-command=1\nautotests-command=maybe\nmysql-command=TRUE\n")
            << fields({{"xyfilecommand", "1"}, {"mysqlcommand", "1"}})
            << menus({"visible mnudirectxy 1", "no visible mnuautotest", "visible mnumysql 1"}) << none;
        QTest::newRow("menus of another section") << QByteArray("[Settings]\nmysql-command=1\n") << fields()
                                                  << menus() << none;

        QTest::newRow("language en") << QByteArray("[Settings]\nlanguage=en\n")
                                     << fields({{"language", "en"}, {"currentlanguage", "en"}}) << menus() << none;
        QTest::newRow("language de") << QByteArray("[Settings]\nlanguage=de\n")
                                     << fields({{"language", "de"}, {"currentlanguage", "de"}}) << menus() << none;
        // Only the exact texts "en" and "de" change the language. Anything else keeps French.
        for (const char *other : {"EN", "it", ""})
            QTest::addRow("language \"%s\"", other) << QByteArray("[Settings]\nlanguage=") + other + "\n"
                                                    << fields() << menus() << none;

        const QByteArray texts = "[Settings]\nplace=Lyon, atelier 2\ndevice=Tester 3\ntester=Ann Lee\n"
                                 "[Mysql]\nhost=db.example\nport=3307\nuser=ann\ndatabase=mirevolanta_a\n";
        const Fields textfields{{"place", "Lyon, atelier 2"}, {"device", "Tester 3"}, {"tester", "Ann Lee"},
                                {"host", "db.example"}, {"port", "3307"}, {"user", "ann"},
                                {"database", "mirevolanta_a"}};
        // Host, user and database give 1110, and the port adds nothing.
        Fields nopassword = fields(textfields);
        nopassword.insert("connectioncode", "1110");
        // These three enable mnuconnection, while host and user alone leave it disabled.
        QTest::newRow("host, user and database without password")
            << texts << nopassword << menus({"enabled mnuconnection 1"}) << none;
        Fields withpassword = nopassword;
        withpassword.insert({{"password", "*"}, {"connectioncode", "1111"}});
        // The "*" marker counts as a password, giving 1111.
        QTest::newRow("password marker") << texts + "password=*\n" << withpassword
                                         << menus({"enabled mnuconnection 1"}) << none;
        withpassword.insert("password", "in clear");
        // A password in clear in the file is still used as it is.
        QTest::newRow("password in clear still used") << texts + "password=in clear\n" << withpassword
                                                      << menus({"enabled mnuconnection 1"}) << none;
        QTest::newRow("host and user only")
            << QByteArray("[MYSQL]\nHost=h\nUSER=u\n")
            << fields({{"host", "h"}, {"user", "u"}, {"connectioncode", "1100"}}) << menus() << none;

        const struct {
            const char *text, *version, *mode;
        } versions[] = {{"5.6", "5.6", "56"}, {"5.5", "5.5", "55"}, {"5.7", "5.7", "57"},
                        {"8", "8", "57"},     {"abc", "0", "57"},   {"5,6", "0", "57"}};
        for (const auto &v : versions)
            QTest::addRow("version \"%s\"", v.text) << QByteArray("[Mysql]\nversion=") + v.text + "\n"
                                                   << fields({{"mysqlversion", v.version}, {"mode", v.mode}})
                                                   << menus() << none;

        // Hexadecimal with "$" or "0x" and decimal are accepted. Red is the low byte, so 0x000080
        // gives red 128.
        QTest::newRow("colours")
            << QByteArray("[Settings]\ninrange-color=$00FF00\nalert-color=42495\nproblem-color=0x000080\n")
            << fields({{"inrange", "$00ff00 0,255,0"}, {"alert", "$00a5ff 255,165,0"},
                       {"problem", "$000080 128,0,0"}})
            << menus() << none;
        // "0", a word and an empty text keep the kind defaults.
        QTest::newRow("colours left at their defaults")
            << QByteArray("[Settings]\ninrange-color=0\nalert-color=yellow\nproblem-color=\n") << fields()
            << menus() << none;
        // The value keeps all its digits, but the components come only from the three low bytes:
        // red 0x00, green 0x00, blue 0xFF.
        QTest::newRow("colour beyond three bytes")
            << QByteArray("[Settings]\ninrange-color=$1FF0000\n")
            << fields({{"inrange", "$1ff0000 0,0,255"}}) << menus() << none;
    }
    void reading()
    {
        QFETCH(QByteArray, ini);
        QFETCH(Fields, expected);
        QFETCH(QStringList, menureports);
        QFETCH(QStringList, messages);
        SettingsFixture fixture;
        fixture.writeini(ini);
        // Set before the reading so the rows can show whether the reading kept or replaced these
        // values.
        reporttemplate = "as it was";
        xywithreport = true;
        fixture.readini();
        QCOMPARE(readfields(), expected);
        QCOMPARE(fixture.menus.reports, menureports);
        QCOMPARE(fixture.messages(), messages);
        // The reading must leave the file's bytes as they were.
        QCOMPARE(fixture.inicontent(), ini);
        // inifile tests false once the reading has ended.
        QVERIFY(!inifile);
    }

    void loggingwritesthestartline()
    {
        SettingsFixture fixture;
        fixture.writeini("[Settings]\nverbose=1\n");
        fixture.readini();
        QVERIFY(initdata->verbose);
        QVERIFY(mainlogopen);
        // The logs are closed before the log file is read back.
        closealllogs();
        QFile log("mirevolanta_log.txt");
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString line = QString::fromUtf8(log.readAll());
        // The language defaults to French, so the start line is the French one, and it is the only
        // line.
        QVERIFY2(line.endsWith(" : démarrage du programme mirevolanta\n"), qPrintable(line));
        QCOMPARE(line.count('\n'), 1);
    }

    // A folder standing where the log should be: logging is turned off, the tick stays.
    void logthatcannotopen()
    {
        SettingsFixture fixture;
        fixture.writeini("[Settings]\nverbose=1\n");
        // A folder at the log file's path makes opening the log fail.
        QVERIFY(QDir().mkdir("mirevolanta_log.txt"));
        fixture.readini();
        QVERIFY(!initdata->verbose);
        QVERIFY(!mainlogopen);
        // The menu still shows logging ticked and the protocols item enabled, although verbose is
        // off in memory.
        QCOMPARE(fixture.menus.reports.mid(0, 2),
                 QStringList({"checked mnuloging 1", "enabled mnuchkprotocols2 1"}));
        // The file keeps verbose=1, because turning logging off is not saved.
        QCOMPARE(fixture.inicontent(), QByteArray("[Settings]\nverbose=1\n"));
    }

    void createdwiththecurrentmoment()
    {
        const QDateTime moment(QDate(2024, 5, 17), QTime(9, 30, 15));
        // The fixed clock is set before the fixture makes the settings and cleared right after, so
        // only the creation moment uses it.
        mv::setfixedclock(moment);
        SettingsFixture fixture;
        mv::clearfixedclock();
        // New settings start in loading state.
        QVERIFY(initdata->loading);
        QCOMPARE(initdata->createdat, moment);
        // Before any reading, the three colours are all zero, while their kinds are already 0, 1
        // and 2.
        for (const Tinterpretcolor *color : {colorinrange, coloralert, colorproblem})
            QCOMPARE(colortext(color), QString("$000000 0,0,0"));
        QCOMPARE(QList<qint32>({colorinrange->getkind(), coloralert->getkind(), colorproblem->getkind()}),
                 QList<qint32>({0, 1, 2}));
    }
};

QTEST_GUILESS_MAIN(TestMainStartup)
#include "tst_mainstartup.moc"
