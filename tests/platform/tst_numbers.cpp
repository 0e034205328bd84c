// Numbers written and read with ".", rounded half up on the shortest decimal form.

#include "numbers.h"

#include <QtTest>
#include <cmath>
#include <limits>

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    // Rows expect rounding half up on the float's shortest decimal form: 1.005f gives "1.01", not
    // its exact binary value rounded down.
    void fixedfloat_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("half up") << 15.625f << 2 << "15.63";
        QTest::newRow("below half") << 7.8125f << 2 << "7.81";
        QTest::newRow("float 1.005 reads as 1.005") << 1.005f << 2 << "1.01";
        // At three decimals the fourth digit 6 rounds up, carrying 9.999 to 10.000.
        QTest::newRow("carry into whole") << 9.9996f << 3 << "10.000";
        QTest::newRow("no thousands separator") << 32000.0f << 2 << "32000.00";
        QTest::newRow("zero decimals") << 2.5f << 0 << "3";
        QTest::newRow("negative half") << -15.625f << 2 << "-15.63";
        // -0.001 rounds to zero and is shown without a sign.
        QTest::newRow("negative to zero") << -0.001f << 2 << "0.00";
        QTest::newRow("padding") << 0.5f << 3 << "0.500";
        QTest::newRow("small") << 0.12207f << 2 << "0.12";
    }
    void fixedfloat()
    {
        QFETCH(float, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(mv::fixedtext(value, decimals), text);
    }

    void fixeddouble()
    {
        // A double keeps digits a float would lose: 0.1 + 0.2 is 0.30000000000000004.
        QCOMPARE(mv::fixedtext(0.1 + 0.2, 2), QString("0.30"));
        // 2.675 is also rounded on its shortest form, giving 2.68; roundhalfup accepts a float too
        // and is compared as a double.
        QCOMPARE(mv::fixedtext(2.675, 2), QString("2.68"));
        QCOMPARE(mv::roundhalfup(15.625, 2), 15.63);
        QCOMPARE(mv::roundhalfup(12.345f, 2), 12.35);
    }

    // Only "." decimals with an optional sign and exponent are accepted; comma, nan, inf, hex, a
    // leading blank, empty text, overflow and trailing letters all give no value.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "12.5" << true << 12.5;
        QTest::newRow("sign and exponent") << "-1.5e2" << true << -150.0;
        QTest::newRow("leading point") << ".5" << true << 0.5;
        QTest::newRow("trailing point") << "5." << true << 5.0;
        QTest::newRow("plus") << "+3" << true << 3.0;
        QTest::newRow("comma") << "12,5" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("inf") << "inf" << false << 0.0;
        QTest::newRow("hex") << "0x1A" << false << 0.0;
        QTest::newRow("blank") << " 1" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("overflow") << "1e999" << false << 0.0;
        QTest::newRow("letters") << "12a" << false << 0.0;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, value);
        const std::optional<double> parsed = mv::parsedecimal(text);
        QCOMPARE(parsed.has_value(), valid);
        if (valid)
            QCOMPARE(*parsed, value);
    }

    // Fifteen significant digits: double(2.3f) shows its single-precision error, 0.1 + 0.2 rounds
    // to "0.3" at the fifteenth digit, and 1e-7 uses exponent form.
    void general_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("trailing zeros dropped") << double(2.5f) << "2.5";
        QTest::newRow("whole") << 10.0 << "10";
        QTest::newRow("single precision shows its digits") << double(2.3f) << "2.29999995231628";
        QTest::newRow("rounded at the last digit") << 0.1 + 0.2 << "0.3";
        QTest::newRow("small") << 1e-7 << "1e-07";
    }
    void general()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(mv::generaltext(value, 15), text);
    }

    // The shortest text of a float reads back as the same float.
    void single_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("2.3") << 2.3f << "2.3";
        QTest::newRow("2.5") << 2.5f << "2.5";
        QTest::newRow("0.1") << 0.1f << "0.1";
        QTest::newRow("whole") << 10.0f << "10";
        QTest::newRow("largest") << std::numeric_limits<float>::max() << "3.4028235e+38";
        QTest::newRow("smallest") << std::numeric_limits<float>::denorm_min() << "1e-45";
    }
    void single()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        // Each text must also parse back to exactly the same float, largest and smallest subnormal
        // included.
        QCOMPARE(mv::singletext(value), text);
        QCOMPARE(mv::parsesingle(text), std::optional<float>(value));
    }

    // Texts that are numbers but no single-precision value are refused.
    void parsesingle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<float>("value");
        QTest::newRow("1E2") << "1E2" << true << 100.0f;
        QTest::newRow("0.001") << "0.001" << true << 0.001f;
        QTest::newRow("zero") << "0" << true << 0.0f;
        QTest::newRow("negative zero") << "-0.0" << true << -0.0f;
        QTest::newRow("below the range: subnormal") << "1e-40" << true << 1e-40f;
        // "3.40282356e38" still rounds to the largest float and is accepted; "3.40282357e38"
        // rounds to infinity and is refused.
        QTest::newRow("rounds to the largest") << "3.40282356e38" << true << std::numeric_limits<float>::max();
        QTest::newRow("rounds to infinity") << "3.40282357e38" << false << 0.0f;
        QTest::newRow("3.5e38") << "3.5e38" << false << 0.0f;
        QTest::newRow("1e300") << "1e300" << false << 0.0f;
        QTest::newRow("-1e39") << "-1e39" << false << 0.0f;
        // A nonzero text that becomes 0 as a float is refused, while "0", "-0.0" and the subnormal
        // 1e-40 are accepted.
        QTest::newRow("1e-300 becomes 0") << "1e-300" << false << 0.0f;
        QTest::newRow("-1e-46 becomes 0") << "-1e-46" << false << 0.0f;
        QTest::newRow("no number") << "12a" << false << 0.0f;
    }
    void parsesingle()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(float, value);
        const std::optional<float> parsed = mv::parsesingle(text);
        QCOMPARE(parsed.has_value(), valid);
        if (valid)
            QCOMPARE(*parsed, value);
    }
};

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
