#pragma once
// Line writing shared by the main and the special log: UTF-8, "\n" line ends, no error
// ever raised.

#include <QFile>
#include <QString>

// The line and a line end; flushed when flush is 1. False when the file is not open or
// the write fails.
bool writelogline(QFile &file, const QString &line, int flush);
// Flushes and closes; false when that fails or the file was not open.
bool closelogfile(QFile &file);
