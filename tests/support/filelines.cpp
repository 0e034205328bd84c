/*
 * Reads a file back as UTF-8 lines split on "\n", or writes given bytes as a whole file, so tests
 * can check what the program wrote.
 */
#include "filelines.h"

#include <QFile>
#include <QTest>

QStringList filelines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {"<missing>"};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // A file ending in "\n" splits into a final empty string, which is dropped here. An empty file
    // gives [""], which is dropped as well, so the result has no lines.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void writefile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}
