#pragma once
// The process-wide number and date formats: separators and format patterns in the
// program's own notation ("yyyy", "mm", "dd", "hh", "nn", "ss", "zzz"; "/" stands for
// the date separator and ":" for the time separator; "m" or "mm" right after an "h"
// or "hh" is the minute, as in "hh:mm").

#include <QChar>
#include <QDateTime>
#include <QString>

#include <optional>

struct TFormatSettings {
    QChar decimalseparator = '.';
    QChar thousandseparator = ',';
    QChar dateseparator = '-';
    QChar timeseparator = ':';
    QString shortdateformat = QStringLiteral("dd/mm/yyyy");
    QString longtimeformat = QStringLiteral("hh:nn:ss");
    QString shorttimeformat = QStringLiteral("hh:nn");
};

inline TFormatSettings formatsettings;

// The moment written with a pattern of the notation above and the given separators.
QString formatdatetime(const QString &pattern, const QDateTime &moment,
                       const TFormatSettings &settings = formatsettings);

// The reverse of a date in the short date format, optionally followed by a blank and a
// time: day, month and year are numbers split at the date separator, in the order of
// the short date format; the time is hours and minutes, optionally seconds and
// milliseconds after ".", split at the time separator. Nothing when the text is not
// such a moment.
std::optional<QDateTime> scandatetime(const QString &text,
                                      const TFormatSettings &settings = formatsettings);
