/*
 * One parser, parseinteger, reads integers: an optional sign, an optional "$" or "0x" hexadecimal
 * prefix, then digits within 32 bits. The public readers turn its failure into -9, into 0 with err
 * set, or into EConvertError. The fixed-point writers report a wrong format or a non-finite float
 * through a message and an empty text. The remaining routines are independent helpers for text,
 * time stamps, date texts, window placement and paths.
 */
#include "utilities.h"

#include "dialogs.h"
#include "errors.h"
#include "formats.h"
#include "numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// Gives the value of one digit in the base, or -1 when the character is not a digit there. The
// letters a-f, in either case, count only in base 16.
int digitvalue(QChar c, int base)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (base == 16 && u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (base == 16 && u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

std::optional<qint32> parseinteger(QStringView text)
{
    const bool negative = text.startsWith('-');
    if (negative || text.startsWith('+'))
        text = text.mid(1);
    // The sign comes before the prefix: "-$1F" reads -31, while "$-1F" is no integer because "-"
    // is not a digit.
    int base = 10;
    if (text.startsWith('$')) {
        base = 16;
        text = text.mid(1);
    } else if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        text = text.mid(2);
    }
    // A sign or prefix with nothing after it, as in "-" or "0x", is no integer.
    if (text.isEmpty())
        return std::nullopt;
    // The negative side may reach one further than the positive one. "-2147483648" has limit
    // 2147483648 and is accepted; "2147483648" is rejected. Checking after each digit keeps value
    // far inside qint64.
    const qint64 limit = qint64(std::numeric_limits<qint32>::max()) + (negative ? 1 : 0);
    qint64 value = 0;
    for (QChar c : text) {
        const int digit = digitvalue(c, base);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        if (value > limit)
            return std::nullopt;
    }
    // Negating 2147483648 gives -2147483648, which still fits qint32.
    return qint32(negative ? -value : value);
}

qint32 intorminus9(QStringView text)
{
    return parseinteger(text).value_or(-9);
}

QString invalidnumber(const QString &label)
{
    mv::showmessage("a value in : " + label + ", is not a valid float number",
                    mv::MessageKind::Error);
    return QString();
}

} // namespace

qint32 strtointerr(const QString &text, qint32 &err)
{
    const std::optional<qint32> value = parseinteger(text);
    // err is written only on failure, so a value set before the call survives every successful
    // conversion.
    if (!value)
        err = -9;
    return value.value_or(0);
}

qint32 strtoint(const QString &text)
{
    const std::optional<qint32> value = parseinteger(text);
    if (!value)
        throw EConvertError(QStringLiteral("\"%1\" is an invalid integer").arg(text));
    return *value;
}

qint32 intbeforesemicolon(const QString &text)
{
    const qsizetype semicolon = text.indexOf(';');
    // The part before the first ";" is read. "12;x" gives 12, and ";5" gives -9 because an empty
    // part is no integer.
    return semicolon < 0 ? -9 : intorminus9(QStringView(text).left(semicolon));
}

qint32 intaftersemicolon(const QString &text)
{
    const qsizetype semicolon = text.indexOf(';');
    // Everything after the first ";" must be one integer, so "3;4;5" gives -9 since "4;5" is not
    // one.
    return semicolon < 0 ? -9 : intorminus9(QStringView(text).mid(semicolon + 1));
}

qint32 booltoint(bool value) { return value ? 1 : 0; }

QString yesno(bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); }

// The precision (significant digits) the callers pass always holds their fixed-point
// values, so the text depends on the decimals alone.
QString floattostrfsafe(const QString &label, int format, int /*precision*/, int digits,
                        float value)
{
    // Any format but fffixed, and any infinity or NaN, ends here with the error message and an
    // empty text.
    if (format != fffixed || !std::isfinite(value))
        return invalidnumber(label);
    return mv::fixedtext(value, digits);
}

QString int64tostrfsafe(const QString &label, int format, int /*precision*/, int digits,
                        qint64 value)
{
    if (format != fffixed)
        return invalidnumber(label);
    // The integer is never scaled or rounded; digits only appends that many zeros, so 42 with 2
    // digits gives "42.00".
    QString text = QString::number(value);
    if (digits > 0)
        text += '.' + QString(digits, '0');
    return text;
}

int countnonnumeric(const QString &text, int &numeric, int &other)
{
    numeric = 0;
    other = 0;
    for (QChar c : text)
        ++(QStringLiteral(".0123456789").contains(c) ? numeric : other);
    return other;
}

bool minlength(const QString &text, int n) { return text.size() >= n; }

int countsubstr(const QString &text, const QString &sub)
{
    // An empty sub would match at every position, so it counts as none.
    if (sub.isEmpty())
        return 0;
    int count = 0;
    // Searching again one character past each match finds overlapping matches too.
    for (qsizetype at = text.indexOf(sub); at >= 0; at = text.indexOf(sub, at + 1))
        ++count;
    return count;
}

int findfield(const QString &sub, const QString &text)
{
    if (sub.isEmpty())
        return 0;
    for (qsizetype at = text.indexOf(sub); at >= 0; at = text.indexOf(sub, at + 1))
        if (at > 0 && (text[at - 1] == '|' || text[at - 1] == '-'))
            return int(at) + 1;
    return 0;
}

void setdelimited(QStringList &list, QChar delimiter, const QString &text)
{
    list.clear();
    // An empty text is checked first because splitting it yields one empty item, not none.
    if (!text.isEmpty())
        list = text.split(delimiter);
}

void delimitedpart(const QString &text, int first, int last, QString &part, QChar delimiter)
{
    QStringList items;
    setdelimited(items, delimiter, text);
    const auto checkindex = [&items, &text](int index) {
        if (index < 0 || index >= items.size())
            throw EListError(QStringLiteral("list index (%1) out of bounds in \"%2\" (%3 items)")
                                 .arg(index)
                                 .arg(text)
                                 .arg(items.size()));
    };
    checkindex(first);
    // With items "a,b,c,d", first 1 and last 3 give "b,c". First 2 with last 2 or less gives the
    // single item "c". Only first and last - 1 need checking, because every index between them is
    // then inside the list.
    if (first < last) {
        checkindex(last - 1);
        part = items.mid(first, last - first).join(delimiter);
    } else {
        part = items[first];
    }
}

QString letterstocodes(const QString &text)
{
    QString out;
    for (QChar c : text) {
        const char16_t lower = c.toLower().unicode();
        // The code below 128 limits the replacement to ASCII letters. The number written is the
        // original character's code, so "A" gives 65 and "a" gives 97.
        if (c.unicode() < 128 && lower >= 'a' && lower <= 'z')
            out += QString::number(c.unicode());
        else
            out += c;
    }
    return out;
}

QString mstimestamp(const QDateTime &moment)
{
    constexpr qint64 msperday = 86'400'000;
    // daysTo gives 0 for 0001-01-01 itself, so the +1 makes that day number 1. At 00:00:00.005 on
    // that day the result is 86400005.
    const qint64 day = QDate(1, 1, 1).daysTo(moment.date()) + 1;
    return int64tostrfsafe(QStringLiteral("util1341"), fffixed, 64, 0,
                           day * msperday + moment.time().msecsSinceStartOfDay());
}

QString datetimetext(const QDateTime &moment)
{
    return formatdatetime(formatsettings.shortdateformat + ' ' + formatsettings.longtimeformat,
                          moment);
}

QDateTime texttodatetime(const QString &text)
{
    const std::optional<QDateTime> moment = scandatetime(text);
    if (!moment)
        throw EConvertError('"' + text + "\" is not a valid date and time");
    return *moment;
}

QPoint centerformposition(QSize screen, QSize form)
{
    const int free = screen.height() - form.height();
    // Integer division throughout. With a 1080-high screen and a 600-high form, free is 480 and
    // top is 240 - 25 = 215; with free 40, top is 20 - 10 = 10.
    return {(screen.width() - form.width()) / 2, free / 2 - (free > 50 ? 25 : 10)};
}

QPoint centerform2position(QSize screen, QSize form)
{
    const int free = screen.height() - form.height();
    // nearbyint rounds a half to the even neighbour, as the original platform does.
    const int top = free > 0 ? int(std::nearbyint(free * 0.5 * 0.25)) : 10;
    return {(screen.width() - form.width()) / 2, top};
}

void specialfolder(int folder, QString &path)
{
    // Only CSIDL_PERSONAL is mapped; every other identifier empties path.
    path = folder == CSIDL_PERSONAL
               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
               : QString();
}

bool findinpath(const QString &filename, QString &dir)
{
    const QStringList entries =
        qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        // An entry that already ends in "/" gets no second one. A folder of that name does not
        // count, only a file.
        const QString candidate = entry.endsWith('/') ? entry + filename : entry + '/' + filename;
        if (QFileInfo(candidate).isFile()) {
            dir = entry;
            return true;
        }
    }
    return false;
}
