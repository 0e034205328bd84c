// The special set on the main database: the column facts of a table, its list and
// count queries, and statements run in a transaction of their own or of their caller.

#include "settingsfixture.h"
#include "sqliteaccess.h"

#include <QFile>
#include <QtTest>

namespace {

// The database file shipped with the build; each test copies it afresh, so every test starts from
// the same rows.
const QString shipped = QStringLiteral(MIREVOLANTA_BUILT_RESOURCES "/dbmirevolanta.sqlite");

// A parameterized insert that sets only testunit and measured, so the other newresults columns
// take their table defaults.
SqlStatement rowofunit(int unit, double measured)
{
    return {"INSERT INTO newresults (testunit, measured) VALUES (?, ?)", {unit, measured}};
}

// Appends the unit as the last bound value, for prefix statements whose text ends at the unit's
// placeholder; the statement is taken by value, so the builder's result is left as it was.
SqlStatement ofunit(SqlStatement statement, int unit)
{
    statement.values << unit;
    return statement;
}

} // namespace

class TestSqliteaccessSpecial : public QObject {
    Q_OBJECT
    SettingsFixture *settings = nullptr;
    TDataModule2 *store = nullptr;

private slots:
    void init()
    {
        settings = new SettingsFixture;
        // QFile::copy fails when the target already exists, so this needs no database file at that
        // path before the test.
        QVERIFY(QFile::copy(shipped, TDataModule2::databasefilepath()));
        // The copy keeps the source's permissions; owner read and write are set so the store can
        // write to the file.
        QFile::setPermissions(TDataModule2::databasefilepath(), QFile::ReadOwner | QFile::WriteOwner);
        store = new TDataModule2;
        QCOMPARE(store->opensqlitedb(), 0);
        // The special set is connected only after the open has returned 0; every test below goes
        // through it.
        store->connectspecial();
    }
    void cleanup()
    {
        // The store is deleted before the settings fixture, the reverse of the order they were
        // made in.
        delete store;
        store = nullptr;
        delete settings;
    }

    void declaredsize_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("size");
        QTest::newRow("CHAR(12)") << "CHAR(12)" << 12;
        QTest::newRow("VARCHAR(30)") << "VARCHAR(30)" << 30;
        // "CHAR(x)" gives 0 but "CHAR(5" gives -1, so a length that is not a number is told apart
        // from a missing closing parenthesis; "char(12)" giving 0 shows the type name is matched
        // with its case.
        QTest::newRow("no number") << "CHAR(x)" << 0;
        QTest::newRow("no closing") << "CHAR(5" << -1;
        QTest::newRow("no length") << "VARCHAR" << 0;
        QTest::newRow("not a text") << "INTEGER" << 0;
        QTest::newRow("lower case") << "char(12)" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void declaredsize()
    {
        QFETCH(QString, type);
        QFETCH(int, size);
        QCOMPARE(declaredcharsize(type), size);
    }

    void columns_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("count");
        QTest::newRow("usernominal") << "newresults" << "usernominal" << 12 << 18;
        QTest::newRow("inrange") << "newresults" << "inrange" << 2 << 18;
        QTest::newRow("camera") << "newresults" << "camera" << 0 << 18;
        QTest::newRow("absent") << "newresults" << "lens" << -1 << 18;
        // Column names are matched with their case, so USERNOMINAL is absent (-1); a missing table
        // gives size -1 and a column count of 0.
        QTest::newRow("name in another case") << "newresults" << "USERNOMINAL" << -1 << 18;
        QTest::newRow("no such table") << "results" << "camera" << -1 << 0;
    }
    void columns()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(int, size);
        QFETCH(int, count);
        QCOMPARE(store->sqlitecolumnsize(table, column), size);
        QCOMPARE(store->sqlitecolumncount(table), count);
    }

    void listsandcounts()
    {
        // Five rows: unit 3 twice unmeasured, unit 8 once at 1.5 and once at 0, unit 12 once at
        // 2.0.
        for (const auto &[unit, measured] : {std::pair{3, 0.0}, {3, 0.0}, {8, 1.5}, {8, 0.0}, {12, 2.0}})
            store->specialexec(rowofunit(unit, measured));
        QStringList units{"1"};
        QVERIFY(store->specialquerylist(TMySQLSyntax::selectalltestunits(), units));
        // The units come back as text, so the sort puts "12" before "3".
        units.sort();
        QCOMPARE(units, (QStringList{"1", "12", "3", "8"}));
        QCOMPARE(store->counttestunitrecords(ofunit(TMySQLSyntax::countmeasuresprefix(), 8)), 2);
        // Of unit 8's two rows, only the one with measured 0 counts as unmeasured; both of unit
        // 3's rows do, giving 2.
        QCOMPARE(store->countunmeasuredrecords(ofunit(TMySQLSyntax::countunmeasuredprefix(), 8)), 1);
        QCOMPARE(store->countunmeasuredrecords(ofunit(TMySQLSyntax::countunmeasuredprefix(), 3)), 2);
    }

    // The results set's pending rows are committed first: its lock would make the
    // special transaction wait and fail.
    void resultsfirst()
    {
        // The row is left pending in the results set's own transaction when the special statement
        // runs.
        store->results.starttransaction();
        store->results.execute(rowofunit(9, 0));
        // One row deleted shows the pending insert was committed before the delete ran; afterwards
        // neither set has a transaction open and the table is empty.
        QCOMPARE(store->specialexec(ofunit(TMySQLSyntax::deletetestunitprefix(), 9)), 1);
        QVERIFY(!store->results.transactionactive());
        QVERIFY(!store->special.transactionactive());
        QCOMPARE(store->countresults(), 0);
        QVERIFY(settings->dialogs.messages().isEmpty());
    }

    // Inside a transaction its owner began, nothing is committed by the statement.
    void callerstransaction()
    {
        store->specialexec(rowofunit(4, 0));
        store->specialexec(rowofunit(4, 0));
        // With the caller's transaction open, the delete of unit 4's two rows stays uncommitted,
        // so the rollback brings the count back to 2.
        store->beginspecial();
        QCOMPARE(store->specialexec(ofunit(TMySQLSyntax::deletetestunitprefix(), 4)), 2);
        QVERIFY(store->special.transactionactive());
        store->special.rollback();
        QCOMPARE(store->countresults(), 2);
    }
};

QTEST_MAIN(TestSqliteaccessSpecial)
#include "tst_sqliteaccessspecial.moc"
