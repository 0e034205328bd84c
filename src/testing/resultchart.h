#pragma once
// The result chart of a test unit: speed by speed the nominal time, the two limits of
// the acceptable band and the measured time. The user keeps it for the report,
// replaces it by a crossed-out frame, or cancels the report.

#include "resultchartrows.h"

#include <QDialog>
#include <QImage>

class QChart;
class QChartView;
class QPushButton;

// Modal results of the chart window.
inline constexpr int chartaccepted = 1;    // the chart goes into the report
inline constexpr int chartkept = 2;        // the report goes on with chartbitmap as it is
inline constexpr int reportcancelled = 3;  // no report

// The picture the report places: 1000 x 400, made white by the chart window, the chart
// once accepted, a crossed-out frame once crossed out. Null when there is none.
inline QImage chartbitmap;

// The picture handed over; chartbitmap is released by it, so it is handed over once.
QImage takechartbitmap();
void releasechartbitmap();

class Tresultchartform final : public QDialog {
    Q_OBJECT
public:
    // Makes chartbitmap.
    explicit Tresultchartform(QWidget *parent = nullptr);

    // Draws the unit's rows graphs1 to graphs2 (1-based; rows beyond the unit are not
    // there to draw) at x positions graphs1 to graphs2; with delnullmeasures a row
    // measured 0 gives no point in any series. Called once.
    void buildchart(const TUnitResultRows &rows, int graphs1, int graphs2, bool delnullmeasures);

    QChart *chart() const;

    // Closing by the frame (or Escape) keeps chartbitmap as it is.
    void reject() override;

private:
    void btnokclick();
    void btncloseClick();
    void btncancelClick();
    QPushButton *addbutton(const QString &name, const QString &caption, void (Tresultchartform::*clicked)());

    QChartView *Chart1;
};
