// One unit's rows of the local store for the report: every column by name, the rows
// of that unit only, in the order they were inserted.

#include "maintestrecords.h"
#include "mainsettings.h"
#include "settingsfixture.h"
#include "sqliteaccess.h"

#include <QFile>
#include <QtTest>

namespace {

const QString shipped = QStringLiteral(MIREVOLANTA_BUILT_RESOURCES "/dbmirevolanta.sqlite");
// Stored in the date column as "2019-03-07 14:05:09", which everycolumn checks.
const QDateTime testdate(QDate(2019, 3, 7), QTime(14, 5, 9));

// Builds speeds from captions such as "1/125": the part after the slash gives 1000/125 = 8.0 as
// the nominal, with bounds 8.0 × 0.8 = 6.4 and 8.0 × 1.25 = 10.0.
QList<TUnitSpeed> speeds(const QStringList &captions)
{
    QList<TUnitSpeed> list;
    for (const QString &caption : captions) {
        const float nominal = 1000.0f / caption.section('/', 1).toFloat();
        list << TUnitSpeed{nominal, nominal * 0.8f, nominal * 1.25f, caption};
    }
    return list;
}

} // namespace

class TestSqliteaccessunitrows : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsFixture> settings;
    std::unique_ptr<TDataModule2> store;

private slots:
    // Unit 1 is inserted in two parts, around unit 2; its speeds not in order of time.
    void init()
    {
        settings = std::make_unique<SettingsFixture>();
        QVERIFY(QFile::copy(shipped, TDataModule2::databasefilepath()));
        QFile::setPermissions(TDataModule2::databasefilepath(), QFile::ReadOwner | QFile::WriteOwner);
        store = std::make_unique<TDataModule2>();
        QCOMPARE(store->opensqlitedb(), 0);
        // These values are set before any insert, so every row carries tolerance 2.5 and
        // interpretation 1.
        initdata->tolerance = 2.5f;
        initdata->interpretation = 1;
        // The test info is renewed first and only then filled, so the inserted rows get this date,
        // camera, tester, place and protocol.
        renewtestinfo();
        testinfo->setthedate(testdate);
        testinfo->setcamera("Nikon F2");
        testinfo->settesteur("Anne Duval");
        testinfo->setlocation("Lyon");
        testinfo->setidprotocol(1);
        QVERIFY(store->insert_testunit(1, speeds({"1/125", "1/1", "1/8"})));
        QVERIFY(store->insert_testunit(2, speeds({"1/2", "1/4"})));
        // Unit 1's second part comes after unit 2, so its rows are split by unit 2's ids.
        QVERIFY(store->insert_testunit(1, speeds({"1/500", "1/60"})));
        // Only unit 1's first row gets a measured value and a range code; the others keep 0 and an
        // empty code, as everycolumn checks on the second row.
        QVERIFY(store->savemeasuredvalues(1, {{"A+", 8.5f, 8.0f}}).committed);
    }
    void cleanup()
    {
        // The store is released before the settings fixture, the reverse of the order they were
        // made in.
        store.reset();
        settings.reset();
    }

    void rowsofunit_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("unit in two parts") << 1 << QStringList{"1/125", "1/1", "1/8", "1/500", "1/60"};
        QTest::newRow("unit between") << 2 << QStringList{"1/2", "1/4"};
        // A unit with no rows gives an empty list rather than a failure.
        QTest::newRow("no such unit") << 3 << QStringList();
    }
    void rowsofunit()
    {
        QFETCH(int, unit);
        QFETCH(QStringList, captions);
        const QList<QVariantMap> rows = store->selectunitrows(unit);
        QStringList found;
        // Starting from 0, each idtest must be positive and larger than the one before, so the
        // rows come in insert order even when a unit's rows are split.
        qlonglong previous = 0;
        for (const QVariantMap &row : rows) {
            found << row.value("usernominal").toString();
            QCOMPARE(row.value("testunit").toInt(), unit);
            QVERIFY(row.value("idtest").toLongLong() > previous);
            previous = row.value("idtest").toLongLong();
        }
        QCOMPARE(found, captions);
    }

    void everycolumn()
    {
        const QList<QVariantMap> rows = store->selectunitrows(1);
        QCOMPARE(rows.size(), 5);
        QStringList columns{"idtest", "testunit", "date", "location", "protocole", "camera",
                            "nominal", "usernominal", "minus_1tiers_ev", "plus_1tiers_ev",
                            "measured", "inrange", "testeur", "temperature", "humidity",
                            "sensitivity", "tolerance", "interpretation"};
        // The keys of a QVariantMap come out sorted, so the 18 expected names are sorted before
        // the compare.
        columns.sort();
        QCOMPARE(QStringList(rows.first().keys()), columns);
        const QVariantMap &first = rows.first();
        QCOMPARE(first.value("date").toString(), "2019-03-07 14:05:09");
        QCOMPARE(first.value("camera").toString(), "Nikon F2");
        QCOMPARE(first.value("testeur").toString(), "Anne Duval");
        QCOMPARE(first.value("location").toString(), "Lyon");
        QCOMPARE(first.value("protocole").toInt(), 1);
        // From the caption "1/125": nominal 1000/125 = 8.0, bounds 6.4 and 10.0.
        QCOMPARE(first.value("nominal").toDouble(), 8.0);
        QCOMPARE(first.value("minus_1tiers_ev").toDouble(), 6.4);
        QCOMPARE(first.value("plus_1tiers_ev").toDouble(), 10.0);
        QCOMPARE(first.value("measured").toDouble(), 8.5);
        QCOMPARE(first.value("inrange").toString(), "A+");
        QCOMPARE(first.value("tolerance").toDouble(), 2.5);
        QCOMPARE(first.value("interpretation").toInt(), 1);
        // The second row, "1/1", was never measured, so it keeps measured 0 and an empty range
        // code.
        QCOMPARE(rows[1].value("measured").toDouble(), 0.0);
        QCOMPARE(rows[1].value("inrange").toString(), "");
    }
};

QTEST_MAIN(TestSqliteaccessunitrows)
#include "tst_sqliteaccessunitrows.moc"
