#include "connectcache.h"

#include "errors.h"
#include "regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList entries(const QByteArray &bytes)
{
    QStringList hosts;
    qsizetype open = bytes.indexOf('{');
    while (open >= 0) {
        const qsizetype close = bytes.indexOf('}', open + 1);
        const qsizetype end = close < 0 ? bytes.size() : close;
        const QString host = QString::fromUtf8(bytes.mid(open + 1, end - open - 1));
        if (host.size() <= hostlengthlimit)
            hosts << host;
        if (close < 0)
            break;
        open = bytes.indexOf('{', close + 1);
    }
    return hosts;
}

[[noreturn]] void writefailed(const QString &path, const QString &reason)
{
    throw EInOutError(path + QStringLiteral(" : ") + reason);
}

// The permissions of the new file: those of the regular file in the name's place,
// which its user must be allowed to write (the rename needs no right on the file
// itself), else those any new file would have.
mode_t newfilepermissions(const QString &path, const QByteArray &name)
{
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return 0666 & ~mask;
    }
    if (::access(name.constData(), W_OK) != 0)
        writefailed(path, QString::fromLocal8Bit(std::strerror(errno)));
    return status.st_mode & 0777;
}

// Whether the hosts may replace the file as it was read.
HostCacheCheck room(const HostCacheRead &read, const QStringList &hosts)
{
    if (read.check.room != HostCacheRoom::Fits)
        return read.check;
    return {hostcachebytes(hosts).size() > hostcachelimit ? HostCacheRoom::Full : HostCacheRoom::Fits, {}};
}

} // namespace

HostCacheRead readhostcache(const QString &path)
{
    const mv::RegularFileRead file = mv::readregularfile(path, hostcachelimit);
    if (file.refusal == mv::FileRefusal::TooLarge)
        return {{HostCacheRoom::FileTooLarge, {}}, {}};
    if (file.refusal == mv::FileRefusal::Unreadable)
        return {{HostCacheRoom::FileUnreadable, file.systemerror}, {}};
    if (!file.ok() || file.content.count('{') != file.content.count('}'))
        return {};
    return {{}, entries(file.content)};
}

bool cacheablehost(const QString &host)
{
    return host.size() <= hostlengthlimit && !host.contains(QLatin1Char('{')) && !host.contains(QLatin1Char('}'));
}

QByteArray hostcachebytes(const QStringList &hosts)
{
    QByteArray bytes;
    for (const QString &host : hosts)
        bytes += '{' + host.toUtf8() + '}';
    return bytes;
}

HostCacheCheck hostcacheroom(const QString &path, const QStringList &hosts)
{
    return room(readhostcache(path), hosts);
}

HostCacheAddition addhostcache(const QString &path, const QString &host)
{
    const HostCacheRead read = readhostcache(path);
    if (read.hosts.contains(host))
        return {read.check, false, read.hosts};
    const QStringList hosts = read.hosts + QStringList{host};
    const HostCacheCheck check = room(read, hosts);
    if (check.room != HostCacheRoom::Fits)
        return {check, false, read.hosts};
    writehostcache(path, hosts);
    return {check, true, hosts};
}

// Written beside the file and renamed onto its name, which replaces whatever the name
// was (a symbolic link included) and never writes into what a link names.
void writehostcache(const QString &path, const QStringList &hosts)
{
    const QByteArray name = QFile::encodeName(path);
    const mode_t permissions = newfilepermissions(path, name);
    QTemporaryFile file(QFileInfo(path).absoluteDir().filePath(QStringLiteral("connect.buf.XXXXXX")));
    if (!file.open())
        writefailed(path, file.errorString());
    if (::fchmod(file.handle(), permissions) != 0)
        writefailed(path, QString::fromLocal8Bit(std::strerror(errno)));
    const QByteArray bytes = hostcachebytes(hosts);
    if (file.write(bytes) != bytes.size() || !file.flush())
        writefailed(path, file.errorString());
    if (::fsync(file.handle()) != 0 || std::rename(QFile::encodeName(file.fileName()).constData(), name.constData()) != 0)
        writefailed(path, QString::fromLocal8Bit(std::strerror(errno)));
    file.setAutoRemove(false);
}
