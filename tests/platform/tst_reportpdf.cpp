// A prepared report written as a real PDF file, read back with poppler's tools:
// its texts, its page count, its picture and the colours of a rendered page.

#include "report.h"
#include "reportfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestReportPdf : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    mv::ReportRowList rows{sampleresultrows(23)};
    CountedEvents counted;
    mv::Report report;
    QString pdf;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QFile file(folder.filePath("mirevolanta_report_wgr.lrf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(samplereporttemplate());
        file.close();
        QVERIFY2(report.loadfromfile(file.fileName()), qPrintable(report.loaderror()));
        counted.chart = samplechart();
        report.events = counted.events();
        report.setdata("newresults", &rows);
        QVERIFY(report.prepare());
        pdf = folder.filePath("camera one-20190307140509123.pdf");
        QVERIFY(report.writepdf(pdf));
    }

    void textsareintext()
    {
        const QString text = runtool("pdftotext", {"-layout", pdf, "-"});
        QVERIFY2(text.contains("Shutter test of Rolleiflex 2.8F"), qPrintable(text));
        QVERIFY(text.contains("Score 9.5 of 10"));
        for (int row = 1; row <= 23; ++row)
            QVERIFY2(text.contains(QStringLiteral("speed %1 ").arg(row)), qPrintable(QString::number(row)));
        QVERIFY(text.contains("0.001"));  // 1/1024 with three decimals
        QVERIFY(text.contains("Page 1 of 1"));
    }

    void pagecount()
    {
        QCOMPARE(report.prepared().pages.size(), 1);
        QVERIFY(runtool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
    }

    void pictureislisted()
    {
        const QStringList lines = runtool("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
        // A heading, a rule and one line for the one picture.
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines[2].contains(QRegularExpression("^\\s*1\\s+0\\s+image\\s+1000\\s+400\\s")), qPrintable(lines[2]));
    }

    void renderedpageshowspictureandfills()
    {
        const QString prefix = folder.filePath("page");
        QVERIFY(runtool("pdftoppm", {"-r", "50", "-png", "-singlefile", pdf, prefix}).isEmpty());
        const QImage page(prefix + ".png");
        QVERIFY(!page.isNull());
        // The renderer may round a colour component by a step or two.
        const auto at = [&](double xmm, double ymm) {
            const QColor pixel = page.pixelColor(int(xmm * 50 / 25.4), int(ymm * 50 / 25.4));
            const auto near = [](int value) { return value < 8 ? 0 : value > 247 ? 255 : value; };
            return QColor(near(pixel.red()), near(pixel.green()), near(pixel.blue()));
        };
        // The picture: 1000 x 400 in a 190 x 44 mm box from (10, 26), so 110 x 44 mm
        // wide, centred; blue with a red band through its middle.
        QCOMPARE(at(105, 30), QColor(0, 0, 255));
        QCOMPARE(at(105, 48), QColor(255, 0, 0));
        QCOMPARE(at(20, 30), QColor(Qt::white));
        // The measured column of the first three rows (from 78 mm, 7 mm each):
        // green, yellow, red by their verdict codes.
        QCOMPARE(at(135, 79), QColor(0, 255, 0));
        QCOMPARE(at(135, 86), QColor(255, 255, 0));
        QCOMPARE(at(135, 93), QColor(255, 0, 0));
    }

    void nothingprepared()
    {
        mv::Report unprepared;
        unprepared.settemplate(*mv::parsereporttemplate(samplereporttemplate(), folder.path()).reporttemplate);
        const QString path = folder.filePath("unprepared.pdf");
        QVERIFY(!unprepared.writepdf(path));
        QVERIFY(!QFile::exists(path));
    }

    void unwritablepath()
    {
        const QString path = folder.filePath("no such folder/report.pdf");
        QVERIFY(!report.writepdf(path));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestReportPdf)
#include "tst_reportpdf.moc"
