#pragma once
// The process's resident memory as /proc/self/status gives it, in MB: now (VmRSS) and
// its peak (VmHWM), which writing "5" to /proc/self/clear_refs brings back to now.

#include <QFile>
#include <QRegularExpression>

inline double statusmb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line(QStringLiteral("^%1:\\s*(\\d+) kB$").arg(QLatin1String(key)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch found = line.match(QString::fromLatin1(status.readAll()));
    return found.hasMatch() ? found.captured(1).toDouble() / 1024 : -1;
}

inline double residentmb() { return statusmb("VmRSS"); }
inline double peakresidentmb() { return statusmb("VmHWM"); }

inline void resetpeakresident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}
