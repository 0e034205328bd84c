#pragma once
// Lays a memo's text out into the lines its box shows, measured as a PDF draws
// them: every line for a box that grows, or the lines that fit, the last ending in
// "…", for a box that elides.

#include <QFont>
#include <QSizeF>
#include <QString>

namespace mv {

struct FittedText {
    QString text;          // the lines joined with "\n", each within the width
    double height = 0;     // millimetres the lines take
    double heldheight = 0; // millimetres of the lines the box holds (at least one)
};

// box: the room for the text in millimetres. Without wrap the text's own lines
// are kept, each elided to the width.
FittedText fittext(const QString &text, const QFont &font, QSizeF box, bool wrap, bool elide);

} // namespace mv
