// File > Rebuild the sqlite table: a rebuild copy made by "Database and table
// structure", then refilled by "Tests-data reproducing" from the tests of MySQL, one
// test unit per test, in one transaction; only an empty copy is filled.

#include "clock.h"
#include "dataaccess.h"
#include "datamodulefixture.h"
#include "filelines.h"
#include "mainform.h"
#include "mainstates.h"
#include "maintestrecords.h"
#include "mainwindowfixture.h"
#include "msgcatalog.h"
#include "sqliteaccess.h"
#include "sqlitefile.h"
#include "stdtestform.h"
#include "testsformresult.h"

#include <QAction>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

struct StoredTest {
    QString resultstring;
    int idprotocol;
};

// Test k (from 1) has the camera "M<k>" variation "v<k>" and the date 2024-01-0k 10:20:30.
const QList<StoredTest> storedtests{
    {"p3-1000.00:998|500.00:503", 4},
    {"p10-supra-20000.00:19800|2000.00:2010-infra-1000.00:995|0.80:0.81", 10},
    {"", 11},
    {"p1-1000.00:1001|3.91:4", 11},
    {"1000.00:990|0.98:1.01", 3},
    {"p2-1000,00:998,5|1,95:2,1", 2},
    {"p5-", 5},
};

// Per camera: protocol, rows and the values measured ("nominal:measured").
struct RebuiltUnit {
    int protocol;
    int rows;
    QStringList measured;
};
const QMap<QString, RebuiltUnit> rebuiltunits{
    {"M1_v1", {4, 12, {"1000.00:998", "500.00:503"}}},
    {"M2_v2", {10, 22, {"20000.00:19800", "2000.00:2010", "1000.00:995", "0.80:0.81"}}},
    {"M4_v4", {1, 10, {"1000.00:1001", "3.91:4"}}},
    // Without a prefix the first pair follows no "-" or "|": the readers do not find it.
    {"M5_v5", {3, 11, {"0.98:1.01"}}},
    {"M6_v6", {2, 10, {"1000.00:998.5", "1.95:2.1"}}},
    {"M7_v7", {5, 8, {}}},
};
constexpr int rebuiltrecords = 12 + 22 + 10 + 11 + 10 + 8;

const QString mismatch = QStringLiteral("erreur de chaine résultat ; idprotocol privilégié");

bool filltests(const ScratchDatabase &scratch, const QList<StoredTest> &tests)
{
    if (!scratch.exec(TMySQLSyntax::createtesters().text) || !scratch.exec(TMySQLSyntax::createcameras().text)
        || !scratch.exec(TMySQLSyntax::createtests().text)
        || !scratch.exec("INSERT INTO testers (First_name, Last_name, Email) VALUES ('Ann', 'Lee', 'a@x')"))
        return false;
    QSqlQuery camera(scratch.admin());
    camera.prepare("INSERT INTO cameras (Brand, Model, Variation, idbody, sn_lens, idowner, shutter, lens_model,"
                   " focal, max_diaph_values, nbr_speeds, type, format, shutter_type, modelandidbody)"
                   " VALUES ('B', ?, ?, 'b', 'l', 1, 's', 'lm', '50', '2', 9, 't', 'f', 'st', 'mb')");
    QSqlQuery test(scratch.admin());
    test.prepare("INSERT INTO tests (place, date, testdevice, testresult, Times, Passed, idcamera,"
                 " idprotocol, idtester, temperature, humidity, sensitivity)"
                 " VALUES ('Lyon', ?, 'PT-2', ?, 9, 1, ?, ?, 1, '21', '40%', '100')");
    for (int k = 1; k <= tests.size(); ++k) {
        camera.addBindValue(QStringLiteral("M%1").arg(k));
        camera.addBindValue(QStringLiteral("v%1").arg(k));
        test.addBindValue(QStringLiteral("2024-01-0%1 10:20:30").arg(k));
        test.addBindValue(tests[k - 1].resultstring);
        test.addBindValue(k);
        test.addBindValue(tests[k - 1].idprotocol);
        if (!camera.exec() || !test.exec()) {
            qWarning() << camera.lastError().text() << test.lastError().text();
            return false;
        }
    }
    // Its tester does not exist: the join does not read it.
    return scratch.exec("INSERT INTO tests (place, date, testdevice, testresult, Times, Passed, idcamera,"
                        " idprotocol, idtester) VALUES ('Nice', '2024-02-01 00:00:00', 'd', 'p1-1000.00:5',"
                        " 9, 1, 1, 1, 99)");
}

// The lines of a statement on the copy.
QStringList oncopy(const QString &statement, const QVariantList &values = {})
{
    return sqlitelines(rebuilddbname, statement, values);
}

QString summary(int units, int records)
{
    return "Tests added to sqlite database : " + rebuilddbname + "\n\rnumber of test units :  "
           + QString::number(units) + "\n\rnumber of records :  " + QString::number(records);
}

QStringList sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

bool triggered(const char *item)
{
    QAction *action = Mainform->menuitem(item);
    if (!action->isEnabled())
        return false;
    action->trigger();
    return true;
}

// Started on the sandbox with the settings' logging and tolerance 3, connected to the
// scratch database in the mode's version, in the database-connected state.
bool startconnected(MainWindowFixture &fixture, const SandboxAccount &server, const ScratchDatabase &scratch,
                    int mode, bool logging)
{
    fixture.writesandboxini(server, scratch.name(), server.user, server.password, mode == 56 ? "5.6" : "5.7");
    fixture.writefile("mirevolanta.ini", fixture.filecontent("mirevolanta.ini")
                                             + "[Settings]\ntolerance=3\nverbose=" + (logging ? "1" : "0") + "\n");
    fixture.start();
    currentdatabase = scratch.name();
    if (!(mode == 56 ? DataModule1->connect56() : DataModule1->connect57()))
        return false;
    Mainform->majconnectedmenus(2);
    fixture.dialogs.clear();
    return true;
}

bool nothingleft()
{
    return !rebuildrunning && testinfo == nullptr && !currenttestresult
           && Mainform->findChildren<Tstdtestfrm *>().isEmpty();
}

} // namespace

class TestMainStoreRebuild : public QObject {
    Q_OBJECT
private slots:
    void init() { mv::setfixedclock(QDateTime(QDate(2026, 4, 1), QTime(9, 0, 0))); }
    void cleanup() { mv::clearfixedclock(); }

    void rebuild_data()
    {
        addmodecolumn();
        QTest::addColumn<bool>("logging");
        for (int mode : {56, 57})
            for (bool logging : {false, true})
                QTest::addRow("%d %s", mode, logging ? "logging" : "not logging") << mode << logging;
    }
    void rebuild()
    {
        QFETCH(int, mode);
        QFETCH(bool, logging);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        QVERIFY(filltests(scratch, storedtests));
        MainWindowFixture fixture;
        QVERIFY(startconnected(fixture, server, scratch, mode, logging));
        QVERIFY(!Mainform->menuitem("mnudatarebuild")->isEnabled());
        QVERIFY(triggered("mnustructure"));
        QCOMPARE(fixture.dialogs.messages(), QStringList{"Succesfully created database structure : " + rebuilddbname});
        fixture.dialogs.clear();
        QVERIFY(triggered("mnudatarebuild"));

        QStringList expected{mismatch, msgtext(223) + " case proto-1 : in reconstruct_sqlite of main", msgtext(160)};
        if (!logging)
            expected << "records updated  : 12/12" << "records updated  : 22/22" << "records updated  : 10/10"
                     << "records updated  : 11/11" << "records updated  : 10/10";
        QStringList shown = fixture.dialogs.messages();
        QCOMPARE(shown.takeLast(), summary(int(storedtests.size()), rebuiltrecords));
        QCOMPARE(sorted(shown), sorted(expected));
        QCOMPARE(oncopy("SELECT count(*) FROM newresults"), QStringList{QString::number(rebuiltrecords)});
        const QStringList units = oncopy("SELECT DISTINCT testunit FROM newresults ORDER BY testunit");
        QCOMPARE(units.size(), rebuiltunits.size());
        for (const QString &unit : units)
            QVERIFY(unit.toInt() >= 1 && unit.toInt() <= storedtests.size());
        for (auto unit = rebuiltunits.cbegin(); unit != rebuiltunits.cend(); ++unit) {
            const QString k = unit.key().mid(1, 1);
            QCOMPARE(oncopy("SELECT protocole || ' ' || count(*) || ' ' || count(DISTINCT testunit)"
                            " FROM newresults WHERE camera = ?", {unit.key()}),
                     QStringList{QString("%1 %2 1").arg(unit->protocol).arg(unit->rows)});
            QCOMPARE(oncopy("SELECT DISTINCT inrange || '|' || testeur || '|' || date || '|' || tolerance || '|'"
                            " || location || '|' || temperature || '|' || humidity || '|' || sensitivity"
                            " FROM newresults WHERE camera = ?", {unit.key()}),
                     QStringList{"|Ann Lee|2024-01-0" + k + " 10:20:30|3.0|Lyon|21|40%|100"});
            QCOMPARE(oncopy("SELECT printf('%.2f', nominal) || ':' || printf('%g', measured) FROM newresults"
                            " WHERE camera = ? AND measured <> 0 ORDER BY idtest", {unit.key()}),
                     unit->measured);
        }
        QVERIFY(nothingleft());
        QCOMPARE(DataModule2->countresults(), 0);
        fixture.close();  // the main log written out
        const QStringList logged = filelines(fixture.path("mirevolanta_log.txt")).filter(" : records updated for P");
        QCOMPARE(logged.size(), logging ? 5 : 0);
        if (logging)
            QVERIFY2(logged.filter(QRegularExpression(" : records updated for P4 : 12/12$")).size() == 1,
                     qPrintable(logged.join('\n')));
    }

    // A failure midway leaves the copy as empty as it was, and says 0 and 0.
    void failure_data() { addmoderows(); }
    void failure()
    {
        QFETCH(int, mode);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        QVERIFY(filltests(scratch, storedtests.mid(0, 2) + storedtests.mid(3, 3)));
        MainWindowFixture fixture;
        QVERIFY(startconnected(fixture, server, scratch, mode, true));
        QVERIFY(triggered("mnustructure"));
        oncopy("CREATE TRIGGER refuse BEFORE INSERT ON newresults WHEN NEW.testunit = 3"
               " BEGIN SELECT RAISE(ABORT, 'unit 3 refused'); END");
        fixture.dialogs.clear();
        QVERIFY(triggered("mnudatarebuild"));
        const QStringList shown = fixture.dialogs.messages();
        QVERIFY2(shown.filter("unit 3 refused").size() == 1, qPrintable(shown.join('\n')));
        QCOMPARE(shown.last(), summary(0, 0));
        QCOMPARE(oncopy("SELECT count(*) FROM newresults"), QStringList{"0"});
        QVERIFY(nothingleft());
        QVERIFY(Mainform->menuitem("mnudatarebuild")->isEnabled());
    }

    void filledcopy()
    {
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        QVERIFY(filltests(scratch, storedtests.mid(0, 2)));
        MainWindowFixture fixture;
        QVERIFY(startconnected(fixture, server, scratch, 57, true));
        QVERIFY(triggered("mnustructure"));
        QVERIFY(triggered("mnudatarebuild"));
        QCOMPARE(oncopy("SELECT count(*) FROM newresults"), QStringList{"34"});
        fixture.dialogs.clear();
        QVERIFY(triggered("mnudatarebuild"));
        QCOMPARE(fixture.dialogs.messages(),
                 (QStringList{"The rebuild copy already holds tests, nothing is added : " + rebuilddbname,
                              summary(0, 0)}));
        QCOMPARE(oncopy("SELECT count(*) FROM newresults"), QStringList{"34"});
        QVERIFY(nothingleft());
    }

    void nocopy()
    {
        MainWindowFixture fixture;
        fixture.start();
        fixture.dialogs.clear();
        Mainform->setmenuenabled("mnudatarebuild", true);
        QVERIFY(triggered("mnudatarebuild"));
        QCOMPARE(fixture.dialogs.messages(),
                 (QStringList{"No rebuild copy in this run : run \"" + msgtext(201) + "\" first",
                              summary(0, 0)}));
        QVERIFY(nothingleft());
    }

    // Enabled by a structure made, disabled by one refused (a second in the same millisecond).
    void rebuilditem()
    {
        MainWindowFixture fixture;
        fixture.start();
        QVERIFY(!Mainform->menuitem("mnudatarebuild")->isEnabled());
        Mainform->setmenuenabled("mnustructure", true);
        QVERIFY(triggered("mnustructure"));
        QVERIFY(Mainform->menuitem("mnudatarebuild")->isEnabled());
        const QString first = rebuilddbname;
        fixture.dialogs.clear();
        QVERIFY(triggered("mnustructure"));
        QVERIFY(!Mainform->menuitem("mnudatarebuild")->isEnabled());
        QCOMPARE(fixture.dialogs.messages(), QStringList());
        QCOMPARE(rebuilddbname, first);
        mv::advanceclock(1);
        QVERIFY(triggered("mnustructure"));
        QVERIFY(Mainform->menuitem("mnudatarebuild")->isEnabled());
        QVERIFY(rebuilddbname != first);
    }
};

QTEST_MAIN(TestMainStoreRebuild)
#include "tst_mainstorerebuild.moc"
