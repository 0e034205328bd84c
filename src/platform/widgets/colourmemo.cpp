#include "colourmemo.h"

#include "widgetcolours.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace mv {
namespace {

// Lines added as a list share a paragraph by this many, separated by line breaks: the
// text view builds and lays out paragraphs, and 350 000 of them take seconds.
constexpr qsizetype linesperparagraph = 256;

QStringList linesof(const QTextBlock &block) { return block.text().split(QChar::LineSeparator); }

QString paragraphs(const QStringList &texts)
{
    QStringList joined;
    for (qsizetype first = 0; first < texts.size(); first += linesperparagraph)
        joined << texts.mid(first, linesperparagraph).join(QChar::LineSeparator);
    return joined.join(u'\n');
}

} // namespace

ColourMemo::ColourMemo(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void ColourMemo::addline(const QString &text) { addformatted(text, QTextCharFormat()); }

void ColourMemo::addline(const QString &text, quint32 colour)
{
    QTextCharFormat format;
    format.setForeground(bgrcolour(colour));
    addformatted(text, format);
}

// An empty memo takes the lines as its whole text, which the view lays out lazily
// from its first line; the view does not move to the last line, which would lay out
// every line at once.
void ColourMemo::addlines(const QStringList &texts)
{
    if (texts.isEmpty())
        return;
    if (document()->isEmpty()) {
        setCurrentCharFormat(QTextCharFormat());
        setPlainText(paragraphs(texts));
        return;
    }
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText(paragraphs(texts), QTextCharFormat());
    cursor.endEditBlock();
}

// The empty memo's one empty block takes the first line.
void ColourMemo::addformatted(const QString &text, const QTextCharFormat &format)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (!document()->isEmpty())
        cursor.insertBlock(QTextBlockFormat(), format);
    cursor.setCharFormat(format);
    cursor.insertText(text, format);
    setTextCursor(cursor);
    ensureCursorVisible();
}

int ColourMemo::linecount() const { return int(lines().size()); }

QString ColourMemo::linetext(int line) const { return lines().value(line); }

QStringList ColourMemo::lines() const
{
    QStringList texts;
    if (document()->isEmpty())
        return texts;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        texts << linesof(block);
    return texts;
}

std::optional<quint32> ColourMemo::linecolour(int line) const
{
    QTextBlock block = document()->begin();
    for (int first = 0; block.isValid(); block = block.next()) {
        first += int(linesof(block).size());
        if (line < first)
            break;
    }
    const QTextBlock::iterator start = block.begin();
    const QTextCharFormat format = start.atEnd() ? block.charFormat() : start.fragment().charFormat();
    if (!format.hasProperty(QTextFormat::ForegroundBrush))
        return std::nullopt;
    return bgrvalue(format.foreground().color());
}

} // namespace mv
