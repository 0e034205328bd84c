#pragma once
// A file of a given kind put at a path for a test: a plain one, or one a run folder
// may hold in place of a plain one. Nothing reads or writes on the other side of a
// FIFO or socket, so an open that waits on one blocks for good.

#include <QByteArray>
#include <QMetaType>
#include <QString>

enum class FileKind {
    Regular, LinkToRegular, Missing, Fifo, Socket, LinkToDevZero, Folder, WriteOnly, LinkToFailingRead
};
Q_DECLARE_METATYPE(FileKind)

// Makes the file at path; a link to a regular file links to a sibling holding content.
// A write-only file holds content with mode 0200. A link to a failing read names
// /proc/self/mem, a regular file whose first page is never mapped: its read gives EIO.
// A socket lives as long as the object. The test fails when the file cannot be made.
class PlacedFile {
public:
    PlacedFile(FileKind kind, const QString &path, const QByteArray &content = {});
    ~PlacedFile();
    PlacedFile(const PlacedFile &) = delete;
    PlacedFile &operator=(const PlacedFile &) = delete;

private:
    int socketfd = -1;
    void makesocket(const QString &path);
};
