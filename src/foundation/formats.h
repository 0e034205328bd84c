#pragma once
// The process-wide number and date formats: separators and format patterns in the
// program's own notation ("yyyy", "mm", "dd", "hh", "nn", "ss", "zzz"; "/" stands for
// the date separator and ":" for the time separator).

#include <QChar>
#include <QDateTime>
#include <QString>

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
