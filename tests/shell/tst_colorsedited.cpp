// The edited colour: which fields give the colour, the fields shown afterwards, the
// two refusals and the cut of integers beyond three bytes.

#include "colorsedited.h"

#include <QtTest>

namespace {

// Red, green, blue and the integer, as the form shows them.
QStringList fields(const char *red, const char *green, const char *blue, const char *number)
{
    // Each value goes through fromLatin1, so the rows must keep to Latin-1 text. The list order is
    // red, green, blue, then the integer, which is the order computecolor takes its fields in.
    return {QString::fromLatin1(red), QString::fromLatin1(green), QString::fromLatin1(blue),
            QString::fromLatin1(number)};
}

// Flattens the computed fields back into the same four-string order as fields(), so each row's
// expected display is checked with one comparison.
QStringList texts(const TColorFields &fields) { return {fields.red, fields.green, fields.blue, fields.number}; }

} // namespace

class TestColorsEdited : public QObject {
    Q_OBJECT
private slots:
    // The accepted rows show the rule. If any component is above zero, the components make the
    // colour as red + green*256 + blue*65536 and the integer field is rewritten in decimal, e.g.
    // green 128 gives 32768. If they are all empty or zero, the integer decides: the components
    // are filled from its low three bytes and its own text is left as typed.
    void computecolor_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("message");
        QTest::addColumn<qint32>("color");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("all empty gives black") << fields("", "", "", "") << 0 << 0 << fields("", "", "", "0");
        QTest::newRow("components win over the integer")
            << fields("0", "128", "0", "255") << 0 << 32768 << fields("0", "128", "0", "32768");
        QTest::newRow("any component above 0 wins")
            << fields("1", "", "", "$FF") << 0 << 1 << fields("1", "", "", "1");
        QTest::newRow("hexadecimal components")
            << fields("$10", "0x20", "48", "") << 0 << 0x302010 << fields("$10", "0x20", "48", "3153936");
        QTest::newRow("black components take the integer")
            << fields("", "", "", "$FF") << 0 << 255 << fields("255", "0", "0", "$FF");
        QTest::newRow("zero components take the integer")
            << fields("0", "0", "0", "0x00FF00") << 0 << 0x00FF00 << fields("0", "255", "0", "0x00FF00");
        QTest::newRow("an integer that is no number is ignored")
            << fields("", "", "", "blue") << 0 << 0 << fields("", "", "", "0");
        QTest::newRow("a negative integer keeps its low three bytes")
            << fields("", "", "", "-1") << 0 << 0xFFFFFF << fields("255", "255", "255", "-1");
        // Only the low 24 bits count: $01FF0000 becomes 0xFF0000, shown as blue 255 with red and
        // green 0.
        QTest::newRow("a top byte is dropped")
            << fields("", "", "", "$01FF0000") << 0 << 0xFF0000 << fields("0", "0", "255", "$01FF0000");

        // The refusals differ. A component of 256 or more gives message 188 and empties only the
        // fields that are out of range. A negative component or one that is no integer gives
        // message 164 and leaves every field as typed.
        QTest::newRow("red of 300 empties red only")
            << fields("300", "5", "7", "9") << 188 << 0 << fields("", "5", "7", "9");
        QTest::newRow("every component of 256 or more is emptied")
            << fields("256", "255", "999", "") << 188 << 0 << fields("", "255", "", "");
        QTest::newRow("a negative red is refused")
            << fields("-1", "", "", "") << 164 << 0 << fields("-1", "", "", "");
        QTest::newRow("a negative blue after good ones is refused")
            << fields("10", "20", "-5", "") << 164 << 0 << fields("10", "20", "-5", "");
        QTest::newRow("a component that is no integer")
            << fields("12", "abc", "", "77") << 164 << 0 << fields("12", "abc", "", "77");
        // Red 300 is too big, yet message 164 for "x" wins, so the search for a text that is no
        // integer runs before the range check.
        QTest::newRow("no integer is found before any is too big")
            << fields("300", "x", "", "") << 164 << 0 << fields("300", "x", "", "");
    }

    void computecolor()
    {
        QFETCH(QStringList, typed);
        QFETCH(int, message);
        QFETCH(qint32, color);
        QFETCH(QStringList, shown);
        // The global scope is named because this slot has the same name as the function it tests.
        const TColorComputation computed = ::computecolor({typed[0], typed[1], typed[2], typed[3]});
        QCOMPARE(computed.message, message);
        QCOMPARE(texts(computed.fields), shown);
        // Refused rows check only the message and the fields left on display; their color column
        // is not compared.
        if (message == 0)
            QCOMPARE(computed.color, color);
    }
};

QTEST_GUILESS_MAIN(TestColorsEdited)
#include "tst_colorsedited.moc"
