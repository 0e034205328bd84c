// The result string as text: the measured text written for each edit, the string of
// a window's rows, and the value of each row read back.

#include "acceptableband.h"
#include "mainprotocols.h"
#include "resultstring.h"
#include "utilities.h"

#include <QtTest>

namespace {

using Values = QList<std::optional<QString>>;

// The rows of a protocol's groups: supra and infra, or its one column.
QList<QStringList> groupnominals(int protocol)
{
    // The table is dereferenced unchecked, so only protocol numbers that have a table may be
    // passed; the tests use 1 to 10.
    const TProtocolTable &table = *protocoltable(protocol);
    // One list per group: index 0 takes the supra rows, or every row of a standard table, since
    // only infra rows go to index 1.
    QList<QStringList> groups(table.extended ? 2 : 1);
    for (const TSpeedRow &row : table.rows)
        groups[row.group == TSpeedGroup::infra ? 1 : 0] << nominaltext(row.nominal);
    return groups;
}

// Measured values are handed out across the groups in row order; value() gives an empty string
// past the end, so a short list, or none, leaves the remaining rows empty, which the writer shows
// as n/t.
QList<QList<TResultpair>> pairsof(const QList<QStringList> &nominals, const QStringList &measured)
{
    QList<QList<TResultpair>> groups;
    qsizetype index = 0;
    for (const QStringList &group : nominals) {
        groups.append(QList<TResultpair>());
        for (const QString &nominal : group)
            groups.back().append(TResultpair{nominal, measured.value(index++)});
    }
    return groups;
}

Values read(const QString &text, int protocol, TResultreading reading = TResultreading::display)
{
    // Reads with the same nominal texts the writer used, and with findfield as the way to locate
    // each field.
    return readresultvalues(text, groupnominals(protocol), reading, &findfield);
}

// n values, all none but the ones given by position.
Values valuesat(qsizetype n, const QList<std::pair<int, QString>> &given)
{
    // Values(n) holds n empty optionals; each given index must be below n.
    Values values(n);
    for (const auto &[index, value] : given)
        values[index] = value;
    return values;
}

} // namespace

class TestResultstring : public QObject {
    Q_OBJECT
private slots:
    void measuredfield_data()
    {
        // An accepted value is written exactly as typed, so 503.000 keeps its zeros and no
        // rounding happens here. The zero cases show the check looks at the text as well as the
        // number: 0 and -0 give n/t while 0.0 and 00 are kept.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("a time") << "998.5" << "998.5";
        QTest::newRow("as typed, not reformatted") << "503.000" << "503.000";
        QTest::newRow("zero with a decimal") << "0.0" << "0.0";
        QTest::newRow("two zeros") << "00" << "00";
        QTest::newRow("empty") << "" << "n/t";
        QTest::newRow("exactly 0") << "0" << "n/t";
        QTest::newRow("not a number") << "abc" << "n/t";
        QTest::newRow("comma left uncorrected") << "2,5" << "n/t";
        // A "-" inside a value would be taken for the start of a field.
        QTest::newRow("negative") << "-5" << "n/t";
        QTest::newRow("negative zero") << "-0" << "n/t";
        QTest::newRow("too large for a double") << "1e400" << "n/t";
        QTest::newRow("too large for a float") << "3.5e38" << "n/t";
        QTest::newRow("0 as a float") << "1e-300" << "n/t";
        QTest::newRow("not finite") << "inf" << "n/t";
    }
    void measuredfield()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QCOMPARE(::measuredfield(typed), written);
    }

    void written_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QStringList>("measured");
        QTest::addColumn<QString>("string");
        // The string starts with p, the protocol number and a dash, then nominal:measured pairs
        // joined by |; an extended table puts supra- before its first group and -infra- between
        // the two.
        QTest::newRow("protocol 1, two values")
            << 1 << QStringList{"998.5", "503"}
            << "p1-1000.00:998.5|500.00:503|250.00:n/t|125.00:n/t|62.50:n/t|31.25:n/t"
               "|15.63:n/t|7.81:n/t|5.71:n/t|3.91:n/t";
        QTest::newRow("protocol 5, all empty")
            << 5 << QStringList()
            << "p5-1000.00:n/t|500.00:n/t|200.00:n/t|100.00:n/t|40.00:n/t|20.00:n/t|10.00:n/t"
               "|3.33:n/t";
        QTest::newRow("protocol 8, supra and infra")
            << 8 << QStringList{"", "15890", "", "", "2010", "998"}
            << "p8-supra-32000.00:n/t|16000.00:15890|8000.00:n/t|4000.00:n/t|2000.00:2010"
               "-infra-1000.00:998|500.00:n/t|250.00:n/t|125.00:n/t|62.50:n/t|31.25:n/t"
               "|15.63:n/t|7.81:n/t|3.91:n/t|1.95:n/t|0.98:n/t|0.49:n/t";
    }
    void written()
    {
        QFETCH(int, protocol);
        QFETCH(QStringList, measured);
        QFETCH(QString, string);
        QCOMPARE(writeresultstring(protocol, pairsof(groupnominals(protocol), measured)), string);
    }

    void readback_data()
    {
        QTest::addColumn<QString>("string");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("reading");
        QTest::addColumn<Values>("values");
        const int display = int(TResultreading::display);
        const int analysis = int(TResultreading::analysis);
        // allempty is taken from the writer itself, so the reader meets exactly what it will be
        // given: ten rows, all n/t, read as ten empty values.
        const QString allempty = writeresultstring(1, pairsof(groupnominals(1), {}));
        QTest::newRow("all n/t: no value") << allempty << 1 << display << Values(10);
        QTest::newRow("0.0 stays 0.0") << "p1-1000.00:0.0|500.00:n/t" << 1 << display
                                       << valuesat(10, {{0, "0.0"}});
        QTest::newRow("commas read as points") << "p1-1000,00:998,5|500,00:503" << 1 << display
                                               << valuesat(10, {{0, "998.5"}, {1, "503"}});
        // Fewer than five characters yield an empty list, not one empty value per row; at five the
        // string is read and each row gets an entry.
        QTest::newRow("shorter than 5: nothing") << "p1-1" << 1 << display << Values();
        QTest::newRow("5 characters: read") << "p1-1:" << 1 << display << Values(10);
        // Fields whose nominal is not one of the protocol's are ignored, leaving every row empty.
        QTest::newRow("no nominal of the protocol") << "p1-9.99:5|8.88:4" << 1 << display
                                                    << Values(10);
        // abc is not taken as a value, and 500.00 with no colon after it gives no field.
        QTest::newRow("not a number, no colon")
            << "p1-1000.00:abc|500.00" << 1 << display << Values(10);
        // The prefix is not read: protocol 2's speeds take what the strings share
        // (protocol 1 has 5.71 where protocol 2 has 1.95).
        QTest::newRow("another protocol's string")
            << "p1-1000.00:990|500.00:n/t|250.00:251|5.71:6|3.91:4" << 2 << display
            << valuesat(10, {{0, "990"}, {2, "251"}, {8, "4"}});
        // The 500.00 inside the first value is not taken for row 2's field, which is found at its
        // own place and reads 499.
        QTest::newRow("nominal inside a value is skipped")
            << "p1-1000.00:500.00|500.00:499" << 1 << display
            << valuesat(10, {{0, "500.00"}, {1, "499"}});
        // Protocol 8: five supra rows, twelve infra rows.
        const QString extended = QStringLiteral(
            "p8-supra-32000.00:n/t|16000.00:15890|2000.00:2010-infra-1000.00:998|0.49:0.5");
        QTest::newRow("extended shown: the last supra value ends at -infra")
            << extended << 8 << display
            << valuesat(17, {{1, "15890"}, {4, "2010"}, {5, "998"}, {16, "0.5"}});
        QTest::newRow("extended analysed")
            << extended << 8 << analysis
            << valuesat(17, {{1, "15890"}, {4, "2010"}, {5, "998"}, {16, "0.5"}});
        // Without -infra the analysis leaves every supra entry empty, but the infra row 1000.00 is
        // still found at index 5, the first infra row.
        QTest::newRow("extended without -infra: empty supra entries")
            << "p8-supra-16000.00:15890|2000.00:2010|1000.00:998" << 8 << analysis
            << valuesat(17, {{5, "998"}});
        // A shown supra value ends at the next dash, so -5 leaves row 2 empty, and the rest of the
        // string holds only n/t.
        QTest::newRow("negative supra value shown: ends at its dash")
            << "p8-supra-16000.00:-5|2000.00:n/t-infra-1000.00:n/t" << 8 << display
            << Values(17);
        QTest::newRow("negative infra value read as it is")
            << "p8-supra-16000.00:n/t-infra-1000.00:-5" << 8 << display
            << valuesat(17, {{5, "-5"}});
    }
    void readback()
    {
        QFETCH(QString, string);
        QFETCH(int, protocol);
        QFETCH(int, reading);
        QFETCH(Values, values);
        QCOMPARE(read(string, protocol, TResultreading(reading)), values);
    }

    // Every protocol reads back what it wrote, for display and for the analysis.
    void roundtrip_data()
    {
        QTest::addColumn<int>("protocol");
        for (int protocol = 1; protocol <= 10; ++protocol)
            QTest::addRow("protocol %d", protocol) << protocol;
    }
    void roundtrip()
    {
        QFETCH(int, protocol);
        const QList<QStringList> nominals = groupnominals(protocol);
        QStringList typed;
        Values expected;
        const int speeds = speedcounts[protocol];
        // i * 7 + 0.25 gives 0.25 for row 1, 7.25 for row 2 and nothing for row 3, whose empty
        // text is written as n/t and read back as none.
        for (int i = 0; i < speeds; ++i) {
            // Every third row untested, the others a time near their nominal.
            typed << (i % 3 == 2 ? QString() : QString::number(i * 7 + 0.25));
            expected << (typed.back().isEmpty() ? std::nullopt : std::optional(typed.back()));
        }
        const QString string = writeresultstring(protocol, pairsof(nominals, typed));
        // The written string must stay under resultstringwidth even for the longest table.
        QVERIFY(string.size() < resultstringwidth);
        QCOMPARE(read(string, protocol, TResultreading::display), expected);
        QCOMPARE(read(string, protocol, TResultreading::analysis), expected);
    }
};

// QTEST_APPLESS_MAIN builds no QCoreApplication, unlike the GUI-less main of the other tests;
// these checks use only strings and lists.
QTEST_APPLESS_MAIN(TestResultstring)
#include "tst_resultstring.moc"
