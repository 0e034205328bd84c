// The local results store on a copy of the shipped SQLite file in a temporary run
// folder.

#include "mainprotocols.h"
#include "mainsettings.h"
#include "msgcatalog.h"
#include "numbers.h"
#include "settingsfixture.h"
#include "sqliteaccess.h"
#include "maintestrecords.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Every test copies this shipped database into the run folder and opens the copy, so the shipped
// file is only ever read.
const QString shipped = QStringLiteral(MIREVOLANTA_BUILT_RESOURCES "/dbmirevolanta.sqlite");
// Connection name of the second SQLite connection that openfresh opens on the same file and
// cleanup removes; look, count and column all go through it.
const QString checkname = QStringLiteral("storecheck");

// A second connection of the test's own, to look at the file and to prepare it.
QSqlQuery look(const QString &text, const QVariantList &values = {})
{
    // The statement is prepared on the check connection, not on the store's. Values bind by
    // position from 0, so they fill the ? placeholders in order.
    QSqlQuery query(QSqlDatabase::database(checkname));
    query.prepare(text);
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    // A failed statement only logs a warning. The query is still returned, gives no row, and
    // callers such as count then report -1.
    if (!query.exec())
        qWarning() << text << query.lastError().text();
    return query;
}

int count(const QString &where, const QVariantList &values = {})
{
    // The where text is pasted into the SQL as it stands. When the query fails or gives no row,
    // the result is -1, which no expected count equals, so a failure shows up as a mismatch.
    QSqlQuery query = look("SELECT count(*) FROM newresults WHERE " + where, values);
    return query.next() ? query.value(0).toInt() : -1;
}

QStringList column(const QString &select, const QVariantList &values = {})
{
    // Returns the first column of every row as text, in the order the query gives them.
    QSqlQuery query = look(select, values);
    QStringList texts;
    while (query.next())
        texts << query.value(0).toString();
    return texts;
}

// Pk99 reads Pk1's speed count, because the store writes Pk99 units with protocol Pk1 (see
// newunitrows).
int speedsof(int protocol) { return speedcounts[protocol == Pk99 ? Pk1 : protocol]; }

// The nominals follow the order of the protocol table's rows. storedunit pairs measured value i
// with nominal i, and the ORDER BY idtest checks rely on the same order.
QList<float> nominalsof(int protocol)
{
    QList<float> nominals;
    for (const TSpeedRow &row : protocoltable(protocol)->rows)
        nominals << row.nominal;
    return nominals;
}

// The range is half open, from first up to but not including last, and last must not pass the
// protocol's row count. For example, (7, 0, 7) gives the first seven two-decimal labels of
// protocol 7.
QStringList nominaltextsof(int protocol, int first, int last)
{
    QStringList texts;
    const QList<float> nominals = nominalsof(protocol);
    for (int i = first; i < last; ++i)
        texts << mv::fixedtext(nominals[i], 2);
    return texts;
}

} // namespace

class TestSqliteaccess : public QObject {
    Q_OBJECT
    SettingsFixture *settings = nullptr;  // run folder, scripted dialogs, initdata
    ScriptedDialogs *dialogs = nullptr;
    // Created per test by openfresh or by the test itself; cleanup deletes it.
    TDataModule2 *store = nullptr;

    // The copy must exist before the store opens it. The owner read and write permissions let the
    // store write to the copy. The check connection opens last, on the same file the store already
    // has open.
    void openfresh()
    {
        QVERIFY(QFile::copy(shipped, TDataModule2::databasefilepath()));
        QFile::setPermissions(TDataModule2::databasefilepath(), QFile::ReadOwner | QFile::WriteOwner);
        store = new TDataModule2;
        QCOMPARE(store->opensqlitedb(), 0);
        QSqlDatabase check = QSqlDatabase::addDatabase("QSQLITE", checkname);
        check.setDatabaseName(TDataModule2::databasefilepath());
        QVERIFY(check.open());
    }

    // A unit of the protocol through the store, its measured values then set.
    int storedunit(int protocol, const QList<double> &measured = {}, const QString &camera = "Leica_IIIa")
    {
        // Protocol and camera go on the global testinfo before newtestunit, because the new rows
        // take them from there. Measured values are written in nominal order, so measured must not
        // be longer than the protocol's nominal list.
        testinfo->setidprotocol(protocol);
        testinfo->setcamera(camera);
        const int unit = store->newtestunit();
        const QList<float> nominals = nominalsof(protocol);
        for (int i = 0; i < measured.size(); ++i)
            store->savemeasured("in", unit, float(measured[i]), nominals[i]);
        return unit;
    }

private slots:
    void init()
    {
        settings = new SettingsFixture;
        dialogs = &settings->dialogs;
        // These two values reappear in newunitrows as the tolerance and interpretation columns of
        // every new row.
        initdata->tolerance = 2.5f;
        initdata->interpretation = 1;
        // This moment is the date that newunitrows and headerandinterpretation expect, as
        // '2024-03-05 14:07:09'.
        const QDateTime moment(QDate(2024, 3, 5), QTime(14, 7, 9));
        testinfo = new TTestInfo(moment);
        testinfo->setlocation("Lyon");
        testinfo->settesteur("Ann Lee");
        testinfo->settemperature("21");
        testinfo->sethumidity("40%");
        testinfo->setsensitivity("100");
        restorinfo = new TRestorInfo(moment);
        // Reset at the start and again in cleanup, so shared store state from one test cannot
        // reach the next.
        resetsqliteaccessstate();
    }

    void cleanup()
    {
        // The store is deleted first, its connections with it. The fixture, which holds the run
        // folder, is deleted last.
        delete store;
        store = nullptr;
        QSqlDatabase::removeDatabase(checkname);
        resetsqliteaccessstate();
        freerestorinfo();  // the settings fixture frees testinfo only
        delete settings;
    }

    void opencodes_data()
    {
        QTest::addColumn<QString>("file");  // what stands in the run folder
        QTest::addColumn<QString>("driver");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("opened") << "shipped" << "QSQLITE" << 0 << "";
        QTest::newRow("no newresults") << "other table" << "QSQLITE" << -1
                                       << "Erreur de connexion à la base de données :\n\n\r1 : no such table: newresults Unable to execute statement\n\n\rFin de programme.";
        QTest::newRow("no database") << "text" << "QSQLITE" << -1
                                     << "Erreur de connexion à la base de données :\n\n\r26 : file is not a database Unable to execute statement\n\n\rFin de programme.";
        QTest::newRow("no file") << "" << "QSQLITE" << -9 << "";
        QTest::newRow("no driver") << "shipped" << "QNOSUCHDRIVER" << -99 << "";
    }
    void opencodes()
    {
        QFETCH(QString, file);
        QFETCH(QString, driver);
        QFETCH(int, code);
        QFETCH(QString, message);
        const QString path = TDataModule2::databasefilepath();
        if (file == "shipped")
            QVERIFY(QFile::copy(shipped, path));
        if (file == "other table") {
            // Builds a database file that holds only a table named results, so the store's
            // newresults query fails with SQLite code 1.
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
            other.setDatabaseName(path);
            QVERIFY(other.open());
            QSqlQuery(other).exec("CREATE TABLE results (x INTEGER)");
            other.close();
        }
        // Runs for every row. In the other-table case, the QSqlDatabase named other has already
        // gone out of scope by this point.
        QSqlDatabase::removeDatabase("other");
        if (file == "text") {
            QFile text(path);
            QVERIFY(text.open(QIODevice::WriteOnly));
            // 2048 bytes of 'x' have no SQLite header, which produces SQLite's code 26.
            text.write(QByteArray(2048, 'x'));
        }
        store = new TDataModule2(driver);
        QCOMPARE(store->opensqlitedb(), code);
        QCOMPARE(dialogs->messages(), message.isEmpty() ? QStringList() : QStringList{message});
        // Opening never creates a missing file: the file exists afterwards exactly when the row
        // supplied one.
        QCOMPARE(QFile::exists(path), !file.isEmpty());
    }

    void newunitrows_data()
    {
        QTest::addColumn<int>("protocol");
        // Adds one row per integer from Pk1 up to and including Pk99.
        for (int protocol = Pk1; protocol <= Pk99; ++protocol)
            QTest::addRow("protocol %d", protocol) << protocol;
    }
    void newunitrows()
    {
        QFETCH(int, protocol);
        openfresh();
        testinfo->setidprotocol(protocol);
        // The shipped copy holds no units, so numbering starts at 1. testinfo keeps the last unit
        // made.
        QCOMPARE(store->newtestunit(), 1);
        QCOMPARE(store->newtestunit(), 2);
        QCOMPARE(testinfo->gettestunit(), 2);
        const int stored = protocol == Pk99 ? Pk1 : protocol;
        QCOMPARE(count("testunit = 2"), speedsof(protocol));
        QCOMPARE(count("testunit = 2 AND protocole = ?", {stored}), speedsof(protocol));
        // Every new row starts with measured 0 and an empty inrange, and takes the settings and
        // identity set in init.
        QCOMPARE(count("testunit = 2 AND measured = 0 AND inrange = '' AND tolerance = 2.5"
                       " AND interpretation = 1 AND location = 'Lyon' AND testeur = 'Ann Lee'"
                       " AND date = '2024-03-05 14:07:09'"),
                 speedsof(protocol));
        QStringList expected;
        for (float nominal : nominalsof(protocol))
            expected << mv::fixedtext(nominal, 2);
        QStringList nominals;
        // Each nominal is read back as a double and formatted to two decimals again, so SQLite's
        // text form of a REAL cannot cause a false mismatch.
        for (const QString &nominal : column("SELECT nominal FROM newresults WHERE testunit = 2 ORDER BY idtest"))
            nominals << mv::fixedtext(nominal.toDouble(), 2);
        QCOMPARE(nominals, expected);
        QVERIFY(dialogs->messages().isEmpty());
    }

    void storedvalues()
    {
        openfresh();
        testinfo->setidprotocol(8);
        const int unit = store->newtestunit();
        // mid(5, 1) keeps only the sixth row of the protocol 8 unit: nominal 1000 with its minus
        // and plus third-stop columns, then its label after '|'.
        QCOMPARE(column("SELECT nominal || ' ' || minus_1tiers_ev || ' ' || plus_1tiers_ev || '|' || usernominal"
                        " FROM newresults WHERE testunit = ? ORDER BY idtest", {unit})
                     .mid(5, 1),
                 QStringList{"1000.0 793.72 1259.89|1 sec"});
        // Nominals are in milliseconds rounded to two places: 1/1024 s is about 0.977 ms, stored
        // as 0.98, and 1/64 s is 15.625 ms, stored as 15.63. The label keeps its leading space.
        QCOMPARE(column("SELECT usernominal FROM newresults WHERE nominal = 0.98"), QStringList{" 1/1024 sec"});
        testinfo->setidprotocol(1);
        store->newtestunit();
        QCOMPARE(column("SELECT nominal FROM newresults WHERE usernominal = '1/64 sec' AND protocole = 1"), QStringList{"15.63"});
    }

    void nextunitisthehighest()
    {
        openfresh();
        testinfo->setidprotocol(1);
        // Units 4 and 3 are inserted out of order. The next number is the highest stored plus one,
        // which is 5, not the count plus one or the last insert plus one.
        QVERIFY(store->insert_testunit(4));
        QVERIFY(store->insert_testunit(3));
        QCOMPARE(store->newtestunit(), 5);
        // Each protocol 1 unit has 10 rows.
        QCOMPARE(count("testunit = 4"), 10);
        QCOMPARE(count("testunit = 5"), 10);
    }

    void protocoloutsiderange_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::newRow("0") << 0;
        QTest::newRow("12") << 12;
    }
    // Protocols 0 and 12 are refused. newtestunit returns 0, resets testinfo's unit from 9 to 0,
    // shows message 223 with its case suffix, writes no row and leaves no transaction open.
    void protocoloutsiderange()
    {
        QFETCH(int, protocol);
        openfresh();
        testinfo->setidprotocol(protocol);
        testinfo->settestunit(9);
        QCOMPARE(store->newtestunit(), 0);
        QCOMPARE(testinfo->gettestunit(), 0);
        QCOMPARE(dialogs->messages(),
                 QStringList{msgtext(223) + "case proto-10 : in insert_testunit of sqliteaccess"});
        QCOMPARE(count("1"), 0);
        QVERIFY(!store->results.transactionactive());
    }

    void failinginsertleavesnorow()
    {
        openfresh();
        // The trigger aborts the insert of the row with nominal 125, part-way through the unit's
        // rows. The rows already inserted must be rolled back as well.
        look("CREATE TRIGGER refuse BEFORE INSERT ON newresults WHEN NEW.nominal = 125"
             " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        testinfo->setidprotocol(1);
        testinfo->settestunit(9);
        QCOMPARE(store->newtestunit(), 0);
        QCOMPARE(testinfo->gettestunit(), 0);
        QCOMPARE(count("1"), 0);
        QCOMPARE(dialogs->messages().size(), 1);
        QVERIFY2(dialogs->messages().first().startsWith("Erreur n° "), qPrintable(dialogs->messages().first()));
        QVERIFY(!store->results.transactionactive());
        look("DROP TRIGGER refuse");
        // After the trigger is dropped, the next unit is numbered 1, so the failed attempt used up
        // no number.
        QCOMPARE(store->newtestunit(), 1);
    }

    void savemeasuredeveryspeed_data() { newunitrows_data(); }
    void savemeasuredeveryspeed()
    {
        QFETCH(int, protocol);
        openfresh();
        // A second unit of the same protocol shows that savemeasured changes only the rows of the
        // given unit.
        const int other = storedunit(protocol);
        const int unit = storedunit(protocol);
        const QList<float> nominals = nominalsof(protocol);
        for (int i = 0; i < nominals.size(); ++i) {
            QVERIFY(store->savemeasured("A-", unit, nominals[i] * 1.0625f, nominals[i]));
            // The count grows by exactly one per call, so each save matches a single row, found by
            // unit and nominal.
            QCOMPARE(count("testunit = ? AND inrange = 'A-'", {unit}), i + 1);
        }
        QStringList expected;
        for (float nominal : nominals)
            expected << mv::fixedtext(nominal * 1.0625f, 2);
        QStringList measured;
        for (const QString &value : column("SELECT measured FROM newresults WHERE testunit = ? ORDER BY idtest", {unit}))
            measured << mv::fixedtext(value.toDouble(), 2);
        QCOMPARE(measured, expected);
        QCOMPARE(count("testunit = ? AND measured = 0 AND inrange = ''", {other}), speedsof(protocol));
        QVERIFY(dialogs->messages().isEmpty());
    }

    void savemeasurednorow()
    {
        openfresh();
        const int unit = storedunit(1);
        // Nominal 13 is not one of protocol 1's speeds, and unit + 1 does not exist. Both calls
        // return false, change nothing and show no dialog.
        QVERIFY(!store->savemeasured("in", unit, 12, 13));
        QVERIFY(!store->savemeasured("in", unit + 1, 998, 1000));
        QCOMPARE(count("inrange <> ''"), 0);
        QVERIFY(!store->results.transactionactive());
        QVERIFY(dialogs->messages().isEmpty());
    }

    void recording_data()
    {
        QTest::addColumn<int>("missing");  // position of a nominal the unit lacks, -1 none
        // Protocol 7 has 23 speeds. If one value has a nominal the unit lacks, only the 9 values
        // before it are updated. If the trigger refuses row 5, 5 are updated and an error is set.
        // In both cases nothing is committed.
        QTest::addColumn<bool>("refused");  // a trigger aborts the update of row 5
        QTest::addColumn<int>("updated");
        QTest::addColumn<bool>("committed");
        QTest::newRow("all values") << -1 << false << 23 << true;
        QTest::newRow("a speed the unit lacks") << 9 << false << 9 << false;
        QTest::newRow("a row refused") << -1 << true << 5 << false;
    }
    void recording()
    {
        QFETCH(int, missing);
        QFETCH(bool, refused);
        QFETCH(int, updated);
        QFETCH(bool, committed);
        openfresh();
        const int unit = storedunit(7);
        const QList<float> nominals = nominalsof(7);
        if (refused)
            look(QString("CREATE TRIGGER refuse BEFORE UPDATE ON newresults WHEN OLD.nominal = %1"
                         " BEGIN SELECT RAISE(ABORT, 'refused'); END")
                     .arg(mv::fixedtext(nominals[5], 2)));
        QList<TMeasuredValue> values;
        for (int i = 0; i < nominals.size(); ++i)
            values << TMeasuredValue{"in", nominals[i] + 1, i == missing ? 123.456f : nominals[i]};
        const TRecording recording = store->savemeasuredvalues(unit, values);
        QCOMPARE(recording.updated, updated);
        QCOMPARE(recording.committed, committed);
        QCOMPARE(recording.error.isValid(), refused);
        // All or nothing: after the call either all 23 rows are marked 'in' or none are.
        QCOMPARE(count("inrange = 'in'"), committed ? 23 : 0);
        QVERIFY(!store->results.transactionactive());
        QVERIFY(dialogs->messages().isEmpty());
    }

    void commitwithouttransaction()
    {
        openfresh();
        // With no transaction started, both commits return false and show no dialog.
        QVERIFY(!store->commitresults());
        QVERIFY(!store->commitspecial());
        QVERIFY(dialogs->messages().isEmpty());
    }

    void failingcommit()
    {
        openfresh();
        look("CREATE TABLE parent (id INTEGER PRIMARY KEY)");
        // A deferred foreign key is checked only at COMMIT, so the insert of a child row with no
        // parent succeeds and the commit then fails with SQLite code 787.
        look("CREATE TABLE child (parent INTEGER REFERENCES parent (id) DEFERRABLE INITIALLY DEFERRED)");
        store->results.execute({"PRAGMA foreign_keys = ON", {}});
        store->results.starttransaction();
        store->results.execute({"INSERT INTO child VALUES (7)", {}});
        QVERIFY(!store->commitresults());
        QCOMPARE(dialogs->messages(), QStringList{"Erreur n° 787 : FOREIGN KEY constraint failed Unable to fetch row"});
        // After the failed commit, the store has rolled back, so no transaction is open and the
        // child row is gone.
        QVERIFY(!store->results.transactionactive());
        QCOMPARE(column("SELECT count(*) FROM child"), QStringList{"0"});
    }

    void deletecurrent()
    {
        openfresh();
        const int kept = storedunit(2);
        storedunit(2);
        // Deletes the unit testinfo holds, which is the one created last; the first unit's 10 rows
        // of protocol 2 remain.
        QVERIFY(store->deletecurrenttestunit());
        QCOMPARE(count("1"), 10);
        QCOMPARE(count("testunit = ?", {kept}), 10);
    }

    void retrievetestunits()
    {
        openfresh();
        testinfo->setidprotocol(5);
        for (int unit : {3, 5, 8})
            QVERIFY(store->insert_testunit(unit));
        testinfo->setidprotocol(6);
        QVERIFY(store->insert_testunit(9));
        int last = 0;
        // The second filter field is the protocol and '%' matches anything. Only the protocol 5
        // units match, each listed as 'unit;-1', and last receives 8.
        QCOMPARE(store->retrievetestunits({"%", "5", "%", "%", "%"}, last), 3);
        QCOMPARE(testunitlist, QStringList({"3;-1", "5;-1", "8;-1"}));
        QCOMPARE(last, 8);
        // No unit has a Nikon camera. The call returns 0 and leaves both testunitlist and last as
        // they were.
        QCOMPARE(store->retrievetestunits({"Nikon", "5", "%", "%", "%"}, last), 0);
        QCOMPARE(testunitlist, QStringList({"3;-1", "5;-1", "8;-1"}));
        QCOMPARE(last, 8);
    }

    void defaultprotocolsharesprotocol1()
    {
        openfresh();
        const int first = storedunit(Pk99);
        const int second = storedunit(Pk1);
        int last = 0;
        QCOMPARE(store->retrievetestunits({"%", "1", "%", "%", "%"}, last), 2);
        // A filter of 11 finds the same two units as protocol 1. loadtestunits(Pk99) fills the
        // protocol 1 list.
        QCOMPARE(store->retrievetestunits({"%", "11", "%", "%", "%"}, last), 2);
        QCOMPARE(store->loadtestunits(Pk99), 2);
        QCOMPARE(testunitsinp1->testunits, QList<qint32>({first, second}));
        QCOMPARE(store->countprotocoltestunits(Pk1), 2);
    }

    void matching_data()
    {
        QTest::addColumn<QStringList>("results");  // the test's values for protocol 5
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("exceptions");
        QTest::addColumn<QStringList>("lines");
        // Unit 1: 998.5, 503, 201, 100 then untested; unit 2: as unit 1 but 250
        // instead of 201; unit 3 has no value.
        const QStringList same = {"998.5", "503", "201", "100", "", "", "", ""};
        QTest::newRow("mode 1 exact") << same << 1 << 0 << QStringList{"1;0"};
        QTest::newRow("mode 2, one exception") << same << 2 << 1 << QStringList{"1;0", "2;1"};
        QTest::newRow("mode 2, no exception") << same << 2 << 0 << QStringList{"1;0"};
        QTest::newRow("mode 2, all") << same << 2 << 8 << QStringList{"1;0", "2;1", "3;4"};
        QTest::newRow("trailing zeros typed")
            << QStringList{"998.50", "503.0", "201.00", "100", "", "", "", ""} << 1 << 0 << QStringList{"1;0"};
        QTest::newRow("untested speed typed as 0")
            << QStringList{"998.5", "503", "201", "100", "0", "", "", ""} << 1 << 0 << QStringList{"1;0"};
        QTest::newRow("fewer result values")
            << QStringList{"201", "998.5", "503"} << 2 << 8 << QStringList{"1;5", "2;6", "3;8"};
        QTest::newRow("mode 3 is not matched here") << same << 3 << 8 << QStringList{};
    }
    void matching()
    {
        QFETCH(QStringList, results);
        QFETCH(int, mode);
        QFETCH(int, exceptions);
        QFETCH(QStringList, lines);
        openfresh();
        storedunit(5, {998.5, 503, 201, 100});
        storedunit(5, {998.5, 503, 250, 100});
        storedunit(5);
        storedunit(6, {998.5, 503, 201, 100});
        matchprotocolid = 5;
        resultvalues5 = results;
        restorinfo->setmatchingmode(mode);
        restorinfo->setnbexceptions(exceptions);
        // The list and first are preset, to show that the call replaces the list and sets first to
        // the unit of its first line, and that first is left alone when nothing is listed.
        testunitlist = QStringList{"earlier"};
        int first = -7;
        QCOMPARE(store->retrievetestunitwresults({"Leica", "5", "%", "%", "%"}, first), int(lines.size()));
        QCOMPARE(testunitlist, lines);
        QCOMPARE(first, lines.isEmpty() ? -7 : lines.first().section(';', 0, 0).toInt());
    }

    void matchingfindsnothing()
    {
        openfresh();
        storedunit(5, {998.5});
        matchprotocolid = 5;
        restorinfo->setmatchingmode(1);
        testunitlist = QStringList{"earlier"};
        int first = -7;
        // When the filter finds no unit at all, the preset list stays as it was. Compare mode 3 in
        // matching, where units are found and the list is emptied.
        QCOMPARE(store->retrievetestunitwresults({"Nikon", "5", "%", "%", "%"}, first), 0);
        QCOMPARE(testunitlist, QStringList{"earlier"});
        QCOMPARE(first, -7);
    }

    void displaymeasuredextended()
    {
        openfresh();
        QList<double> measured;
        // Measured value i is 100 + i + 0.25, so the value at position 11 is 111.25.
        for (int i = 0; i < 23; ++i)
            measured << 100 + i + 0.25;
        const int unit = storedunit(7, measured);
        const QList<TMeasuredPlacement> supra =
            store->displaymeasured(nominaltextsof(7, 0, 7), 0, 7, unit, 7);
        QCOMPARE(supra.size(), 7);
        QCOMPARE(supra.first(), (TMeasuredPlacement{0, "100.25"}));
        QCOMPARE(supra.last(), (TMeasuredPlacement{6, "106.25"}));
        QStringList infralabels = nominaltextsof(7, 7, 23);
        infralabels[3] = "999";  // a label no stored nominal fits
        // Label 3 fits no row, so 15 of the 16 labels are placed. The index stays the label's
        // position, which is why infra[3] is label 4, nominal position 11, with value 111.25.
        const QList<TMeasuredPlacement> infra = store->displaymeasured(infralabels, 7, 0, unit, 7);
        QCOMPARE(infra.size(), 15);
        QCOMPARE(infra.first(), (TMeasuredPlacement{0, "107.25"}));
        QCOMPARE(infra[3], (TMeasuredPlacement{4, "111.25"}));
        QCOMPARE(infra.last(), (TMeasuredPlacement{15, "122.25"}));
        QCOMPARE(store->displaymeasured(nominaltextsof(7, 0, 23), 0, 3, unit, 7).size(), 3);
        // Passing 8 instead of the unit's protocol 7 as the last argument returns nothing.
        QVERIFY(store->displaymeasured(nominaltextsof(7, 0, 23), 0, 0, unit, 8).isEmpty());
    }

    void headerandinterpretation()
    {
        openfresh();
        initdata->tolerance = 3.25f;
        const int unit = storedunit(9, {}, "FED_2");
        // The record starts with an unrelated date, so the test can see that loadtestheader
        // overwrites it with the stored values.
        TTestInfo record(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
        const std::optional<TTestUnitHeader> header = store->loadtestheader(9, record, unit);
        QVERIFY(header);
        QCOMPARE(header->location, QString("Lyon"));
        QCOMPARE(header->camera, QString("FED_2"));
        QCOMPARE(header->testeur, QString("Ann Lee"));
        QCOMPARE(header->date, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        QCOMPARE(record.getcamera(), QString("FED_2"));
        QCOMPARE(record.getthedate(), header->date);
        QCOMPARE(record.gettesteur(), QString("Ann Lee"));
        QCOMPARE(record.getlocation(), QString("Lyon"));
        const std::optional<TTestUnitInterpretation> stored = store->loadtestinterpretation(9, *restorinfo, unit);
        QVERIFY(stored);
        QCOMPARE(stored->interpretationname, QString("new"));
        // The tolerance set before the unit was made is stored and comes back both as the text
        // '3.25' and in restorinfo; interpretation 1 is named 'new'.
        QCOMPARE(stored->tolerancetext, QString("3.25"));
        QCOMPARE(restorinfo->gettolerance(), 3.25f);
        QCOMPARE(restorinfo->getinterpretation(), 1);
        // A unit that does not exist gives empty optionals from both calls.
        QVERIFY(!store->loadtestheader(9, record, unit + 1));
        QVERIFY(!store->loadtestinterpretation(9, *restorinfo, unit + 1));
    }

    void cameralist()
    {
        openfresh();
        storedunit(3, {}, "a");
        storedunit(3, {}, "b");
        QString cameras = "old";
        QCOMPARE(store->listtestunitcameras(3, cameras), 2);
        // The preset text is replaced, and each camera is followed by ';'.
        QCOMPARE(cameras, QString("a;b;"));
        QCOMPARE(store->countprotocoltestunits(3), 2);
        // 22 rows are two protocol 3 units of 11 speeds each.
        QCOMPARE(store->countresults(), 22);
    }

    void loadtestunits()
    {
        openfresh();
        QCOMPARE(store->loadtestunits(2), 0);
        // With no unit stored, the call returns 0 and the protocol 2 list stays null.
        QVERIFY(!testunitsinp2);
        const int first = storedunit(2);
        storedunit(4);
        const int second = storedunit(2);
        QCOMPARE(store->loadtestunits(2), 2);
        QCOMPARE(testunitsinp2->testunits, QList<qint32>({first, second}));
        // Only the requested protocol's list is filled; the protocol 4 unit goes into no list.
        QVERIFY(!testunitsinp4);
    }

    // The special set writes while the results set has read the file.
    void specialwriteswhileresultsopen()
    {
        openfresh();
        storedunit(1);
        int last = 0;
        QCOMPARE(store->retrievetestunits({"%", "1", "%", "%", "%"}, last), 1);
        // After the results set has read the file, the separate special set opens, deletes the
        // unit's 10 rows in its own transaction and commits.
        store->connectspecial();
        store->special.starttransaction();
        QCOMPARE(store->special.execute(TMySQLSyntax::deletetestunit(last)), 10);
        QVERIFY(store->commitspecial());
        QCOMPARE(store->countresults(), 0);
        QVERIFY(dialogs->messages().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSqliteaccess)
#include "tst_sqliteaccess.moc"
