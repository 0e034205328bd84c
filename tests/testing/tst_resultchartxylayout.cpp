// The xy file's bytes against its layout table, built here field by field.

#include "resultchartxylayout.h"
#include "unitrows.h"

#include <QDataStream>
#include <QtTest>

namespace {

// One record of the layout: each field appended at the offset the table gives it.
class Record {
public:
    // Builds the expected xy file byte by byte from its layout table and compares it with
    // xyfilecontent. Record appends the fields of one record to the shared file. For each field it
    // checks that the bytes written so far in that record equal the offset the table gives, and it
    // notes each mismatch. Layout gathers those mismatches and each record's length. expectedfile
    // writes the header, two-byte section tags, four curve records, four runs of point records and
    // 25 text lines, so n rows give a file of 2409 + 120 × n bytes.
    Record(QByteArray &file) : file(file), start(file.size()) {}
    void at(int offset, const QByteArray &bytes)
    {
        // A wrong offset in the table or in a helper is recorded rather than failing at once, so
        // golden can report that the test's own layout is out of place before it compares
        // anything.
        if (file.size() - start != offset)
            misplaced << offset;
        file += bytes;
    }
    // Counted from start, so it measures only this record as long as records are written one after
    // another.
    qsizetype size() const { return file.size() - start; }
    QList<int> misplaced;

private:
    QByteArray &file;
    qsizetype start;
};

// QDataStream writes in little-endian order here; the precision decides whether a float goes out
// as 4 or 8 bytes, since QDataStream applies that setting to float as well as double.
template <typename T> QByteArray little(T value, QDataStream::FloatingPointPrecision precision =
                                                     QDataStream::DoublePrecision)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(precision);
    out << value;
    return bytes;
}
QByteArray i16(qint16 value) { return little(value); }
QByteArray i32(qint32 value) { return little(value); }
// Single precision makes the float 4 bytes; with the default double precision it would take 8 and
// shift every later field.
QByteArray f32(float value) { return little(value, QDataStream::SinglePrecision); }
QByteArray f64(double value) { return little(value); }
QByteArray zeros(int count) { return QByteArray(count, '\0'); }
QByteArray blanks(int count) { return QByteArray(count, ' '); }
QByteArray text(const QString &value, int width)
{
    // toLatin1 turns characters outside Latin-1 into '?', then the text is cut to width and padded
    // with blanks: ("ab", 4) gives "ab  ".
    return value.toLatin1().left(width).leftJustified(width, ' ');
}

struct Layout {
    QByteArray file;
    QList<int> misplaced;  // offsets of fields that were not where the table puts them
    // Length of each record in writing order; the section tags are appended outside records and
    // are not counted.
    QList<qsizetype> recordsizes;

    void close(const Record &record)
    {
        misplaced += record.misplaced;
        recordsizes << record.size();
    }
};

// 101 bytes: the last field starts at 96 and is 5 wide.
void header(Layout &layout, const TUnitResultRows &rows)
{
    Record r(layout.file);
    r.at(0, "00000");
    r.at(5, i16(4));
    r.at(7, "nnnn");
    r.at(11, i16(0));
    r.at(13, i16(5));
    r.at(15, i16(5));
    r.at(17, i16(1));
    r.at(19, zeros(4));
    r.at(23, i16(25));
    r.at(25, i16(80));
    // The prefix takes 22 bytes, leaving 28 for the camera of the first row.
    r.at(27, text("Graphe des tests sur :" + rows.first().camera, 50));
    r.at(77, zeros(1));
    r.at(78, f64(0.0));
    r.at(86, f32(0.0f));
    r.at(90, blanks(3));
    // The row count is stored as a 16-bit integer.
    r.at(93, i16(qint16(rows.size())));
    r.at(95, "X");
    r.at(96, zeros(5));
    layout.close(r);
}

// 62 bytes: the point count, a 40-byte title, a 4-byte float 1.0, 4 zero bytes, the colour and 8
// zero bytes.
void curve(Layout &layout, const char *title, qint16 colour, qint32 n)
{
    Record r(layout.file);
    r.at(0, i32(n));
    r.at(4, text(title, 40));
    r.at(44, f32(1.0f));
    r.at(48, zeros(4));
    r.at(52, i16(colour));
    r.at(54, zeros(8));
    layout.close(r);
}

// 30 bytes; the position is written twice, as a double and as a 32-bit integer, with the series
// number between them.
void point(Layout &layout, int position, double value, qint16 series)
{
    Record r(layout.file);
    r.at(0, f64(position));
    r.at(8, f64(value));
    r.at(16, i16(series));
    r.at(18, i32(position));
    r.at(22, zeros(8));
    layout.close(r);
}

// 82 bytes: a zero, 70 blanks, the 10-byte caption and a closing zero; an empty caption gives 80
// blanks between the zeros.
void textline(Layout &layout, const QString &caption)
{
    Record r(layout.file);
    r.at(0, zeros(1));
    r.at(1, blanks(70));
    r.at(71, text(caption, 10));
    r.at(81, zeros(1));
    layout.close(r);
}

Layout expectedfile(const TUnitResultRows &rows)
{
    Layout layout;
    header(layout, rows);
    // The section tags sit between the groups of records.
    layout.file += "A1";
    const qint32 n = qint32(rows.size());
    curve(layout, "nominal", 8, n);
    curve(layout, "minus_1tiers_ev", 15, n);
    curve(layout, "plus_1tiers_ev", 2, n);
    curve(layout, "measured", 3, n);
    layout.file += "B2";
    // All points of one series come before the next series: for 10 rows, 10 nominal points, then
    // 10 minus points, and so on, 40 in all.
    for (int r = 1; r <= n; ++r)
        point(layout, r, rows[r - 1].nominal, 1);
    for (int r = 1; r <= n; ++r)
        point(layout, r, rows[r - 1].minus_1tiers_ev, 2);
    for (int r = 1; r <= n; ++r)
        point(layout, r, rows[r - 1].plus_1tiers_ev, 3);
    for (int r = 1; r <= n; ++r)
        point(layout, r, rows[r - 1].measured, 4);
    layout.file += "C3";
    layout.file += "D4";
    // Always 25 text lines: rows past the 25th get none, and lines past the last row get an empty
    // caption.
    for (int k = 1; k <= 25; ++k)
        textline(layout, k <= n ? rows[k - 1].usernominal : QString());
    layout.file += "E5";
    return layout;
}

// Returns -1 for equal arrays, otherwise the index of the first differing byte, or the shorter
// length when one array is a prefix of the other.
qsizetype firstdifference(const QByteArray &a, const QByteArray &b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i)
        if (a[i] != b[i])
            return i;
    return a.size() == b.size() ? -1 : common;
}

constexpr qsizetype headerbytes = 101;
// 101 header + 2 + 4 × 62 + 2 + 120n for the points (4 series of 30 bytes) + the C3 and D4 tags
// gives 357 + 120n.
qsizetype textlinesstart(qsizetype n) { return 357 + 120 * n; }

} // namespace

class TestResultchartxylayout : public QObject {
    Q_OBJECT
private slots:
    void golden_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("added");  // a second protocol's rows appended (0: none)
        QTest::addColumn<QString>("camera");
        QTest::addColumn<int>("size");
        // The sizes follow 2409 + 120n: 10 rows give 3609, 17 give 4449, 23 give 5169 and 31 give
        // 6129.
        QTest::newRow("protocol 1, 10 rows") << 1 << 0 << "Kodak Retina Ib" << 3609;
        QTest::newRow("protocol 8, 17 rows, long camera")
            << 8 << 0 << "Ihagee Exakta Varex IIa (Dresden) no 1957" << 4449;
        QTest::newRow("protocol 7, 23 rows") << 7 << 0 << "Nikon F" << 5169;
        // Protocol 7's 23 rows plus protocol 5's 8 make 31, more than the 25 text lines hold.
        QTest::newRow("31 rows, text lines of the first 25") << 7 << 5 << "Nikon F" << 6129;
    }
    void golden()
    {
        QFETCH(int, protocol);
        QFETCH(int, added);
        QFETCH(QString, camera);
        QFETCH(int, size);
        TUnitResultRows rows = protocolunitrows(protocol, camera);
        if (added)
            rows += protocolunitrows(added, camera);
        rows[1].measured = 0;  // a speed not measured is written as 0
        const Layout expected = expectedfile(rows);
        // Checked first so that a mistake in the helpers above is not reported as a fault of
        // xyfilecontent.
        QVERIFY2(expected.misplaced.isEmpty(), "the test's own layout is out of place");
        QCOMPARE(expected.file.size(), size);

        const QByteArray actual = xyfilecontent(rows);
        QCOMPARE(actual.size(), size);
        // Comparing with -1 makes a failure print the offset of the first wrong byte.
        QCOMPARE(firstdifference(actual, expected.file), -1);
    }

    void recordsizes()
    {
        // Protocol 1 gives 10 rows: 1 header, 4 curves, 40 points, then 25 text lines.
        const Layout layout = expectedfile(protocolunitrows(1, "Kodak"));
        QCOMPARE(layout.recordsizes.first(), headerbytes);
        QCOMPARE(layout.recordsizes.mid(1, 4), QList<qsizetype>(4, 62));
        QCOMPARE(layout.recordsizes.mid(5, 40), QList<qsizetype>(40, 30));
        QCOMPARE(layout.recordsizes.mid(45), QList<qsizetype>(25, 82));
    }

    void captioncut()
    {
        const QByteArray file = xyfilecontent(protocolunitrows(8, "Zenit E"));
        // Protocol 8 has 17 rows; adding 15 × 82 skips to the 16th text line.
        const qsizetype line16 = textlinesstart(17) + 15 * 82;
        // The caption keeps only its first 10 bytes.
        QCOMPARE(file.mid(line16 + 71, 10), QByteArray(" 1/1024 se"));
        QCOMPARE(file.mid(line16 + 1, 70), blanks(70));
        const qsizetype line18 = line16 + 2 * 82;
        // The 18th line lies past the 17 rows, so its caption is blank.
        QCOMPARE(file.mid(line18, 82), zeros(1) + blanks(80) + zeros(1));
    }

    // The title is single bytes: Latin-1 kept, one "?" for every other character,
    // then cut at byte 50 of the title.
    void singlebytetitle_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<QByteArray>("title");
        QTest::newRow("Latin-1 kept") << QString::fromUtf8("Zeiß Contaflex é")
                                      << QByteArray("Graphe des tests sur :Zei\xdf Contaflex \xe9");
        QTest::newRow("Cyrillic") << QString::fromUtf8("Зенит E") << QByteArray("Graphe des tests sur :????? E");
        QTest::newRow("outside the BMP, one mark")
            << QString::fromUtf8("Cam \xF0\x9F\x93\xB7 1") << QByteArray("Graphe des tests sur :Cam ? 1");
        QTest::newRow("28 characters fill it") << QString(28, 'x')
                                               << "Graphe des tests sur :" + QByteArray(28, 'x');
        QTest::newRow("29 are cut") << QString(28, 'x') + "yz" << "Graphe des tests sur :" + QByteArray(28, 'x');
        // 27 x's plus two '?' would make 51 title bytes; the cut at 50 leaves one '?', which shows
        // that the cut comes after the conversion.
        QTest::newRow("cut after conversion") << QString(27, 'x') + QString::fromUtf8("ЖЖ")
                                              << "Graphe des tests sur :" + QByteArray(27, 'x') + "?";
    }
    void singlebytetitle()
    {
        QFETCH(QString, camera);
        QFETCH(QByteArray, title);
        const QByteArray file = xyfilecontent(protocolunitrows(5, camera));
        QCOMPARE(file.mid(27, 50), title.leftJustified(50, ' '));
        // Protocol 5 gives 8 rows.
        QCOMPARE(file.size(), 2409 + 120 * 8);
    }

    void titlefromfirstrow()
    {
        TUnitResultRows rows = protocolunitrows(1, "First");
        rows.last().camera = "Last";
        // The title takes the first row's camera, not the last.
        QCOMPARE(xyfilecontent(rows).mid(27, 27), QByteArray("Graphe des tests sur :First"));
    }

    // No rows give no bytes at all, not even a header.
    void norows() { QVERIFY(xyfilecontent({}).isEmpty()); }
};

QTEST_GUILESS_MAIN(TestResultchartxylayout)
#include "tst_resultchartxylayout.moc"
