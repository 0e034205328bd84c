#pragma once
// The preview of a prepared report: pages through it, zooms, prints it and saves
// it as a PDF. It paints the prepared pages only, so no event of the report runs
// again however often it repaints. Its print and save dialogs are shown through
// showmodal (modal.h).

#include "reportpages.h"

#include <QDialog>

#include <functional>

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace mv {

class ReportPageView;

class ReportPreview final : public QDialog {
    Q_OBJECT
public:
    // defaultfile: the folder and name the save dialog offers.
    ReportPreview(PreparedReport report, QString defaultfile, QWidget *parent = nullptr);

    int currentpage() const { return page; }  // from 0
    int zoompercent() const;

    void showpage(int index);
    void zoomin();
    void zoomout();
    void print();
    void savepdf();

private:
    PreparedReport report;
    QString defaultfile;
    int page = 0;
    int zoomstep;
    ReportPageView *pageview;
    QLabel *pagelabel;
    QLabel *zoomlabel;

    QHBoxLayout *buildtoolbar();
    QToolButton *addbutton(const char *name, const QString &text, const QKeySequence &key,
                           const std::function<void()> &action);
    void setzoomstep(int step);
    void render();
};

} // namespace mv
