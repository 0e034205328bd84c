#pragma once
// The host cache "connect.buf" of the current directory: a byte file without header,
// line ends or separators; each host is "{", its UTF-8 bytes and "}", one after the
// other in list order.

#include <QByteArray>
#include <QString>
#include <QStringList>

inline const QString hostcachefile = QStringLiteral("connect.buf");

// The hosts of the file. A missing or unreadable file, or one whose counts of "{" and
// "}" differ, gives no host. A "{" starts an entry, which runs to the next "}" or to
// the end of the file; bytes outside entries are skipped.
QStringList readhostcache(const QString &path);

// A host the file can hold: a brace in it would unbalance the file, which the next
// reading would then ignore whole.
bool cacheablehost(const QString &host);

// The file's bytes for the hosts.
QByteArray hostcachebytes(const QStringList &hosts);

// Rewrites the file with the hosts; a failed write leaves the old file whole and
// raises EInOutError.
void writehostcache(const QString &path, const QStringList &hosts);
