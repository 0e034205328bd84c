// The report command of the protocol windows: the shown unit's rows, the chart the user
// accepts, crosses out or cancels, the xy file when it goes with the report, then the
// template loaded and the report shown in the preview.

#include "unitinterface.h"

#include "clock.h"
#include "dialogs.h"
#include "mainsettings.h"
#include "mainstates.h"
#include "maintestrecords.h"
#include "modal.h"
#include "msgcatalog.h"
#include "resultchart.h"
#include "resultchartfilenames.h"
#include "resultchartrows.h"
#include "resultchartxyfile.h"
#include "sqliteaccess.h"
#include "sqliteaccessreport.h"
#include "utilities.h"

#include <QDir>
#include <QLineEdit>

#include <memory>
#include <stdexcept>

namespace {

int shownunitnumber()
{
    const TTestInfo *record = testunitselected ? restorinfo : testinfo;
    if (!record)
        throw std::logic_error("no test unit is shown");
    return record->gettestunit();
}

QList<QVariantMap> unitrows(int testunit)
{
    if (!DataModule2)
        throw std::logic_error("the local store is not open");
    return DataModule2->selectunitrows(testunit);
}

// Without rows the xy writer says so and the report goes on; a file that could not be
// written (reported by the writer) ends the command.
bool xyfilewritten(int testunit, const TUnitResultRows &rows)
{
    QString path;
    return xyfilecreate(testunit, rows, TXyRequest::withreport, path) || rows.isEmpty();
}

// With charts the user accepts the chart, crosses it out or cancels the report; without
// them no picture goes into the report. The window is freed either way.
bool chartgoeson(std::unique_ptr<Tresultchartform> chart, const TUnitResultRows &rows)
{
    if (!initdata || !initdata->charts) {
        releasechartbitmap();
        return true;
    }
    chart->buildchart(rows, graphs1, graphs2, delnullmeasures);
    return mv::showmodal(*chart) != reportcancelled;
}

// A folder that cannot be made is told; the preview opens all the same, its save
// dialog offering the file's name without the missing folder.
void makereportfile(const QString &camera)
{
    QString documents;
    specialfolder(CSIDL_PERSONAL, documents);
    reportfolder = documents + QStringLiteral("/reports/");
    makefolder(reportfolder);
    reportfile = reportfolder + filenamepart(camera) + u'-' + mstimestamp(mv::now()) + QStringLiteral(".pdf");
}

// The template of the run folder, prepared and previewed; a template missing, unreadable
// or not ours, or any failure of the report, gives message 165 with the reason on its
// second line.
void showunitreport(TDataModule2Report &module, QWidget *parent)
{
    QString reason;
    try {
        if (module.frReport1.loadfromfile(QDir::current().filePath(reporttemplate))
            && module.frReport1.showreport(parent))
            return;
        reason = module.frReport1.loaderror();
    } catch (const std::exception &error) {
        reason = QString::fromLocal8Bit(error.what());
    }
    mv::showmessage(msgtext(165) + u'\n' + reason);
}

} // namespace

void TForminterface::btnreportclick()
{
    if (interfacetestmode) {
        logbasehandler(QStringLiteral("btn report"));
        return;
    }
    const int testunit = shownunitnumber();
    const QList<QVariantMap> rows = unitrows(testunit);
    mv::showmessage(QStringLiteral("nombre de records  : ") + QString::number(rows.size()));
    auto chart = std::make_unique<Tresultchartform>(this);
    const TUnitResultRows chartrows = chartrowsof(rows);
    if (xywithreport && !xyfilewritten(testunit, chartrows)) {
        releasechartbitmap();
        return;
    }
    if (!chartgoeson(std::move(chart), chartrows))
        return;
    makereportfile(edcamera->text());
    TDataModule2Report module;
    module.setunitrows(rows);
    module.frReport1.setdefaultfilename(reportfile);
    showunitreport(module, this);
}
