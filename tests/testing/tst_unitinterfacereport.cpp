// The report command of a protocol window on a real local store in a temporary run
// folder, with the shipped templates: the rows counted, the chart accepted, crossed
// out or cancelled, the xy file, the PDF name offered in Documents/reports, the
// template's faults, and the PDF read back with poppler's tools.

#include "clock.h"
#include "mainprotocols.h"
#include "mainlog.h"
#include "mainsettings.h"
#include "maintestrecords.h"
#include "modal.h"
#include "placedfile.h"
#include "msgcatalog.h"
#include "protocolformfixture.h"
#include "reportfixture.h"
#include "reportpreview.h"
#include "resultchart.h"
#include "sqliteaccess.h"
#include "sqliteaccessreport.h"
#include "stdtestformcatalogue.h"
#include "temporaryhome.h"
#include "testsformresult.h"
#include "utilities.h"
#include "watchdog.h"

#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QDateTime moment(QDate(2019, 3, 7), QTime(14, 5, 9, 123));
const QStringList verdicts{"in", "in", "A+", "in", "P-"};
const QString tester = "Anne Duval";

// Plays the user in the modal windows: a chart button, then saving the preview's
// report under a file name (or closing it unsaved).
class User {
public:
    // Installs this object as the runner for every modal window opened through mv, so the test
    // decides each window's outcome instead of blocking in its event loop. The lambda captures
    // this, so the User must outlive any modal opened while it is installed.
    User() { mv::setmodalrunner([this](QDialog &dialog) { return run(dialog); }); }
    // Removes the runner again, so a later modal window never calls into a destroyed User.
    ~User() { mv::setmodalrunner({}); }

    // Object name of the chart window's button to click; "frame" rejects the dialog the way
    // closing it by its frame would.
    QString chartbutton = "btnok";  // or "frame": closed by its frame
    QString savepath;      // empty: the preview is closed without saving
    // Appended in the order the windows open; tests compare the whole sequence, so an extra or
    // missing window fails.
    QStringList shown;     // the windows shown, by object name ("filedialog" for saving)
    // The first file the save dialog had selected before savepath replaced it; reportfoldertaken
    // checks it does not point into the blocked folder.
    QString offeredfile;   // what the save dialog offered

private:
    // Dispatches by dialog type: a save dialog, the chart window, then the preview; any other
    // dialog is only recorded and rejected.
    int run(QDialog &dialog)
    {
        if (auto *save = qobject_cast<QFileDialog *>(&dialog)) {
            shown << "filedialog";
            // value(0) gives an empty string instead of failing when the dialog has no selection.
            offeredfile = save->selectedFiles().value(0);
            // Returning Accepted after selecting savepath makes the caller take that file as the
            // chosen one.
            save->selectFile(savepath);
            return QDialog::Accepted;
        }
        // Recorded by object name, so the expected lists use names such as "resultchartform" and
        // "reportpreview".
        shown << dialog.objectName();
        if (qobject_cast<Tresultchartform *>(&dialog)) {
            dialog.show();
            if (chartbutton == "frame")
                dialog.reject();
            else
                dialog.findChild<QPushButton *>(chartbutton)->click();
            dialog.hide();
            // The result set by the button's handler, or by reject(), goes back to the caller as
            // exec() would return it.
            return dialog.result();
        }
        // With no savepath the preview is closed unsaved; either way Rejected is returned, as if
        // the user closed the preview.
        if (auto *preview = qobject_cast<mv::ReportPreview *>(&dialog); preview && !savepath.isEmpty())
            preview->savepdf();
        return QDialog::Rejected;
    }
};

// A protocol window over a stored unit of its protocol, every speed measured, with
// the shipped templates in the run folder.
class ReportSetup {
public:
    // The clock is fixed before anything stamps a time, the templates are copied, testinfo is
    // renewed and filled, and only then is the unit created and the window shown; the measures are
    // stored last, under the new unit.
    explicit ReportSetup(int protocol, bool charts = true, const QString &camera = "Nikon F2 - 7301")
    {
        mv::setfixedclock(moment);
        fixture.openstore();
        // The targets are relative, so the templates land in the current folder; QFile::copy does
        // not overwrite a file that already exists there.
        for (const char *name : {"mirevolanta_report.lrf", "mirevolanta_report_wgr.lrf"})
            QFile::copy(QStringLiteral(MIREVOLANTA_SOURCE_RESOURCES "/") + name, name);
        initdata->charts = charts;
        // reporttemplate stays set after the constructor; templatefaults places its faulty file
        // under this same name.
        reporttemplate = charts ? "mirevolanta_report_wgr.lrf" : "mirevolanta_report.lrf";
        renewtestinfo();
        testinfo->settesteur(tester);
        testinfo->setlocation("Lyon");
        testinfo->setcamera(camera);
        testinfo->setidprotocol(protocol);
        // The new unit's id; storemeasures saves the values under it, and reportofunit looks for
        // it in the PDF text.
        unit = DataModule2->newtestunit();
        form = fixture.show(protocol);
        // The camera text in the form's edit is what the PDF file name is built from, as safename
        // checks.
        form->edcamera->setText(camera);
        storemeasures(protocol);
    }
    ~ReportSetup()
    {
        // The window is destroyed before the shared report globals and the fixed clock are
        // cleared.
        form.reset();
        // chartbitmap, reportfolder and reportfile are globals that outlive the setup; clearing
        // them keeps one test's report out of the next test's checks.
        releasechartbitmap();
        reportfolder.clear();
        reportfile.clear();
        mv::clearfixedclock();
    }

    void clickreport()
    {
        // Enabled by hand because click() does nothing on a disabled QPushButton.
        form->btnreport->setEnabled(true);
        form->btnreport->click();
    }
    // The saved PDF goes into the temporary folder, which is removed together with the setup.
    QString pdf() const { return pdffolder.filePath("report.pdf"); }

    // The XXXXXX is replaced by a unique suffix. Declared first, it is constructed before the
    // fixture and destroyed after it; its documents() folder is where the reports and xyfiles
    // folders are expected.
    TemporaryHome home{QDir::tempPath() + "/reporthome-XXXXXX"};
    ProtocolFormFixture fixture;
    QTemporaryDir pdffolder;
    User user;
    int unit = 0;
    // Count of rows given the verdict "in"; the PDF must show "Score: score of 23" for protocol 7.
    int score = 0;
    // Every row's caption, in row order; reportofunit looks for each one in the PDF text.
    QStringList captions;
    // Held by pointer so the destructor can destroy the window before everything else.
    std::unique_ptr<TForminterface> form;

private:
    void storemeasures(int protocol)
    {
        QList<TMeasuredValue> values;
        const auto &rows = protocoltable(protocol)->rows;
        for (qsizetype i = 0; i < qsizetype(rows.size()); ++i) {
            // Verdicts repeat every five rows: for 23 rows, indices with i % 5 in {0, 1, 3} are
            // "in", twelve in rows 0 to 19 plus rows 20 and 21, so the score is 14.
            const QString verdict = verdicts[i % verdicts.size()];
            // Each measured value is 2% above the row's nominal value.
            values << TMeasuredValue{verdict, rows[i].nominal * 1.02f, rows[i].nominal};
            captions << rows[i].caption.toString();
            if (verdict == "in") {
                // Only "in" rows get a value in currenttestresult and raise the score.
                currenttestresult->setvalue(qint32(i), 1.0f);
                ++score;
            }
        }
        // QVERIFY in this void helper returns from storemeasures only; a failure is still recorded
        // against the running test.
        QVERIFY(DataModule2->savemeasuredvalues(unit, values).committed);
    }
};

QStringList pdfimagelines(const QString &pdf)
{
    // pdfimages -list prints two header lines, the column names and a rule, dropped by mid(2),
    // then one line per image.
    return runtool("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
}

// The page rendered at 100 dots per inch.
QImage renderedpage(const QString &pdf, const QString &folder)
{
    // -singlefile makes pdftoppm write prefix.png without a page-number suffix and render the
    // first page only.
    const QString prefix = folder + "/page";
    runtool("pdftoppm", {"-r", "100", "-png", "-singlefile", pdf, prefix});
    return QImage(prefix + ".png");
}

// The share of pixels of a page area (millimetres) that are not white (the chart has
// a coloured background).
double inkshare(const QImage &page, const QRectF &area)
{
    // Dots per millimetre at 100 dpi, about 3.94; the chart area's 25 to 185 mm spans pixel
    // columns 98 to 727.
    const double dots = 100 / 25.4;
    int inked = 0, all = 0;
    for (int y = int(area.top() * dots); y < int(area.bottom() * dots); ++y)
        for (int x = int(area.left() * dots); x < int(area.right() * dots); ++x, ++all) {
            const QColor pixel = page.pixelColor(x, y);
            // A pixel counts as ink when any of its channels is below 240.
            inked += std::min({pixel.red(), pixel.green(), pixel.blue()}) < 240;
        }
    // An empty area yields 0 instead of a division by zero.
    return all ? double(inked) / all : 0;
}

// The chart's place on the page of the template with chart.
const QRectF chartarea(25, 70, 160, 64);

// The longest name of a sample catalogue file.
QString longestname(const QString &file)
{
    // Read from the source resources, not from the run folder.
    QFile catalogue(QStringLiteral(MIREVOLANTA_SOURCE_RESOURCES "/") + file);
    // qFatal ends the whole test run, not just the current test.
    if (!catalogue.open(QIODevice::ReadOnly))
        qFatal("no sample %s", qPrintable(file));
    const QStringList names = cataloguenames(catalogueentries(cataloguelines(catalogue.readAll()))).names;
    // Returns the first of equally long names; the list must not be empty, or the end iterator
    // would be dereferenced.
    return *std::max_element(names.begin(), names.end(),
                             [](const QString &a, const QString &b) { return a.size() < b.size(); });
}

struct PdfWord {
    QString text;
    // pdftotext -bbox writes word coordinates in points with the origin at the top left.
    QRectF box;  // points from the page's top left corner
};

struct PdfPage {
    QSizeF size;
    QList<PdfWord> words;
};

// The words of every page with their boxes, as pdftotext -bbox reads them.
QList<PdfPage> pdfpages(const QString &pdf)
{
    static const QRegularExpression pageexpression(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    static const QRegularExpression wordexpression(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<PdfPage> pages;
    // Splitting on </page> gives one part per page plus whatever trails the last page; parts
    // without a page start are skipped.
    const QStringList parts = runtool("pdftotext", {"-bbox", pdf, "-"}).split("</page>");
    for (const QString &part : parts) {
        const QRegularExpressionMatch page = pageexpression.match(part);
        if (!page.hasMatch())
            continue;
        pages.append({QSizeF(page.captured(1).toDouble(), page.captured(2).toDouble()), {}});
        for (const QRegularExpressionMatch &word : wordexpression.globalMatch(part)) {
            QString text = word.captured(5);
            // Undoes the XML escapes in word text; &amp; is replaced last, so "&amp;lt;" becomes
            // "&lt;" and not "<".
            text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'").replace("&amp;", "&");
            pages.back().words.append({text, QRectF(QPointF(word.captured(1).toDouble(), word.captured(2).toDouble()),
                                                    QPointF(word.captured(3).toDouble(), word.captured(4).toDouble()))});
        }
    }
    return pages;
}

QString wordtext(const PdfWord &word)
{
    // Used only in failure messages, to show which word and where.
    return QStringLiteral("\"%1\" at %2,%3").arg(word.text).arg(word.box.left()).arg(word.box.top());
}

} // namespace

class TestUnitinterfacereport : public QObject {
    Q_OBJECT
private slots:
    // A 23-row unit with its chart accepted, saved from the preview as offered.
    void reportofunit()
    {
        // Protocol 7 has 23 rows, as the count message and the captions check show.
        ReportSetup setup(7);
        setup.user.savepath = setup.pdf();
        setup.clickreport();
        // Chart first, then the preview, then the save dialog opened from it.
        QCOMPARE(setup.user.shown, (QStringList{"resultchartform", "reportpreview", "filedialog"}));
        QCOMPARE(setup.fixture.dialogs.messages(), QStringList{"nombre de records  : 23"});
        const QString folder = setup.home.documents() + "/reports/";
        QCOMPARE(reportfolder, folder);
        QVERIFY(QFileInfo(folder).isDir());
        // The name is the camera text, a dash, the timestamp of the fixed moment, and ".pdf", in
        // Documents/reports.
        QCOMPARE(reportfile, folder + "Nikon F2 - 7301-" + mstimestamp(moment) + ".pdf");
        QCOMPARE(setup.user.offeredfile, reportfile);
        // The command ends without leaving a chart bitmap behind.
        QVERIFY(chartbitmap.isNull());

        const QString text = runtool("pdftotext", {"-layout", setup.pdf(), "-"});
        QVERIFY2(text.contains("Nikon F2 - 7301"), qPrintable(text));
        QVERIFY(text.contains(tester));
        // \b keeps, for example, unit 1 from matching "Test unit 12".
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Test unit\\s+%1\\b").arg(setup.unit))));
        QCOMPARE(setup.captions.size(), 23);
        for (const QString &caption : setup.captions)
            QVERIFY2(text.contains(caption.trimmed()), qPrintable(caption));
        QVERIFY2(text.contains(QStringLiteral("Score: %1 of 23").arg(setup.score)), qPrintable(text));
        QVERIFY(text.contains("Chart of the test's results("));
        QVERIFY(text.contains("Page 1 of 1"));

        const QStringList images = pdfimagelines(setup.pdf());
        QCOMPARE(images.size(), 1);
        // pdfimages -list columns: page 1, image number 0, type image, then a width of 1000 and a
        // height of 400.
        QVERIFY2(images.first().contains(QRegularExpression("^\\s*1\\s+0\\s+image\\s+1000\\s+400\\s")),
                 qPrintable(images.first()));
        const QImage page = renderedpage(setup.pdf(), setup.pdffolder.path());
        QVERIFY(!page.isNull());
        // More than half of the chart area must be inked, since the chart's background is
        // coloured.
        QVERIFY2(inkshare(page, chartarea) > 0.5, qPrintable(QString::number(inkshare(page, chartarea))));
    }

    // The longest names of the sample catalogues and a 60-character camera: in the
    // PDF of either template every word of every header value shows inside the page,
    // and no word lies over another.
    void longnames_data()
    {
        QTest::addColumn<bool>("charts");
        QTest::newRow("template with chart") << true;
        QTest::newRow("template without chart") << false;
    }
    void longnames()
    {
        QFETCH(bool, charts);
        // A 60-character camera text.
        const QString camera = "Folding 6x9 leaf shutter with coupled rangefinder - body 104";
        ReportSetup setup(4, charts, camera);
        const QStringList values{camera,
                                 "SN 88213-A / lens 4471902 / back 7730",
                                 "Marie-Christine Delacroix-Beauregard",
                                 longestname(testersfile),
                                 "Saint-Remy-de-Provence, atelier du Vieux Moulin",
                                 longestname(protocolsfile),
                                 longestname(devicesfile)};
        testinfo->setserial(values[1]);
        testinfo->setowner(values[2]);
        testinfo->settesteur(values[3]);
        testinfo->setlocation(values[4]);
        testinfo->setprotocole(values[5]);
        testinfo->setdevice(values[6]);
        testunitselected = false;
        setup.user.savepath = setup.pdf();
        setup.clickreport();

        const QList<PdfPage> pages = pdfpages(setup.pdf());
        QCOMPARE(pages.size(), 1);
        const PdfPage &page = pages.first();
        // Every memo's words come in reading order; a line may end after a hyphen.
        QString text;
        // Words are joined without spaces, so each value is compared with its blanks removed; a
        // value broken across lines still matches.
        for (const PdfWord &word : page.words)
            text += word.text;
        for (const QString &value : values)
            QVERIFY2(text.contains(QString(value).remove(' ')), qPrintable(value));
        // The page rectangle in points from the top left, the same frame as the word boxes.
        const QRectF inside(QPointF(0, 0), page.size);
        for (qsizetype i = 0; i < page.words.size(); ++i) {
            QVERIFY2(inside.contains(page.words[i].box), qPrintable(wordtext(page.words[i])));
            for (qsizetype j = i + 1; j < page.words.size(); ++j) {
                const QRectF common = page.words[i].box.intersected(page.words[j].box);
                // Boxes that only touch give a near-zero width or height; only an overlap of at
                // least 0.01 points in both directions fails.
                QVERIFY2(common.width() < 0.01 || common.height() < 0.01,
                         qPrintable(wordtext(page.words[i]) + " over " + wordtext(page.words[j])));
            }
        }
    }

    // Charts off: no chart window, the template without chart, no picture.
    void chartsoff()
    {
        ReportSetup setup(7, false);
        setup.user.savepath = setup.pdf();
        setup.clickreport();
        QCOMPARE(setup.user.shown, (QStringList{"reportpreview", "filedialog"}));
        QVERIFY(chartbitmap.isNull());
        // The template without chart puts no image in the PDF.
        QVERIFY(pdfimagelines(setup.pdf()).isEmpty());
        const QString text = runtool("pdftotext", {"-layout", setup.pdf(), "-"});
        QVERIFY2(text.contains(QStringLiteral("Score: %1 of 23").arg(setup.score)), qPrintable(text));
        QVERIFY(!text.contains("Chart of the test's results"));
    }

    // Cancelled in the chart window: no report and no PDF name.
    void chartcancelled()
    {
        ReportSetup setup(7);
        setup.user.chartbutton = "btncancel";
        setup.clickreport();
        QCOMPARE(setup.user.shown, QStringList{"resultchartform"});
        // Cancelling ends the command before a file name is set or the reports folder is made.
        QVERIFY(reportfile.isEmpty());
        QVERIFY(!QFileInfo::exists(setup.home.documents() + "/reports"));
        QVERIFY(chartbitmap.isNull());
        // The chart window is not left behind as a child of the form.
        QVERIFY(setup.form->findChildren<Tresultchartform *>().isEmpty());
    }

    // Crossed out: the picture is white with a black frame and both diagonals; closed
    // by its frame: the picture as the chart window made it, white.
    void chartnotaccepted_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("crossed");
        QTest::newRow("crossed out") << "btnclose" << true;
        QTest::newRow("closed by its frame") << "frame" << false;
    }
    void chartnotaccepted()
    {
        QFETCH(QString, button);
        QFETCH(bool, crossed);
        ReportSetup setup(1);
        // Crossing out asks one question first, answered Ok here ahead of time.
        if (crossed)
            setup.fixture.dialogs.answer(mv::DialogButton::Ok);
        setup.user.chartbutton = button;
        setup.user.savepath = setup.pdf();
        setup.clickreport();
        QCOMPARE(setup.fixture.dialogs.questions, crossed ? QStringList{msgtext(204)} : QStringList());
        QCOMPARE(setup.user.shown, (QStringList{"resultchartform", "reportpreview", "filedialog"}));
        const QString prefix = setup.pdffolder.filePath("picture");
        runtool("pdfimages", {"-png", setup.pdf(), prefix});
        // pdfimages -png numbers its files from 000, so -000 is the first and only image.
        const QImage picture(prefix + "-000.png");
        QCOMPARE(picture.size(), QSize(1000, 400));
        // The darkest grey in the 3x3 block around a point, clamped to the picture's edges, so a
        // thin line a pixel off the probe still counts.
        const auto darkest = [&](QPoint at) {
            int dark = 255;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    dark = std::min(dark, qGray(picture.pixel(std::clamp(at.x() + dx, 0, 999),
                                                              std::clamp(at.y() + dy, 0, 399))));
            return dark;
        };
        const auto where = [](QPoint at) { return QStringLiteral("%1,%2").arg(at.x()).arg(at.y()); };
        // Points on the frame and on both diagonals: (250,100) lies on the line from (0,0) to
        // (999,399), where y = 0.4x; (750,100) lies on the other, where y = 399 - 0.4x, about 99.
        for (QPoint line : {QPoint(0, 0), QPoint(999, 399), QPoint(0, 399), QPoint(999, 0), QPoint(500, 0),
                            QPoint(0, 200), QPoint(500, 200), QPoint(250, 100), QPoint(750, 100)})
            QVERIFY2(crossed ? darkest(line) < 80 : darkest(line) > 230, qPrintable(where(line)));
        // Points on no line stay white in both cases.
        for (QPoint white : {QPoint(500, 100), QPoint(500, 300), QPoint(100, 200), QPoint(900, 200)})
            QVERIFY2(qGray(picture.pixel(white)) > 230, qPrintable(where(white)));
    }

    // A template missing, not a file or not ours: message 165, then the reason with its
    // line; no preview.
    void templatefaults_data()
    {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        // "<template>" is replaced by the template's absolute path in templatefaults.
        QTest::newRow("missing") << FileKind::Missing << QByteArray() << "\"<template>\" does not exist";
        QTest::newRow("a FIFO") << FileKind::Fifo << QByteArray() << "\"<template>\" is not a regular file";
        // Ten bytes that include a NUL, so the length is given explicitly.
        QTest::newRow("not xml") << FileKind::Regular << QByteArray("\x00\x01report\xff", 10)
                                 << "<template>: not an XML file: line 1: ";
        QTest::newRow("another xml") << FileKind::Regular << QByteArray("<html><body>report</body></html>")
                                     << "<template>: not a report template: root element <html>";
        QTest::newRow("unknown item")
            << FileKind::Regular
            << QByteArray("<mvreport version=\"1\">\n<band kind=\"title\" height=\"5\">\n<shape/></band></mvreport>")
            << "<template>: line 3: unknown element <shape>";
        QTest::newRow("page larger than A0")
            << FileKind::Regular << QByteArray("<mvreport version=\"1\">\n  <page width=\"5000\" height=\"5000\"/>\n</mvreport>")
            << "<template>: line 2: <page>: the page is larger than A0 (841 x 1189 mm)";
    }
    void templatefaults()
    {
        QFETCH(FileKind, kind);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        // Each fault is tried with both templates; reporttemplate follows the charts flag set by
        // the setup.
        for (bool charts : {false, true}) {
            ReportSetup setup(2, charts);
            // Puts the faulty kind of file where the copied template was.
            const PlacedFile placed(kind, reporttemplate, content);
            {
                const Watchdog watchdog("the report of a template that is a FIFO");
                setup.clickreport();
            }
            const QString path = QDir::current().filePath(reporttemplate);
            const QStringList messages = setup.fixture.dialogs.messages();
            QCOMPARE(messages.size(), 2);
            QCOMPARE(messages[0], "nombre de records  : 10");
            const QString box = msgtext(165) + '\n' + QString(reason).replace("<template>", path);
            QVERIFY2(messages[1].startsWith(box), qPrintable(messages[1]));
            QVERIFY(!setup.user.shown.contains("reportpreview"));
        }
    }

    // The rows of the unit shown: the test's, a stored unit's, or none.
    void unitshown_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("xywithreport");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("speeds");
        QTest::newRow("the test") << "test" << false << QStringList{"nombre de records  : 9"} << 9;
        QTest::newRow("a stored unit") << "stored" << false << QStringList{"nombre de records  : 10"} << 10;
        QTest::newRow("no rows") << "none" << false << QStringList{"nombre de records  : 0"} << 0;
        QTest::newRow("no rows, xy file with the report")
            << "none" << true << QStringList{"nombre de records  : 0", "#213 999"} << 0;
    }
    void unitshown()
    {
        QFETCH(QString, shown);
        QFETCH(bool, xywithreport);
        QFETCH(QStringList, messages);
        QFETCH(int, speeds);
        ReportSetup setup(9, false);
        ::xywithreport = xywithreport;
        // The "#213 " placeholder in the data becomes the text of message 213, so the expected
        // list is built at run time.
        messages.replaceInStrings("#213 ", msgtext(213));
        if (shown == "stored") {
            testinfo->setidprotocol(2);
            const int stored = DataModule2->newtestunit();
            testunitselected = true;
            restorinfo->settestunit(stored);
        } else if (shown == "none") {
            // Unit 999 has no rows, giving a count of 0.
            testinfo->settestunit(999);
        }
        setup.user.savepath = setup.pdf();
        setup.clickreport();
        QCOMPARE(setup.fixture.dialogs.messages(), messages);
        QCOMPARE(setup.user.shown, (QStringList{"reportpreview", "filedialog"}));
        const QString text = runtool("pdftotext", {"-layout", setup.pdf(), "-"});
        QVERIFY2(text.contains("Shutter speed test report"), qPrintable(text));
        const QString pattern = QRegularExpression::escape(QStringLiteral(" sec"));
        // Counts digits followed by " sec" and white space, one for each speed row in the PDF.
        QCOMPARE(int(text.count(QRegularExpression("\\d" + pattern + "\\s"))), speeds);
    }

    // The PDF name from the camera text: blanks kept, nothing that leaves the folder.
    void safename_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<QString>("name");
        QTest::newRow("blanks kept") << "Reflex 24 - A" << "Reflex 24 - A";
        // Each dot, slash and backslash becomes an underscore: six before x, four between x and y.
        QTest::newRow("parent folders") << "../../x/..\\y" << "______x____y";
        QTest::newRow("dots and colon") << "Cam.. 1:2" << "Cam__ 1_2";
        // Tab and newline each become one underscore.
        QTest::newRow("control characters") << "Cam\t\n1" << "Cam__1";
    }
    void safename()
    {
        QFETCH(QString, camera);
        QFETCH(QString, name);
        ReportSetup setup(3, false, camera);
        // No savepath, so the preview closes unsaved, yet reportfile has already been set.
        setup.clickreport();
        const QString folder = setup.home.documents() + "/reports/";
        QCOMPARE(reportfile, folder + name + "-" + mstimestamp(moment) + ".pdf");
        // Whatever the camera text, the file stays directly in the reports folder.
        QCOMPARE(QFileInfo(reportfile).absolutePath() + "/", folder);
    }

    // A file where the reports folder would be: the command names the folder, then
    // the preview opens and its save dialog does not offer the missing folder.
    void reportfoldertaken()
    {
        ReportSetup setup(3, false);
        QDir().mkpath(setup.home.documents());
        // A plain file named reports keeps the folder from being created.
        QFile file(setup.home.documents() + "/reports");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        setup.user.savepath = setup.pdf();
        setup.clickreport();
        const QString folder = setup.home.documents() + "/reports/";
        QCOMPARE(setup.fixture.dialogs.messages(),
                 (QStringList{"nombre de records  : 11", folder + " : the folder cannot be created"}));
        QCOMPARE(setup.user.shown, (QStringList{"reportpreview", "filedialog"}));
        // The save dialog offers the same file name, but not under the blocked folder.
        QCOMPARE(QFileInfo(setup.user.offeredfile).fileName(), QFileInfo(reportfile).fileName());
        QVERIFY2(!setup.user.offeredfile.startsWith(folder), qPrintable(setup.user.offeredfile));
        QVERIFY(QFileInfo(setup.pdf()).isFile());
        // The blocking file is left as it was.
        QVERIFY(QFileInfo(folder.chopped(1)).isFile());
    }

    // With the report: the unit's xy file; one that cannot be written is reported and
    // ends the command.
    void xyfile_data()
    {
        QTest::addColumn<bool>("blocked");
        QTest::newRow("written") << false;
        QTest::newRow("folder taken by a file") << true;
    }
    void xyfile()
    {
        QFETCH(bool, blocked);
        ReportSetup setup(4, false);
        xywithreport = true;
        QDir().mkpath(setup.home.documents());
        if (blocked) {
            // A file named xyfiles blocks the xyfiles folder; QFile closes it when the block ends.
            QFile file(setup.home.documents() + "/xyfiles");
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        setup.clickreport();
        const QStringList messages = setup.fixture.dialogs.messages();
        QCOMPARE(messages.size(), blocked ? 2 : 1);
        // When the xy file cannot be written, the command ends before the preview.
        QCOMPARE(setup.user.shown, blocked ? QStringList() : QStringList{"reportpreview"});
        if (blocked) {
            QVERIFY2(messages.last().contains("xyfiles"), qPrintable(messages.last()));
            QVERIFY(chartbitmap.isNull());
        } else {
            const QStringList written = QDir(setup.home.documents() + "/xyfiles").entryList(QDir::Files);
            QCOMPARE(written.size(), 1);
            // The file name starts with the camera text stripped of blanks and dashes, then TU and
            // the unit id.
            QVERIFY(written.first().startsWith(QStringLiteral("shutter_NikonF27301_TU%1_").arg(setup.unit)));
        }
    }

    // In the interface self-test the command only logs and counts itself.
    void interfacetest()
    {
        ReportSetup setup(7);
        setup.fixture.logged();
        interfacetestmode = true;
        // The command counts itself down by one, from 5 to 4.
        itestcountext = 5;
        setup.clickreport();
        QCOMPARE(setup.fixture.logged().filter("btn report"), QStringList{"btn report in extprotocol"});
        QCOMPARE(itestcountext, 4);
        QVERIFY(setup.user.shown.isEmpty());
        // Neither modal windows nor message boxes are shown.
        QVERIFY(setup.fixture.dialogs.shown.isEmpty());
    }
};

QTEST_MAIN(TestUnitinterfacereport)
#include "tst_unitinterfacereport.moc"
