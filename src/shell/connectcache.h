#pragma once
// The host cache "connect.buf" of the current directory: a byte file without header,
// line ends or separators; each host is "{", its UTF-8 bytes and "}", one after the
// other in list order.

#include <QByteArray>
#include <QString>
#include <QStringList>

inline const QString hostcachefile = QStringLiteral("connect.buf");
// The longest host name: longer is never cached, offered, listed or saved.
inline constexpr qsizetype hostlengthlimit = 255;
// A larger file is no cache of ours: it is ignored and never replaced, and no larger
// file is written.
inline constexpr qint64 hostcachelimit = 1024 * 1024;

// A host the file can hold: at most hostlengthlimit characters, and no brace, which
// would unbalance the file, which the next reading would then ignore whole.
bool cacheablehost(const QString &host);

// The file's bytes for the hosts.
QByteArray hostcachebytes(const QStringList &hosts);

// Whether the hosts may replace the file: never by a file the reading would ignore for
// its size, nor over one it ignores for its size or because it cannot be read (the
// hosts it holds are not known), which stays as it is.
enum class HostCacheRoom { Fits, Full, FileTooLarge, FileUnreadable };
struct HostCacheCheck {
    HostCacheRoom room = HostCacheRoom::Fits;
    QString reason;  // FileUnreadable: the system's reason; empty otherwise
};
HostCacheCheck hostcacheroom(const QString &path, const QStringList &hosts);

// The file as read: its hosts, and whether it may be replaced at all (never Full, which
// depends on what replaces it).
struct HostCacheRead {
    HostCacheCheck check;
    QStringList hosts;
};
// A missing file, one that is not a regular file (a symbolic link to one is fine), one
// larger than the limit, one that cannot be read, or one whose counts of "{" and "}"
// differ, gives no host. A "{" starts an entry, which runs to the next "}" or to the
// end of the file; bytes outside entries are skipped, and so are entries longer than a
// host can be.
HostCacheRead readhostcache(const QString &path);

// The cacheable host added after the hosts the file holds now, read just before it is
// rewritten, so that no host another writer put there since is lost. Nothing is
// written when the file holds the host already (written false, room Fits), or when it
// may not be replaced with it (the room says why). A failed write raises EInOutError.
struct HostCacheAddition {
    HostCacheCheck check;
    bool written = false;
    QStringList hosts;  // those the file holds then; none when too large or unreadable
};
HostCacheAddition addhostcache(const QString &path, const QString &host);

// Rewrites the file with the hosts: a new file takes the name, so a symbolic link
// there is replaced and its target left alone. The new file keeps the permissions of
// the regular file it replaces; in place of a link or of no file it gets those of any
// new file. A file its user may not write, or a failed write, leaves the old file
// whole and raises EInOutError.
void writehostcache(const QString &path, const QStringList &hosts);
