/*
 * Builds a protocol window's speed table side by side in the parent: a label column plus four
 * group boxes of edits (nominal, lowest and highest acceptable, result), one edit per speed row.
 * rowsof picks a speed group's rows, and every column is built from that one span, so the i-th
 * label and the i-th edit of each list share a row. Top margins are then shifted so every column's
 * rows line up.
 */
#include "speedcolumns.h"

#include "namedwidgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QVBoxLayout *rowlayout(QWidget &column, bool flat)
{
    auto *layout = new QVBoxLayout(&column);
    layout->setSpacing(speedrowspacing);
    // With flat set the layout has no margins, so its first row starts at the column's top edge.
    if (flat)
        layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// One column of edits, one per row, created in row order.
QList<QLineEdit *> editcolumn(QGroupBox &column, std::span<const TSpeedRow> rows,
                              QStringView TSpeedRow::*name, int width, bool readonly)
{
    QVBoxLayout *layout = rowlayout(column, column.isFlat());
    QList<QLineEdit *> edits;
    for (const TSpeedRow &row : rows) {
        edits << speededit(column, row.*name, width, readonly);
        layout->addWidget(edits.back());
    }
    layout->addStretch();
    return edits;
}

} // namespace

QGroupBox *namedgroup(QWidget &parent, const QString &name, bool flat)
{
    auto *group = named<QGroupBox>(parent, name);
    group->setFlat(flat);
    return group;
}

QLineEdit *speededit(QWidget &parent, QStringView name, int width, bool readonly)
{
    auto *edit = named<QLineEdit>(parent, name.toString());
    edit->setReadOnly(readonly);
    edit->setFixedSize(width, speedrowheight);
    return edit;
}

QLabel *rowlabel(QWidget &parent, QStringView text, int width)
{
    auto *label = new QLabel(text.toString(), &parent);
    label->setFixedSize(width, speedrowheight);
    return label;
}

std::span<const TSpeedRow> rowsof(const TProtocolTable &table, TSpeedGroup group)
{
    // Only the first run of rows with this group is taken: the span stops at the next row of
    // another group. With no matching row both ends are the table's end and the span is empty.
    const auto first = std::find_if(table.rows.begin(), table.rows.end(),
                                    [group](const TSpeedRow &row) { return row.group == group; });
    const auto last = std::find_if(first, table.rows.end(),
                                   [group](const TSpeedRow &row) { return row.group != group; });
    return {first, last};
}

TSpeedcolumns buildspeedcolumns(QGroupBox &parent, std::span<const TSpeedRow> rows,
                                const QString &nominalgroupname, const QString &resultgroupname)
{
    TSpeedcolumns columns;
    columns.gpbTimes = namedgroup(parent, QStringLiteral("gpbTimes"));
    auto *timeslayout = new QHBoxLayout(columns.gpbTimes);
    timeslayout->setSpacing(speedrowspacing);
    auto *labels = new QWidget(columns.gpbTimes);
    QVBoxLayout *labellayout = rowlayout(*labels, true);
    for (const TSpeedRow &row : rows)
        labellayout->addWidget(rowlabel(*labels, row.label, rowlabelwidth));
    labellayout->addStretch();
    columns.nominalgroup = namedgroup(*columns.gpbTimes, nominalgroupname, true);
    timeslayout->addWidget(labels);
    timeslayout->addWidget(columns.nominalgroup);

    columns.gpbminacceptable = namedgroup(parent, QStringLiteral("gpbminacceptable"));
    columns.gpbmaxacceptable = namedgroup(parent, QStringLiteral("gpbmaxacceptable"));
    columns.results.box = namedgroup(parent, resultgroupname);
    // Only the result column is editable.
    columns.results.nominals =
        editcolumn(*columns.nominalgroup, rows, &TSpeedRow::nominaledit, timeeditwidth, true);
    columns.results.minimums = editcolumn(*columns.gpbminacceptable, rows,
                                          &TSpeedRow::minimumedit, timeeditwidth, true);
    columns.results.maximums = editcolumn(*columns.gpbmaxacceptable, rows,
                                          &TSpeedRow::maximumedit, timeeditwidth, true);
    columns.results.results =
        editcolumn(*columns.results.box, rows, &TSpeedRow::resultedit, resulteditwidth, false);

    // The nominal group's frame moves its edits down: the other columns follow.
    const int inset = columns.nominalgroup->contentsMargins().top();
    // The labels sit beside the nominal group inside gpbTimes, so moving them down by the inset
    // levels each label with its nominal edit.
    labellayout->setContentsMargins(0, inset, 0, 0);
    // The parent must have no layout yet, or this one is not installed on it.
    auto *layout = new QHBoxLayout(&parent);
    layout->setSpacing(speedrowspacing);
    for (QGroupBox *column : {columns.gpbTimes, columns.gpbminacceptable,
                              columns.gpbmaxacceptable, columns.results.box}) {
        // gpbTimes is skipped because its nominal group already carries the inset. The other
        // columns' layouts exist only because editcolumn made them above, so this loop must follow
        // those calls.
        if (column != columns.gpbTimes) {
            QMargins margins = column->layout()->contentsMargins();
            margins.setTop(margins.top() + inset);
            column->layout()->setContentsMargins(margins);
        }
        // AlignTop holds each column at its own height from the top, so rows stay level when
        // columns differ in height.
        layout->addWidget(column, 0, Qt::AlignTop);
    }
    return columns;
}
