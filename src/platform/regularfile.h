#pragma once
// Reads a file of the run folder whole, only when it is a regular file (a symbolic
// link to one is fine) of at most a given size. A FIFO, socket, device or folder is
// refused before it is opened, and the open never waits on one, so no odd file can
// freeze the program; the read stops at the limit, so none can fill the memory.

#include <QByteArray>
#include <QString>

namespace mv {

enum class FileRefusal { None, Missing, NotRegular, TooLarge, Unreadable };

struct RegularFileRead {
    QByteArray content;
    FileRefusal refusal = FileRefusal::None;
    QString reason;  // why it was refused, naming the file (and the limit); empty when read
    QString systemerror;  // Unreadable: the system's own text for the failure
    bool ok() const { return refusal == FileRefusal::None; }
};

RegularFileRead readregularfile(const QString &path, qint64 limit);

// A size as it is said to the user: "8 MiB", or bytes when not whole mebibytes.
QString bytestext(qint64 bytes);

} // namespace mv
