// The rules under the settings: each call takes the tolerance initdata holds then.

#include "interpretation.h"
#include "mainsettings.h"

#include <QtTest>

class TestInterpretation : public QObject {
    Q_OBJECT
private slots:
    // The settings are made once for the whole class, since both functions read the tolerance from
    // initdata on each call.
    void initTestCase() { initdata = new TInitData; }
    void cleanupTestCase()
    {
        delete initdata;
        initdata = nullptr;
    }

    // One settings instance for all rows: only its tolerance changes between calls.
    void tolerance_data()
    {
        QTest::addColumn<float>("tolerance");
        QTest::addColumn<float>("measured");
        QTest::addColumn<int>("oldcode");
        QTest::addColumn<int>("newcode");
        // With bounds 800 and 1250, the rows fit a band widened by tolerance percent: at 10, 800
        // less 10% is 720, so 727.28 is near; at 2.5 the lower edge is 780, so 790 is near but
        // 727.28 is not.
        QTest::newRow("790 at 2.5") << 2.5f << 790.0f << 1 << 3;
        QTest::newRow("790 at 0") << 0.0f << 790.0f << 2 << 5;
        QTest::newRow("1260 at 2.5") << 2.5f << 1260.0f << 0 << 4;
        QTest::newRow("1260 at 0") << 0.0f << 1260.0f << 2 << 6;
        QTest::newRow("727.28 at 10") << 10.0f << 727.28f << 1 << 3;
        QTest::newRow("727.28 at 2.5") << 2.5f << 727.28f << 2 << 5;
    }
    void tolerance()
    {
        QFETCH(float, tolerance);
        QFETCH(float, measured);
        QFETCH(int, oldcode);
        QFETCH(int, newcode);
        // Set before both calls, since each reads the tolerance when called.
        initdata->tolerance = tolerance;
        QCOMPARE(oldinterpretation(measured, 800.0f, 1250.0f), oldcode);
        QCOMPARE(newinterpretation(measured, 800.0f, 1250.0f), newcode);
    }
};

QTEST_GUILESS_MAIN(TestInterpretation)
#include "tst_interpretation.moc"
