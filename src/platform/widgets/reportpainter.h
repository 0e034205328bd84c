#pragma once
// Paints prepared report pages: onto any painter, onto a paged device (printer or
// PDF writer) or into a PDF file. Painting reads the prepared pages only.

#include "reportpages.h"

#include <QSize>
#include <QString>

class QPainter;
class QPagedPaintDevice;

namespace mv {

// One page with the painter's device; millimetres become device units by the
// device's resolution, point sizes by the same.
void paintreportpage(QPainter &painter, const PreparedPage &page);

// Every page onto the device, whose page size and margins are set to the report's
// first (no margins). False when the device cannot be painted.
bool paintreport(QPagedPaintDevice &device, const PreparedReport &report);

// The report as a PDF file, written whole or not at all. False when it cannot be
// written.
bool writereportpdf(const PreparedReport &report, const QString &path);

// The size of a page in pixels at the given resolution (dots per inch).
QSize reportpagepixels(const PreparedReport &report, int dotsperinch);

} // namespace mv
