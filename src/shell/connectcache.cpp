#include "connectcache.h"

#include "errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QStringList entries(const QByteArray &bytes)
{
    QStringList hosts;
    qsizetype open = bytes.indexOf('{');
    while (open >= 0) {
        const qsizetype close = bytes.indexOf('}', open + 1);
        const qsizetype end = close < 0 ? bytes.size() : close;
        hosts << QString::fromUtf8(bytes.mid(open + 1, end - open - 1));
        if (close < 0)
            break;
        open = bytes.indexOf('{', close + 1);
    }
    return hosts;
}

} // namespace

QStringList readhostcache(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.count('{') != bytes.count('}'))
        return {};
    return entries(bytes);
}

bool cacheablehost(const QString &host)
{
    return !host.contains(QLatin1Char('{')) && !host.contains(QLatin1Char('}'));
}

QByteArray hostcachebytes(const QStringList &hosts)
{
    QByteArray bytes;
    for (const QString &host : hosts)
        bytes += '{' + host.toUtf8() + '}';
    return bytes;
}

void writehostcache(const QString &path, const QStringList &hosts)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(hostcachebytes(hosts)) < 0 || !file.commit())
        throw EInOutError(path + QStringLiteral(" : ") + file.errorString());
}
