// Counting the speeds in which a stored unit differs from a test's result values.

#include "sqliteaccessmatching.h"

#include <QtTest>

class TestSqliteaccessMatching : public QObject {
    Q_OBJECT
private slots:
    void countdifferences_data()
    {
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QList<double>>("stored");
        QTest::addColumn<int>("speedcount");
        QTest::addColumn<int>("differences");
        QTest::newRow("same values") << QStringList{"998.5", "503"} << QList<double>{998.5, 503} << 2 << 0;
        QTest::newRow("one differs") << QStringList{"998.5", "504"} << QList<double>{998.5, 503} << 2 << 1;
        // Lists of the same length are compared by position, so the same values in swapped order
        // make two differences.
        QTest::newRow("same values, other order") << QStringList{"503", "998.5"} << QList<double>{998.5, 503} << 2 << 2;
        QTest::newRow("4.10 typed, 4.1 stored") << QStringList{"4.10"} << QList<double>{4.1} << 1 << 0;
        QTest::newRow("12.345 typed, 12.35 stored") << QStringList{"12.345"} << QList<double>{12.35} << 1 << 0;
        QTest::newRow("15.625 against 15.62") << QStringList{"15.625"} << QList<double>{15.62} << 1 << 1;
        QTest::newRow("untested speed stored as 0") << QStringList{"", "12"} << QList<double>{0, 12} << 2 << 0;
        QTest::newRow("0.0 typed") << QStringList{"0.0"} << QList<double>{0} << 1 << 0;
        QTest::newRow("untested against a value") << QStringList{""} << QList<double>{3.5} << 1 << 1;
        QTest::newRow("no number") << QStringList{"abc"} << QList<double>{0} << 1 << 1;
        QTest::newRow("both shorter than the protocol") << QStringList{"1"} << QList<double>{1} << 3 << 2;
        // When results are longer than stored, each stored value is looked for anywhere in
        // results. Here 2 and 1 are found, and the third position, beyond the stored list, counts
        // as one difference.
        QTest::newRow("results longer: looked for anywhere")
            << QStringList{"1", "2", "3"} << QList<double>{2, 1} << 3 << 1;
        QTest::newRow("stored longer") << QStringList{"1"} << QList<double>{1, 2, 3} << 3 << 2;
        QTest::newRow("longer list shorter than the protocol")
            << QStringList{"1", "2"} << QList<double>{1} << 4 << 3;
        // With nothing stored, every position up to speedcount counts as a difference.
        QTest::newRow("nothing stored") << QStringList{"1", ""} << QList<double>{} << 2 << 2;
    }
    void countdifferences()
    {
        QFETCH(QStringList, results);
        QFETCH(QList<double>, stored);
        QFETCH(int, speedcount);
        QFETCH(int, differences);
        QCOMPARE(::countdifferences(results, stored, speedcount), differences);
    }
};

QTEST_GUILESS_MAIN(TestSqliteaccessMatching)
#include "tst_sqliteaccessmatching.moc"
