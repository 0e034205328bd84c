// File > Rebuild the sqlite table: a rebuild copy made by "Database and table
// structure", then refilled by "Tests-data reproducing" from the tests of MySQL, one
// test unit per test, in one transaction; only an empty copy is filled.

#include "acceptableband.h"
#include "clock.h"
#include "dataaccess.h"
#include "datamodulefixture.h"
#include "filelines.h"
#include "lostsession.h"
#include "mainform.h"
#include "mainprotocols.h"
#include "mainsettings.h"
#include "mainstates.h"
#include "maintestrecords.h"
#include "mainwindowfixture.h"
#include "msgcatalog.h"
#include "numbers.h"
#include "resultstring.h"
#include "sqliteaccess.h"
#include "sqlitefile.h"
#include "stdtestform.h"
#include "testsformresult.h"

#include <QAction>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

// A stored test's result string and its idprotocol column, which the data lets disagree with the
// string's prefix.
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
// Keyed by the copy's camera text "M<k>_v<k>". Test 3, with an empty string, has no entry, so six
// of the seven tests leave rows. Test 6's decimal commas come back as points, e.g. "998,5" as
// 998.5.
const QMap<QString, RebuiltUnit> rebuiltunits{
    {"M1_v1", {4, 12, {"1000.00:998", "500.00:503"}}},
    {"M2_v2", {10, 22, {"20000.00:19800", "2000.00:2010", "1000.00:995", "0.80:0.81"}}},
    {"M4_v4", {1, 10, {"1000.00:1001", "3.91:4"}}},
    // Without a prefix the first pair follows no "-" or "|": the readers do not find it.
    {"M5_v5", {3, 11, {"0.98:1.01"}}},
    {"M6_v6", {2, 10, {"1000.00:998.5", "1.95:2.1"}}},
    {"M7_v7", {5, 8, {}}},
};
// 73 rows in all, the sum of the six units' row counts.
constexpr int rebuiltrecords = 12 + 22 + 10 + 11 + 10 + 8;

// One of the messages the rebuild of storedtests shows, compared in any order with the others.
const QString mismatch = QStringLiteral("erreur de chaine résultat ; idprotocol privilégié");

// Creates the three tables with the program's own MySQL statements and one tester. Then, for each
// test k, it adds a camera and a test, with values bound in placeholder order. Test k refers to
// camera k, and k is written as the one-digit day of its date. Returns false at the first failing
// statement.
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
        // Both queries were given their values above; on failure the errors of both are logged.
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
    // Runs on the copy named by rebuilddbname, so it is only meaningful after the structure
    // command made it.
    return sqlitelines(rebuilddbname, statement, values);
}

// Many tests, test k (from 1): protocol 1 + k % 10, camera "M<c>" variation "v<c>" with
// c = 1 + k % 7, tester 1 + k % 3, place "P<k>", date 2024-01-01 00:00 plus k minutes;
// every speed measured a little off its nominal, but "n/t" where k + the row is a
// multiple of 5; every 31st test has an empty result string, every 29th a tester that
// does not exist (the join leaves it out).
constexpr int manycount = 300;
const QStringList manytesters{"Ann Lee", "Bo Ray", "Cy Dunn"};

// For k = 13 these give protocol 4, camera M7, tester 2 (Bo Ray) and temperature 18.
int protocolofmany(int k) { return 1 + k % 10; }
int cameraofmany(int k) { return 1 + k % 7; }
// Minutes after midnight on the first day, so k = 300 is 05:00.
QDateTime dateofmany(int k) { return QDateTime(QDate(2024, 1, 1), QTime(0, 0)).addSecs(60 * k); }

// For k = 8, row 0, nominal 1000: 8 % 7 = 1, giving 1010. For k = 3, row 2 gives "n/t" because 3 +
// 2 is 5.
QString measuredofmany(int k, int row, float nominal)
{
    if ((k + row) % 5 == 0)
        return QStringLiteral("n/t");
    return QString::number(mv::roundhalfup(nominal * (1 + (k % 7) / 100.0), 2));
}

// Rows of the protocol's table go in order into one group, or for an extended table the infra rows
// go into a second group. writeresultstring then gives the stored text. Nine of the 300 tests (k =
// 31 to 279, step 31) keep an empty string.
QString resultstringofmany(int k)
{
    if (k % 31 == 0)
        return {};
    const TProtocolTable &table = *protocoltable(protocolofmany(k));
    QList<QList<TResultpair>> groups(table.extended ? 2 : 1);
    for (int row = 0; row < int(table.rows.size()); ++row) {
        const TSpeedRow &speed = table.rows[row];
        groups[speed.group == TSpeedGroup::infra ? 1 : 0]
            << TResultpair{nominaltext(speed.nominal), measuredofmany(k, row, speed.nominal)};
    }
    return writeresultstring(protocolofmany(k), groups);
}

// One multi-row insert adds the seven cameras and one adds the 300 tests. The tester is 99 when k
// is a multiple of 29, else 1 + k % 3.
bool fillmanytests(const ScratchDatabase &scratch)
{
    if (!scratch.exec(TMySQLSyntax::createtesters().text) || !scratch.exec(TMySQLSyntax::createcameras().text)
        || !scratch.exec(TMySQLSyntax::createtests().text)
        || !scratch.exec("INSERT INTO testers (First_name, Last_name, Email) VALUES"
                         " ('Ann', 'Lee', 'a@x'), ('Bo', 'Ray', 'b@x'), ('Cy', 'Dunn', 'c@x')"))
        return false;
    QStringList cameras, tests;
    for (int c = 1; c <= 7; ++c)
        cameras << QString("('B', 'M%1', 'v%1', 'b', 'l', 1, 's', 'lm', '50', '2', 9, 't', 'f', 'st', 'mb')").arg(c);
    // The arg calls fill %1 to %7 in turn. The "40%" text is left alone, since a percent sign
    // followed by a quote is no marker.
    for (int k = 1; k <= manycount; ++k)
        tests << QString("('P%1', '%2', 'PT-2', '%3', 9, 1, %4, %5, %6, '%7', '40%', '100')")
                     .arg(k)
                     .arg(dateofmany(k).toString("yyyy-MM-dd hh:mm:ss"), resultstringofmany(k))
                     .arg(cameraofmany(k))
                     .arg(protocolofmany(k))
                     .arg(k % 29 == 0 ? 99 : 1 + k % 3)
                     .arg(15 + k % 10);
    return scratch.exec("INSERT INTO cameras (Brand, Model, Variation, idbody, sn_lens, idowner, shutter, lens_model,"
                        " focal, max_diaph_values, nbr_speeds, type, format, shutter_type, modelandidbody) VALUES "
                        + cameras.join(','))
           && scratch.exec("INSERT INTO tests (place, date, testdevice, testresult, Times, Passed, idcamera,"
                           " idprotocol, idtester, temperature, humidity, sensitivity) VALUES " + tests.join(','));
}

// The tests as the rebuild's statement gives them, by their number k.
QList<int> joinedorder(const ScratchDatabase &scratch)
{
    // Runs the program's own joined query on the admin session and turns each place "P<k>" back
    // into k. This gives the order the rebuild numbers its units in.
    QSqlQuery query(scratch.admin());
    QList<int> order;
    if (query.exec(TMySQLSyntax::selecttestsjoined().text))
        while (query.next())
            order << query.value(query.record().indexOf("place")).toString().mid(1).toInt();
    return order;
}

// The copy's columns, in the order rowsofmany builds each expected row.
const QString copycolumns = QStringLiteral(
    "testunit, date, location, protocole, camera, nominal, usernominal, minus_1tiers_ev, plus_1tiers_ev,"
    " measured, inrange, testeur, temperature, humidity, sensitivity, tolerance, interpretation");
// A time as the store keeps it (two decimals).
QString storedtext(float value) { return storeddecimal(QString(), 7, value).toString(); }

// The rows of test k rebuilt as the unit: one per speed of its protocol, in row order.
QStringList rowsofmany(int k, int unit, float tolerance, int interpretation)
{
    // Builds one "|"-joined row per speed, compared with a SELECT of copycolumns. An empty-string
    // test expects measured 0, and "n/t" also becomes 0 because toFloat gives 0 for text that is
    // no number. inrange is expected empty, and the tester name index k % 3 matches the tester id
    // 1 + k % 3.
    QStringList rows;
    const TProtocolTable &table = *protocoltable(protocolofmany(k));
    for (int row = 0; row < int(table.rows.size()); ++row) {
        const TSpeedRow &speed = table.rows[row];
        const QString measured = k % 31 == 0 ? QString("0") : measuredofmany(k, row, speed.nominal);
        rows << QStringList{QString::number(unit), dateofmany(k).toString("yyyy-MM-dd hh:mm:ss"),
                            QString("P%1").arg(k), QString::number(protocolofmany(k)),
                            QString("M%1_v%1").arg(cameraofmany(k)), storedtext(speed.nominal),
                            speed.caption.toString(), storedtext(minimumacceptable(speed.nominal)),
                            storedtext(maximumacceptable(speed.nominal)), storedtext(measured.toFloat()), "",
                            manytesters[k % 3], QString::number(15 + k % 10), "40%", "100",
                            storeddecimal(QString(), 5, tolerance).toString(), QString::number(interpretation)}
                    .join('|');
    }
    return rows;
}

QString summary(int units, int records)
{
    // Built exactly as the last message must read, line breaks and double spaces included;
    // summary(0, 0) is what every refused or failed rebuild ends with.
    return "Tests added to sqlite database : " + rebuilddbname + "\n\rnumber of test units :  "
           + QString::number(units) + "\n\rnumber of records :  " + QString::number(records);
}

// Allows an order-free comparison of messages whose order the tests do not pin down.
QStringList sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

// Returns false for a disabled item, so QVERIFY fails there instead of going on as if the command
// ran.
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
    // Mode 56 writes version "5.6" and connects with connect56; any other mode writes "5.7" and
    // uses connect57. The appended [Settings] section sets tolerance 3, which the copy rows must
    // carry as "3.0", and the log switch.
    fixture.writesandboxini(server, scratch.name(), server.user, server.password, mode == 56 ? "5.6" : "5.7");
    fixture.writefile("mirevolanta.ini", fixture.filecontent("mirevolanta.ini")
                                             + "[Settings]\ntolerance=3\nverbose=" + (logging ? "1" : "0") + "\n");
    fixture.start();
    currentdatabase = scratch.name();
    if (!(mode == 56 ? DataModule1->connect56() : DataModule1->connect57()))
        return false;
    // Puts the menus in the connected state and drops start-up dialogs, so each test sees only its
    // command's messages.
    Mainform->majconnectedmenus(2);
    fixture.dialogs.clear();
    return true;
}

bool nothingleft()
{
    // True when no rebuild is marked running, no test info or current result is held, and no
    // standard test window is left under the main form.
    return !rebuildrunning && testinfo == nullptr && !currenttestresult
           && Mainform->findChildren<Tstdtestfrm *>().isEmpty();
}

} // namespace

class TestMainStoreRebuild : public QObject {
    Q_OBJECT
private slots:
    // Every test runs on a fixed clock, which rebuilditem advances by one to get a second copy
    // name.
    void init() { mv::setfixedclock(QDateTime(QDate(2026, 4, 1), QTime(9, 0, 0))); }
    void cleanup() { mv::clearfixedclock(); }

    void rebuild_data()
    {
        // Four rows: each server mode, with logging off and on.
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
        // Before the structure command no copy exists, so the rebuild item starts disabled.
        QVERIFY(!Mainform->menuitem("mnudatarebuild")->isEnabled());
        QVERIFY(triggered("mnustructure"));
        QCOMPARE(fixture.dialogs.messages(), QStringList{"Succesfully created database structure : " + rebuilddbname});
        fixture.dialogs.clear();
        QVERIFY(triggered("mnudatarebuild"));

        // With logging off, five "records updated" messages appear, one per unit with measured
        // pairs (12, 22, 10, 11 and 10 rows). Test 7's "p5-" holds no pairs and gets none. With
        // logging on these go to the log file instead.
        QStringList expected{mismatch, msgtext(223) + " case proto-1 : in reconstruct_sqlite of main", msgtext(160)};
        if (!logging)
            expected << "records updated  : 12/12" << "records updated  : 22/22" << "records updated  : 10/10"
                     << "records updated  : 11/11" << "records updated  : 10/10";
        QStringList shown = fixture.dialogs.messages();
        // The summary comes last and counts all seven stored tests as units, although test 3
        // leaves no rows; the other messages are compared unordered.
        QCOMPARE(shown.takeLast(), summary(int(storedtests.size()), rebuiltrecords));
        QCOMPARE(sorted(shown), sorted(expected));
        QCOMPARE(oncopy("SELECT count(*) FROM newresults"), QStringList{QString::number(rebuiltrecords)});
        const QStringList units = oncopy("SELECT DISTINCT testunit FROM newresults ORDER BY testunit");
        // Six distinct units, each numbered 1 to 7, without fixing which test got which number.
        QCOMPARE(units.size(), rebuiltunits.size());
        for (const QString &unit : units)
            QVERIFY(unit.toInt() >= 1 && unit.toInt() <= storedtests.size());
        for (auto unit = rebuiltunits.cbegin(); unit != rebuiltunits.cend(); ++unit) {
            const QString k = unit.key().mid(1, 1);
            // Per camera: one protocol, the expected row count and exactly one unit.
            QCOMPARE(oncopy("SELECT protocole || ' ' || count(*) || ' ' || count(DISTINCT testunit)"
                            " FROM newresults WHERE camera = ?", {unit.key()}),
                     QStringList{QString("%1 %2 1").arg(unit->protocol).arg(unit->rows)});
            // Values every row of the camera shares: empty inrange, the joined tester's name, the
            // test's date, tolerance 3.0 from the ini, place and the three conditions.
            QCOMPARE(oncopy("SELECT DISTINCT inrange || '|' || testeur || '|' || date || '|' || tolerance || '|'"
                            " || location || '|' || temperature || '|' || humidity || '|' || sensitivity"
                            " FROM newresults WHERE camera = ?", {unit.key()}),
                     QStringList{"|Ann Lee|2024-01-0" + k + " 10:20:30|3.0|Lyon|21|40%|100"});
            // Only rows with a measured value, in insertion order, printed as the nominal with two
            // decimals and the measured value in %g form, e.g. "1000.00:998.5".
            QCOMPARE(oncopy("SELECT printf('%.2f', nominal) || ':' || printf('%g', measured) FROM newresults"
                            " WHERE camera = ? AND measured <> 0 ORDER BY idtest", {unit.key()}),
                     unit->measured);
        }
        QVERIFY(nothingleft());
        // The rebuild writes only to the copy; DataModule2 still counts no results.
        QCOMPARE(DataModule2->countresults(), 0);
        fixture.close();  // the main log written out
        const QStringList logged = filelines(fixture.path("mirevolanta_log.txt")).filter(" : records updated for P");
        // There are five log lines only when logging is on. The P4 line carries 12/12, the count
        // of unit M1, whose protocol is 4.
        QCOMPARE(logged.size(), logging ? 5 : 0);
        if (logging)
            QVERIFY2(logged.filter(QRegularExpression(" : records updated for P4 : 12/12$")).size() == 1,
                     qPrintable(logged.join('\n')));
    }

    // Every joined test rebuilt as the unit of its place in the statement's order, each
    // speed's row with its values.
    void manytests_data() { addmoderows(); }
    void manytests()
    {
        QFETCH(int, mode);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        QVERIFY(fillmanytests(scratch));
        // Taken on the admin session before the program runs. The 300 tests, less the 10 with
        // tester 99 (k = 29 to 290), leave 290.
        const QList<int> order = joinedorder(scratch);
        QCOMPARE(order.size(), manycount - manycount / 29);
        MainWindowFixture fixture;
        QVERIFY(startconnected(fixture, server, scratch, mode, true));
        QVERIFY(triggered("mnustructure"));
        fixture.dialogs.clear();
        QVERIFY(triggered("mnudatarebuild"));

        QStringList expected;
        // Unit n expects the rows of the n-th test in joined order, with the tolerance and
        // interpretation the program holds.
        for (int unit = 1; unit <= order.size(); ++unit)
            expected << rowsofmany(order[unit - 1], unit, initdata->tolerance, initdata->interpretation);
        const QStringList rows = oncopy("SELECT " + copycolumns + " FROM newresults ORDER BY idtest");
        QCOMPARE(rows.size(), expected.size());
        // Compared row by row, so a failure shows the first differing row.
        for (int row = 0; row < rows.size(); ++row)
            QCOMPARE(rows[row], expected[row]);
        // The last message must give 290 units and the total of expected rows.
        QCOMPARE(fixture.dialogs.messages().value(fixture.dialogs.messages().size() - 1),
                 summary(int(order.size()), int(expected.size())));
        QVERIFY(nothingleft());
    }

    // A failure midway leaves the copy as empty as it was, and says 0 and 0.
    void failure_data() { addmoderows(); }
    void failure()
    {
        QFETCH(int, mode);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        // Tests 1, 2, 4, 5 and 6 of storedtests: five tests, so the refused unit 3 is among them.
        QVERIFY(filltests(scratch, storedtests.mid(0, 2) + storedtests.mid(3, 3)));
        MainWindowFixture fixture;
        QVERIFY(startconnected(fixture, server, scratch, mode, true));
        QVERIFY(triggered("mnustructure"));
        // Made on the copy after the structure command created it. Any insert for unit 3 aborts
        // with the text the message must carry.
        oncopy("CREATE TRIGGER refuse BEFORE INSERT ON newresults WHEN NEW.testunit = 3"
               " BEGIN SELECT RAISE(ABORT, 'unit 3 refused'); END");
        fixture.dialogs.clear();
        QVERIFY(triggered("mnudatarebuild"));
        const QStringList shown = fixture.dialogs.messages();
        QVERIFY2(shown.filter("unit 3 refused").size() == 1, qPrintable(shown.join('\n')));
        QCOMPARE(shown.last(), summary(0, 0));
        // The rows of the other units are gone too, since one transaction holds all inserts. The
        // item stays enabled because the copy is still empty.
        QCOMPARE(oncopy("SELECT count(*) FROM newresults"), QStringList{"0"});
        QVERIFY(nothingleft());
        QVERIFY(Mainform->menuitem("mnudatarebuild")->isEnabled());
    }

    // The session lost while the joined tests are coming, the rows before the last
    // sent: told with the client's own error, and the copy stays empty.
    void lostinanswer_data() { addmoderows(); }
    void lostinanswer()
    {
        QFETCH(int, mode);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        QVERIFY(fillmanytests(scratch));
        const QList<int> order = joinedorder(scratch);
        QVERIFY(!order.isEmpty());
        MainWindowFixture fixture;
        QVERIFY(startconnected(fixture, server, scratch, mode, true));
        QVERIFY(triggered("mnustructure"));
        // The cutter is taken on the program's own session and must hold it before the view is
        // made.
        CutAnswer cutter(scratch, programsession());
        QVERIFY(cutter.held());
        // The program reads tests by name, so a view of that name replaces the renamed table. Each
        // row it reads then carries the cutter's expression, keyed to the last test in joined
        // order, so earlier rows are already sent.
        QVERIFY(scratch.exec("RENAME TABLE tests TO testsstored"));
        QVERIFY(scratch.exec("CREATE VIEW tests AS SELECT t.*, "
                             + cutter.waitat(QString("t.place = 'P%1'").arg(order.last()))
                             + " AS pause FROM testsstored AS t"));
        fixture.dialogs.clear();
        QVERIFY(triggered("mnudatarebuild"));
        // Once the session is cut, the only messages are the client's lost-connection error and an
        // all-zero summary.
        QVERIFY(cutter.cut());
        QCOMPARE(fixture.dialogs.messages(),
                 (QStringList{"Database error : Lost connection to server during query (error 2013)",
                              summary(0, 0)}));
        QCOMPARE(oncopy("SELECT count(*) FROM newresults"), QStringList{"0"});
        QVERIFY(nothingleft());
    }

    // Tests whose cameras have no variation cannot be rebuilt: told, and nothing written.
    void columnmissing()
    {
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        QVERIFY(filltests(scratch, storedtests.mid(0, 2)));
        // With the Variation column gone, the program's join cannot read that field.
        QVERIFY(scratch.exec("ALTER TABLE cameras DROP COLUMN Variation"));
        MainWindowFixture fixture;
        // This case runs in mode 57 only.
        QVERIFY(startconnected(fixture, server, scratch, 57, true));
        QVERIFY(triggered("mnustructure"));
        fixture.dialogs.clear();
        QVERIFY(triggered("mnudatarebuild"));
        const QStringList shown = fixture.dialogs.messages();
        QCOMPARE(shown.size(), 2);
        QVERIFY2(shown.first().contains("field variation not found"), qPrintable(shown.first()));
        QCOMPARE(shown.last(), summary(0, 0));
        QCOMPARE(oncopy("SELECT count(*) FROM newresults"), QStringList{"0"});
        QVERIFY(nothingleft());
    }

    void filledcopy()
    {
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        QVERIFY(filltests(scratch, storedtests.mid(0, 2)));
        MainWindowFixture fixture;
        QVERIFY(startconnected(fixture, server, scratch, 57, true));
        QVERIFY(triggered("mnustructure"));
        // The first rebuild fills the copy from tests 1 and 2: 12 + 22 = 34 rows.
        QVERIFY(triggered("mnudatarebuild"));
        QCOMPARE(oncopy("SELECT count(*) FROM newresults"), QStringList{"34"});
        fixture.dialogs.clear();
        QVERIFY(triggered("mnudatarebuild"));
        // The second rebuild is refused with a message and a zero summary, and the copy keeps its
        // 34 rows.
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
        // No structure command ran, so the item is forced on to reach the check for a missing
        // copy.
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
        // The item follows the latest structure result, not the first.
        QVERIFY(!Mainform->menuitem("mnudatarebuild")->isEnabled());
        Mainform->setmenuenabled("mnustructure", true);
        QVERIFY(triggered("mnustructure"));
        QVERIFY(Mainform->menuitem("mnudatarebuild")->isEnabled());
        const QString first = rebuilddbname;
        fixture.dialogs.clear();
        // Same fixed millisecond as the first: refused without a message, with the item turned off
        // and the name kept.
        QVERIFY(triggered("mnustructure"));
        QVERIFY(!Mainform->menuitem("mnudatarebuild")->isEnabled());
        QCOMPARE(fixture.dialogs.messages(), QStringList());
        QCOMPARE(rebuilddbname, first);
        // One millisecond later a new copy is made under a different name, and the item is on
        // again.
        mv::advanceclock(1);
        QVERIFY(triggered("mnustructure"));
        QVERIFY(Mainform->menuitem("mnudatarebuild")->isEnabled());
        QVERIFY(rebuilddbname != first);
    }
};

QTEST_MAIN(TestMainStoreRebuild)
#include "tst_mainstorerebuild.moc"
