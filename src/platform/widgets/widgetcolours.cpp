/*
 * Converts the program's 0x00BBGGRR colour values to QColor and back. setrole writes one colour
 * into a palette role for the active, inactive and disabled groups alike.
 */
#include "widgetcolours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace mv {
namespace {

void setrole(QWidget &widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget.palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
    widget.setPalette(palette);
}

void setrole(QWidget &widget, QPalette::ColorRole role, quint32 value)
{
    setrole(widget, role, bgrcolour(value));
}

} // namespace

QColor bgrcolour(quint32 value)
{
    // Red is the low byte, so 0x000000FF gives pure red and 0x00FF0000 pure blue.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

quint32 bgrvalue(const QColor &colour)
{
    // Alpha is dropped; the top byte is always zero.
    return quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16;
}

void setfieldcolour(QWidget &field, quint32 value) { setrole(field, QPalette::Base, value); }

void setareacolour(QWidget &area, quint32 value)
{
    // Without auto fill the widget does not paint its Window role, so the colour would not show.
    area.setAutoFillBackground(true);
    setrole(area, QPalette::Window, value);
}

void settextcolour(QWidget &widget, quint32 value)
{
    setrole(widget, QPalette::Text, value);
    setrole(widget, QPalette::WindowText, value);
}

void resetfieldcolour(QWidget &field)
{
    // Uses the application palette's Active Base for this widget, then writes it to all three
    // groups.
    setrole(field, QPalette::Base, QApplication::palette(&field).color(QPalette::Active, QPalette::Base));
}

void resetcolours(QWidget &widget)
{
    widget.setAutoFillBackground(false);
    // Also turns auto fill off again, undoing setareacolour.
    widget.setPalette(QPalette());
}

} // namespace mv
