/*
 * Serialises a unit's rows into the xy format. XyWriter appends little-endian numbers and
 * fixed-width single-byte texts to one byte array. xyfilecontent writes, in order: the header, one
 * curve header per series, every series' points, then the text lines, with two- or four-character
 * markers between them.
 */
#include "resultchartxylayout.h"

#include <QtEndian>

#include <bit>

namespace {

constexpr int titlewidth = 50;
constexpr int seriestitlewidth = 40;
constexpr int textlinecount = 25;
constexpr int captionwidth = 10;
constexpr char blank = ' ';

// Appends fields in the file's byte order.
class XyWriter {
public:
    explicit XyWriter(qsizetype size) { bytes.reserve(size); }

    void int16(qint16 value) { append(qToLittleEndian(value)); }
    void int32(qint32 value) { append(qToLittleEndian(value)); }
    // A float32 is written as the integer holding its bits, so it gets int32's byte order.
    void float32(float value) { int32(std::bit_cast<qint32>(value)); }
    void float64(double value) { append(qToLittleEndian(std::bit_cast<qint64>(value))); }
    void zeros(int count) { bytes.append(count, '\0'); }
    void blanks(int count) { bytes.append(count, blank); }
    void ascii(const char *text) { bytes.append(text); }
    // One byte per character (Latin-1, "?" for any other), cut or padded with blanks.
    void text(const QString &value, int width)
    {
        QByteArray single;
        // A character above U+00FF becomes "?" while "é" stays one byte. A 12-character caption at
        // width 10 loses its last 2.
        for (char32_t c : value.toUcs4())
            single.append(c <= 0xFF ? char(c) : '?');
        bytes.append(single.left(width).leftJustified(width, blank));
    }

    QByteArray bytes;

private:
    template <typename T> void append(T value)
    {
        bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
    }
};

void writeheader(XyWriter &out, const TUnitResultRows &rows)
{
    out.ascii("00000");
    out.int16(4);
    out.ascii("nnnn");
    for (qint16 value : {0, 5, 5, 1})
        out.int16(value);
    out.zeros(4);
    out.int16(textlinecount);
    out.int16(80);
    out.text(QStringLiteral("Graphe des tests sur :") + rows.first().camera, titlewidth);
    out.zeros(1);
    out.float64(0.0);
    out.float32(0.0f);
    out.blanks(3);
    out.int16(qint16(rows.size()));
    out.ascii("X");
    out.zeros(5);
}

void writecurve(XyWriter &out, const TResultSeries &series, qsizetype count)
{
    out.int32(qint32(count));
    out.text(series.title.toString(), seriestitlewidth);
    out.float32(1.0f);
    out.zeros(4);
    out.int16(series.xycolorcode);
    out.zeros(8);
}

void writepoints(XyWriter &out, const TResultSeries &series, qint16 seriesnumber,
                 const TUnitResultRows &rows)
{
    // x is the row's 1-based position, not its speed. Each point takes 8 + 8 + 2 + 4 + 8 = 30
    // bytes.
    for (qint32 r = 1; r <= rows.size(); ++r) {
        out.float64(r);
        out.float64(rows[r - 1].*series.column);
        out.int16(seriesnumber);
        out.int32(r);
        out.zeros(8);
    }
}

void writetextline(XyWriter &out, const QString &caption)
{
    out.zeros(1);
    out.blanks(70);
    out.text(caption, captionwidth);
    out.zeros(1);
}

} // namespace

QByteArray xyfilecontent(const TUnitResultRows &rows)
{
    if (rows.isEmpty())
        return {};
    // The reserve is the exact size. A 101-byte header, 4 curve headers of 62, 25 text lines of 82
    // and 10 marker bytes make 2409. Each row adds 30 bytes in each of the 4 series, that is 120.
    XyWriter out(2409 + 120 * rows.size());
    writeheader(out, rows);
    out.ascii("A1");
    for (const TResultSeries &series : resultseries)
        writecurve(out, series, rows.size());
    out.ascii("B2");
    for (qint16 number = 1; number <= qint16(resultseries.size()); ++number)
        writepoints(out, resultseries[number - 1], number, rows);
    out.ascii("C3D4");
    // Rows past the 25th get no text line, and lines past the last row get a blank caption.
    for (int k = 0; k < textlinecount; ++k)
        writetextline(out, k < rows.size() ? rows[k].usernominal : QString());
    out.ascii("E5");
    return out.bytes;
}
