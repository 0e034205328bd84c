#include "numbers.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <string>

namespace mv {
namespace {

template <typename T> std::string shortestfixed(T value)
{
    char buffer[512];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

// Adds one to the last digit of a string of decimal digits, carrying to the left.
void incrementdigits(std::string &digits)
{
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] < '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

QString roundedtext(std::string text, int decimals)
{
    bool negative = !text.empty() && text[0] == '-';
    if (negative)
        text.erase(0, 1);
    auto point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    bool roundup = fraction.size() > size_t(decimals) && fraction[size_t(decimals)] >= '5';
    fraction.resize(size_t(decimals), '0');
    std::string digits = whole + fraction;
    if (roundup)
        incrementdigits(digits);
    std::string result = digits.substr(0, digits.size() - size_t(decimals));
    if (decimals > 0)
        result += "." + digits.substr(digits.size() - size_t(decimals));
    if (negative && digits.find_first_not_of('0') != std::string::npos)
        result.insert(result.begin(), '-');
    return QString::fromStdString(result);
}

template <typename T> QString fixedtextof(T value, int decimals)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("NAN") : (value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF"));
    return roundedtext(shortestfixed(value), decimals);
}

} // namespace

QString fixedtext(float value, int decimals) { return fixedtextof(value, decimals); }
QString fixedtext(double value, int decimals) { return fixedtextof(value, decimals); }

double roundhalfup(double value, int decimals)
{
    return std::isfinite(value) ? fixedtext(value, decimals).toDouble() : value;
}

double roundhalfup(float value, int decimals)
{
    return std::isfinite(value) ? fixedtext(value, decimals).toDouble() : double(value);
}

QString shorttext(double value)
{
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

QString generaltext(double value, int significantdigits)
{
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                                significantdigits);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

std::optional<double> parsedecimal(const QString &text)
{
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    std::string s = text.toStdString();
    const char *first = s.data() + (s[0] == '+' ? 1 : 0);
    double value = 0;
    auto result = std::from_chars(first, s.data() + s.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace mv
