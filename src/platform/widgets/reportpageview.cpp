/*
 * Shows one page of a PreparedReport that is held by reference, so the report must outlive the
 * view. showpage fixes the widget at the page's pixel size and asks for a repaint.
 */
#include "reportpageview.h"

#include "reportpainter.h"

#include <QPaintEvent>
#include <QPainter>

namespace mv {

ReportPageView::ReportPageView(const PreparedReport &report, QWidget *parent) : QWidget(parent), report(report)
{
    setObjectName(QStringLiteral("pageview"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ReportPageView::showpage(int index, int resolution)
{
    page = index;
    dotsperinch = resolution;
    setFixedSize(sizeHint());
    update();
}

QSize ReportPageView::sizeHint() const
{
    return reportpagepixels(report, dotsperinch);
}

// The painter's device has its own resolution: the page is scaled from it to ours.
void ReportPageView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    // Example: at 192 dots per inch on a 96 dpi device, everything is drawn twice as large.
    painter.scale(double(dotsperinch) / logicalDpiX(), double(dotsperinch) / logicalDpiY());
    // An index past the last page leaves a blank white widget.
    if (page < report.pages.size())
        paintreportpage(painter, report.pages[page]);
}

} // namespace mv
