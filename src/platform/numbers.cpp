/*
 * Formats and parses numbers with "." whatever the locale, through std::to_chars and
 * std::from_chars. Fixed text starts from the shortest fixed decimal form that reads back as the
 * same value, then rounds that digit string half up by hand. So a float like 1.005f, whose binary
 * value lies just below 1.005, still rounds as its shortest text reads. Parsing first matches the
 * text against a pattern and only then converts it. Singles are read as doubles and checked
 * against the float range.
 */
#include "numbers.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <string>

namespace mv {
namespace {

// With fixed format and no precision, to_chars gives the shortest digits that read back as the
// same value; 512 characters hold the longest such form of a double.
template <typename T> std::string shortestfixed(T value)
{
    char buffer[512];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

// Adds one to the last digit of a text of decimal digits, carrying to the left.
void incrementdigits(QByteArray &digits)
{
    // Walks from the last digit leftwards: "199" becomes "200", and "99" ends with every digit '0'
    // and a '1' prepended, giving "100".
    for (qsizetype i = digits.size(); i-- > 0;) {
        if (digits[i] < '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.prepend('1');
}

// Example: "15.625" with 2 decimals splits into whole "15" and fraction "625"; the dropped '5'
// rounds up, so "1562" becomes "1563", printed as "15.63". A carry can add a digit: "99.96" with 1
// gives "999", then "1000", then "100.0".
QString roundedtext(const std::string &shortest, int decimals)
{
    QByteArray text = QByteArray::fromStdString(shortest);
    const bool negative = text.startsWith('-');
    if (negative)
        text.remove(0, 1);
    const qsizetype point = text.indexOf('.');
    const QByteArray whole = point < 0 ? text : text.left(point);
    QByteArray fraction = point < 0 ? QByteArray() : text.mid(point + 1);
    // Only the first dropped digit decides, since the shortest text already is the decimal the
    // value stands for.
    const bool roundup = fraction.size() > decimals && fraction[decimals] >= '5';
    // A shorter fraction is padded, so "2.5" with 3 decimals gives "2.500".
    fraction = fraction.left(decimals).leftJustified(decimals, '0');
    QByteArray digits = whole + fraction;
    if (roundup)
        incrementdigits(digits);
    QByteArray result = digits.left(digits.size() - decimals);
    if (decimals > 0)
        result += '.' + digits.right(decimals);
    // A value that rounds to all zeros loses its sign: -0.004 with 2 decimals gives "0.00", not
    // "-0.00".
    const bool zero = digits.count('0') == digits.size();
    return QString::fromLatin1((negative && !zero ? "-" : "") + result);
}

template <typename T> QString fixedtextof(T value, int decimals)
{
    // Non-finite values are not rounded; they become "NAN", "INF" or "-INF".
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("NAN") : (value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF"));
    return roundedtext(shortestfixed(value), decimals);
}

template <typename T> QString shortesttext(T value)
{
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

} // namespace

QString fixedtext(float value, int decimals) { return fixedtextof(value, decimals); }
QString fixedtext(double value, int decimals) { return fixedtextof(value, decimals); }

double roundhalfup(double value, int decimals)
{
    // Rounds through the text, so 1.005 gives "1.01" and then 1.01; a non-finite value comes back
    // unchanged.
    return std::isfinite(value) ? fixedtext(value, decimals).toDouble() : value;
}

double roundhalfup(float value, int decimals)
{
    // The float's own shortest digits are rounded, not those of its widened double
    // (1.00499999523... for 1.005f), so 1.005f gives 1.01.
    return std::isfinite(value) ? fixedtext(value, decimals).toDouble() : double(value);
}

QString shorttext(double value) { return shortesttext(value); }
QString singletext(float value) { return shortesttext(value); }

QString generaltext(double value, int significantdigits)
{
    char buffer[64];
    // General format with a precision chooses fixed or scientific notation by exponent and drops
    // trailing zeros.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                                significantdigits);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

std::optional<double> parsedecimal(const QString &text)
{
    // An optional sign, then digits with an optional point and fraction, or a point followed by
    // digits, then an optional exponent.
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    std::string s = text.toStdString();
    // from_chars does not take a leading '+', so it is skipped; the pattern guarantees the text
    // has at least one digit.
    const char *first = s.data() + (s[0] == '+' ? 1 : 0);
    double value = 0;
    auto result = std::from_chars(first, s.data() + s.size(), value);
    // A value beyond the double range, such as "1e400", gives result_out_of_range and is refused.
    if (result.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<float> parsesingle(const QString &text)
{
    // Below this bound a double rounds to a finite float; from it on, to infinity.
    constexpr double singlebound = 0x1.ffffffp127;
    const std::optional<double> value = parsedecimal(text);
    if (!value || std::abs(*value) >= singlebound)
        return std::nullopt;
    const float single = float(*value);
    // A nonzero value that underflows to zero as a float, such as "1e-50", is refused; values that
    // become subnormal floats are kept.
    if (single == 0 && *value != 0)
        return std::nullopt;
    return single;
}

} // namespace mv
