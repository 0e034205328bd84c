// The report of a 23-row unit with its 1000 x 400 chart: preparing it, writing its
// PDF, and both together (the goal: well under 250 ms); then the whole path of the
// report command on a real local store and the shipped template with chart: the
// unit's rows read, the template loaded, the report prepared and its PDF written;
// last the peak resident memory of the preview scrolled over a whole page at a zoom.

#include "mainprotocols.h"
#include "mainsettings.h"
#include "mainstartup.h"
#include "maintestrecords.h"
#include "report.h"
#include "reportpreview.h"
#include "resultchart.h"
#include "sqliteaccess.h"
#include "sqliteaccessreport.h"
#include "testsformresult.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

const QByteArray unittemplate = R"(<mvreport version="1">
  <colormap name="verdictfill" key="[newresults.inrange]" otherwise="#ffffff">
    <color keys="in" value="[reportgreen]"/>
    <color keys="A A- A+" value="[reportyellow]"/>
    <color keys="P P- P+" value="[reportred]"/>
  </colormap>
  <band kind="title" height="70">
    <memo x="0" y="0" width="190" height="10" size="16" bold="true" align="center">Shutter test of [camera]</memo>
    <memo x="0" y="10" width="95" height="6">Tester: [testeur]</memo>
    <memo x="95" y="10" width="95" height="6">Date: [thedate]</memo>
    <picture name="mygraph" x="0" y="18" width="190" height="52" frame="all"/>
  </band>
  <band kind="pageheader" height="8">
    <memo x="0" y="0" width="50" height="8" bold="true" frame="bottom">Speed</memo>
    <memo x="50" y="0" width="45" height="8" bold="true" frame="bottom" align="right">Nominal</memo>
    <memo x="95" y="0" width="45" height="8" bold="true" frame="bottom" align="right">Measured</memo>
    <memo x="140" y="0" width="50" height="8" bold="true" frame="bottom" align="center">Verdict</memo>
  </band>
  <band kind="masterdata" height="6">
    <memo x="0" y="0" width="50" height="6">[newresults.usernominal]</memo>
    <memo x="50" y="0" width="45" height="6" decimals="4" align="right">[newresults.nominal]</memo>
    <memo x="95" y="0" width="45" height="6" decimals="4" align="right">[newresults.measured]</memo>
    <memo x="140" y="0" width="50" height="6" align="center" fill="[verdictfill]">[newresults.inrange]</memo>
  </band>
  <band kind="summary" height="10">
    <memo x="0" y="2" width="190" height="8" bold="true">Score [score] of [times] ([matscore] %)</memo>
  </band>
  <band kind="pagefooter" height="8">
    <memo x="0" y="1" width="190" height="7" size="8" align="right">Page [page] of [pages]</memo>
  </band>
</mvreport>)";

QList<QVariantMap> unitrows()
{
    const QStringList codes{"in", "A-", "P+", "in"};
    QList<QVariantMap> rows;
    for (int index = 0; index < 23; ++index) {
        const double nominal = 1.0 / (1 << (index % 14));
        rows.append({{"usernominal", QStringLiteral(" 1/%1 sec").arg(1 << (index % 14))},
                     {"nominal", nominal},
                     {"measured", nominal * 1.07},
                     {"inrange", codes[index % codes.size()]}});
    }
    return rows;
}

QImage chartpicture()
{
    QImage image(1000, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::blue, 2));
    for (int x = 0; x < 1000; x += 40)
        painter.drawLine(x, 380 - x / 3, x + 40, 380 - (x + 40) / 3);
    painter.setPen(QPen(Qt::red, 2));
    painter.drawPolyline(QPolygon({{0, 200}, {300, 150}, {600, 260}, {1000, 120}}));
    return image;
}

// A report as the caller sets it up, with the events it answers.
struct UnitReport {
    mv::ReportRowList rows{unitrows()};
    QImage chart = chartpicture();
    mv::Report report;

    UnitReport()
    {
        report.settemplate(*mv::parsereporttemplate(unittemplate, QString()).reporttemplate);
        report.setdata("newresults", &rows);
        const QVariantHash answers{{"camera", "Rolleiflex 2.8F"}, {"testeur", "A. Martin"},
                                   {"thedate", "07-Mar-2019 14:05:09"}, {"score", 21.0},
                                   {"times", 23}, {"matscore", 91}};
        report.events.value = [answers](const QString &name, QVariant &value) {
            value = answers.value(name);
            return answers.contains(name);
        };
        report.events.begindocument = [](QVariantHash &variables) {
            variables.insert("reportgreen", 0x32CD32);
            variables.insert("reportyellow", 0x00FFFF);
            variables.insert("reportred", 0x5050FF);
        };
        report.events.enterview = [this](mv::ReportView &view) {
            if (view.kind == mv::ReportView::Kind::Picture && view.name == "mygraph")
                view.image = chart;
        };
    }
};

QString pdfpath()
{
    static QTemporaryDir folder;
    return folder.filePath("unit.pdf");
}

void prepareandwritepdf(benchmark::State &state)
{
    UnitReport unit;
    for (auto _ : state) {
        unit.report.prepare();
        benchmark::DoNotOptimize(unit.report.writepdf(pdfpath()));
    }
}
// The first report of a run also loads the fonts: registered first, run once.
BENCHMARK(prepareandwritepdf)->Name("firstreport")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void preparereport(benchmark::State &state)
{
    UnitReport unit;
    for (auto _ : state)
        benchmark::DoNotOptimize(unit.report.prepare());
}
BENCHMARK(preparereport)->Unit(benchmark::kMillisecond)->UseRealTime();

void writepdf(benchmark::State &state)
{
    UnitReport unit;
    unit.report.prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(unit.report.writepdf(pdfpath()));
}
BENCHMARK(writepdf)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(prepareandwritepdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// A run folder with the local store holding one measured unit of protocol 7 (23
// speeds) and the shipped templates; the settings, the test record and result as a
// protocol window has them; the chart as the chart window paints it.
class StoredUnitReport {
public:
    StoredUnitReport()
    {
        QDir::setCurrent(runfolder.path());
        QFile::copy(QStringLiteral(MIREVOLANTA_BUILT_RESOURCES "/dbmirevolanta.sqlite"),
                    TDataModule2::databasefilepath());
        QFile::setPermissions(TDataModule2::databasefilepath(), QFile::ReadOwner | QFile::WriteOwner);
        QFile::copy(QStringLiteral(MIREVOLANTA_SOURCE_RESOURCES "/mirevolanta_report_wgr.lrf"), templatefile);
        createsettings();
        DataModule2 = new TDataModule2;
        DataModule2->opensqlitedb();
        renewtestinfo();
        testinfo->setcamera("Rolleiflex 2.8F");
        testinfo->settesteur("A. Martin");
        testinfo->setidprotocol(Pk7);
        unit = DataModule2->newtestunit();
        replacecurrenttestresult(speedcounts[Pk7]);
        currenttestresult->setcount(speedcounts[Pk7]);
        QList<TMeasuredValue> values;
        TUnitResultRows chartrows;
        for (const TSpeedRow &row : protocoltable(Pk7)->rows) {
            values << TMeasuredValue{"in", row.nominal * 1.03f, row.nominal};
            chartrows << TUnitResultRow{"Rolleiflex 2.8F", row.nominal, row.nominal * 0.8, row.nominal * 1.25,
                                        row.nominal * 1.03, row.caption.toString()};
        }
        DataModule2->savemeasuredvalues(unit, values);
        Tresultchartform form;
        form.buildchart(chartrows, 1, speedcounts[Pk7], false);
        form.findChild<QPushButton *>("btnok")->click();
        chart = takechartbitmap();
    }
    ~StoredUnitReport()
    {
        delete DataModule2;
        DataModule2 = nullptr;
        freetestinfo();
        currenttestresult.reset();
        freesettings();
    }

    // The command's path after the chart was accepted, without the preview.
    bool writereport()
    {
        chartbitmap = chart;
        TDataModule2Report module;
        module.setunitrows(DataModule2->selectunitrows(unit));
        return module.frReport1.loadfromfile(templatefile) && module.frReport1.prepare()
               && module.frReport1.writepdf(runfolder.filePath("report.pdf"));
    }

private:
    QTemporaryDir runfolder;
    const QString templatefile = QStringLiteral("mirevolanta_report_wgr.lrf");
    int unit = 0;
    QImage chart;
};

void storedunitreport(benchmark::State &state)
{
    StoredUnitReport report;
    for (auto _ : state)
        if (!report.writereport())
            state.SkipWithError("the report was not written");
}
BENCHMARK(storedunitreport)->Unit(benchmark::kMillisecond)->UseRealTime();

// Resident memory of the process from /proc/self/status, in KiB: "VmRSS" now,
// "VmHWM" its peak since the last resetpeakmemory().
long residentkib(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ':', 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

void resetpeakmemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

void zoomto(mv::ReportPreview &preview, int percent)
{
    while (preview.zoompercent() < percent)
        preview.zoomin();
}

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Every part of the page painted once, the window's height at a time.
void scrolloverpage(mv::ReportPreview &preview)
{
    auto *area = preview.findChild<QScrollArea *>("pagearea");
    QCoreApplication::processEvents();
    for (int y = 0;; y += area->viewport()->height()) {
        for (int x = 0;; x += area->viewport()->width()) {
            area->horizontalScrollBar()->setValue(x);
            area->verticalScrollBar()->setValue(y);
            area->viewport()->repaint();
            if (x >= area->horizontalScrollBar()->maximum())
                break;
        }
        if (y >= area->verticalScrollBar()->maximum())
            break;
    }
}

// Arguments: the page (0 A4, 1 A0, its items as on A4) and the zoom in percent.
// Counters: the peak resident memory of the program while the preview lives, and
// how far it rose above what the program held before.
void previewmemory(benchmark::State &state)
{
    UnitReport unit;
    unit.report.prepare();
    mv::PreparedReport pages = unit.report.prepared();
    if (state.range(0) == 1)
        pages.pagesize = QSizeF(841, 1189);
    long peak = 0, growth = 0;
    PaintCounter counter;
    for (auto _ : state) {
        resetpeakmemory();
        const long before = residentkib("VmRSS");
        {
            mv::ReportPreview preview(pages, QString());
            preview.findChild<QWidget *>("pageview")->installEventFilter(&counter);
            preview.show();
            zoomto(preview, int(state.range(1)));
            scrolloverpage(preview);
        }
        peak = std::max(peak, residentkib("VmHWM"));
        growth = std::max(growth, residentkib("VmHWM") - before);
    }
    state.counters["peak_MiB"] = double(peak) / 1024;
    state.counters["growth_MiB"] = double(growth) / 1024;
    state.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(previewmemory)
    ->ArgNames({"A0", "zoom"})
    ->Args({0, 100})
    ->Args({0, 400})
    ->Args({1, 100})
    ->Args({1, 400})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace
