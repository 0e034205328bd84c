// The preview of a prepared report, offscreen: paging, zooming, saving and printing
// paint the prepared pages only, so the report's events never run again.

#include "modal.h"
#include "report.h"
#include "reportfixture.h"
#include "reportpreview.h"
#include "scripteddialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class TestReportPreview : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // Collects the message boxes shown, checked after saving and printing.
    ScriptedDialogs dialogs;
    // Eighty sample rows give the three pages the paging checks expect.
    mv::ReportRowList rows{sampleresultrows(80)};
    CountedEvents counted;
    mv::Report report;
    // What the runner does with the preview while it is shown.
    std::function<void(mv::ReportPreview &)> drive;
    // The files the save dialog held selected when it came up, that is, what the preview proposed.
    QStringList offeredfiles;
    QString savedfile;   // the file the save dialog answers; empty cancels it
    QString printedfile; // the printer's output file; empty cancels the print dialog
    // How many previews the runner was asked to show.
    int previews = 0;

    // Clicks the tool button with this object name; a missing button fails the test, though
    // QVERIFY2 returns only from this helper.
    static void click(QWidget &window, const char *name)
    {
        auto *button = window.findChild<QToolButton *>(name);
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The label must exist; it is dereferenced without a check.
    static QString label(QWidget &window, const char *name) { return window.findChild<QLabel *>(name)->text(); }
    static QSize pagesize(QWidget &window) { return window.findChild<QWidget *>("pageview")->size(); }

    // Answers each dialog opened through the modal runner. A file dialog records what it offered,
    // then takes savedfile or is cancelled; a print dialog sends the printer's output to a PDF at
    // printedfile or is cancelled; a preview is counted, shown, driven and yields its own result;
    // any other dialog is rejected.
    int runmodal(QDialog &dialog)
    {
        if (auto *save = qobject_cast<QFileDialog *>(&dialog)) {
            offeredfiles = save->selectedFiles();
            if (savedfile.isEmpty())
                return QDialog::Rejected;
            save->selectFile(savedfile);
            return QDialog::Accepted;
        }
        if (auto *print = qobject_cast<QPrintDialog *>(&dialog)) {
            if (printedfile.isEmpty())
                return QDialog::Rejected;
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(printedfile);
            return QDialog::Accepted;
        }
        auto *preview = qobject_cast<mv::ReportPreview *>(&dialog);
        if (!preview)
            return QDialog::Rejected;
        ++previews;
        preview->show();
        if (drive)
            drive(*preview);
        return preview->result();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        // The runner is set for the whole test case, so every dialog any test opens goes through
        // runmodal.
        mv::setmodalrunner([this](QDialog &dialog) { return runmodal(dialog); });
        const mv::TemplateLoad load = mv::parsereporttemplate(samplereporttemplate(), folder.path());
        QVERIFY2(load.ok(), qPrintable(load.message));
        report.settemplate(*load.reporttemplate);
        counted.chart = samplechart();
        report.events = counted.events();
        report.setdata("newresults", &rows);
        // The default file lies in a reports folder that does not exist yet;
        // saveoffersthedefaultfile creates it.
        report.setdefaultfilename(folder.filePath("reports/Rollei 2-20190307140509123.pdf"));
    }
    // Clears the runner so later dialogs are no longer answered here.
    void cleanupTestCase() { mv::setmodalrunner({}); }

    // Resets what each test sets, so answers, counts and messages from one test do not leak into
    // the next.
    void init()
    {
        drive = nullptr;
        savedfile.clear();
        printedfile.clear();
        offeredfiles.clear();
        previews = 0;
        dialogs.clear();
    }

    void pagesandzoom()
    {
        // -1 lets the last comparison match only if drive ran.
        int calls = -1;
        drive = [&](mv::ReportPreview &preview) {
            // Taken while the preview is shown, after preparation has run all events.
            calls = counted.calls();
            QCOMPARE(label(preview, "lblpage"), "1 / 3");
            QCOMPARE(label(preview, "lblzoom"), "100 %");
            const QSize full = pagesize(preview);
            // At 100 % an A4 page is drawn at 96 dots per inch: 210 / 25.4 × 96 ≈ 794 by 297 /
            // 25.4 × 96 ≈ 1123 pixels.
            QCOMPARE(full, QSize(qRound(210 / 25.4 * 96), qRound(297 / 25.4 * 96)));
            click(preview, "btnzoomin");
            // One zoom-in step goes from 100 to 125 %.
            QCOMPARE(preview.zoompercent(), 125);
            QVERIFY(pagesize(preview).width() > full.width());
            // Twelve steps out from 125 % stop at the 25 % floor.
            for (int step = 0; step < 12; ++step)
                click(preview, "btnzoomout");
            QCOMPARE(label(preview, "lblzoom"), "25 %");
            QVERIFY(pagesize(preview).width() < full.width() / 3);
            click(preview, "btnnext");
            QCOMPARE(label(preview, "lblpage"), "2 / 3");
            // Next on the last page stays there, at index 2 of three.
            click(preview, "btnlast");
            click(preview, "btnnext");
            QCOMPARE(preview.currentpage(), 2);
            click(preview, "btnprevious");
            click(preview, "btnfirst");
            // Previous on the first page stays on page 1.
            click(preview, "btnprevious");
            QCOMPARE(label(preview, "lblpage"), "1 / 3");
            click(preview, "btnclose");
            QVERIFY(!preview.isVisible());
        };
        // Counters reset so the checks below count only this preview's preparation.
        counted.begins = counted.views = counted.pageends = 0;
        QVERIFY(report.showreport());
        QCOMPARE(previews, 1);
        QCOMPARE(counted.begins, 1);
        // 80 rows prepare into three pages, each ending once.
        QCOMPARE(counted.pageends, 3);
        // Nothing in the preview called the events after it opened.
        QCOMPARE(counted.calls(), calls);
    }

    // An A0 page at any zoom: the page keeps its size, and what is scrolled into view
    // is painted in its place (a black square in the bottom right corner, 811 to
    // 831 mm across, 1159 to 1179 mm down).
    void a0page_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::newRow("100 %") << 100;
        QTest::newRow("400 %") << 400;
    }
    void a0page()
    {
        QFETCH(int, zoom);
        const mv::TemplateLoad load = mv::parsereporttemplate(
            "<mvreport version=\"1\"><page width=\"841\" height=\"1189\"/><band kind=\"pagefooter\" height=\"20\">"
            "<rect x=\"801\" y=\"0\" width=\"20\" height=\"20\" fill=\"#000000\"/></band></mvreport>",
            folder.path());
        QVERIFY2(load.ok(), qPrintable(load.message));
        mv::Report a0;
        a0.settemplate(*load.reporttemplate);
        QVERIFY(a0.prepare());
        mv::ReportPreview preview(a0.prepared(), QString());
        preview.show();
        // Each click zooms one step; the size check assumes the steps land on zoom itself.
        while (preview.zoompercent() < zoom)
            click(preview, "btnzoomin");
        // At 100 %, 96 / 25.4 ≈ 3.78 pixels per millimetre; at 400 % four times that.
        const double dotspermm = 96.0 * zoom / 100 / 25.4;
        auto *page = preview.findChild<QWidget *>("pageview");
        // The page widget holds the whole page at that scale, not only the visible part.
        QCOMPARE(page->size(), QSize(qRound(841 * dotspermm), qRound(1189 * dotspermm)));
        auto *area = preview.findChild<QScrollArea *>("pagearea");
        // Scrolling both bars to their maxima brings the bottom right corner, and the square, into
        // view.
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        // Grabbing the viewport checks what was painted there after scrolling.
        const QImage shown = area->viewport()->grab().toImage();
        QCOMPARE(shown.size(), area->viewport()->size());
        const auto gray = [&](double xmm, double ymm) {
            // Page millimetres are scaled to pixels and mapped from the page widget into the
            // viewport.
            const QPoint at = page->mapTo(area->viewport(), QPointF(xmm * dotspermm, ymm * dotspermm).toPoint());
            return qGray(shown.pixel(at));
        };
        // The square's middle, 821 mm across and 1169 down, is black; the points left of and above
        // it are white.
        QCOMPARE(gray(821, 1169), 0);
        QCOMPARE(gray(805, 1169), 255);
        QCOMPARE(gray(821, 1150), 255);
    }

    void saveoffersthedefaultfile()
    {
        savedfile = folder.filePath("saved.pdf");
        const QString defaultfile = report.defaultfilename();
        // With the folder present, the dialog is offered the default path as given.
        QVERIFY(QDir().mkpath(QFileInfo(defaultfile).absolutePath()));
        // Preparing runs the events; the count taken after it must not change while saving.
        QVERIFY(report.prepare());
        const int calls = counted.calls();
        mv::ReportPreview preview(report.prepared(), defaultfile);
        preview.show();
        click(preview, "btnsave");
        QCOMPARE(offeredfiles, QStringList{defaultfile});
        QFile saved(savedfile);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // A written PDF starts with this header.
        QVERIFY(saved.read(5) == "%PDF-");
        QCOMPARE(counted.calls(), calls);
        QVERIFY(dialogs.messages().isEmpty());
    }

    void savecancelled()
    {
        // savedfile is empty, so the dialog is cancelled and nothing is reported.
        mv::ReportPreview preview(report.prepared(), report.defaultfilename());
        click(preview, "btnsave");
        QCOMPARE(offeredfiles.size(), 1);
        QVERIFY(dialogs.messages().isEmpty());
    }

    void folderofthedefaultfilemissing()
    {
        // The folder named here is never created.
        const QString defaultfile = folder.filePath("missing/Rollei 2-20190307140509123.pdf");
        mv::ReportPreview preview(report.prepared(), defaultfile);
        click(preview, "btnsave");
        QCOMPARE(offeredfiles.size(), 1);
        QCOMPARE(QFileInfo(offeredfiles[0]).fileName(), "Rollei 2-20190307140509123.pdf");
        // The offered path keeps the file name but drops the missing folder.
        QVERIFY(!offeredfiles[0].contains("missing"));
    }

    void savefailureissaid()
    {
        // The dialog answers a path in a folder that does not exist, so writing fails.
        savedfile = folder.filePath("no such folder/saved.pdf");
        mv::ReportPreview preview(report.prepared(), report.defaultfilename());
        click(preview, "btnsave");
        QCOMPARE(dialogs.messages().size(), 1);
        QVERIFY(dialogs.messages()[0].contains(savedfile));
        // The failure is shown once, as an error naming the path.
        QCOMPARE(dialogs.shown[0].kind, mv::MessageKind::Error);
    }

    void printcancelled()
    {
        // printedfile is empty, so the print dialog is cancelled without a message.
        mv::ReportPreview preview(report.prepared(), report.defaultfilename());
        click(preview, "btnprint");
        QVERIFY(dialogs.messages().isEmpty());
    }

    void printtoprinter()
    {
        printedfile = folder.filePath("printed.pdf");
        const int calls = counted.calls();
        mv::ReportPreview preview(report.prepared(), report.defaultfilename());
        click(preview, "btnprint");
        // The printed PDF holds all three pages and the last row's text.
        QVERIFY(runtool("pdfinfo", {printedfile}).contains(QRegularExpression("Pages:\\s+3\\n")));
        QVERIFY(runtool("pdftotext", {printedfile, "-"}).contains("speed 80"));
        // Printing paints the prepared pages without calling the events.
        QCOMPARE(counted.calls(), calls);
        QVERIFY(dialogs.messages().isEmpty());
    }
};

QTEST_MAIN(TestReportPreview)
#include "tst_reportpreview.moc"
