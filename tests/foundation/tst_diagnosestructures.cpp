// The structure comparison of one table: the owners table as the program makes it,
// then changed one way at a time.

#include "diagnosestructures.h"

#include <QtTest>

namespace {

// One column as the test states it: its name, whether it is text, and its declared length, with 0
// for none.
struct Column {
    QString name;
    bool text;
    int length;
};
using Columns = QList<Column>;

// owners as the catalogue creates it, in the letter case of its statement.
const Columns madeowners{{"Idowner", false, 0},   {"First_name", true, 40}, {"Last_name", true, 40},
                     {"postcode", true, 10},  {"country", true, 40},    {"Town", true, 50},
                     {"Street", true, 80},    {"Number", true, 10},     {"Telephone", true, 40},
                     {"Email", true, 50}};

// Works on a copy taken by value, so madeowners stays unchanged. Every column with that name is
// replaced, and a name with no match returns the list unchanged.
Columns changed(Columns columns, const QString &name, const Column &replacement)
{
    for (Column &column : columns)
        if (column.name == name)
            column = replacement;
    return columns;
}

} // namespace

class TestDiagnoseStructures : public QObject {
    Q_OBJECT
private slots:
    void owners_data()
    {
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<int>("columncount");
        QTest::addColumn<bool>("matches");
        QTest::newRow("as made, names in any case") << madeowners << 10 << true;
        // An extra column fails both the count and the columns; a count of 9 with the ten correct
        // columns fails from the count alone.
        QTest::newRow("an eleventh column") << (madeowners + Columns{{"fax", true, 40}}) << 11 << false;
        QTest::newRow("a column count that differs fails at once") << madeowners << 9 << false;
        QTest::newRow("street of 100") << changed(madeowners, "Street", {"Street", true, 100}) << 10 << false;
        QTest::newRow("EMAIL upper case") << changed(madeowners, "Email", {"EMAIL", true, 50}) << 10 << true;
        // EMAIL differs only in letter case and matches, while mail is a different name and fails.
        QTest::newRow("a name not expected") << changed(madeowners, "Email", {"mail", true, 50}) << 10 << false;
        QTest::newRow("postcode a number") << changed(madeowners, "postcode", {"postcode", false, 10}) << 10 << false;
    }
    void owners()
    {
        QFETCH(Columns, columns);
        QFETCH(int, columncount);
        QFETCH(bool, matches);
        QList<TActualColumn> actual;
        QMap<QString, int> lengths;
        for (const Column &column : columns) {
            // Only the name and the text flag travel in the column list; lengths are served
            // separately through the lambda below.
            actual << TActualColumn{column.name, column.text};
            lengths[column.name] = column.length;
        }
        // Lengths are asked by the name as the table has it.
        const auto length = [&](const QString &name) { return lengths.value(name, -1); };
        // Names not in the map give -1.
        QCOMPARE(structurematches(townertable(10), columncount, actual, length), matches);
    }

    void expectedlengths_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("size");
        QTest::newRow("before the first") << 0 << -1;
        // Positions run from 1 to 18 for a table of 18 columns, so 0 and 19 fall outside and give
        // -1; position 8 expects 12.
        QTest::newRow("usernominal") << 8 << 12;
        QTest::newRow("interpretation, the last") << 18 << 4;
        QTest::newRow("after the last") << 19 << -1;
    }
    void expectedlengths()
    {
        QFETCH(int, position);
        QFETCH(int, size);
        QCOMPARE(tresultstable(18).fieldsize(position), size);
    }
};

QTEST_MAIN(TestDiagnoseStructures)
#include "tst_diagnosestructures.moc"
