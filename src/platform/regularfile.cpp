/*
 * Reads a file whole through POSIX calls. The type and size are checked with stat before opening,
 * and the type again with fstat on the open descriptor. The file is then read in chunks up to one
 * byte past the limit. Each refusal becomes a RegularFileRead with its kind and a message naming
 * the file. Descriptor closes the file on every return.
 */
#include "regularfile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mv {
namespace {

constexpr qint64 mebibyte = 1024 * 1024;
// The most bytes asked of a single read call.
constexpr qint64 chunkbytes = 64 * 1024;

RegularFileRead refused(FileRefusal refusal, const QString &reason, const QString &systemerror = {})
{
    return {QByteArray(), refusal, reason, systemerror};
}

// ENOENT and ENOTDIR both mean the path leads nowhere; any other errno counts as unreadable and
// carries the strerror text.
RegularFileRead failed(const QString &path, int error)
{
    if (error == ENOENT || error == ENOTDIR)
        return refused(FileRefusal::Missing, QStringLiteral("\"%1\" does not exist").arg(path));
    const QString systemerror = QString::fromLocal8Bit(std::strerror(error));
    return refused(FileRefusal::Unreadable, QStringLiteral("\"%1\" cannot be read: %2").arg(path, systemerror),
                   systemerror);
}

RegularFileRead notregular(const QString &path)
{
    return refused(FileRefusal::NotRegular, QStringLiteral("\"%1\" is not a regular file").arg(path));
}

RegularFileRead toolarge(const QString &path, qint64 limit)
{
    return refused(FileRefusal::TooLarge, QStringLiteral("\"%1\" is larger than %2").arg(path, bytestext(limit)));
}

// Closes its descriptor when it leaves scope, so each early return closes the file; a negative
// descriptor from a failed open is left alone.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    const int fd;
};

// Reads to the end, or one byte past the limit; the error number of a failed read,
// else 0.
int readupto(int fd, qint64 limit, QByteArray &content)
{
    // Example with limit 100000: the first read asks for 65536 bytes and the second for 34465. A
    // file that still has data fills content to 100001 bytes, one past the limit, and the loop
    // stops.
    while (content.size() <= limit) {
        const qsizetype start = content.size();
        content.resize(start + qsizetype(std::min(chunkbytes, limit + 1 - start)));
        const ssize_t count = ::read(fd, content.data() + start, size_t(content.size() - start));
        const int error = count < 0 ? errno : 0;
        // Shrinks back to the bytes actually read, none on failure, so content never holds
        // unfilled bytes.
        content.resize(start + std::max<qsizetype>(count, 0));
        if (error == EINTR)
            continue;
        // A count of 0 is the end of the file and returns 0; a failed read returns its errno.
        if (count <= 0)
            return error;
    }
    return 0;
}

} // namespace

RegularFileRead readregularfile(const QString &path, qint64 limit)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    // stat follows symbolic links, so a link to a regular file passes.
    if (::stat(name.constData(), &status) != 0)
        return failed(path, errno);
    if (!S_ISREG(status.st_mode))
        return notregular(path);
    // Refused before opening; the size is checked again after the read, because the file can grow
    // meanwhile.
    if (status.st_size > limit)
        return toolarge(path, limit);
    // The name may have been replaced since: no wait on a FIFO, and the type again.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd < 0)
        return failed(path, errno);
    if (::fstat(file.fd, &status) != 0)
        return failed(path, errno);
    if (!S_ISREG(status.st_mode))
        return notregular(path);
    RegularFileRead read;
    if (const int error = readupto(file.fd, limit, read.content))
        return failed(path, error);
    if (read.content.size() > limit)
        return toolarge(path, limit);
    return read;
}

QString bytestext(qint64 bytes)
{
    // 8388608 gives "8 MiB"; 1000 and 0 give "1000 bytes" and "0 bytes".
    if (bytes > 0 && bytes % mebibyte == 0)
        return QStringLiteral("%1 MiB").arg(bytes / mebibyte);
    return QStringLiteral("%1 bytes").arg(bytes);
}

} // namespace mv
