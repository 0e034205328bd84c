/*
 * Holds a template, data and prepared pages. prepare turns the template into pages, and writepdf
 * and showreport read those pages, so writepdf writes nothing until prepare has run.
 */
#include "report.h"

#include "modal.h"
#include "reportpainter.h"
#include "reportpreview.h"

namespace mv {

bool Report::loadfromfile(const QString &path)
{
    TemplateLoad load = loadreporttemplate(path);
    reporttemplate = std::move(load.reporttemplate);
    error = load.message;
    return hastemplate();
}

void Report::settemplate(ReportTemplate loaded)
{
    reporttemplate = std::move(loaded);
    error.clear();
}

bool Report::prepare()
{
    if (!reporttemplate)
        return false;
    pages = preparereport(*reporttemplate, data, events);
    return true;
}

bool Report::writepdf(const QString &path) const
{
    return !pages.pages.isEmpty() && writereportpdf(pages, path);
}

bool Report::showreport(QWidget *parent)
{
    if (!prepare())
        return false;
    // Each call prepares again, so the caller's events run once more.
    ReportPreview preview(pages, defaultfile, parent);
    showmodal(preview);
    return true;
}

} // namespace mv
