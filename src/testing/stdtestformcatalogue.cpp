/*
 * Reads a catalogue file from the current folder, splits it into lines at CR, LF or CRLF, drops
 * the leading "**" header lines and the one line after them, and keeps entries of two or more
 * characters as names while counting one-character entries. protocollist adds the default protocol
 * to exactly ten names and otherwise gives the fixed protocol names.
 */
#include "stdtestformcatalogue.h"

#include "mainprotocols.h"
#include "regularfile.h"

#include <QDir>

namespace {

constexpr int namedprotocols = 10;

bool isheaderline(const QString &line) { return line.contains(QStringLiteral("**")); }

qsizetype charactercount(const QString &text) { return text.toUcs4().size(); }

} // namespace

QStringList cataloguelines(const QByteArray &content)
{
    const QString text = QString::fromUtf8(content);
    QStringList lines;
    qsizetype start = 0;
    // Example: "a\r\nb\rc" gives "a", "b", "c"; a final line break adds no empty line.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines << text.mid(start, i - start);
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

QStringList catalogueentries(const QStringList &lines)
{
    qsizetype first = 0;
    while (first < lines.size() && isheaderline(lines[first]))
        ++first;
    // One line after the headers is skipped, even when there are no headers. Example: "**x**",
    // "--", "A" gives "A".
    return lines.mid(first + 1);  // the separator passed
}

TCatalogueFile readcataloguefile(const QString &filename)
{
    TCatalogueFile file;
    file.path = QDir::currentPath() + '/' + filename;
    const mv::RegularFileRead read = mv::readregularfile(file.path, cataloguefilelimit);
    file.found = read.ok();
    // A missing file leaves refusal empty; the content is split even when the read failed.
    if (read.refusal != mv::FileRefusal::Missing)
        file.refusal = read.reason;
    file.entries = catalogueentries(cataloguelines(read.content));
    return file;
}

TCatalogueNames cataloguenames(const QStringList &entries)
{
    TCatalogueNames result;
    for (const QString &entry : entries) {
        // Length is counted in code points, so a character outside the basic plane counts as one;
        // empty lines are dropped without a count.
        const qsizetype length = charactercount(entry);
        if (length >= 2)
            result.names << entry;
        else if (length == 1)
            ++result.shortlines;
    }
    return result;
}

QStringList protocollist(const QStringList &names, const QString &defaultname)
{
    if (names.size() == namedprotocols)
        return names + QStringList{defaultname};
    QStringList fixed;
    for (int protocol = Pk1; protocol <= Pk99; ++protocol)
        fixed << protocolnames[protocol].toString();
    return fixed;
}
