#pragma once
// A report template as loaded from its XML file (reporttemplateloader.h describes
// the file). All lengths are millimetres; item positions are relative to their band.

#include <QColor>
#include <QHash>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QMarginsF>
#include <QPair>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <variant>

namespace mv {

enum class BandKind { Title, PageHeader, MasterData, Summary, PageFooter };
inline constexpr int bandkindcount = 5;

// Lengths this close count as equal when checking that bands and items fit, so a
// sum of decimal millimetres never misses by a rounding error.
inline constexpr double tolerancemm = 1e-6;

// A colour as written in the template: a literal, a [reference] resolved while
// preparing, or none (no fill, default text colour).
struct ColorSpec {
    QColor literal;
    QString reference;
    bool isnone() const { return !literal.isValid() && reference.isEmpty(); }
};

enum FrameSide { FrameLeft = 1, FrameTop = 2, FrameRight = 4, FrameBottom = 8, FrameAll = 15 };

// What memos, pictures and rectangles share: place, frame and fill.
struct BoxStyle {
    QRectF rect;
    int framesides = 0;   // FrameSide flags
    double framewidth = 0.2;
    ColorSpec framecolor;
    ColorSpec fill;
};

// What a memo does with a text its box cannot hold: cut it at the box, grow to it
// (moving what lies below), or end its last line that fits with "…".
enum class TextFit { Clip, Grow, Elide };

struct MemoTemplate {
    QString name;
    QString text;         // lines joined with "\n"; may hold [references]
    BoxStyle box;
    QString fontfamily = QStringLiteral("DejaVu Sans");
    double fontsize = 10;  // points
    bool bold = false;
    bool italic = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordwrap = true;
    TextFit fit = TextFit::Clip;
    ColorSpec color;
    std::optional<int> decimals;  // fixed decimals for floating-point values
};

struct PictureTemplate {
    QString name;
    BoxStyle box;
    QImage image;         // from the optional src file; the caller may replace it
    bool stretch = false; // false keeps the image's aspect, centred
};

struct LineTemplate {
    QLineF line;
    double width = 0.2;
    ColorSpec color;
};

struct RectangleTemplate {
    BoxStyle box;
};

using TemplateItem = std::variant<MemoTemplate, PictureTemplate, LineTemplate, RectangleTemplate>;

struct BandTemplate {
    bool present = false;
    double height = 0;
    QList<TemplateItem> items;  // in the order of the file, which is the painting order
};

// A named choice of colour by the text of a key, e.g. a row's verdict code.
struct ColorMap {
    QString key;  // text with [references]
    QList<QPair<QStringList, ColorSpec>> entries;
    ColorSpec otherwise;
};

struct ReportTemplate {
    QSizeF pagesize{210, 297};
    QMarginsF margins{10, 10, 10, 10};
    QHash<QString, ColorMap> colormaps;
    std::array<BandTemplate, bandkindcount> bands;

    const BandTemplate &band(BandKind kind) const { return bands[size_t(kind)]; }
    BandTemplate &band(BandKind kind) { return bands[size_t(kind)]; }
    double contentwidth() const { return pagesize.width() - margins.left() - margins.right(); }
    double contentheight() const { return pagesize.height() - margins.top() - margins.bottom(); }
};

} // namespace mv
