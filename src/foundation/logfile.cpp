/*
 * Writes a line and its end in UTF-8 to an open file, then flushes or closes it, reporting each
 * failure as false instead of raising.
 */
#include "logfile.h"

bool writelogline(QFile &file, const QString &line, int flush)
{
    if (!file.isOpen())
        return false;
    const QByteArray bytes = (line + '\n').toUtf8();
    // A short write counts as a failure.
    if (file.write(bytes) != bytes.size())
        return false;
    // Any flush value other than 1 skips the flush and returns true.
    return flush != 1 || file.flush();
}

bool closelogfile(QFile &file)
{
    if (!file.isOpen())
        return false;
    const bool flushed = file.flush();
    file.close();
    return flushed;
}
