#pragma once
// The lines of a text file as the program writes them (UTF-8, "\n"), for tests.

#include <QStringList>

// The file's lines without the last empty one; {"<missing>"} when it cannot be read.
QStringList filelines(const QString &path);
