#pragma once
// A prepared report: its pages with every item placed (millimetres from the page's
// top left corner) and every text, colour and picture resolved. Painting reads
// only this; nothing of the template or the caller is asked again.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace mv {

// Room left of and right of a text inside its box.
inline constexpr double textpaddingmm = 0.5;
// PDFs are written at this resolution, and texts that grow or elide are measured
// at it, so that a PDF draws their lines as they were laid out.
inline constexpr int layoutdotsperinch = 600;

struct PreparedItem {
    enum class Kind { Text, Picture, Line, Rectangle };
    Kind kind = Kind::Rectangle;
    QRectF rect;           // the box (unused for lines)
    QLineF line;           // lines only
    QString text;          // texts only
    QFont font;            // texts only; its point size is in points
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordwrap = true;
    bool clip = true;      // false: the lines were fitted to the box and are drawn whole
    QColor color = Qt::black;  // text or line colour
    QColor fill;           // invalid: no fill
    int framesides = 0;    // FrameSide flags
    double framewidth = 0; // millimetres; also a line's width
    QColor framecolor = Qt::black;
    QImage image;          // pictures only; may be null
    bool stretch = false;  // pictures only
};

struct PreparedPage {
    QList<PreparedItem> items;
};

struct PreparedReport {
    QSizeF pagesize{210, 297};
    QList<PreparedPage> pages;
};

} // namespace mv
