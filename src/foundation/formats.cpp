/*
 * Writes and reads moments in the program's own date notation. formatdatetime walks the pattern in
 * runs of one letter, where each run chooses a field and its width; it remembers the last letter
 * so that m after h means minutes. scandatetime splits the text at the first blank and reads the
 * date in the order of the short date format, then an optional time. Each part must be digits
 * within its maximum length and must form a valid date or time, otherwise nothing comes back. Both
 * use the process-wide settings by default.
 */
#include "formats.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace {

// Example: padded(7, 2) is "07"; a value wider than width, such as 2024 at width 2, is kept whole.
QString padded(int value, int width) { return QString::number(value).rightJustified(width, '0'); }

// Length of the run of the same letter (case-insensitive) starting at i.
int runlength(const QString &pattern, int i)
{
    int n = 1;
    // Example: in "ddMMyy" starting at 2, the run "MM" has length 2, since case is ignored.
    while (i + n < pattern.size() && pattern[i + n].toLower() == pattern[i].toLower())
        ++n;
    return n;
}

QString monthtext(const QDate &date, int n)
{
    // Four or more m give the full month name of the C locale and three give the short name, such
    // as "Jan". One or two give the number padded to that width, so a single m in January gives
    // "1".
    if (n >= 4)
        return QLocale::c().monthName(date.month());
    if (n == 3)
        return QLocale::c().monthName(date.month(), QLocale::ShortFormat);
    return padded(date.month(), n);
}

// Digits only, at least one and at most maxdigits.
std::optional<int> number(const QString &text, int maxdigits)
{
    // A sign, a blank or one digit too many makes it fail, for example "+5", or "2024" with at
    // most 2 digits.
    if (text.isEmpty() || text.size() > maxdigits)
        return std::nullopt;
    for (QChar c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    return text.toInt();
}

// Positions of day, month and year in the short date format's order.
struct DateOrder {
    int day = 0, month = 1, year = 2;
};

DateOrder dateorder(const QString &shortdateformat)
{
    const QString lower = shortdateformat.toLower();
    QList<std::pair<qsizetype, char>> found;
    for (char letter : {'d', 'm', 'y'})
        found.append({lower.indexOf(QChar(letter)), letter});
    // When the format lacks any of d, m or y, the default order of day, month, year is used.
    if (std::any_of(found.begin(), found.end(), [](const auto &f) { return f.first < 0; }))
        return {};
    // Sorting by position puts the letters in the order they appear. Example: "yyyy/mm/dd" gives
    // year 0, month 1, day 2.
    std::sort(found.begin(), found.end());
    DateOrder order;
    for (int position = 0; position < 3; ++position) {
        const char letter = found[position].second;
        (letter == 'd' ? order.day : letter == 'm' ? order.month : order.year) = position;
    }
    return order;
}

std::optional<QDate> scandate(const QString &text, const TFormatSettings &settings)
{
    const QStringList parts = text.split(settings.dateseparator);
    if (parts.size() != 3)
        return std::nullopt;
    const DateOrder order = dateorder(settings.shortdateformat);
    const auto day = number(parts[order.day], 2);
    const auto month = number(parts[order.month], 2);
    // The year is taken as written, so "24" is the year 24, not 2024.
    const auto year = number(parts[order.year], 4);
    if (!day || !month || !year || !QDate::isValid(*year, *month, *day))
        return std::nullopt;
    return QDate(*year, *month, *day);
}

std::optional<QTime> scantime(const QString &text, const TFormatSettings &settings)
{
    QStringList parts = text.split(settings.timeseparator);
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    std::optional<int> milliseconds = 0;
    // Milliseconds are read only after a "." in the seconds part: "12:30:05.250" gives 250 ms,
    // while "12:30.5" fails because "30.5" is not a number.
    if (parts.size() == 3 && parts[2].contains('.')) {
        const qsizetype point = parts[2].indexOf('.');
        milliseconds = number(parts[2].mid(point + 1), 3);
        parts[2].truncate(point);
    }
    const auto hour = number(parts[0], 2);
    const auto minute = number(parts[1], 2);
    // Without a seconds part the seconds are 0.
    const auto second = parts.size() == 3 ? number(parts[2], 2) : std::optional<int>(0);
    if (!hour || !minute || !second || !milliseconds
        || !QTime::isValid(*hour, *minute, *second, *milliseconds))
        return std::nullopt;
    return QTime(*hour, *minute, *second, *milliseconds);
}

} // namespace

QString formatdatetime(const QString &pattern, const QDateTime &moment,
                       const TFormatSettings &settings)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    QString out;
    QChar lastletter;
    for (int i = 0; i < pattern.size();) {
        const QChar c = pattern[i].toLower();
        const int n = runlength(pattern, i);
        if (c == 'y') {
            // One or two y give the last two digits, so 2024 becomes "24"; three or more give all
            // four.
            out += n <= 2 ? padded(date.year() % 100, 2) : padded(date.year(), 4);
        } else if (c == 'm' && lastletter == 'h') {
            out += padded(time.minute(), std::min(n, 2));
        } else if (c == 'm') {
            out += monthtext(date, n);
        } else if (c == 'd') {
            out += padded(date.day(), std::min(n, 2));
        } else if (c == 'h') {
            out += padded(time.hour(), std::min(n, 2));
        } else if (c == 'n') {
            out += padded(time.minute(), std::min(n, 2));
        } else if (c == 's') {
            out += padded(time.second(), std::min(n, 2));
        } else if (c == 'z') {
            // Fewer than three z give the milliseconds unpadded, so 5 ms gives "5".
            out += n >= 3 ? padded(time.msec(), 3) : QString::number(time.msec());
        } else if (c == '/') {
            out += QString(settings.dateseparator).repeated(n);
        } else if (c == ':') {
            out += QString(settings.timeseparator).repeated(n);
        } else {
            // Any other character, letters included, is copied as written, a whole run at once.
            out += pattern.mid(i, n);
        }
        // Separators and other non-letters leave lastletter unchanged.
        if (c.isLetter())
            lastletter = c;
        i += n;
    }
    return out;
}

std::optional<QDateTime> scandatetime(const QString &text, const TFormatSettings &settings)
{
    // Only the first blank divides date from time; the date part must then split into exactly
    // three pieces.
    const qsizetype blank = text.indexOf(' ');
    const auto date = scandate(blank < 0 ? text : text.left(blank), settings);
    if (!date)
        return std::nullopt;
    // A date with no time is taken at midnight.
    if (blank < 0)
        return QDateTime(*date, QTime(0, 0));
    const auto time = scantime(text.mid(blank + 1), settings);
    if (!time)
        return std::nullopt;
    return QDateTime(*date, *time);
}
