#pragma once
// Prepares a report once: runs the caller's events, resolves every reference and
// flows the bands onto pages.

#include "reportdatasource.h"
#include "reportevents.h"
#include "reportpages.h"
#include "reporttemplate.h"

namespace mv {

// The data rows and the name templates use for them ([name.field]).
struct ReportData {
    QString name;
    ReportDataSource *source = nullptr;  // not owned; may be null (no rows)
};

PreparedReport preparereport(const ReportTemplate &reporttemplate, const ReportData &data,
                             const ReportEvents &events);

} // namespace mv
