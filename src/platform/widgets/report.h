#pragma once
// A report as its caller drives it: a template loaded from its file, the data
// rows, the caller's events, then one preparation into pages that are shown in the
// preview, printed or written as a PDF.

#include "reportevents.h"
#include "reportpages.h"
#include "reportpreparer.h"
#include "reporttemplateloader.h"

#include <QString>

class QWidget;

namespace mv {

class Report {
public:
    ReportEvents events;

    // Loads a template; on failure the report has none and loaderror() says why.
    bool loadfromfile(const QString &path);
    void settemplate(ReportTemplate reporttemplate);
    bool hastemplate() const { return reporttemplate.has_value(); }
    QString loaderror() const { return error; }

    // The rows of the master data band, named for [name.field] references.
    void setdata(const QString &name, ReportDataSource *source) { data = {name, source}; }
    // The folder and file name the preview's save dialog offers.
    void setdefaultfilename(const QString &path) { defaultfile = path; }
    QString defaultfilename() const { return defaultfile; }

    // Prepares the pages, running the events once; false without a template.
    bool prepare();
    const PreparedReport &prepared() const { return pages; }

    // Writes the prepared pages as a PDF file; false when nothing was prepared or
    // the file cannot be written.
    bool writepdf(const QString &path) const;
    // Prepares and shows the preview modally (through showmodal); false without a
    // template.
    bool showreport(QWidget *parent = nullptr);

private:
    std::optional<ReportTemplate> reporttemplate;
    QString error;
    ReportData data;
    QString defaultfile;
    PreparedReport pages;
};

} // namespace mv
