/*
 * Measures memo text in millimetres as the PDF will draw it, using one shared 1x1 image set to
 * layoutdotsperinch as the font device. With wrap, QTextLayout breaks the text at word boundaries,
 * or anywhere if a word is too long. Without wrap, each of the text's own lines is elided to the
 * width. fittext then works out how many lines the box height holds. When eliding, it folds the
 * remaining lines into the last held line.
 */
#include "reporttextfit.h"

#include "reportpages.h"

#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <QTextLayout>

namespace mv {
namespace {

constexpr double millimetresperinch = 25.4;

// Fonts are measured on a device of the PDF's resolution.
QImage &measuringdevice()
{
    // Built once on first use, then shared by every measurement in this file.
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // Dots per inch become dots per metre; for example 254 dpi gives 254 / 25.4 * 1000 =
        // 10000.
        const int dotspermetre = qRound(layoutdotsperinch / millimetresperinch * 1000);
        image.setDotsPerMeterX(dotspermetre);
        image.setDotsPerMeterY(dotspermetre);
        return image;
    }();
    return device;
}

QStringList wrappedlines(const QString &text, const QFont &font, double width)
{
    QString separated = text;
    // QTextLayout treats QChar::LineSeparator as a forced break, so the text's own line ends
    // survive wrapping.
    separated.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(separated, font, &measuringdevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // Only each line's text range is needed, so lines get the full width and no position.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString piece = separated.mid(line.textStart(), line.textLength());
        // A line broken at a space keeps that space, or a separator, at its end; chopping it keeps
        // measured text and output tidy.
        while (!piece.isEmpty() && piece.back().isSpace())
            piece.chop(1);
        lines << piece;
    }
    layout.endLayout();
    return lines;
}

QStringList elidedlines(const QString &text, const QFontMetricsF &metrics, double width)
{
    QStringList lines = text.split(u'\n');
    for (QString &line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, width);
    return lines;
}

} // namespace

FittedText fittext(const QString &text, const QFont &font, QSizeF box, bool wrap, bool elide)
{
    const QFontMetricsF metrics(font, &measuringdevice());
    const double dotspermm = measuringdevice().logicalDpiY() / millimetresperinch;
    const double width = box.width() * dotspermm;
    QStringList lines = wrap ? wrappedlines(text, font, width) : elidedlines(text, metrics, width);
    // Guarantees at least one line, so the clamp below has a valid upper bound and the height is
    // never zero.
    if (lines.isEmpty())
        lines << QString();
    // Each line as the painter stacks them: its height and the font's leading.
    const double lineheight = (metrics.height() + metrics.leading()) / dotspermm;
    // Whole lines that fit the height, with 1e-6 so an exact multiple survives rounding. A 12 mm
    // box with 4 mm lines holds 3; a 3 mm box still holds 1.
    const qsizetype held = std::clamp(qsizetype(box.height() / lineheight + 1e-6), qsizetype(1), lines.size());
    if (elide && lines.size() > held) {
        const QString rest = lines.mid(held - 1).join(u' ');
        lines = lines.mid(0, held - 1) << metrics.elidedText(rest, Qt::ElideRight, width);
    }
    // After eliding, height equals heldheight. When growing, height exceeds it by one line height
    // per extra line.
    return {lines.join(u'\n'), double(lines.size()) * lineheight, double(held) * lineheight};
}

} // namespace mv
