/*
 * Measures, through the style's CT_HeaderSection size, how wide each horizontal header section
 * must be to show its caption uncut. It then lists the columns whose current width is smaller than
 * that.
 */
#include "headerroom.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>

int headerneeds(const QHeaderView &header, int section)
{
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.orientation = Qt::Horizontal;
    option.section = section;
    option.text = header.model()->headerData(section, Qt::Horizontal).toString();
    QFont font = header.font();
    font.setBold(header.highlightSections());
    option.fontMetrics = QFontMetrics(font);
    // When the header shows the sort indicator, the option carries one, so the measured width
    // includes the indicator's room.
    if (header.isSortIndicatorShown())
        option.sortIndicator = QStyleOptionHeader::SortDown;
    // An empty contents size is passed, so the width comes from the option alone: caption, font,
    // margins and indicator.
    return header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header).width();
}

QStringList cutheaders(const QTableView &grid)
{
    const QHeaderView &header = *grid.horizontalHeader();
    QStringList cut;
    for (int section = 0; section < header.count(); ++section) {
        const int needed = headerneeds(header, section);
        // For example, a section 80 px wide whose caption needs 95 px is listed as "Name: 80 <
        // 95".
        if (header.sectionSize(section) < needed)
            cut << QStringLiteral("%1: %2 < %3")
                       .arg(header.model()->headerData(section, Qt::Horizontal).toString())
                       .arg(header.sectionSize(section))
                       .arg(needed);
    }
    return cut;
}
