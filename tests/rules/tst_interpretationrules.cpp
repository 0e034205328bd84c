// The old and the new interpretation rule: the worked values, tolerance 0 and 10, the
// band limits themselves, NaN, and limits that must not be rounded to float.

#include "interpretationrules.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

const float notanumber = std::numeric_limits<float>::quiet_NaN();

// The float neighbours of a limit, a few steps either side.
QList<float> around(double limit)
{
    QList<float> values;
    float value = float(limit);
    for (int step = 0; step < 3; ++step)
        value = std::nextafter(value, 0.0f);
    for (int step = 0; step < 7; ++step, value = std::nextafter(value, INFINITY))
        values << value;
    return values;
}

} // namespace

class TestInterpretationrules : public QObject {
    Q_OBJECT
private slots:
    void rules_data()
    {
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QTest::addColumn<float>("tolerance");
        QTest::addColumn<float>("measured");
        QTest::addColumn<int>("oldcode");
        QTest::addColumn<int>("newcode");

        // min 800, max 1250, T 2.5: old problem below 780.49, new problem below 780.0
        QTest::newRow("700") << 800.0f << 1250.0f << 2.5f << 700.0f << 2 << 5;
        QTest::newRow("780.2") << 800.0f << 1250.0f << 2.5f << 780.2f << 2 << 3;
        QTest::newRow("790") << 800.0f << 1250.0f << 2.5f << 790.0f << 1 << 3;
        QTest::newRow("900") << 800.0f << 1250.0f << 2.5f << 900.0f << 0 << 0;
        QTest::newRow("1260") << 800.0f << 1250.0f << 2.5f << 1260.0f << 0 << 4;
        QTest::newRow("1281") << 800.0f << 1250.0f << 2.5f << 1281.0f << 0 << 4;
        QTest::newRow("1300") << 800.0f << 1250.0f << 2.5f << 1300.0f << 2 << 6;
        QTest::newRow("zero") << 800.0f << 1250.0f << 2.5f << 0.0f << 2 << 5;

        QTest::newRow("T0 below") << 800.0f << 1250.0f << 0.0f << 799.99f << 2 << 5;
        QTest::newRow("T0 on min") << 800.0f << 1250.0f << 0.0f << 800.0f << 2 << 5;
        QTest::newRow("T0 inside low") << 800.0f << 1250.0f << 0.0f << 800.01f << 0 << 0;
        QTest::newRow("T0 inside high") << 800.0f << 1250.0f << 0.0f << 1249.99f << 0 << 0;
        QTest::newRow("T0 on max") << 800.0f << 1250.0f << 0.0f << 1250.0f << 2 << 6;
        QTest::newRow("T0 above") << 800.0f << 1250.0f << 0.0f << 1250.01f << 2 << 6;

        // T 10: old problem limit 800 / 1.1 = 727.27, new 800 x 0.9 = 720.
        QTest::newRow("T10 727.27") << 800.0f << 1250.0f << 10.0f << 727.27f << 2 << 3;
        QTest::newRow("T10 727.28") << 800.0f << 1250.0f << 10.0f << 727.28f << 1 << 3;
        QTest::newRow("T10 719.99") << 800.0f << 1250.0f << 10.0f << 719.99f << 2 << 5;
        // The factors are floats: 0.9f x 800 = 719.99998 and 1.1f x 1250 = 1375.00003.
        QTest::newRow("T10 720") << 800.0f << 1250.0f << 10.0f << 720.0f << 2 << 3;
        QTest::newRow("T10 1375") << 800.0f << 1250.0f << 10.0f << 1375.0f << 0 << 4;
        QTest::newRow("T10 1375.01") << 800.0f << 1250.0f << 10.0f << 1375.01f << 2 << 6;

        // A value on a limit belongs to the band further from the nominal time.
        QTest::newRow("on min") << 800.0f << 1250.0f << 2.5f << 800.0f << 1 << 3;
        QTest::newRow("on max") << 800.0f << 1250.0f << 2.5f << 1250.0f << 0 << 4;
        // 1.025f x 1024 and 1.025f x 512 are floats, so measured can lie on k x max and min / k.
        QTest::newRow("on k x max") << 512.0f << 1024.0f << 2.5f << 1049.5999755859375f << 2 << 6;
        QTest::newRow("on min / k") << 524.79998779296875f << 1024.0f << 2.5f << 512.0f << 2 << 3;
        // 0.975f x 1024 is a float too.
        QTest::newRow("on km x min") << 1024.0f << 2048.0f << 2.5f << 998.4000244140625f << 2 << 5;

        QTest::newRow("NaN") << 800.0f << 1250.0f << 2.5f << notanumber << 2 << 5;
        QTest::newRow("NaN T0") << 800.0f << 1250.0f << 0.0f << notanumber << 2 << 5;

        // Band of 1000 ms (protocol 1 row 1), T 10: each measured value is the float
        // nearest a limit and lies inside the band where the limit rounded to float
        // would put it on the limit itself (min / k = 721.56259533, km x min = 714.34696594).
        QTest::newRow("float nearest min / k") << 793.7188720703125f << 1259.8919677734375f << 10.0f
                                               << 721.5626220703125f << 1 << 3;
        QTest::newRow("float nearest km x min") << 793.7188720703125f << 1259.8919677734375f << 10.0f
                                                << 714.3469848632812f << 2 << 3;
        // Band of 5.7143 ms (protocol 1 row 9), T 10: k x max = 7.91934116.
        QTest::newRow("float nearest k x max") << 4.535547733306885f << 7.199400901794434f << 10.0f
                                               << 7.919341087341309f << 0 << 4;
    }
    void rules()
    {
        QFETCH(float, min);
        QFETCH(float, max);
        QFETCH(float, tolerance);
        QFETCH(float, measured);
        QFETCH(int, oldcode);
        QFETCH(int, newcode);
        QCOMPARE(interpretold(measured, min, max, tolerance), oldcode);
        QCOMPARE(interpretnew(measured, min, max, tolerance), newcode);
    }

    // Every value near every limit gets a code of its rule; with T = 0, ok only
    // strictly inside the band.
    void everyvaluegetsacode_data()
    {
        QTest::addColumn<float>("tolerance");
        QTest::newRow("T 0") << 0.0f;
        QTest::newRow("T 2.5") << 2.5f;
        QTest::newRow("T 10") << 10.0f;
    }
    void everyvaluegetsacode()
    {
        QFETCH(float, tolerance);
        const float min = 793.7188720703125f;
        const float max = 1259.8919677734375f;
        const double k = float(1.0 + tolerance / 100.0);
        const double km = float(1.0 - tolerance / 100.0);
        for (double limit : {double(min), double(max), k * max, min / k, km * min}) {
            for (float measured : around(limit)) {
                const int oldcode = interpretold(measured, min, max, tolerance);
                const int newcode = interpretnew(measured, min, max, tolerance);
                QVERIFY2(oldcode >= 0 && oldcode <= 2, qPrintable(QString::number(measured, 'g', 9)));
                QVERIFY2(newcode == 0 || (newcode >= 3 && newcode <= 6), qPrintable(QString::number(measured, 'g', 9)));
                if (tolerance == 0.0f) {
                    const bool inside = measured > min && measured < max;
                    QCOMPARE(oldcode == 0, inside);
                    QCOMPARE(newcode == 0, inside);
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestInterpretationrules)
#include "tst_interpretationrules.moc"
