// The test result record and the program-wide current result.

#include "testsformresult.h"

#include <QtTest>

#include <cmath>
#include <limits>

class TestTestsformresult : public QObject {
    Q_OBJECT
private slots:
    // Resetting the global after every test makes sure replacement starts without a current
    // result, as its first check expects.
    void cleanup() { currenttestresult.reset(); }

    void created()
    {
        // The constructor's argument sets only times; count starts at 0 until setcount is called.
        const TTestResult result(10);
        QCOMPARE(result.times(), 10);
        QCOMPARE(result.count(), 0);
        QCOMPARE(result.sumvalues(), 0.0f);
        QCOMPARE(result.passed(), 0.0f);
        QVERIFY(result.resultstring().isEmpty());
    }

    // setcount(first), setvalue(i, written[i]) for every i, setcount(second).
    void values_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<QList<float>>("written");
        QTest::addColumn<int>("second");
        QTest::addColumn<QList<float>>("values");
        QTest::addColumn<float>("sum");
        // Ten values with ones at indices 0, 3 and 9 sum to 3.
        const QList<float> threeoften{1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
        QTest::newRow("three in range of ten") << 10 << threeoften << 10 << threeoften << 3.0f;
        // Shrinking the count to 4 keeps indices 0 to 3 (1, 0, 0, 1), so the sum drops to 2.
        QTest::newRow("smaller count drops the last") << 10 << threeoften << 4
                                                      << QList<float>{1, 0, 0, 1} << 2.0f;
        QTest::newRow("larger count adds zeros") << 2 << QList<float>{1, 1} << 4
                                                 << QList<float>{1, 1, 0, 0} << 2.0f;
        QTest::newRow("emptied") << 3 << QList<float>{1, 1, 1} << 0 << QList<float>() << 0.0f;
        // Added in index order into a float: 1e8 + 1 is 1e8 again.
        QTest::newRow("float sum") << 3 << QList<float>{1e8f, 1, -1e8f} << 3
                                   << QList<float>{1e8f, 1, -1e8f} << 0.0f;
        // Summed in index order, 1e8 + -1e8 is exactly 0, and adding 1 gives 1, whereas the row
        // above loses the 1 to the float spacing of 8 near 1e8.
        QTest::newRow("index order") << 3 << QList<float>{1e8f, -1e8f, 1} << 3
                                     << QList<float>{1e8f, -1e8f, 1} << 1.0f;
    }
    void values()
    {
        QFETCH(int, first);
        QFETCH(QList<float>, written);
        QFETCH(int, second);
        QFETCH(QList<float>, values);
        QFETCH(float, sum);
        // times is fixed by the constructor; the check at the end shows that setcount never
        // changes it.
        TTestResult result(first);
        result.setcount(first);
        for (int index = 0; index < written.size(); ++index)
            result.setvalue(index, written[index]);
        result.setcount(second);
        QCOMPARE(result.count(), second);
        QList<float> read;
        for (int index = 0; index < result.count(); ++index)
            read << result.getvalue(index);
        QCOMPARE(read, values);
        QCOMPARE(result.sumvalues(), sum);
        QCOMPARE(result.times(), first);
    }

    // A score is stored only when it differs: -0 equals 0, NaN differs from all.
    void passed_data()
    {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        QTest::addColumn<float>("before");
        QTest::addColumn<float>("after");
        QTest::addColumn<float>("stored");
        QTest::newRow("new score") << 0.0f << 7.0f << 7.0f;
        // QCOMPARE treats -0 and 0 as equal, so the signbit check below is what shows the earlier
        // positive zero was kept.
        QTest::newRow("negative zero keeps zero") << 0.0f << -0.0f << 0.0f;
        QTest::newRow("NaN is stored") << 3.0f << nan << nan;
        QTest::newRow("NaN is replaced") << nan << 3.0f << 3.0f;
    }
    void passed()
    {
        QFETCH(float, before);
        QFETCH(float, after);
        QFETCH(float, stored);
        TTestResult result(0);
        result.setpassed(before);
        result.setpassed(after);
        // NaN never compares equal to itself, so a stored NaN can only be checked with isnan.
        if (std::isnan(stored))
            QVERIFY(std::isnan(result.passed()));
        else {
            QCOMPARE(result.passed(), stored);
            QCOMPARE(std::signbit(result.passed()), std::signbit(stored));
        }
    }

    void otherfields()
    {
        TTestResult result(10);
        result.settimes(23);
        QCOMPARE(result.times(), 23);
        // Setting the same times twice leaves the value unchanged.
        result.settimes(23);
        QCOMPARE(result.times(), 23);
        const QString text = "p1-1000.00:998|500.00:n/t";
        result.setresultstring(text);
        QCOMPARE(result.resultstring(), text);
        // A temporary copy of the same text must give the same result as passing the named string.
        result.setresultstring(QString(text));
        QCOMPARE(result.resultstring(), text);
        result.setresultstring(QString());
        QVERIFY(result.resultstring().isEmpty());
    }

    void replacement()
    {
        QVERIFY(!currenttestresult);
        replacecurrenttestresult(10);
        currenttestresult->setvalue(9, 1.0f);
        currenttestresult->setresultstring("p1-");
        currenttestresult->setpassed(1.0f);
        // Replacing drops the old record: its value at index 9, its result string and its score
        // are all gone in the new one.
        replacecurrenttestresult(23);
        QVERIFY(currenttestresult);
        QCOMPARE(currenttestresult->times(), 23);
        // Unlike the constructor, which leaves count at 0, a replaced result comes with count
        // equal to times.
        QCOMPARE(currenttestresult->count(), 23);
        QCOMPARE(currenttestresult->sumvalues(), 0.0f);
        QCOMPARE(currenttestresult->passed(), 0.0f);
        QVERIFY(currenttestresult->resultstring().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTestsformresult)
#include "tst_testsformresult.moc"
