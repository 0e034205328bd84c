#include "formats.h"

namespace {

QString padded(int value, int width) { return QString::number(value).rightJustified(width, '0'); }

// Length of the run of the same letter (case-insensitive) starting at i.
int runlength(const QString &pattern, int i)
{
    int n = 1;
    while (i + n < pattern.size() && pattern[i + n].toLower() == pattern[i].toLower())
        ++n;
    return n;
}

} // namespace

QString formatdatetime(const QString &pattern, const QDateTime &moment,
                       const TFormatSettings &settings)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    QString out;
    for (int i = 0; i < pattern.size();) {
        const QChar c = pattern[i].toLower();
        const int n = runlength(pattern, i);
        if (c == 'y') {
            out += n <= 2 ? padded(date.year() % 100, 2) : padded(date.year(), 4);
        } else if (c == 'm') {
            if (n >= 4) out += QLocale::c().monthName(date.month());
            else if (n == 3) out += QLocale::c().monthName(date.month(), QLocale::ShortFormat);
            else out += padded(date.month(), n);
        } else if (c == 'd') {
            out += padded(date.day(), std::min(n, 2));
        } else if (c == 'h') {
            out += padded(time.hour(), std::min(n, 2));
        } else if (c == 'n') {
            out += padded(time.minute(), std::min(n, 2));
        } else if (c == 's') {
            out += padded(time.second(), std::min(n, 2));
        } else if (c == 'z') {
            out += n >= 3 ? padded(time.msec(), 3) : QString::number(time.msec());
        } else if (c == '/') {
            out += QString(settings.dateseparator).repeated(n);
        } else if (c == ':') {
            out += QString(settings.timeseparator).repeated(n);
        } else {
            out += pattern.mid(i, n);
        }
        i += n;
    }
    return out;
}
