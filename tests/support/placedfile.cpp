/*
 * Builds each kind of file with Qt or POSIX calls and fails the running test through QVERIFY when
 * a step fails. Only the socket keeps a descriptor open, and the destructor closes it.
 */
#include "placedfile.h"

#include "filelines.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

PlacedFile::PlacedFile(FileKind kind, const QString &path, const QByteArray &content)
{
    // Removes any file left at the path, so that the link, mkfifo and bind calls do not fail on a
    // name that already exists.
    QFile::remove(path);
    switch (kind) {
    case FileKind::Regular:
        writefile(path, content);
        break;
    case FileKind::LinkToRegular:
        writefile(path + QStringLiteral(".target"), content);
        QVERIFY(QFile::link(path + QStringLiteral(".target"), path));
        break;
    case FileKind::Missing:
        break;
    case FileKind::Fifo:
        QVERIFY2(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0, std::strerror(errno));
        break;
    case FileKind::Socket:
        makesocket(path);
        break;
    case FileKind::LinkToDevZero:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case FileKind::Folder:
        QVERIFY(QDir().mkpath(path));
        break;
    case FileKind::WriteOnly:
        writefile(path, content);
        // Mode 0200 lets the owner write but not read, and writefile has already put the content
        // in.
        QVERIFY2(::chmod(QFile::encodeName(path).constData(), 0200) == 0, std::strerror(errno));
        break;
    case FileKind::LinkToFailingRead:
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path));
        break;
    }
}

PlacedFile::~PlacedFile()
{
    if (socketfd >= 0)
        ::close(socketfd);
}

void PlacedFile::makesocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must leave room for the terminating zero that the zero-initialised address
    // supplies, so the name has to be strictly shorter than the field.
    QVERIFY2(size_t(name.size()) < sizeof(address.sun_path), "the socket path is too long");
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    socketfd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY2(socketfd >= 0, std::strerror(errno));
    QVERIFY2(::bind(socketfd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0,
             std::strerror(errno));
    // bind creates the socket file at the path, and listen makes it a passive socket that a
    // connect can reach.
    QVERIFY2(::listen(socketfd, 1) == 0, std::strerror(errno));
}
