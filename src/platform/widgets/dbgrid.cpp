/*
 * Turns key presses and left-button releases into a single usermoved signal. The signal is sent
 * after the base view has handled the event, so the current index already shows the move; a press
 * records its row for the release to compare.
 */
#include "dbgrid.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace mv {
namespace {

bool movekey(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Left || key == Qt::Key_Up
           || key == Qt::Key_Right || key == Qt::Key_Down;
}

} // namespace

bool DbGrid::event(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QTableView::event(event);
    // The row is read before the base view handles the key, so a key outside the move set still
    // counts when it changed the row.
    const int before = currentIndex().row();
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool handled = QTableView::event(event);
    if (movekey(key) || currentIndex().row() != before)
        emit usermoved();
    return handled;
}

void DbGrid::mousePressEvent(QMouseEvent *event)
{
    pressedrow = currentIndex().row();
    QTableView::mousePressEvent(event);
}

// A drag over the rows moves the cursor without a click.
void DbGrid::mouseReleaseEvent(QMouseEvent *event)
{
    // Read before the base handler runs, so a release over a row counts even when the row stays
    // the same.
    const bool onrow = indexAt(event->position().toPoint()).isValid();
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && (onrow || currentIndex().row() != pressedrow))
        emit usermoved();
}

} // namespace mv
