// The result chart window: its four series from a unit's rows, the rows drawn, and what
// ok, close and cancel leave in chartbitmap and return to the report.

#include "modal.h"
#include "msgcatalog.h"
#include "resultchart.h"
#include "scripteddialogs.h"
#include "scriptedmodal.h"
#include "unitrows.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QToolTip>
#include <QValueAxis>
#include <QtTest>

// Checks the result chart window: buildchart turns a unit's rows into four line series over a
// category axis of user speeds and a value axis in milliseconds. Each test builds a form, may
// script the modal loop with ScriptedModal and answer its question box with ScriptedDialogs, then
// checks what mv::showmodal returns and what the namespace-level chartbitmap holds. chartbitmap
// outlives each form, so cleanup releases it after every test and the next test starts from an
// empty one. The metatype declaration lets mv::DialogButton be a data column that QFETCH reads in
// notcrossedout.
Q_DECLARE_METATYPE(mv::DialogButton)

namespace {

// Keeps the chart's series order; a series that is not a QLineSeries becomes a null entry, which
// series() checks before use.
QList<QLineSeries *> lines(const Tresultchartform &form)
{
    QList<QLineSeries *> found;
    for (QAbstractSeries *series : form.chart()->series())
        found << qobject_cast<QLineSeries *>(series);
    return found;
}

// x values are row positions from 1, so truncating to int loses nothing; for example, 10 rows give
// 1 to 10.
QList<int> xvalues(const QLineSeries *series)
{
    QList<int> xs;
    for (const QPointF &p : series->points())
        xs << int(p.x());
    return xs;
}

// Null when the first horizontal axis is missing or is not a category axis.
QCategoryAxis *speedsaxis(const Tresultchartform &form)
{
    return qobject_cast<QCategoryAxis *>(form.chart()->axes(Qt::Horizontal).value(0));
}

// Finds the button by object name, such as "btnok", not by caption.
void click(QDialog &dialog, const char *button)
{
    QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
}

// Exact match only: a grey anti-aliased pixel does not count as black.
bool black(const QImage &image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }

// Black at (x, y) or right above or below it.
bool blacknear(const QImage &image, int x, int y)
{
    // Rows outside the image are skipped, so y = 0 and y = 399 test only two rows; the one-pixel
    // slack lets a drawn diagonal round differently from qRound.
    for (int dy : {-1, 0, 1})
        if (y + dy >= 0 && y + dy < image.height() && black(image, x, y + dy))
            return true;
    return false;
}

// Each pixel must be exactly white, as in a bitmap that was never drawn on.
bool allwhite(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// Counts exact matches, as in black pixels of the crossed-out bitmap.
int pixelsof(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

} // namespace

class TestResultchart : public QObject {
    Q_OBJECT
private slots:
    // chartbitmap is global, so a bitmap left by accepted or crossedout would otherwise show up in
    // the next test's checks.
    void cleanup() { releasechartbitmap(); }

    // A new form already holds a 1000 x 400 all-white chartbitmap, the same size as its Chart1
    // widget, and all three buttons are enabled.
    void created()
    {
        Tresultchartform form;
        QCOMPARE(form.objectName(), QString("resultchartform"));
        QCOMPARE(form.windowTitle(), QString("mirevolanta : graph of results"));
        QCOMPARE(chartbitmap.size(), QSize(1000, 400));
        QVERIFY(allwhite(chartbitmap));
        QCOMPARE(form.findChild<QWidget *>("Chart1")->size(), QSize(1000, 400));
        const QStringList captions{"ok", "close", "annul."};
        const QStringList names{"btnok", "btnclose", "btncancel"};
        for (int i = 0; i < names.size(); ++i) {
            auto *button = form.findChild<QPushButton *>(names[i]);
            QVERIFY(button);
            QCOMPARE(button->text(), captions[i]);
            QVERIFY(button->isEnabled());
        }
    }

    // Labels stay horizontal for 8 and 10 rows and turn to -90 degrees for 17 and 23 rows.
    void series_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("labelsangle");
        QTest::newRow("protocol 1, 10 rows, labels across") << 1 << 0;
        QTest::newRow("protocol 5, 8 rows") << 5 << 0;
        QTest::newRow("protocol 8, 17 rows, labels upwards") << 8 << -90;
        QTest::newRow("protocol 7, 23 rows") << 7 << -90;
    }
    void series()
    {
        QFETCH(int, protocol);
        QFETCH(int, labelsangle);
        TUnitResultRows rows = protocolunitrows(protocol, "Minolta SR-T 101");
        // The title stays the first camera's, so it is not taken from the last row.
        rows.last().camera = "not the title";
        Tresultchartform form;
        // Rows 1 to size with delnullmeasures on; no row here is measured 0, so every row is
        // drawn.
        form.buildchart(rows, 1, int(rows.size()), true);

        QChart *chart = form.chart();
        QCOMPARE(chart->title(), QString("Minolta SR-T 101"));
        QCOMPARE(chart->titleFont().pointSize(), 16);
        QCOMPARE(chart->titleBrush().color(), QColor(Qt::blue));
        QCOMPARE(chart->backgroundBrush().color(), QToolTip::palette().color(QPalette::ToolTipBase));

        const QList<QLineSeries *> series = lines(form);
        QCOMPARE(series.size(), 4);
        const QStringList names{"nominal", "minus_1tiers_ev", "plus_1tiers_ev", "measured"};
        const QList<int> widths{2, 1, 1, 3};
        const QList<QColor> colours{QColor(0, 0, 0), QColor(128, 0, 0), QColor(0, 0, 255),
                                    QColor(255, 0, 0)};
        // Expected x values are the row numbers themselves, e.g. 8 rows give 1 to 8.
        QList<int> positions;
        for (int r = 1; r <= rows.size(); ++r)
            positions << r;
        for (int s = 0; s < 4; ++s) {
            QVERIFY(series[s]);
            QCOMPARE(series[s]->name(), names[s]);
            QCOMPARE(series[s]->pen().width(), widths[s]);
            QCOMPARE(series[s]->pen().color(), colours[s]);
            QVERIFY(!series[s]->pointsVisible());
            QCOMPARE(xvalues(series[s]), positions);
        }
        for (int r = 0; r < rows.size(); ++r) {
            QCOMPARE(series[0]->at(r).y(), rows[r].nominal);
            QCOMPARE(series[1]->at(r).y(), rows[r].minus_1tiers_ev);
            QCOMPARE(series[2]->at(r).y(), rows[r].plus_1tiers_ev);
            QCOMPARE(series[3]->at(r).y(), rows[r].measured);
        }

        QCategoryAxis *bottom = speedsaxis(form);
        QVERIFY(bottom);
        QCOMPARE(bottom->titleText(), QString("temps disponibles"));
        QCOMPARE(bottom->labelsAngle(), labelsangle);
        QCOMPARE(bottom->labelsPosition(), QCategoryAxis::AxisLabelsPositionOnValue);
        // One category per row, each ending at its row number, so label r sits on the point at x =
        // r.
        QCOMPARE(bottom->count(), rows.size());
        for (int r = 1; r <= rows.size(); ++r) {
            const QString label = bottom->categoriesLabels()[r - 1];
            QCOMPARE(label, rows[r - 1].usernominal);
            QCOMPARE(bottom->endValue(label), double(r));
        }
        // The range reaches past 1 and past the row count, so the first and last points are not on
        // the axis edges.
        QVERIFY(bottom->min() < 1 && bottom->max() > rows.size());

        auto *left = qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).value(0));
        QVERIFY(left);
        QCOMPARE(left->titleText(), QString("milliseconds"));
        QVERIFY(left->isTitleVisible());
        QCOMPARE(left->titleBrush().color(), QColor(Qt::black));
        QCOMPARE(left->linePenColor(), QColor(Qt::black));
        QCOMPARE(left->labelsColor(), QColor(Qt::black));
        // Each series uses the same two axes, in the order vertical then horizontal.
        for (QLineSeries *line : series)
            QCOMPARE(line->attachedAxes(), (QList<QAbstractAxis *>{left, bottom}));

        QVERIFY(chart->legend()->isVisible());
        QCOMPARE(chart->legend()->alignment(), Qt::AlignBottom);
        QStringList legend;
        for (QLegendMarker *marker : chart->legend()->markers())
            legend << marker->label();
        // Legend markers follow the series order, so they carry the same four names.
        QCOMPARE(legend, names);
    }

    // Rows graphs1 to graphs2 at their own positions; with delnullmeasures a row
    // measured 0 is a gap in every series, without it the measured line drops to 0.
    void rowsdrawn_data()
    {
        QTest::addColumn<int>("graphs1");
        QTest::addColumn<int>("graphs2");
        QTest::addColumn<bool>("delnullmeasures");
        QTest::addColumn<QList<int>>("unmeasured");  // rows measured 0
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("rows 3 to 5") << 3 << 5 << false << QList<int>{} << QList<int>{3, 4, 5};
        QTest::newRow("one row") << 7 << 7 << false << QList<int>{} << QList<int>{7};
        QTest::newRow("gap at 4") << 1 << 10 << true << QList<int>{4}
                                  << QList<int>{1, 2, 3, 5, 6, 7, 8, 9, 10};
        QTest::newRow("zero kept at 4") << 1 << 6 << false << QList<int>{4}
                                        << QList<int>{1, 2, 3, 4, 5, 6};
        // Row 2 and row 8 are in the range but measured 0, so they are dropped; rows 1 and 9 are
        // outside it anyway, leaving 3 to 7.
        QTest::newRow("gaps within the range") << 2 << 8 << true << QList<int>{1, 2, 8, 9}
                                               << QList<int>{3, 4, 5, 6, 7};
        // Protocol 1 has 10 rows, so a range of 8 to 23 is cut to 8, 9 and 10.
        QTest::newRow("last row beyond the unit") << 8 << 23 << false << QList<int>{}
                                                  << QList<int>{8, 9, 10};
        // The first row is past the unit's last row, so every series is empty.
        QTest::newRow("first row beyond the unit") << 11 << 23 << false << QList<int>{} << QList<int>{};
        QTest::newRow("nothing measured") << 1 << 10 << true << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                                          << QList<int>{};
    }
    void rowsdrawn()
    {
        QFETCH(int, graphs1);
        QFETCH(int, graphs2);
        QFETCH(bool, delnullmeasures);
        QFETCH(QList<int>, unmeasured);
        QFETCH(QList<int>, positions);
        TUnitResultRows rows = protocolunitrows(1, "Pentax MX");
        // Rows are numbered from 1 in the data, hence r - 1.
        for (int r : unmeasured)
            rows[r - 1].measured = 0;
        Tresultchartform form;
        form.buildchart(rows, graphs1, graphs2, delnullmeasures);
        const QList<QLineSeries *> series = lines(form);
        // Each of the series shares the same positions, so a gap in measured is also a gap in
        // nominal and the bounds.
        for (QLineSeries *line : series)
            QCOMPARE(xvalues(line), positions);
        QStringList labels;
        for (int i = 0; i < positions.size(); ++i) {
            // Positions are row numbers, so position 5 reads rows[4].
            const TUnitResultRow &row = rows[positions[i] - 1];
            labels << row.usernominal;
            QCOMPARE(series[0]->at(i).y(), row.nominal);
            QCOMPARE(series[3]->at(i).y(), row.measured);
        }
        QCOMPARE(speedsaxis(form)->categoriesLabels(), labels);
    }

    // Row 6 is given row 5's caption; the axis still holds 10 categories and the sixth still ends
    // at 6.
    void samecaptions()
    {
        TUnitResultRows rows = protocolunitrows(1, "Canon F-1");
        rows[5].usernominal = rows[4].usernominal;
        Tresultchartform form;
        form.buildchart(rows, 1, 10, false);
        QCategoryAxis *bottom = speedsaxis(form);
        QCOMPARE(bottom->count(), 10);
        // Compared trimmed: QCategoryAxis labels must be distinct, so the sixth may carry added
        // spaces that set it apart from the fifth.
        QCOMPARE(bottom->categoriesLabels()[5].trimmed(), rows[4].usernominal);
        QCOMPARE(bottom->endValue(bottom->categoriesLabels()[5]), 6.0);
    }

    // With no rows the title stays empty and each series has no points.
    void norows()
    {
        Tresultchartform form;
        form.buildchart({}, 1, 10, true);
        QCOMPARE(form.chart()->title(), QString());
        for (QLineSeries *line : lines(form))
            QCOMPARE(line->count(), 0);
    }

    // ok returns chartaccepted and leaves in chartbitmap the chart as drawn: its corner has the
    // tooltip background and more than 500 pure red pixels show the measured line.
    void accepted()
    {
        ScriptedDialogs dialogs;
        ScriptedModal modal;
        Tresultchartform form;
        form.buildchart(protocolunitrows(8, "Olympus OM-1"), 1, 17, true);
        modal.then([](QDialog &d) { click(d, "btnok"); });
        QCOMPARE(mv::showmodal(form), chartaccepted);
        QCOMPARE(modal.leftopen, 0);
        QVERIFY(!form.isVisible());
        QCOMPARE(chartbitmap.size(), QSize(1000, 400));
        QCOMPARE(QColor(chartbitmap.pixel(0, 0)), QToolTip::palette().color(QPalette::ToolTipBase));
        QVERIFY(pixelsof(chartbitmap, qRgb(255, 0, 0)) > 500);  // the measured line
        const QImage view = form.findChild<QWidget *>("Chart1")->grab().toImage();
        // The bitmap equals a grab of Chart1 once converted to its format.
        QCOMPARE(chartbitmap, view.convertToFormat(chartbitmap.format()));

        // takechartbitmap hands the image over and empties chartbitmap, so a second take returns a
        // null image.
        const QImage picture = takechartbitmap();
        QCOMPARE(picture.size(), QSize(1000, 400));
        QVERIFY(chartbitmap.isNull());
        QVERIFY(takechartbitmap().isNull());
        QVERIFY(dialogs.questions.isEmpty());
    }

    // close, answered Ok to message 204, returns chartkept and replaces the chart with a white
    // bitmap carrying a black frame and both diagonals.
    void crossedout()
    {
        ScriptedDialogs dialogs;
        ScriptedModal modal;
        Tresultchartform form;
        form.buildchart(protocolunitrows(1, "Olympus OM-1"), 1, 10, true);
        dialogs.answer(mv::DialogButton::Ok);
        modal.then([](QDialog &d) { click(d, "btnclose"); });
        QCOMPARE(mv::showmodal(form), chartkept);
        QCOMPARE(dialogs.questions, QStringList{msgtext(204)});
        QCOMPARE(modal.leftopen, 0);

        const QImage &p = chartbitmap;
        QCOMPARE(p.size(), QSize(1000, 400));
        for (int x = 0; x < 1000; ++x)
            QVERIFY2(black(p, x, 0) && black(p, x, 399), qPrintable(QString::number(x)));
        for (int y = 0; y < 400; ++y)
            QVERIFY2(black(p, 0, y) && black(p, 999, y), qPrintable(QString::number(y)));
        for (int x = 0; x < 1000; x += 37) {
            // Main diagonal row for column x, e.g. x = 37 gives qRound(14.78) = 15, and its mirror
            // row is 384.
            const int down = qRound(x * 399.0 / 999.0);
            QVERIFY2(blacknear(p, x, down), qPrintable(QString::number(x)));
            QVERIFY2(blacknear(p, x, 399 - down), qPrintable(QString::number(x)));
        }
        // Points two pixels inside the frame are white, so the frame is one pixel wide.
        for (QPoint inside : {QPoint(500, 100), QPoint(500, 300), QPoint(100, 200), QPoint(900, 200),
                              QPoint(2, 200), QPoint(500, 2)})
            QCOMPARE(QColor(p.pixel(inside)), QColor(Qt::white));
        const int blackpixels = pixelsof(p, qRgb(0, 0, 0));
        // Every pixel is pure black or pure white, with no anti-aliased grey.
        QCOMPARE(blackpixels + pixelsof(p, qRgb(255, 255, 255)), 1000 * 400);
        // Bound of 5000 black pixels: a frame of about 2800 and two lines of about 1100 each.
        QVERIFY(blackpixels < 2 * 1400 + 2 * 1100);  // a frame and two thin lines
    }

    void notcrossedout_data()
    {
        QTest::addColumn<mv::DialogButton>("answer");
        QTest::newRow("No") << mv::DialogButton::No;
        QTest::newRow("Cancel") << mv::DialogButton::Cancel;
    }
    // No or Cancel to the close question keeps the window open, and cancel then returns
    // reportcancelled after one question only.
    void notcrossedout()
    {
        QFETCH(mv::DialogButton, answer);
        ScriptedDialogs dialogs;
        ScriptedModal modal;
        Tresultchartform form;
        form.buildchart(protocolunitrows(1, "Olympus OM-1"), 1, 10, true);
        dialogs.answer(answer);
        bool stayedopen = false;
        modal.then([&](QDialog &d) {
            click(d, "btnclose");
            stayedopen = d.isVisible();
            click(d, "btncancel");
        });
        QCOMPARE(mv::showmodal(form), reportcancelled);
        QVERIFY(stayedopen);
        QCOMPARE(dialogs.questions.size(), 1);
    }

    // cancel without a chart built returns reportcancelled and leaves chartbitmap null.
    void cancelled()
    {
        ScriptedModal modal;
        Tresultchartform form;
        modal.then([](QDialog &d) { click(d, "btncancel"); });
        QCOMPARE(mv::showmodal(form), reportcancelled);
        QVERIFY(chartbitmap.isNull());
    }

    void closedbyframe_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("frame") << false;
        QTest::newRow("Escape") << true;
    }
    // Closing by the frame or by Escape returns chartkept, like close answered Ok, yet the bitmap
    // stays all white with no cross drawn.
    void closedbyframe()
    {
        QFETCH(bool, escape);
        ScriptedModal modal;
        Tresultchartform form;
        form.buildchart(protocolunitrows(1, "Olympus OM-1"), 1, 10, true);
        // void() gives both branches of the conditional the same type.
        modal.then([escape](QDialog &d) { escape ? QTest::keyClick(&d, Qt::Key_Escape) : void(d.close()); });
        QCOMPARE(mv::showmodal(form), chartkept);
        QCOMPARE(modal.leftopen, 0);
        QVERIFY(allwhite(chartbitmap));
    }
};

QTEST_MAIN(TestResultchart)
#include "tst_resultchart.moc"
