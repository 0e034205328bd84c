/*
 * Reads an INI file once into raw byte lines and edits those lines in place, so a write keeps
 * every other line, comment, byte-order mark, line ending and final newline as it was. Sections
 * and keys are found by scanning the lines each time, ignoring case, and a section ends at the
 * next header line. Each successful write saves the whole file through QSaveFile.
 */
#include "inifile.h"

#include "numbers.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace mv {
namespace {

const QByteArray utf8bom("\xEF\xBB\xBF");

QString trimmedtext(const QByteArray &line) { return QString::fromUtf8(line).trimmed(); }

// The name of a "[name]" line, or nothing.
std::optional<QString> sectionname(const QByteArray &line)
{
    const QString text = trimmedtext(line);
    const qsizetype close = text.indexOf(']');
    if (!text.startsWith('[') || close < 0)
        return std::nullopt;
    // "[a] ; note" gives "a": text after the first ] is ignored.
    return text.mid(1, close - 1).trimmed();
}

bool iscomment(const QString &text) { return text.startsWith(';') || text.startsWith('#'); }

// The key and value of a "key=value" line, or nothing.
std::optional<std::pair<QString, QString>> keyvalue(const QByteArray &line)
{
    const QString text = trimmedtext(line);
    const qsizetype equals = text.indexOf('=');
    // equals <= 0 rejects a line without = and one starting with it, so a key is never empty.
    // Comment lines are skipped even when they hold =.
    if (equals <= 0 || iscomment(text))
        return std::nullopt;
    return std::pair(text.left(equals).trimmed(), text.mid(equals + 1).trimmed());
}

bool samename(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString withoutlinebreaks(QString value)
{
    // A line break would split the value onto a new line, where its rest could read as another
    // key.
    value.replace('\r', ' ');
    value.replace('\n', ' ');
    return value;
}

} // namespace

IniFile::IniFile(const QString &path) : filepath(path)
{
    const QFileInfo info(path);
    // A missing file is not an error: the object starts empty and the first write creates the
    // file.
    if (!info.exists())
        return;
    if (info.isDir()) {
        readfailed = true;
        lasterror = QStringLiteral("a folder stands where the file should be");
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        readfailed = true;
        lasterror = QStringLiteral("the file could not be read: ") + file.errorString();
        return;
    }
    QByteArray content = file.readAll();
    if (content.startsWith(utf8bom)) {
        // The mark is kept so that save writes it back.
        bom = utf8bom;
        content.remove(0, utf8bom.size());
    }
    if (content.isEmpty())
        return;
    finalnewline = content.endsWith('\n');
    // The last newline is removed so splitting gives no empty last line. For example, "a\nb\n"
    // becomes lines a and b with finalnewline set.
    if (finalnewline)
        content.chop(1);
    lines = content.split('\n');
    // Each read line keeps its \r; the first line alone decides whether added lines get one.
    crlf = lines.first().endsWith('\r');
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    const std::optional<qsizetype> header = findsection(section);
    if (!header)
        return std::nullopt;
    const std::optional<KeyLine> found = findkey(*header, key);
    if (!found)
        return std::nullopt;
    return found->value;
}

QString IniFile::readstring(const QString &section, const QString &key,
                            const QString &defaultvalue) const
{
    return value(section, key).value_or(defaultvalue);
}

std::optional<double> IniFile::readfloat(const QString &section, const QString &key,
                                         double defaultvalue) const
{
    const std::optional<QString> text = value(section, key);
    if (!text)
        return defaultvalue;
    // An absent key gives the default, but a present value is left to parsedecimal's answer.
    return parsedecimal(*text);
}

bool IniFile::writestring(const QString &section, const QString &key, const QString &value)
{
    // A file that could not be read is never written over with only the lines known here.
    if (readfailed)
        return false;
    const QString text = withoutlinebreaks(value);
    const QByteArray ending = crlf ? QByteArray("\r") : QByteArray();
    const std::optional<qsizetype> header = findsection(section);
    const std::optional<KeyLine> found = header ? findkey(*header, key) : std::nullopt;
    if (found) {
        lines[found->index] = linewith(found->index, text);
        return save();
    }
    QByteArrayList added;
    qsizetype at = lines.size();
    if (header) {
        at = sectionend(*header);
        // A new key goes after the section's last non-blank line, so blank lines before the next
        // section stay after it. For example, with a header at 0, a key at 1, a blank line at 2
        // and the next header at 3, the key is inserted at 2.
        while (at - 1 > *header && trimmedtext(lines[at - 1]).isEmpty())
            --at;
    } else {
        // A new section gets a blank line before it unless the last line is already blank.
        if (!lines.isEmpty() && !trimmedtext(lines.last()).isEmpty())
            added << ending;
        added << ('[' + section + ']').toUtf8() + ending;
    }
    added << (key + '=' + text).toUtf8() + ending;
    // Lines appended at the end always get a final newline on save, even if the file had none.
    if (at == lines.size())
        finalnewline = true;
    for (const QByteArray &line : added)
        lines.insert(at++, line);
    return save();
}

std::optional<qsizetype> IniFile::findsection(const QString &section) const
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QString> name = sectionname(lines[i]);
        if (name && samename(*name, section))
            return i;
    }
    return std::nullopt;
}

qsizetype IniFile::sectionend(qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < lines.size() && !sectionname(lines[i]))
        ++i;
    return i;
}

std::optional<IniFile::KeyLine> IniFile::findkey(qsizetype header, const QString &key) const
{
    const qsizetype end = sectionend(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const auto pair = keyvalue(lines[i]);
        if (pair && samename(pair->first, key))
            return KeyLine{i, pair->second};
    }
    return std::nullopt;
}

// The key line with a new value: its text up to "=" and the blanks after it stay.
QByteArray IniFile::linewith(qsizetype index, const QString &value) const
{
    QByteArray line = lines[index];
    const bool carriagereturn = line.endsWith('\r');
    if (carriagereturn)
        line.chop(1);
    qsizetype start = line.indexOf('=') + 1;
    // The blanks after = are kept, so "key = old" becomes "key = new".
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
        ++start;
    return line.left(start) + value.toUtf8() + (carriagereturn ? "\r" : "");
}

bool IniFile::save()
{
    QByteArray content = bom + lines.join('\n');
    // This restores the newline removed when the file was read.
    if (finalnewline && !lines.isEmpty())
        content += '\n';
    QSaveFile file(filepath);
    // QSaveFile replaces the target only on commit, so a failed write leaves the old file in
    // place.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()
        || !file.commit()) {
        lasterror = file.errorString();
        return false;
    }
    lasterror.clear();
    return true;
}

} // namespace mv
