#include "colourmemo.h"

#include "widgetcolours.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace mv {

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

int ColourMemo::linecount() const { return document()->isEmpty() ? 0 : document()->blockCount(); }

QString ColourMemo::linetext(int line) const { return document()->findBlockByNumber(line).text(); }

std::optional<quint32> ColourMemo::linecolour(int line) const
{
    const QTextBlock block = document()->findBlockByNumber(line);
    const QTextBlock::iterator first = block.begin();
    const QTextCharFormat format = first.atEnd() ? block.charFormat() : first.fragment().charFormat();
    if (!format.hasProperty(QTextFormat::ForegroundBrush))
        return std::nullopt;
    return bgrvalue(format.foreground().color());
}

} // namespace mv
