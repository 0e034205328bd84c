#pragma once
// One prepared page at a resolution, as a widget the size of the page. It paints only
// the part that is exposed, straight onto the window, so no zoom allocates an image
// of the whole page.

#include "reportpages.h"

#include <QWidget>

namespace mv {

class ReportPageView final : public QWidget {
    Q_OBJECT
public:
    explicit ReportPageView(const PreparedReport &report, QWidget *parent = nullptr);

    // The page (from 0) at dotsperinch; the widget takes the page's size.
    void showpage(int page, int dotsperinch);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const PreparedReport &report;
    int page = 0;
    int dotsperinch = 96;
};

} // namespace mv
