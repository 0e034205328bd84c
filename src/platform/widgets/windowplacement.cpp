/*
 * Moves a form on the primary screen. Nothing moves when there is no primary screen.
 */
#include "windowplacement.h"

#include "utilities.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// position receives the screen size and the form's frame size and returns its top left corner.
void place(QWidget &form, QPoint (*position)(QSize, QSize))
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen)
        form.move(position(screen->size(), form.frameGeometry().size()));
}

} // namespace

void centerform(QWidget &form) { place(form, centerformposition); }

void centerform2(QWidget &form) { place(form, centerform2position); }

void centreonscreen(QWidget &form)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        form.move(screen->availableGeometry().center() - form.rect().center());
}
