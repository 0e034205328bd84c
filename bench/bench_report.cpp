// The report of a 23-row unit with its 1000 x 400 chart: preparing it, writing its
// PDF, and both together (the goal: well under 250 ms).

#include "report.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
