/*
 * Looks up numbered texts in a table compiled in from msgcatalog_table.inc: makeentryindex builds,
 * at compile time, an array from number to table position, findentry reads it, and entrytext picks
 * the language column by the code langcode gives. msg fills the caller's string and appends the
 * running values of entries 147 and 216.
 */
#include "msgcatalog.h"

#include "dialogs.h"

#include <QStringView>
#include <array>
#include <iterator>

namespace {

struct MessageEntry {
    int number;
    QStringView english;
    QStringView french;
    QStringView german;
};

#include "msgcatalog_table.inc"

constexpr quint8 frenchcode = 33;
constexpr quint8 englishcode = 44;
constexpr quint8 germancode = 49;

constexpr int connectionentry = 147;
constexpr int maximumspeedsentry = 216;
// The highest number a text may have: room is left above the last one given.
constexpr int highestnumber = 1409;

using EntryIndex = std::array<qint16, highestnumber + 1>;

// Position of each number's entry in messageentries, -1 for an undefined number. A
// number out of range or given twice in msgcatalog.tsv stops the build here.
constexpr EntryIndex makeentryindex()
{
    // A throw reached during constant evaluation makes the initializer of entryindex no constant,
    // so a bad table fails the build. Positions are stored as qint16.
    EntryIndex index{};
    index.fill(-1);
    for (std::size_t position = 0; position < std::size(messageentries); ++position) {
        const int number = messageentries[position].number;
        if (number < 1 || number > highestnumber || index[number] != -1)
            throw "msgcatalog.tsv: a number is out of range or given twice";
        index[number] = qint16(position);
    }
    return index;
}

constexpr EntryIndex entryindex = makeentryindex();

const MessageEntry *findentry(int number)
{
    // Negative numbers and 0 give nullptr; index 0 is always -1, since numbers start at 1.
    if (number < 0 || number > highestnumber || entryindex[number] < 0)
        return nullptr;
    return &messageentries[entryindex[number]];
}

QStringView entrytext(const MessageEntry &entry, quint8 languagecode)
{
    switch (languagecode) {
    case frenchcode:
        return entry.french;
    case englishcode:
        return entry.english;
    // msg rejects code 0 before calling, so this default is reached with 49.
    default:
        return entry.german;
    }
}

} // namespace

void msg(const QString &language, int number, QString &text)
{
    const quint8 languagecode = langcode(language);
    const MessageEntry *entry = findentry(number);
    if (languagecode == 0 || entry == nullptr)
        return;
    text = entrytext(*entry, languagecode).toString();
    // Entry 147 gets the database name only while initdata exists; before createsettings or after
    // freesettings it stays as in the table.
    if (number == connectionentry && initdata != nullptr)
        text += initdata->database;
    else if (number == maximumspeedsentry)
        text += QString::number(maximumspeeds);
}

quint8 langcode(const QString &language)
{
    if (language == u"fr")
        return frenchcode;
    if (language == u"en")
        return englishcode;
    if (language == u"de")
        return germancode;
    return 0;
}

QString msgtext(int number, const QString &language)
{
    QString text;
    msg(language, number, text);
    return text;
}

QString decimalpoint(const QString &text)
{
    // Only the first comma is replaced: "1,2,3" becomes "1.2,3", and message 163 shows once.
    const qsizetype comma = text.indexOf(u',');
    if (comma < 0)
        return text;
    QString corrected = text;
    corrected[comma] = u'.';
    mv::showmessage(msgtext(163));
    return corrected;
}
