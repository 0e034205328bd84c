#pragma once
// Text files in tests: the lines as the program writes them (UTF-8, "\n"), and a
// file written whole.

#include <QByteArray>
#include <QStringList>

// The file's lines without the last empty one; {"<missing>"} when it cannot be read.
QStringList filelines(const QString &path);
// Writes the bytes as the whole file; the test fails when the file cannot be opened.
void writefile(const QString &path, const QByteArray &content);
