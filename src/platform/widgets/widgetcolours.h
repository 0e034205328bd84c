#pragma once
// Colour values of the program are 0x00BBGGRR; these put them on widgets. Each colour
// is set for the active, inactive and disabled palette groups alike, so a disabled
// control shows the colour it was given.

#include <QColor>
#include <QtGlobal>

class QWidget;

namespace mv {

QColor bgrcolour(quint32 value);
// The value of a colour in the program's notation.
quint32 bgrvalue(const QColor &colour);

// Background of an edit (the text field), of a group or label (the window area).
void setfieldcolour(QWidget &field, quint32 value);
void setareacolour(QWidget &area, quint32 value);
// Colour of the text of an edit, label or group.
void settextcolour(QWidget &widget, quint32 value);
// The background of an edit back to the plain edit colour of the application palette.
void resetfieldcolour(QWidget &field);
// Every colour back to the application palette.
void resetcolours(QWidget &widget);

} // namespace mv
