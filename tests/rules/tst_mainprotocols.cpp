// The ten speed tables: every row against the window design, the band rule and the
// texts a window shows, and the invariants the other parts rely on.

#include "acceptableband.h"
#include "mainprotocols.h"
#include "numbers.h"

#include <QSet>
#include <QtTest>

#include <cmath>
#include <vector>

// Registers TSpeedGroup with the meta-type system so it can be a column type for QTest::addColumn
// and be read back with QFETCH.
Q_DECLARE_METATYPE(TSpeedGroup)

namespace {

// Short aliases for the three groups, so each data row below fits on one line.
constexpr TSpeedGroup column = TSpeedGroup::column;
constexpr TSpeedGroup supra = TSpeedGroup::supra;
constexpr TSpeedGroup infra = TSpeedGroup::infra;

// Takes the row number 1-based, as the tables are read, but stores row - 1 as the index column, so
// row(7, 1, ...) names the test "p7 row 1" and checks table->rows[0]; the values are streamed in
// the order of the columns that rows_data adds.
void row(int protocol, int row, TSpeedGroup group, QStringView caption, QStringView label,
         float nominal, int evcode, const char *nominalshown, const char *minimumshown,
         const char *maximumshown)
{
    QTest::addRow("p%d row %d", protocol, row)
        << protocol << row - 1 << group << caption.toString() << label.toString() << nominal
        << evcode << QString(nominalshown) << QString(minimumshown) << QString(maximumshown);
}

// Both ends are included: numbered("Edit", 11, 20) gives Edit11 to Edit20, ten names, and first
// greater than last gives an empty list.
QStringList numbered(const QString &prefix, int first, int last)
{
    QStringList names;
    for (int number = first; number <= last; ++number)
        names << prefix + QString::number(number);
    return names;
}

// QCOMPARE on floats is fuzzy: compare their exact decimal forms instead.
QString exact(float value) { return mv::shorttext(double(value)); }

// Empty names stand for rows that have no edit of that kind, such as the supra rows, which have no
// minimum or maximum edit.
QStringList blanks(int count) { return QStringList(count, QString()); }

// The member pointer picks which of a row's edit names to collect; names come out in table order,
// one per row, so comparing the list checks order and row count as well as the names.
QStringList namesof(const TProtocolTable &table, QStringView TSpeedRow::*edit)
{
    QStringList names;
    for (const TSpeedRow &speed : table.rows)
        names << (speed.*edit).toString();
    return names;
}

} // namespace

class TestMainprotocols : public QObject {
    Q_OBJECT
private slots:
    // Each row pins one table row; the three shown texts come from the band rule, not from the
    // table, and scale with the nominal, as 2000 gives 1587.438 where 1000 gives 793.719. Nominals
    // that differ only in their float constant can move the third decimal: 3.333f in protocol 5
    // shows 2.645 and 4.199, while 3.33333f in protocol 10 shows 2.646 and 4.200.
    void rows_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("index");
        QTest::addColumn<TSpeedGroup>("group");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::addColumn<float>("nominal");
        QTest::addColumn<int>("evcode");
        QTest::addColumn<QString>("nominalshown");
        QTest::addColumn<QString>("minimumshown");
        QTest::addColumn<QString>("maximumshown");
        // protocol, row, group, caption, row label, nominal, EV code, shown nominal, minimum, maximum
        row(1, 1, column, u"1 sec", u"1-sec", 1000.0f, 0, "1000.00", "793.719", "1259.892");
        row(1, 2, column, u"1/2 sec", u"1/2 sec", 500.0f, -1, "500.00", "396.859", "629.946");
        row(1, 3, column, u"1/4 sec", u"1/4 sec", 250.0f, -2, "250.00", "198.430", "314.973");
        row(1, 4, column, u"1/8 sec", u"1/8 sec", 125.0f, -3, "125.00", "99.215", "157.487");
        // Caption and label are checked separately: the caption here names 1/16 sec and the
        // nominal is 1000 / 16 = 62.5, while the label reads 1/15 sec.
        row(1, 5, column, u"1/16 sec", u"1/15 sec", 62.5f, -4, "62.50", "49.607", "78.743");
        row(1, 6, column, u"1/32 sec", u"1/30 sec", 31.25f, -5, "31.25", "24.804", "39.372");
        // The shown nominal keeps two decimals: 15.625 becomes 15.63 while 7.8125 on the next row
        // becomes 7.81.
        row(1, 7, column, u"1/64 sec", u"1/60 sec", 15.625f, -6, "15.63", "12.402", "19.686");
        row(1, 8, column, u"1/128 sec", u"1/125 sec", 7.8125f, -7, "7.81", "6.201", "9.843");
        // Code 99 marks a row with no EV code; protocols 9 and 10 use it on every row and
        // invariants requires noevcode for them, so the two values must agree.
        row(1, 9, column, u"1/175 sec", u"1/175 sec", 5.7143f, 99, "5.71", "4.536", "7.199");
        row(1, 10, column, u"1/256 sec", u"1/300 sec", 3.90625f, -8, "3.91", "3.100", "4.921");
        row(2, 1, column, u"1 sec", u"1-sec", 1000.0f, 0, "1000.00", "793.719", "1259.892");
        row(2, 2, column, u"1/2 sec", u"1/2 sec", 500.0f, -1, "500.00", "396.859", "629.946");
        row(2, 3, column, u"1/4 sec", u"1/4 sec", 250.0f, -2, "250.00", "198.430", "314.973");
        row(2, 4, column, u"1/8 sec", u"1/8 sec", 125.0f, -3, "125.00", "99.215", "157.487");
        row(2, 5, column, u"1/16 sec", u"1/15 sec", 62.5f, -4, "62.50", "49.607", "78.743");
        row(2, 6, column, u"1/32 sec", u"1/30 sec", 31.25f, -5, "31.25", "24.804", "39.372");
        row(2, 7, column, u"1/64 sec", u"1/60 sec", 15.625f, -6, "15.63", "12.402", "19.686");
        row(2, 8, column, u"1/128 sec", u"1/125 sec", 7.8125f, -7, "7.81", "6.201", "9.843");
        row(2, 9, column, u"1/256 sec", u"1/250 sec", 3.90625f, -8, "3.91", "3.100", "4.921");
        row(2, 10, column, u"1/512 sec", u"1/500 sec", 1.953125f, -9, "1.95", "1.550", "2.461");
        row(3, 1, column, u"1 sec", u"1-sec", 1000.0f, 0, "1000.00", "793.719", "1259.892");
        row(3, 2, column, u"1/2 sec", u"1/2 sec", 500.0f, -1, "500.00", "396.859", "629.946");
        row(3, 3, column, u"1/4 sec", u"1/4 sec", 250.0f, -2, "250.00", "198.430", "314.973");
        row(3, 4, column, u"1/8 sec", u"1/8 sec", 125.0f, -3, "125.00", "99.215", "157.487");
        row(3, 5, column, u"1/16 sec", u"1/15 sec", 62.5f, -4, "62.50", "49.607", "78.743");
        row(3, 6, column, u"1/32 sec", u"1/30 sec", 31.25f, -5, "31.25", "24.804", "39.372");
        row(3, 7, column, u"1/64 sec", u"1/60 sec", 15.625f, -6, "15.63", "12.402", "19.686");
        row(3, 8, column, u"1/128 sec", u"1/125 sec", 7.8125f, -7, "7.81", "6.201", "9.843");
        row(3, 9, column, u"1/256 sec", u"1/250 sec", 3.90625f, -8, "3.91", "3.100", "4.921");
        row(3, 10, column, u"1/512 sec", u"1/500 sec", 1.953125f, -9, "1.95", "1.550", "2.461");
        row(3, 11, column, u"1/1024 sec", u"1/1000 sec", 0.9765625f, -10, "0.98", "0.775", "1.230");
        // Protocol 4 starts one step slower than protocol 3, holding 2000 as an ordinary column
        // row, which the 2000 boundary in invariants lets a column row take.
        row(4, 1, column, u"2 sec", u"2 sec", 2000.0f, 1, "2000.00", "1587.438", "2519.784");
        row(4, 2, column, u"1 sec", u"1-sec", 1000.0f, 0, "1000.00", "793.719", "1259.892");
        row(4, 3, column, u"1/2 sec", u"1/2 sec", 500.0f, -1, "500.00", "396.859", "629.946");
        row(4, 4, column, u"1/4 sec", u"1/4 sec", 250.0f, -2, "250.00", "198.430", "314.973");
        row(4, 5, column, u"1/8 sec", u"1/8 sec", 125.0f, -3, "125.00", "99.215", "157.487");
        row(4, 6, column, u"1/16 sec", u"1/15 sec", 62.5f, -4, "62.50", "49.607", "78.743");
        row(4, 7, column, u"1/32 sec", u"1/30 sec", 31.25f, -5, "31.25", "24.804", "39.372");
        row(4, 8, column, u"1/64 sec", u"1/60 sec", 15.625f, -6, "15.63", "12.402", "19.686");
        row(4, 9, column, u"1/128 sec", u"1/125 sec", 7.8125f, -7, "7.81", "6.201", "9.843");
        row(4, 10, column, u"1/256 sec", u"1/250 sec", 3.90625f, -8, "3.91", "3.100", "4.921");
        row(4, 11, column, u"1/512 sec", u"1/500 sec", 1.953125f, -9, "1.95", "1.550", "2.461");
        row(4, 12, column, u"1/1024 sec", u"1/1000 sec", 0.9765625f, -10, "0.98", "0.775", "1.230");
        row(5, 1, column, u"1 sec", u"1-sec", 1000.0f, 0, "1000.00", "793.719", "1259.892");
        row(5, 2, column, u"1/2 sec", u"1/2 sec", 500.0f, -1, "500.00", "396.859", "629.946");
        row(5, 3, column, u"1/5 sec", u"1/5 sec", 200.0f, 99, "200.00", "158.744", "251.978");
        row(5, 4, column, u"1/10 sec", u"1/10 sec", 100.0f, 99, "100.00", "79.372", "125.989");
        row(5, 5, column, u"1/25 sec", u"1/25 sec", 40.0f, 99, "40.00", "31.749", "50.396");
        row(5, 6, column, u"1/50 sec", u"1/50 sec", 20.0f, 99, "20.00", "15.874", "25.198");
        row(5, 7, column, u"1/100 sec", u"1/100 sec", 10.0f, 99, "10.00", "7.937", "12.599");
        row(5, 8, column, u"1/300 sec", u"1/300 sec", 3.333f, 99, "3.33", "2.645", "4.199");
        row(6, 1, column, u"1 sec", u"1-sec", 1000.0f, 0, "1000.00", "793.719", "1259.892");
        row(6, 2, column, u"1/2 sec", u"1/2 sec", 500.0f, -1, "500.00", "396.859", "629.946");
        row(6, 3, column, u"1/5 sec", u"1/5 sec", 200.0f, 99, "200.00", "158.744", "251.978");
        row(6, 4, column, u"1/10 sec", u"1/10 sec", 100.0f, 99, "100.00", "79.372", "125.989");
        row(6, 5, column, u"1/25 sec", u"1/25 sec", 40.0f, 99, "40.00", "31.749", "50.396");
        row(6, 6, column, u"1/50 sec", u"1/50 sec", 20.0f, 99, "20.00", "15.874", "25.198");
        row(6, 7, column, u"1/100 sec", u"1/100 sec", 10.0f, 99, "10.00", "7.937", "12.599");
        row(6, 8, column, u"1/125 sec", u"1/125 sec", 8.0f, 99, "8.00", "6.350", "10.079");
        row(6, 9, column, u"1/150 sec", u"1/150 sec", 6.66666f, 99, "6.67", "5.291", "8.399");
        row(6, 10, column, u"1/250 sec", u"1/250 sec", 4.0f, 99, "4.00", "3.175", "5.040");
        row(6, 11, column, u"1/500 sec", u"1/500 sec", 2.0f, 99, "2.00", "1.587", "2.520");
        row(6, 12, column, u"1/1000 sec", u"1/1000 sec", 1.0f, 99, "1.00", "0.794", "1.260");
        row(6, 13, column, u"1/1250 sec", u"1/1250sec", 0.8f, 99, "0.80", "0.635", "1.008");
        // From protocol 7 on, tables start with supra rows; their band texts are still computed
        // and compared here, although the window has no minimum or maximum edits for them.
        row(7, 1, supra, u"32 sec", u"30 sec", 32000.0f, 5, "32000.00", "25399.004", "40316.543");
        row(7, 2, supra, u"20 sec", u"20 sec", 20000.0f, 99, "20000.00", "15874.377", "25197.838");
        row(7, 3, supra, u"16 sec", u"15 sec", 16000.0f, 4, "16000.00", "12699.502", "20158.271");
        row(7, 4, supra, u"10 sec", u"10 sec", 10000.0f, 99, "10000.00", "7937.189", "12598.919");
        row(7, 5, supra, u"8 sec", u"8 sec", 8000.0f, 3, "8000.00", "6349.751", "10079.136");
        row(7, 6, supra, u"4 sec", u"4 sec", 4000.0f, 2, "4000.00", "3174.876", "5039.568");
        row(7, 7, supra, u"2 sec", u"2 sec", 2000.0f, 1, "2000.00", "1587.438", "2519.784");
        row(7, 8, infra, u"1 sec", u"1-sec", 1000.0f, 0, "1000.00", "793.719", "1259.892");
        row(7, 9, infra, u"1/2 sec", u"1/2 sec", 500.0f, -1, "500.00", "396.859", "629.946");
        row(7, 10, infra, u"1/4 sec", u"1/4 sec", 250.0f, -2, "250.00", "198.430", "314.973");
        row(7, 11, infra, u"1/8 sec", u"1/8 sec", 125.0f, -3, "125.00", "99.215", "157.487");
        row(7, 12, infra, u"1/16 sec", u"1/15 sec", 62.5f, -4, "62.50", "49.607", "78.743");
        row(7, 13, infra, u"1/32 sec", u"1/30 sec", 31.25f, -5, "31.25", "24.804", "39.372");
        row(7, 14, infra, u"1/64 sec", u"1/60 sec", 15.625f, -6, "15.63", "12.402", "19.686");
        row(7, 15, infra, u"1/128 sec", u"1/125 sec", 7.8125f, -7, "7.81", "6.201", "9.843");
        row(7, 16, infra, u"1/256 sec", u"1/250 sec", 3.90625f, -8, "3.91", "3.100", "4.921");
        // 1.95312f is not the exact 1000 * 2^-9 = 1.953125 that protocols 2, 3, 4 and 8 use, yet
        // every shown text matches; storedband checks that the stored floats differ, and
        // invariants lists row 17 of protocol 7 among its rounded rows for this reason.
        row(7, 17, infra, u"1/512 sec", u"1/500 sec", 1.95312f, -9, "1.95", "1.550", "2.461");
        row(7, 18, infra, u"1/1024 sec", u"1/1000 sec", 0.9765625f, -10, "0.98", "0.775", "1.230");
        row(7, 19, infra, u"1/1250 sec", u"1/1250 sec", 0.8f, 99, "0.80", "0.635", "1.008");
        row(7, 20, infra, u"1/1500 sec", u"1/1500 sec", 0.66666f, 99, "0.67", "0.529", "0.840");
        row(7, 21, infra, u"1/2048 sec", u"1/2000 sec", 0.48828125f, -11, "0.49", "0.388", "0.615");
        row(7, 22, infra, u"1/4096 sec", u"1/4000 sec ", 0.244140625f, -12, "0.24", "0.194", "0.308");
        // 0.12207f likewise falls short of 1000 * 2^-13 = 0.1220703125, which makes row 23 the
        // other rounded row of protocol 7.
        row(7, 23, infra, u"1/8192 sec", u"1/8000 sec", 0.12207f, -13, "0.12", "0.097", "0.154");
        row(8, 1, supra, u"32 sec", u"3 0sec", 32000.0f, 5, "32000.00", "25399.004", "40316.543");
        row(8, 2, supra, u"16 sec", u"15 sec", 16000.0f, 4, "16000.00", "12699.502", "20158.271");
        row(8, 3, supra, u"8 sec", u"8 sec", 8000.0f, 3, "8000.00", "6349.751", "10079.136");
        row(8, 4, supra, u"4 sec", u"4 sec", 4000.0f, 2, "4000.00", "3174.876", "5039.568");
        row(8, 5, supra, u"2 sec", u"2 sec", 2000.0f, 1, "2000.00", "1587.438", "2519.784");
        row(8, 6, infra, u"1 sec", u"1-sec", 1000.0f, 0, "1000.00", "793.719", "1259.892");
        row(8, 7, infra, u"1/2 sec", u"1/2 sec", 500.0f, -1, "500.00", "396.859", "629.946");
        row(8, 8, infra, u"1/4 sec", u"1/4 sec", 250.0f, -2, "250.00", "198.430", "314.973");
        row(8, 9, infra, u"1/8 sec", u"1/8 sec", 125.0f, -3, "125.00", "99.215", "157.487");
        row(8, 10, infra, u"1/16 sec", u"1/15 sec", 62.5f, -4, "62.50", "49.607", "78.743");
        row(8, 11, infra, u"1/32 sec", u"1/30 sec", 31.25f, -5, "31.25", "24.804", "39.372");
        row(8, 12, infra, u"1/64 sec", u"1/60 sec", 15.625f, -6, "15.63", "12.402", "19.686");
        row(8, 13, infra, u"1/128 sec", u"1/125 sec", 7.8125f, -7, "7.81", "6.201", "9.843");
        row(8, 14, infra, u"1/256 sec", u"1/250 sec", 3.90625f, -8, "3.91", "3.100", "4.921");
        row(8, 15, infra, u"1/512 sec", u"1/500 sec", 1.953125f, -9, "1.95", "1.550", "2.461");
        row(8, 16, infra, u" 1/1024 sec", u"1/1000 sec", 0.9765625f, -10, "0.98", "0.775", "1.230");
        row(8, 17, infra, u"1/2048 sec", u"1/2000 sec", 0.48828125f, -11, "0.49", "0.388", "0.615");
        row(9, 1, column, u"1/20 sec", u"1/20 sec", 50.0f, 99, "50.00", "39.686", "62.995");
        row(9, 2, column, u"1/25 sec", u"1/25 sec", 40.0f, 99, "40.00", "31.749", "50.396");
        row(9, 3, column, u"1/30 sec", u"1/30 sec", 33.333f, 99, "33.33", "26.457", "41.996");
        row(9, 4, column, u"1/40 sec", u"1/40 sec", 25.0f, 99, "25.00", "19.843", "31.497");
        row(9, 5, column, u"1/50 sec", u"1/50 sec", 20.0f, 99, "20.00", "15.874", "25.198");
        row(9, 6, column, u"1/100 sec", u"1/100 sec", 10.0f, 99, "10.00", "7.937", "12.599");
        row(9, 7, column, u"1/200 sec", u"1/200 sec", 5.0f, 99, "5.00", "3.969", "6.299");
        row(9, 8, column, u"1/250 sec", u"1/250 sec", 4.0f, 99, "4.00", "3.175", "5.040");
        row(9, 9, column, u"1/500 sec", u"1/500 sec", 2.0f, 99, "2.00", "1.587", "2.520");
        row(10, 1, supra, u"20 sec", u"20 sec", 20000.0f, 99, "20000.00", "15874.377", "25197.838");
        row(10, 2, supra, u"15 sec", u"15 sec", 15000.0f, 99, "15000.00", "11905.783", "18898.379");
        row(10, 3, supra, u"12 sec", u"12 sec", 12000.0f, 99, "12000.00", "9524.626", "15118.703");
        row(10, 4, supra, u"10 sec", u"10 sec", 10000.0f, 99, "10000.00", "7937.189", "12598.919");
        row(10, 5, supra, u"8 sec", u"8 sec", 8000.0f, 99, "8000.00", "6349.751", "10079.136");
        row(10, 6, supra, u"4 sec", u"4 sec", 4000.0f, 99, "4000.00", "3174.876", "5039.568");
        row(10, 7, supra, u"2 sec", u"2 sec", 2000.0f, 99, "2000.00", "1587.438", "2519.784");
        row(10, 8, infra, u"1 sec", u"1-sec", 1000.0f, 99, "1000.00", "793.719", "1259.892");
        row(10, 9, infra, u"1/2 sec", u"1/2 sec", 500.0f, 99, "500.00", "396.859", "629.946");
        row(10, 10, infra, u"1/5 sec", u"1/5 sec", 200.0f, 99, "200.00", "158.744", "251.978");
        row(10, 11, infra, u"1/10 sec", u"1/10 sec", 100.0f, 99, "100.00", "79.372", "125.989");
        row(10, 12, infra, u"1/25 sec", u"1/25 sec", 40.0f, 99, "40.00", "31.749", "50.396");
        row(10, 13, infra, u"1/50 sec", u"1/50 sec", 20.0f, 99, "20.00", "15.874", "25.198");
        row(10, 14, infra, u"1/100 sec", u"1/100 sec", 10.0f, 99, "10.00", "7.937", "12.599");
        row(10, 15, infra, u"1/150 sec", u"1/150 sec", 6.66666f, 99, "6.67", "5.291", "8.399");
        row(10, 16, infra, u"1/175 sec", u"1/175 sec", 5.714285f, 99, "5.71", "4.536", "7.199");
        row(10, 17, infra, u"1/200 sec", u"1/200 sec", 5.0f, 99, "5.00", "3.969", "6.299");
        row(10, 18, infra, u"1/300 sec", u"1/250 sec", 3.33333f, 99, "3.33", "2.646", "4.200");
        row(10, 19, infra, u"1/500 sec", u"1/300 sec", 2.0f, 99, "2.00", "1.587", "2.520");
        row(10, 20, infra, u"1/750 sec", u"1/500 sec", 1.33333f, 99, "1.33", "1.058", "1.680");
        row(10, 21, infra, u"1/1000 sec", u"1/1000 sec", 1.0f, 99, "1.00", "0.794", "1.260");
        row(10, 22, infra, u"1/1250 sec", u"1/1250 sec ", 0.8f, 99, "0.80", "0.635", "1.008");
    }
    void rows()
    {
        QFETCH(int, protocol);
        QFETCH(int, index);
        QFETCH(TSpeedGroup, group);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QFETCH(float, nominal);
        QFETCH(int, evcode);
        QFETCH(QString, nominalshown);
        QFETCH(QString, minimumshown);
        QFETCH(QString, maximumshown);
        // protocoltable returns null for numbers without a table, as lookup shows, so the pointer
        // is checked before use and the index is bounded before the row is read, turning a missing
        // or short table into a failure instead of an out-of-range read.
        const TProtocolTable *table = protocoltable(protocol);
        QVERIFY(table);
        QVERIFY(size_t(index) < table->rows.size());
        const TSpeedRow &speed = table->rows[size_t(index)];
        QCOMPARE(speed.group, group);
        QCOMPARE(speed.caption.toString(), caption);
        QCOMPARE(speed.label.toString(), label);
        QCOMPARE(exact(speed.nominal), exact(nominal));
        QCOMPARE(speed.evcode, evcode);

        // The band as a window computes it, for the whole table at once.
        std::vector<float> nominals, minacc(table->rows.size()), maxacc(table->rows.size());
        for (const TSpeedRow &each : table->rows)
            nominals.push_back(each.nominal);
        computeacceptablebands(nominals, minacc, maxacc);
        // nominaltext and bandtext are the formatting a window uses; they must give two decimals
        // for the nominal and three for each band edge.
        QCOMPARE(nominaltext(speed.nominal), nominalshown);
        QCOMPARE(bandtext(minacc[size_t(index)]), minimumshown);
        QCOMPARE(bandtext(maxacc[size_t(index)]), maximumshown);
    }

    // 32000 is the first supra row of protocols 7 and 8; its band here is 25399.00390625 to
    // 40316.54296875, which rows_data sees rounded to 25399.004 and 40316.543.
    void storedband()
    {
        // The supra band is stored, not shown: these are the floats themselves.
        QCOMPARE(exact(minimumacceptable(32000.0f)), QString("25399.00390625"));
        QCOMPARE(exact(maximumacceptable(32000.0f)), QString("40316.54296875"));
        // Same speed, different constants: the stored nominal times differ, the texts not.
        QCOMPARE(bandtext(minimumacceptable(1.95312f)), bandtext(minimumacceptable(1.953125f)));
        // The inequality proves the two constants give different floats, so the equal texts above
        // come from rounding and not from equal inputs.
        QVERIFY(minimumacceptable(1.95312f) != minimumacceptable(1.953125f));
    }

    // Each row describes a whole table: suprarows is the number of leading supra rows, seven for
    // protocols 7 and 10 and five for protocol 8, and roundedrows lists the 1-based rows whose
    // nominal differs from 1000 * 2^evcode although they carry an EV code.
    void invariants_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("suprarows");   // -1: standard window
        QTest::addColumn<int>("captionmessage");
        QTest::addColumn<QList<int>>("roundedrows"); // EV code given, nominal rounded
        QTest::addColumn<bool>("allnoev");
        QTest::newRow("1") << 1 << "Standard limit 300" << -1 << 110 << QList<int>() << false;
        QTest::newRow("2") << 2 << "Standard limit 500" << -1 << 111 << QList<int>() << false;
        QTest::newRow("3") << 3 << "Standard limit 1000" << -1 << 112 << QList<int>() << false;
        QTest::newRow("4") << 4 << "Standard limit 1000 & supra 2 sec." << -1 << 113 << QList<int>() << false;
        QTest::newRow("5") << 5 << "pre-Apex limit 300" << -1 << 114 << QList<int>() << false;
        QTest::newRow("6") << 6 << "pre-Apex limit 1250" << -1 << 115 << QList<int>() << false;
        QTest::newRow("7") << 7 << "Standard super-extended" << 7 << 116 << QList<int>{17, 23} << false;
        QTest::newRow("8") << 8 << "Standard extended" << 5 << 117 << QList<int>() << false;
        QTest::newRow("9") << 9 << "pre-Apex type Fed-1, Leica II" << -1 << 118 << QList<int>() << true;
        QTest::newRow("10") << 10 << "pre-Apex super-extended" << 7 << 119 << QList<int>() << true;
    }
    void invariants()
    {
        QFETCH(int, protocol);
        QFETCH(QString, name);
        QFETCH(int, suprarows);
        QFETCH(int, captionmessage);
        QFETCH(QList<int>, roundedrows);
        QFETCH(bool, allnoev);
        const TProtocolTable *table = protocoltable(protocol);
        QVERIFY(table);
        // A table carries its own protocol number, which must match the number it was looked up
        // with.
        QCOMPARE(table->protocol, protocol);
        // protocolnames and speedcounts are indexed by the protocol number itself, not by number -
        // 1; protocolnames keeps an empty entry at 0, as names checks.
        QCOMPARE(protocolnames[size_t(protocol)].toString(), name);
        QCOMPARE(table->captionmessage, captionmessage);
        QCOMPARE(qint32(table->rows.size()), speedcounts[size_t(protocol)]);
        // Being extended is derived from suprarows, so the data needs no separate flag for it.
        const bool extended = suprarows >= 0;
        QCOMPARE(table->extended, extended);
        // The table's flag and isextendedprotocol must agree, so code asking either one gets the
        // same answer.
        QCOMPARE(isextendedprotocol(protocol), extended);

        QSet<QString> names;
        int namecount = 0;
        for (size_t index = 0; index < table->rows.size(); ++index) {
            const TSpeedRow &speed = table->rows[index];
            // rownumber is 1-based to match suprarows, roundedrows and the failure message.
            const int rownumber = int(index) + 1;
            // Nominals must fall strictly from each row to the next, longest time first; an equal
            // pair fails too, and the message names the 1-based row.
            if (index > 0)
                QVERIFY2(speed.nominal < table->rows[index - 1].nominal, qPrintable(QString::number(rownumber)));

            // A standard table has only column rows; an extended one has its first suprarows rows
            // supra and the rest infra, so in protocol 8 rows 1 to 5 are supra and row 6 onward
            // infra.
            const TSpeedGroup group = !extended ? column : rownumber <= suprarows ? supra : infra;
            QCOMPARE(speed.group, group);
            // 2000 is allowed on both sides of the split: protocol 7's last supra row and protocol
            // 4's first column row both hold 2000.
            QVERIFY(group == supra ? speed.nominal >= 2000.0f : speed.nominal <= 2000.0f);

            if (allnoev)
                QCOMPARE(speed.evcode, noevcode);
            // ldexp(1000.0, evcode) is 1000 * 2^evcode and is exact in double: evcode -3 gives 125
            // and 5 gives 32000. A row not in roundedrows must equal it exactly, and a listed row
            // must not.
            if (speed.evcode != noevcode) {
                const bool poweroftwo = double(speed.nominal) == std::ldexp(1000.0, speed.evcode);
                QCOMPARE(poweroftwo, !roundedrows.contains(rownumber));
            }

            // Supra rows have no minimum or maximum edit, their band being stored and not shown;
            // every other row must have both.
            const bool shownband = group != supra;
            QCOMPARE(!speed.minimumedit.isEmpty(), shownband);
            QCOMPARE(!speed.maximumedit.isEmpty(), shownband);
            // Edit names must be unique across the whole table and across all four kinds; empty
            // names are skipped, and the set ends smaller than the count only when a name repeats.
            // QSet compares the names case-sensitively.
            for (QStringView edit : {speed.nominaledit, speed.minimumedit, speed.maximumedit, speed.resultedit}) {
                if (edit.isEmpty())
                    continue;
                names.insert(edit.toString());
                ++namecount;
            }
        }
        QCOMPARE(names.size(), namecount);
    }

    // The lists give each table's names in row order, built from shared parts: first8 holds the
    // names of the rows from 1 sec to 1/128 sec that protocols 1 to 4, 7 and 8 share, and to1000
    // extends it to 1/1000 sec.
    void editnames_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QStringList>("nominal");
        QTest::addColumn<QStringList>("minimum");
        QTest::addColumn<QStringList>("maximum");
        QTest::addColumn<QStringList>("result");
        const QStringList first8{"edtv1", "edtv1s2", "Edtv1s4", "Edtv1s8",
                                 "Edtv1s15", "Edtv1s30", "Edtv1s60", "Edtv1s125"};
        const QStringList to1000 = first8 + QStringList{"Edtv1s250", "edtv1s500", "edtv1s1000"};
        const QStringList pre5{"edtv1", "edtv1s2", "Edtv1s5", "Edtv1s10", "Edtv1s25", "Edtv1s50", "Edtv1s100"};
        // Protocol 1's maximum names follow Edit21 to Edit30 except row 8, at index 7, which is
        // edit28 in lower case.
        QStringList maximum1 = numbered("Edit", 21, 30);
        maximum1[7] = "edit28";

        QTest::newRow("1") << 1 << first8 + QStringList{"Edtv1s175", "edtv1s300"}
                           << numbered("Edit", 11, 20) << maximum1 << numbered("Edit", 31, 40);
        QTest::newRow("2") << 2 << first8 + QStringList{"Edtv1s250", "Edtv1s500"}
                           << numbered("Edit", 11, 20) << numbered("Edit", 21, 30) << numbered("Edit", 31, 40);
        QTest::newRow("3") << 3 << to1000 << numbered("Edit", 11, 21) << numbered("Edit", 31, 41)
                           << numbered("Edit", 51, 61);
        // Protocol 4's extra 2 sec row shifts each series down by one, so they start at Edit10,
        // Edit30 and Edit50 and hold twelve names each.
        QTest::newRow("4") << 4 << QStringList{"edtv2"} + to1000 << numbered("Edit", 10, 21)
                           << numbered("Edit", 30, 41) << numbered("Edit", 50, 61);
        QTest::newRow("5") << 5 << pre5 + QStringList{"Edtv1s300"} << numbered("Edit", 11, 18)
                           << numbered("Edit", 21, 28) << numbered("Edit", 31, 38);
        QTest::newRow("6") << 6
                           << pre5 + QStringList{"Edtv1s125", "edtv1s150", "edtv1s250", "edtv1s500", "edtv1s1000", "edtv1s1250"}
                           << numbered("Edit", 11, 23) << numbered("Edit", 31, 43) << numbered("Edit", 51, 63);
        // Extended tables have blanks for the supra rows' minimum and maximum, while their result
        // names run from Edit70 for the supra rows and resume at Edit51 for the infra rows: 7 + 16
        // = 23 names for protocol 7's 23 rows.
        QTest::newRow("7") << 7
                           << QStringList{"edtv30", "edtv20", "edtv15", "edtv10", "edtv8", "edtv4", "edtv2"} + to1000
                                  + QStringList{"edtv1s1250", "edtv1s1500", "edtv1s2000", "edtv1s4000", "edtv1s8000"}
                           << blanks(7) + numbered("Edit", 11, 26) << blanks(7) + numbered("Edit", 31, 46)
                           << numbered("Edit", 70, 76) + numbered("Edit", 51, 66);
        QTest::newRow("8") << 8
                           << QStringList{"edtv30", "edtv15", "edtv8", "edtv4", "edtv2"} + to1000 + QStringList{"edtv1s2000"}
                           << blanks(5) + numbered("Edit", 11, 22) << blanks(5) + numbered("Edit", 31, 42)
                           << numbered("Edit", 70, 74) + numbered("Edit", 51, 62);
        QTest::newRow("9") << 9
                           << QStringList{"edtv1s20", "edtv1s25", "Edtv1s30", "Edtv1s40", "Edtv1s50",
                                          "Edtv1s100", "Edtv1s200", "Edtv1s250", "Edtv1s500"}
                           << numbered("Edit", 11, 19) << numbered("Edit", 21, 29) << numbered("Edit", 31, 39);
        QTest::newRow("10") << 10
                            << QStringList{"edtv20", "edtv15", "edtv12", "edtv10", "edtv8", "edtv4", "edtv2"} + to1000
                                   + QStringList{"edtv1s1250", "edtv1s1500", "edtv1s2000", "edtv1s4000"}
                            << blanks(7) + numbered("Edit", 11, 25) << blanks(7) + numbered("Edit", 31, 45)
                            << numbered("Edit", 70, 76) + numbered("Edit", 51, 65);
    }
    // Whole lists are compared, so an extra, missing or reordered name fails as well as a wrong
    // one.
    void editnames()
    {
        QFETCH(int, protocol);
        QFETCH(QStringList, nominal);
        QFETCH(QStringList, minimum);
        QFETCH(QStringList, maximum);
        QFETCH(QStringList, result);
        const TProtocolTable *table = protocoltable(protocol);
        QVERIFY(table);
        QCOMPARE(namesof(*table, &TSpeedRow::nominaledit), nominal);
        QCOMPARE(namesof(*table, &TSpeedRow::minimumedit), minimum);
        QCOMPARE(namesof(*table, &TSpeedRow::maximumedit), maximum);
        QCOMPARE(namesof(*table, &TSpeedRow::resultedit), result);
    }

    // tableof 0 means the lookup must return null: -1 and 12 lie just outside the enum's range and
    // get no table, while Pk99 is answered with protocol 1's table.
    void lookup_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("tableof");   // 0: none
        QTest::addColumn<bool>("extended");
        QTest::newRow("none") << int(Pk0) << 0 << false;
        QTest::newRow("below") << -1 << 0 << false;
        QTest::newRow("1") << int(Pk1) << 1 << false;
        QTest::newRow("7") << int(Pk7) << 7 << true;
        QTest::newRow("8") << int(Pk8) << 8 << true;
        QTest::newRow("9") << int(Pk9) << 9 << false;
        QTest::newRow("10") << int(Pk10) << 10 << true;
        QTest::newRow("default is protocol 1") << int(Pk99) << 1 << false;
        QTest::newRow("above") << 12 << 0 << false;
    }
    void lookup()
    {
        QFETCH(int, protocol);
        QFETCH(int, tableof);
        QFETCH(bool, extended);
        const TProtocolTable *table = protocoltable(protocol);
        // A null table is turned into 0, a number no table carries, since invariants requires each
        // table's protocol to equal its own number from 1 to 10.
        QCOMPARE(table ? table->protocol : 0, tableof);
        QCOMPARE(isextendedprotocol(protocol), extended);
    }

    void names()
    {
        // The static_assert fixes at compile time the enum values the lookups and name indexes
        // rely on: Pk0 is 0, Pk10 is 10 and Pk99 is 11, one past the last table, so protocolnames
        // has an entry at 11 for the default.
        static_assert(Pk99 == 11 && Pk10 == 10 && Pk0 == 0);
        QVERIFY(protocolnames[Pk0].isEmpty());
        QCOMPARE(protocolnames[Pk99].toString(), QString("default protocole"));
    }
};

QTEST_GUILESS_MAIN(TestMainprotocols)
#include "tst_mainprotocols.moc"
