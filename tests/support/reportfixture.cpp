/*
 * Sample material for the report engine's tests: the template text and its parse, result rows, a
 * chart picture, a runner for outside tools, and a hook set that counts calls.
 * CountedEvents::events returns hooks capturing this, and its begin-of-document hook inserts the
 * three colour variables that the template's colour map names in brackets. A template that fails
 * to parse stops the test program.
 */
#include "reportfixture.h"

#include "reporttemplateloader.h"

#include <QColor>
#include <QPainter>
#include <QProcess>

QByteArray samplereporttemplate()
{
    // The colour map fills the measured cell by the row's inrange code: "in" green, A codes
    // yellow, P codes red, any other white.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<mvreport version="1">
  <colormap name="verdictfill" key="[newresults.inrange]" otherwise="#ffffff">
    <color keys="in" value="[reportgreen]"/>
    <color keys="A A- A+" value="[reportyellow]"/>
    <color keys="P P- P+" value="[reportred]"/>
  </colormap>
  <band kind="title" height="60">
    <memo name="heading" x="0" y="0" width="190" height="10" size="16" bold="true" align="center">Shutter test of [camera]</memo>
    <memo name="caption" x="0" y="10" width="190" height="6">Chart of results</memo>
    <picture name="mygraph" x="0" y="16" width="190" height="44" frame="all"/>
  </band>
  <band kind="pageheader" height="8">
    <memo x="0" y="0" width="60" height="8" bold="true" frame="bottom">Speed</memo>
    <memo x="60" y="0" width="60" height="8" bold="true" frame="bottom" align="right">Nominal</memo>
    <memo x="120" y="0" width="70" height="8" bold="true" frame="bottom" align="right">Measured</memo>
  </band>
  <band kind="masterdata" height="7">
    <memo x="0" y="0" width="60" height="7">[newresults.usernominal]</memo>
    <memo x="60" y="0" width="60" height="7" decimals="3" align="right">[newresults.nominal]</memo>
    <memo name="measured" x="120" y="0" width="70" height="7" decimals="3" align="right" fill="[verdictfill]">[newresults.measured]</memo>
  </band>
  <band kind="summary" height="10">
    <memo name="score" x="0" y="2" width="190" height="8" bold="true">Score [score] of [times]</memo>
  </band>
  <band kind="pagefooter" height="8">
    <line x1="0" y1="0.5" x2="190" y2="0.5" width="0.3"/>
    <memo name="footer" x="0" y="1" width="190" height="7" size="8" align="right">Page [page] of [pages]</memo>
  </band>
</mvreport>
)";
}

mv::ReportTemplate parsedtemplate(const QByteArray &content)
{
    mv::TemplateLoad load = mv::parsereporttemplate(content, QString());
    if (!load.ok())
        qFatal("template refused: %s", qPrintable(load.message));
    // Only reached when the load succeeded, so the template is moved out of it.
    return std::move(*load.reporttemplate);
}

QList<QVariantMap> sampleresultrows(int count)
{
    const QStringList codes{"in", "A-", "P+"};
    QList<QVariantMap> rows;
    for (int index = 0; index < count; ++index) {
        // Nominal halves at each row and starts over every 11: index 0 gives 1, 3 gives 0.125, 11
        // gives 1 again; measured is 5% above it.
        const double nominal = 1.0 / (1 << (index % 11));
        rows.append({{"usernominal", QStringLiteral("speed %1").arg(index + 1)},
                     {"nominal", nominal},
                     {"measured", nominal * 1.05},
                     {"inrange", codes[index % codes.size()]}});
    }
    return rows;
}

mv::ReportEvents CountedEvents::events()
{
    mv::ReportEvents hooks;
    // Names not in answers return false and leave value untouched.
    hooks.value = [this](const QString &name, QVariant &value) {
        if (!answers.contains(name))
            return false;
        value = answers.value(name);
        return true;
    };
    hooks.begindocument = [this](QVariantHash &variables) {
        ++begins;
        variables.insert("reportgreen", samplegreen);
        variables.insert("reportyellow", sampleyellow);
        variables.insert("reportred", samplered);
    };
    hooks.enterview = [this](mv::ReportView &view) {
        ++views;
        // Only the picture named "mygraph" takes chart, which is then cleared, so a later view of
        // it gets a null image.
        if (view.kind == mv::ReportView::Kind::Picture && view.name == "mygraph") {
            view.image = chart;
            chart = QImage();
        }
    };
    hooks.endofpage = [this](int page) {
        ++pageends;
        // Page numbers are kept in the order their ends were reported.
        endedpages.append(page);
    };
    return hooks;
}

QImage samplechart()
{
    QImage image(1000, 400, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    QPainter painter(&image);
    // The red band covers rows 150 to 249, centred in the 400 rows.
    painter.fillRect(0, 150, 1000, 100, QColor(255, 0, 0));
    return image;
}

QString runtool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Not finishing within 60 seconds, crashing or exiting non-zero all give the failure text with
    // the tool's standard error.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}
