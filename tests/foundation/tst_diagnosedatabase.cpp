// The diagnostic's look inside the databases: the local table's structure on a real
// store file, the MySQL tables' structure and the protocols' names on a scratch
// database of the sandbox, and the agreement of the two.

#include "databaseerror.h"
#include "datamodulefixture.h"
#include "diagnosedatabase.h"
#include "diagnosestructures.h"
#include "scripteddialogs.h"
#include "sqlitefile.h"
#include "sqliteaccess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// The store as built with the program; tests copy it into the run folder and never open it in
// place.
const QString shipped = QStringLiteral(MIREVOLANTA_BUILT_RESOURCES "/dbmirevolanta.sqlite");

QString shippedcreation()
{
    QFile file(QStringLiteral(MIREVOLANTA_SOURCE_RESOURCES "/newresults.sql"));
    // Only the first line of the SQL file is used, as the creation statement of the local table;
    // an unreadable file gives an empty string.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readLine()).trimmed() : QString();
}

// The shipped store in the run folder, its table made again by the statement.
bool placestore(const QString &creation)
{
    const QString file = TDataModule2::databasefilepath();
    // QFile::copy will not overwrite a file, so this works only in a fresh run folder. The copy
    // keeps the source's permissions, so owner write access is granted before the table is dropped
    // and made again. An empty result from sqlitelines counts as success, and the chain stops at
    // the first failing step.
    return QFile::copy(shipped, file)
           && QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner)
           && sqlitelines(file, "DROP TABLE NEWRESULTS").isEmpty() && sqlitelines(file, creation).isEmpty();
}

// One local row per (protocol, unit, camera) given as "3:1:M1-b1".
bool addlocalunits(const QStringList &units)
{
    // Each entry must have three parts, bound in order to protocole, testunit and camera; the loop
    // stops at the first insert that returns anything.
    for (const QString &unit : units) {
        const QStringList parts = unit.split(':');
        if (!sqlitelines(TDataModule2::databasefilepath(),
                         "INSERT INTO newresults (protocole, testunit, camera) VALUES (?, ?, ?)",
                         {parts[0].toInt(), parts[1].toInt(), parts[2]})
                 .isEmpty())
            return false;
    }
    return true;
}

// One MySQL test per "protocol:idcamera", after the fixture's tests are removed.
bool replacetests(const ScratchDatabase &scratch, const QStringList &tests)
{
    // Emptying the table first means the agreement sees only the listed tests. Once done is false,
    // the && skips every later exec. For "3:2", %1 takes idcamera 2 and %2 takes idprotocol 3, and
    // the other columns get fixed filler values.
    bool done = scratch.exec("DELETE FROM tests");
    for (const QString &test : tests) {
        const QStringList parts = test.split(':');
        done = done
               && scratch.exec(QStringLiteral("INSERT INTO tests (place, date, testdevice, testresult, Times,"
                                              " Passed, idcamera, idprotocol, idtester) VALUES"
                                              " ('p', '2024-01-02 03:04:05', 'd', 'r', 9, 1, %1, %2, 1)")
                                   .arg(parts[1].toInt())
                                   .arg(parts[0].toInt()));
    }
    return done;
}

// A temporary run folder as the current directory, for the store's file.
class RunFolder {
public:
    // The folder member is made before the previous path is read. The destructor body restores the
    // old directory before the members are destroyed, so the temporary folder is no longer current
    // when it is deleted.
    RunFolder() : previous(QDir::currentPath()) { QDir::setCurrent(folder.path()); }
    ~RunFolder() { QDir::setCurrent(previous); }

private:
    QTemporaryDir folder;
    QString previous;
};

// Pairs the expected structure of one MySQL table with that table's name.
struct Expected {
    std::unique_ptr<ttablestructure> structure;
    QString table;
};

std::vector<Expected> mysqltables()
{
    std::vector<Expected> tables;
    // Each structure is given the size of its field list as its column count; the five entries are
    // checked in this order.
    tables.push_back({std::make_unique<ttestertable>(int(testerfields.size())), "testers"});
    tables.push_back({std::make_unique<townertable>(int(ownerfields.size())), "owners"});
    tables.push_back({std::make_unique<ttesttable>(int(testfields.size())), "tests"});
    tables.push_back({std::make_unique<tcameratable>(int(camerafields.size())), "cameras"});
    tables.push_back({std::make_unique<tprotocoletable>(int(protocolfields.size())), "protocols"});
    return tables;
}

} // namespace

class TestDiagnoseDatabase : public QObject {
    Q_OBJECT
private slots:
    void localstructure_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("matches");
        // Empty from and to leave the statement unchanged.
        QTest::newRow("as shipped") << "" << "" << true;
        QTest::newRow("usernominal CHAR(10)") << "\"usernominal\" CHAR(12)" << "\"usernominal\" CHAR(10)" << false;
        QTest::newRow("an extra column") << "\"interpretation\" INTEGER DEFAULT (-1)"
                                         << "\"interpretation\" INTEGER DEFAULT (-1), \"lens\" VARCHAR" << false;
        QTest::newRow("location VARCHAR(40), not 0") << "\"location\" VARCHAR" << "\"location\" VARCHAR(40)" << false;
        // The rows show a declared length must equal the expected one, with no length counted as 0
        // (VARCHAR(40) fails where VARCHAR was made), while TEXT without a length still matches
        // VARCHAR.
        QTest::newRow("camera TEXT, no length") << "\"camera\" VARCHAR" << "\"camera\" TEXT" << true;
        QTest::newRow("date as a text of 19") << "\"date\" DATETIME" << "\"date\" VARCHAR(19)" << false;
        QTest::newRow("inrange renamed") << "\"inrange\"" << "\"in_range\"" << false;
    }
    void localstructure()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, matches);
        RunFolder folder;
        ScriptedDialogs dialogs;
        QString creation = shippedcreation();
        // Without this check, a from text absent from the statement would make the row test the
        // unchanged structure and pass for the wrong reason.
        QVERIFY(creation.contains(from));
        QVERIFY(placestore(creation.replace(from, to)));
        TDataModule2 store;
        // A zero return is what the test takes as an opened store.
        QCOMPARE(store.opensqlitedb(), 0);
        QCOMPARE(newresultsmatches(store), matches);
    }

    // The error reaches the caller, which notes its code.
    void localtablemissing()
    {
        RunFolder folder;
        ScriptedDialogs dialogs;
        // The statement replaces NEWRESULTS with another table, so the store has no newresults
        // table at all.
        QVERIFY(placestore("CREATE TABLE other (id INTEGER)"));
        TDataModule2 store;
        store.connectresults();
        QString note;
        try {
            newresultsmatches(store);
        } catch (...) {
            note = databaseerrornote();
        }
        // The exception passes out of newresultsmatches, and the note records its code.
        QCOMPARE(note, QString("err 1"));
    }

    void mysqlstructure_data()
    {
        // addmodecolumn adds the mode column and returns the modes; every row starts with its
        // mode, and the mode in the row name keeps names unique across modes.
        const QList<int> modes = addmodecolumn();
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("failing");
        for (int mode : modes) {
            // The lambda returns the row's QTestData, so the remaining columns can be chained
            // after the mode.
            const auto row = [mode](const char *name) -> QTestData & { return QTest::addRow("%d %s", mode, name) << mode; };
            row("as made") << "" << "";
            row("owners with an eleventh column") << "ALTER TABLE owners ADD fax varchar(40)" << "owners";
            row("owners street of 100") << "ALTER TABLE owners MODIFY Street varchar(100)" << "owners";
            // Only the letter case of the name changes, and the rows expect this to match, so
            // names are compared without regard to case.
            row("owners EMAIL in capitals") << "ALTER TABLE owners CHANGE Email EMAIL varchar(50)" << "";
            row("tests date as text") << "ALTER TABLE tests MODIFY date varchar(19)" << "tests";
            row("cameras comments as mediumtext") << "ALTER TABLE cameras MODIFY comments mediumtext" << "cameras";
            row("protocols name renamed") << "ALTER TABLE protocols CHANGE name title varchar(40)" << "protocols";
        }
    }
    void mysqlstructure()
    {
        QFETCH(QString, change);
        QFETCH(QString, failing);
        DATAMODULE_FIXTURE(fixture);
        QVERIFY(fixture.filledandconnected());
        QVERIFY(change.isEmpty() || fixture.scratch.exec(change));
        // All five tables are checked after each change; only the table named in failing must
        // mismatch. With failing empty, every table must match, and the message names the table
        // that broke the expectation.
        for (const Expected &expected : mysqltables())
            QVERIFY2(mysqltablematches(*fixture.module, *expected.structure, expected.table, fixture.scratch.name())
                         == (expected.table != failing),
                     qPrintable(expected.table));
    }

    void mysqltablemissing_data() { addmoderows(); }
    void mysqltablemissing()
    {
        DATAMODULE_FIXTURE(fixture);
        QVERIFY(fixture.filledandconnected());
        QVERIFY(fixture.scratch.exec("DROP TABLE owners"));
        QString note;
        try {
            // townertable(10) gives the ten owners columns; with the table dropped, the call
            // raises and the note must read "err 1146".
            mysqltablematches(*fixture.module, townertable(10), "owners", fixture.scratch.name());
        } catch (...) {
            note = databaseerrornote();
        }
        QCOMPARE(note, QString("err 1146"));
    }

    void protocolnames_data()
    {
        const QList<int> modes = addmodecolumn();
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("named");
        for (int mode : modes) {
            const auto row = [mode](const char *name) -> QTestData & { return QTest::addRow("%d %s", mode, name) << mode; };
            // namedprotocolcount counts only rows with a non-empty name: an added eleventh row
            // without a name leaves 10, while deleting a row or emptying one name gives 9.
            row("the ten defaults") << "" << 10;
            row("an eleventh row without a name")
                << "INSERT INTO protocols (idprotocol, name, description) VALUES (11, '', 'd')" << 10;
            row("nine rows") << "DELETE FROM protocols WHERE idprotocol = 10" << 9;
            row("one name emptied") << "UPDATE protocols SET name = '' WHERE idprotocol = 3" << 9;
        }
    }
    void protocolnames()
    {
        QFETCH(QString, change);
        QFETCH(int, named);
        DATAMODULE_FIXTURE(fixture);
        QVERIFY(fixture.filledandconnected());
        QVERIFY(change.isEmpty() || fixture.scratch.exec(change));
        QCOMPARE(namedprotocolcount(*fixture.module), named);
    }

    // Cameras 1, 2 of the fixture are M1-b1, M2-b2.
    void agreement_data()
    {
        const QList<int> modes = addmodecolumn();
        QTest::addColumn<QStringList>("local");  // protocol:unit:camera
        QTest::addColumn<QStringList>("tests");  // protocol:idcamera
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("cameras");
        for (int mode : modes) {
            const auto row = [mode](const char *name) -> QTestData & { return QTest::addRow("%d %s", mode, name) << mode; };
            row("nothing on either side") << QStringList{} << QStringList{} << 10 << 10;
            // The rows expect 10 for each count when every protocol agrees. Four distinct local
            // units against four MySQL tests agree, but a fifth test lowers both counts to 9.
            row("protocol 3: 4 units, 4 tests")
                << QStringList{"3:1:M1-b1", "3:2:M1-b1", "3:3:M2-b2", "3:4:M2-b2"}
                << QStringList{"3:1", "3:1", "3:2", "3:2"} << 10 << 10;
            row("protocol 3: 4 units, 5 tests")
                << QStringList{"3:1:M1-b1", "3:2:M1-b1", "3:3:M2-b2", "3:4:M2-b2"}
                << QStringList{"3:1", "3:1", "3:2", "3:2", "3:2"} << 9 << 9;
            row("several rows of a unit count once")
                << QStringList{"5:1:M1-b1", "5:1:M1-b1", "5:1:M1-b1"} << QStringList{"5:1"} << 10 << 10;
            row("a camera twice counted once")
                << QStringList{"2:1:M2-b2", "2:2:M2-b2"} << QStringList{"2:2", "2:2"} << 10 << 10;
            // The units agree (two against two), but the local camera is M1-b1 while tests name
            // camera 2, M2-b2, so only cameras drops to 9.
            row("units agree, their camera does not")
                << QStringList{"4:1:M1-b1", "4:2:M1-b1"} << QStringList{"4:2", "4:2"} << 10 << 9;
            // The MySQL tests of protocols 1 and 11 together count against the two local units of
            // protocol 1, so both counts stay 10.
            row("a test of the default protocol, kept as 1 locally")
                << QStringList{"1:1:M1-b1", "1:2:M1-b1"} << QStringList{"1:1", "11:1"} << 10 << 10;
        }
    }
    void agreement()
    {
        QFETCH(QStringList, local);
        QFETCH(QStringList, tests);
        QFETCH(int, units);
        QFETCH(int, cameras);
        DATAMODULE_FIXTURE(fixture);
        QVERIFY(fixture.filledandconnected());
        // The MySQL tests are replaced before the run folder changes the current directory; the
        // folder is destroyed before the fixture.
        QVERIFY(replacetests(fixture.scratch, tests));
        RunFolder folder;
        QVERIFY(placestore(shippedcreation()));
        QVERIFY(addlocalunits(local));
        TDataModule2 store;
        QCOMPARE(store.opensqlitedb(), 0);
        const TAgreement agreement = storeagreement(*fixture.module, store);
        QCOMPARE(agreement.units, units);
        QCOMPARE(agreement.cameras, cameras);
    }
};

QTEST_MAIN(TestDiagnoseDatabase)
#include "tst_diagnosedatabase.moc"
