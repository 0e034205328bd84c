/*
 * Describes what lstat finds at a path: the octal st_mode, then either a link's target or the
 * file's bytes in hex. For example, a regular file with mode 0644 starts with "100644".
 */
#include "filestate.h"

#include <QFile>

#include <sys/stat.h>

QString filestate(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0)
        return QStringLiteral("<none>");
    const QString mode = QString::number(status.st_mode, 8);
    if (S_ISLNK(status.st_mode))
        return mode + QStringLiteral(" -> ") + QFile::symLinkTarget(path);
    QFile file(path);
    ::chmod(name.constData(), (status.st_mode & 07777) | S_IRUSR);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unread>");
    ::chmod(name.constData(), status.st_mode & 07777);
    return mode + QStringLiteral(" ") + QString::fromLatin1(bytes.toHex());
}
