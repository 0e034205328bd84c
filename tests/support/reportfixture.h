#pragma once
// A sample report for the report engine's tests: a template with every band, a
// colour map over the rows' verdict codes and the picture "mygraph"; result rows;
// events that count their calls and answer a few variables.

#include "reportevents.h"
#include "reporttemplate.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QVariantHash>
#include <QVariantMap>

// Title 60 mm, page header 8, master data 7, summary 10, page footer 8 on A4 with
// 10 mm margins. Rows are named "newresults".
QByteArray samplereporttemplate();

// A template read from the text; a refused one ends the test program with its message.
mv::ReportTemplate parsedtemplate(const QByteArray &content);

// Rows with usernominal ("speed 1" ...), nominal, measured and inrange cycling
// through "in", "A-", "P+".
QList<QVariantMap> sampleresultrows(int count);

// Colours the sample's begin of document sets: 0x00BBGGRR values and their colours.
inline constexpr int samplegreen = 0x00FF00, sampleyellow = 0x00FFFF, samplered = 0x0000FF;

class CountedEvents {
public:
    int begins = 0;
    int views = 0;
    int pageends = 0;
    QList<int> endedpages;
    QImage chart;  // handed to the first picture "mygraph", then released
    QVariantHash answers{{"camera", "Rolleiflex 2.8F"}, {"score", 9.5}, {"times", 10}};

    // Hooks bound to this object (which must outlive them).
    mv::ReportEvents events();
    int calls() const { return begins + views + pageends; }
};

// Runs a tool (pdftotext, pdfinfo, ...) and returns what it printed, or a text
// "<tool failed: ...>" that no test looks for.
QString runtool(const QString &program, const QStringList &arguments);

// A 1000 x 400 picture: blue with a red band across its middle.
QImage samplechart();
