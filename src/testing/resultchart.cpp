/*
 * Shows a test unit's rows as four line series against their speed captions and settles the report
 * picture by the button chosen. The constructor builds the view and buttons and makes chartbitmap
 * white; buildchart then fills the chart once. Ok paints a grab of the view into chartbitmap,
 * close crosses it out after a question, cancel drops it, and closing the frame leaves it.
 * takechartbitmap hands the picture over once by leaving a null image behind.
 */
#include "resultchart.h"

#include "dialogs.h"
#include "msgcatalog.h"
#include "namedwidgets.h"
#include "widgetcolours.h"

#include <QBoxLayout>
#include <QCategoryAxis>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <utility>

namespace {

constexpr QSize chartsize(1000, 400);
constexpr int verticallabelsabove = 15;  // a unit of more rows has its speeds written upwards
constexpr int upwards = -90;

// The rows drawn, each with its x position.
QList<std::pair<int, TUnitResultRow>> drawnrows(const TUnitResultRows &rows, int graphs1,
                                                int graphs2, bool delnullmeasures)
{
    QList<std::pair<int, TUnitResultRow>> drawn;
    // Both ends are clamped. x runs from graphs1, raised to 1, up to graphs2, cut to the row
    // count. With 10 rows, graphs1 0 and graphs2 20, x runs 1 to 10 over rows[0] to rows[9]. A
    // skipped measured-0 row leaves a gap in x that each line simply spans.
    const int last = std::min<qsizetype>(graphs2, rows.size());
    for (int r = std::max(graphs1, 1); r <= last; ++r)
        if (!(delnullmeasures && rows[r - 1].measured == 0))
            drawn.append({r, rows[r - 1]});
    return drawn;
}

// The axis takes a label once: a caption met before gets trailing blanks.
QString distinctlabel(QCategoryAxis &axis, QString caption)
{
    // Two speeds with one caption would otherwise clash on the axis. The second "1/60" comes back
    // as "1/60 " and a third as "1/60  ", so each keeps its own position.
    while (axis.categoriesLabels().contains(caption))
        caption += u' ';
    return caption;
}

QValueAxis *millisecondsaxis()
{
    auto *axis = new QValueAxis;
    axis->setTitleText(QStringLiteral("milliseconds"));
    axis->setTitleBrush(Qt::black);
    axis->setTitleVisible(true);
    axis->setLabelsColor(Qt::black);
    axis->setLinePenColor(Qt::black);
    axis->setLineVisible(true);
    return axis;
}

QCategoryAxis *speedsaxis(int unitrows)
{
    auto *axis = new QCategoryAxis;
    axis->setTitleText(QStringLiteral("temps disponibles"));
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The unit's whole row count decides the angle, not the rows drawn: 16 rows or more turn the
    // labels upwards.
    axis->setLabelsAngle(unitrows > verticallabelsabove ? upwards : 0);
    return axis;
}

QLineSeries *line(const TResultSeries &series)
{
    auto *line = new QLineSeries;
    line->setName(series.title.toString());
    QPen pen(mv::bgrcolour(series.color));
    pen.setWidth(series.linewidth);
    line->setPen(pen);
    return line;
}

// Every point in view: the speeds with half a step either side, the times on nice marks.
void fitaxes(QValueAxis &times, QCategoryAxis &speeds, const QList<QLineSeries *> &lines)
{
    // Every series has the same x values, so the first one gives the speed range: x from 3 to 8
    // spans 2.5 to 8.5. There must be at least one line holding points; buildchart checks this
    // through drawn.
    const QList<QPointF> first = lines.first()->points();
    speeds.setStartValue(first.first().x() - 0.5);
    speeds.setRange(first.first().x() - 0.5, first.last().x() + 0.5);
    // The time range starts at the first point and widens over every point of every series, then
    // nice numbers round it to tidy marks.
    double low = first.first().y(), high = low;
    for (const QLineSeries *line : lines)
        for (const QPointF &p : line->points()) {
            low = std::min(low, p.y());
            high = std::max(high, p.y());
        }
    times.setRange(low, high);
    times.applyNiceNumbers();
}

void centreonscreen(QWidget &window)
{
    // Puts the window's centre on the centre of the primary screen's free area, so the size must
    // be final first (hence adjustSize before). With no screen the window stays put.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

} // namespace

QImage takechartbitmap() { return std::exchange(chartbitmap, QImage()); }

void releasechartbitmap() { chartbitmap = QImage(); }

Tresultchartform::Tresultchartform(QWidget *parent) : QDialog(parent), Chart1(new QChartView)
{
    setObjectName(QStringLiteral("resultchartform"));
    setWindowTitle(QStringLiteral("mirevolanta : graph of results"));
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setFixedSize(chartsize);
    Chart1->setFrameShape(QFrame::NoFrame);
    Chart1->setRenderHint(QPainter::Antialiasing);
    QChart *chart = Chart1->chart();
    chart->setBackgroundBrush(QToolTip::palette().color(QPalette::ToolTipBase));
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setTitleBrush(Qt::blue);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(addbutton(QStringLiteral("btnok"), QStringLiteral("ok"), &Tresultchartform::btnokclick));
    buttons->addWidget(addbutton(QStringLiteral("btnclose"), QStringLiteral("close"), &Tresultchartform::btncloseClick));
    buttons->addWidget(addbutton(QStringLiteral("btncancel"), QStringLiteral("annul."), &Tresultchartform::btncancelClick));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Chart1);
    layout->addLayout(buttons);
    adjustSize();
    centreonscreen(*this);

    // Each window made replaces any earlier picture with a white one of the chart's size.
    chartbitmap = QImage(chartsize, QImage::Format_RGB32);
    chartbitmap.fill(Qt::white);
}

QPushButton *Tresultchartform::addbutton(const QString &name, const QString &caption,
                                         void (Tresultchartform::*clicked)())
{
    QPushButton *button = namedbutton(*this, name);
    button->setText(caption);
    connect(button, &QPushButton::clicked, this, clicked);
    return button;
}

QChart *Tresultchartform::chart() const { return Chart1->chart(); }

void Tresultchartform::buildchart(const TUnitResultRows &rows, int graphs1, int graphs2,
                                  bool delnullmeasures)
{
    QChart *chart = Chart1->chart();
    QFont titlefont = chart->titleFont();
    titlefont.setPointSize(16);
    chart->setTitleFont(titlefont);
    chart->setTitle(rows.isEmpty() ? QString() : rows.first().camera);

    QValueAxis *left = millisecondsaxis();
    QCategoryAxis *bottom = speedsaxis(int(rows.size()));
    chart->addAxis(left, Qt::AlignLeft);
    chart->addAxis(bottom, Qt::AlignBottom);

    QList<QLineSeries *> lines;
    // There is one line per entry of resultseries, in its order. Line s reads column s through its
    // member pointer, so each drawn row gives one point to every series at the same x, plus one
    // axis label.
    for (const TResultSeries &series : resultseries)
        lines.append(line(series));
    const auto drawn = drawnrows(rows, graphs1, graphs2, delnullmeasures);
    for (const auto &[x, row] : drawn) {
        for (qsizetype s = 0; s < lines.size(); ++s)
            lines[s]->append(x, row.*resultseries[s].column);
        bottom->append(distinctlabel(*bottom, row.usernominal), x);
    }
    for (QLineSeries *series : lines) {
        chart->addSeries(series);
        series->attachAxis(left);
        series->attachAxis(bottom);
    }
    // With no row drawn the series are empty, and fitaxes would read a first point that does not
    // exist, so the axes keep their defaults.
    if (!drawn.isEmpty())
        fitaxes(*left, *bottom, lines);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
}

void Tresultchartform::btnokclick()
{
    // The view is fixed at the bitmap's size, so the grab fills the picture without scaling.
    QPainter painter(&chartbitmap);
    painter.drawPixmap(chartbitmap.rect(), Chart1->grab());
    painter.end();
    done(chartaccepted);
}

void Tresultchartform::btncloseClick()
{
    const QList<mv::DialogButton> buttons{mv::DialogButton::No, mv::DialogButton::Ok,
                                          mv::DialogButton::Cancel};
    // Any answer other than Ok leaves the window open and the picture untouched.
    if (mv::dialogs().question(msgtext(204), buttons) != mv::DialogButton::Ok)
        return;
    // A stroked rectangle covers its size plus the pen: the frame is the picture's edge.
    const int right = chartbitmap.width() - 1, bottom = chartbitmap.height() - 1;
    QPainter painter(&chartbitmap);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, right, bottom);
    painter.drawLine(0, 0, right, bottom);
    painter.drawLine(0, bottom, right, 0);
    painter.end();
    done(chartkept);
}

void Tresultchartform::btncancelClick()
{
    // With the picture dropped, takechartbitmap then returns a null image.
    releasechartbitmap();
    done(reportcancelled);
}

// Unlike cancel this keeps the picture, and unlike close it paints nothing and asks nothing.
void Tresultchartform::reject() { done(chartkept); }
