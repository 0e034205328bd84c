/*
 * Paints prepared pages onto any painter device, turning millimetres into device units through
 * DeviceScale, which is built from the device's logical resolution. Items are drawn in list order,
 * so later ones cover earlier ones; within an item the fill comes first, then the text or picture,
 * then the frame. paintreport sets a borderless page of the report's size and starts one device
 * page per prepared page, and writereportpdf writes through a QSaveFile so the target is replaced
 * only on a committed write.
 */
#include "reportpainter.h"

#include "reporttemplate.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace mv {
namespace {

constexpr double millimetresperinch = 25.4;

// Millimetres to the units of a painter's device.
class DeviceScale {
public:
    // At 600 dots per inch, 1 mm becomes 600 / 25.4 ≈ 23.6 units.
    explicit DeviceScale(const QPainter &painter)
        : x(painter.device()->logicalDpiX() / millimetresperinch),
          y(painter.device()->logicalDpiY() / millimetresperinch)
    {
    }
    QPointF point(QPointF mm) const { return {mm.x() * x, mm.y() * y}; }
    QRectF rect(const QRectF &mm) const { return {point(mm.topLeft()), point(mm.bottomRight())}; }
    double width(double mm) const { return mm * x; }

private:
    double x, y;
};

QPen pen(const QColor &color, double width)
{
    QPen pen(color, width);
    // With square caps, the ends of adjacent frame sides overlap, so corners show no gap.
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void paintframe(QPainter &painter, const PreparedItem &item, const DeviceScale &scale)
{
    if (item.framesides == 0 || item.framewidth <= 0)
        return;
    painter.setPen(pen(item.framecolor, scale.width(item.framewidth)));
    // Each side is drawn on the box's edge, so the pen straddles it, half inside and half outside.
    const QRectF box = scale.rect(item.rect);
    if (item.framesides & FrameLeft)
        painter.drawLine(box.topLeft(), box.bottomLeft());
    if (item.framesides & FrameTop)
        painter.drawLine(box.topLeft(), box.topRight());
    if (item.framesides & FrameRight)
        painter.drawLine(box.topRight(), box.bottomRight());
    if (item.framesides & FrameBottom)
        painter.drawLine(box.bottomLeft(), box.bottomRight());
}

void painttext(QPainter &painter, const PreparedItem &item, const DeviceScale &scale)
{
    // Padding is taken off the left and right only, before scaling, so it stays textpaddingmm at
    // any resolution.
    const QRectF box = scale.rect(item.rect.adjusted(textpaddingmm, 0, -textpaddingmm, 0));
    painter.setFont(item.font);
    painter.setPen(item.color);
    const int wrap = item.wordwrap ? int(Qt::TextWordWrap) : 0;
    const int clip = item.clip ? 0 : int(Qt::TextDontClip);
    painter.drawText(box, int(item.alignment) | wrap | clip, item.text);
}

void paintpicture(QPainter &painter, const PreparedItem &item, const DeviceScale &scale)
{
    if (item.image.isNull())
        return;
    const QRectF box = scale.rect(item.rect);
    QRectF target = box;
    if (!item.stretch) {
        // Example: a 400×200 image in a 100×100 box becomes 100×50, centred, with 25 units left
        // above and below.
        target.setSize(QSizeF(item.image.size()).scaled(box.size(), Qt::KeepAspectRatio));
        target.moveCenter(box.center());
    }
    painter.drawImage(target, item.image);
}

void paintitem(QPainter &painter, const PreparedItem &item, const DeviceScale &scale)
{
    if (item.kind == PreparedItem::Kind::Line) {
        // A line takes its colour from color rather than framecolor, and its width from
        // framewidth; a zero width draws nothing.
        if (item.framewidth > 0) {
            painter.setPen(pen(item.color, scale.width(item.framewidth)));
            painter.drawLine(scale.point(item.line.p1()), scale.point(item.line.p2()));
        }
        return;
    }
    if (item.fill.isValid())
        painter.fillRect(scale.rect(item.rect), item.fill);
    if (item.kind == PreparedItem::Kind::Text)
        painttext(painter, item, scale);
    else if (item.kind == PreparedItem::Kind::Picture)
        paintpicture(painter, item, scale);
    paintframe(painter, item, scale);
}

} // namespace

void paintreportpage(QPainter &painter, const PreparedPage &page)
{
    const DeviceScale scale(painter);
    // save and restore keep these render hints from staying on the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::LosslessImageRendering);  // charts are line art, no JPEG
    for (const PreparedItem &item : page.items)
        paintitem(painter, item, scale);
    painter.restore();
}

bool paintreport(QPagedPaintDevice &device, const PreparedReport &report)
{
    const QPageLayout layout(QPageSize(report.pagesize, QPageSize::Millimeter), QPageLayout::Portrait,
                             QMarginsF(), QPageLayout::Millimeter);
    // Zero margins put the page origin at the paper's corner, so item millimetres map directly
    // onto the page.
    if (!device.setPageLayout(layout))
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (qsizetype index = 0; index < report.pages.size(); ++index) {
        // begin has already opened the first page; each later page needs newPage.
        if (index > 0 && !device.newPage())
            return false;
        paintreportpage(painter, report.pages[index]);
    }
    return painter.end();
}

bool writereportpdf(const PreparedReport &report, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        // The writer lives in an inner scope that ends before commit; returning early drops the
        // QSaveFile without committing.
        QPdfWriter writer(&file);
        writer.setResolution(layoutdotsperinch);
        writer.setCreator(QStringLiteral("Mirevolanta"));
        if (!paintreport(writer, report))
            return false;
    }
    return file.commit();
}

QSize reportpagepixels(const PreparedReport &report, int dotsperinch)
{
    // Example: 210×297 mm at 96 dpi gives ≈ 793.7 × 1122.5, which toSize rounds to 794×1123.
    return (report.pagesize * (dotsperinch / millimetresperinch)).toSize();
}

} // namespace mv
