#pragma once
// The report of the local store's data module: the report frReport1 on the data set
// frDBDataSet1 (one unit's rows of newresults, named "newresults"), and the handlers
// of its events: the report variables, the colour variables, the chart caption and the
// chart picture.

#include "report.h"
#include "reportdatasource.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantHash>
#include <QVariantMap>

// The folder of the reports (Documents + "/reports/") and the file name the last
// report offered for saving.
inline QString reportfolder;
inline QString reportfile;

// The name the data rows go by in the templates ([newresults.field]).
inline const QString reportdataname = QStringLiteral("newresults");

class TDataModule2Report {
public:
    // Binds frReport1's events to the handlers below.
    TDataModule2Report();
    TDataModule2Report(const TDataModule2Report &) = delete;
    TDataModule2Report &operator=(const TDataModule2Report &) = delete;

    mv::Report frReport1;
    mv::ReportRowList frDBDataSet1;

    // The unit's rows become frReport1's data rows.
    void setunitrows(QList<QVariantMap> rows);

    // A report variable of the shown unit (restorinfo when testunitselected, else
    // testinfo) and of currenttestresult: true when the name is one of them. Any
    // error shows message 1357 and leaves the value as it was.
    bool reportgetvalue(const QString &name, QVariant &value);
    // reportred, reportgreen, reportyellow: the light problem, in-range and alert colours.
    void beginreport(QVariantHash &variables);
    // A memo whose first line is "chart of results" (any case) gets the chart caption
    // with the moment of now; the picture "mygraph" takes chartbitmap, once.
    void frReport1EnterRect(mv::ReportView &view);
    void frendofpage(int page);
};

// A moment as "DD-MMM-YYYY hh:nn:ss" with the process-wide separators and the short
// month name of the locale (07-Mar-2019 14:05:09 in English).
QString reportdatetext(const QDateTime &moment);
// score / times x 100 rounded to the nearest integer, a half to the even one; throws
// when times is 0.
qint64 matscore(float score, qint32 times);
