// A report prepared once into pages: references resolved, colours following the
// rows, the events run during the preparation only, the bands flowed onto pages.

#include "reportfixture.h"
#include "reportpainter.h"
#include "reportpreparer.h"
#include "reporttemplateloader.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Wraps the given items in one 20 mm band of the given kind, master data unless told otherwise.
mv::ReportTemplate oneband(const QByteArray &items, const QByteArray &kind = "masterdata")
{
    return parsedtemplate("<mvreport version=\"1\"><band kind=\"" + kind + "\" height=\"20\">" + items + "</band></mvreport>");
}

// A 100 by 10 mm memo at the band's origin; the attributes are spliced into the opening tag, so
// they must be complete attribute text such as decimals="2".
QByteArray memo(const QByteArray &text, const QByteArray &attributes = {})
{
    return "<memo x=\"0\" y=\"0\" width=\"100\" height=\"10\" " + attributes + ">" + text + "</memo>";
}

// Texts of the page's text items in page order; rectangles, lines and pictures are skipped.
QStringList texts(const mv::PreparedPage &page)
{
    QStringList result;
    for (const mv::PreparedItem &item : page.items)
        if (item.kind == mv::PreparedItem::Kind::Text)
            result << item.text;
    return result;
}

// Text items on the given page whose text starts with the prefix; the page index must exist, and
// the pointers stay valid only while the report does.
QList<const mv::PreparedItem *> itemswithtext(const mv::PreparedReport &report, const QString &prefix, int page)
{
    QList<const mv::PreparedItem *> found;
    for (const mv::PreparedItem &item : report.pages[page].items)
        if (item.kind == mv::PreparedItem::Kind::Text && item.text.startsWith(prefix))
            found << &item;
    return found;
}

} // namespace

// Checks what preparing a report yields: resolved references and fills, the order and number of
// event calls, and the way bands flow onto pages.
class TestReportPrepare : public QObject {
    Q_OBJECT

private slots:
    void references_data()
    {
        // Each row gives one memo and the text it must show for the second sample row.
        QTest::addColumn<QByteArray>("memo");
        QTest::addColumn<QString>("expected");
        QTest::newRow("caller's text") << memo("Camera: [camera]") << "Camera: Rolleiflex 2.8F";
        QTest::newRow("caller's number") << memo("[score] / [times]") << "9.5 / 10";
        // Two decimals turn 9.5 into 9.50, while the times answer is expected as 10, without
        // decimals.
        QTest::newRow("decimals on numbers") << memo("[score] [times]", "decimals=\"2\"") << "9.50 10";
        // A report variable prints as its number, the fixture's samplered.
        QTest::newRow("report variable") << memo("[reportred]") << QString::number(samplered);
        QTest::newRow("field of the row") << memo("[newresults.usernominal]: [newresults.nominal]")
                                          << "speed 2: 0.5";
        // The row's measured field shown with two decimals must read 0.53, rounding halves upward.
        QTest::newRow("field rounded half up") << memo("[newresults.measured]", "decimals=\"2\"") << "0.53";
        // A colour map referenced as text prints the colour it picks for the row, as #rrggbb.
        QTest::newRow("colour map as text") << memo("[verdictfill]") << "#ffff00";
        // A name nobody answers keeps its brackets, while the reference beside it still resolves.
        QTest::newRow("unknown variable stays") << memo("[nosuch] and [camera]") << "[nosuch] and Rolleiflex 2.8F";
        QTest::newRow("unknown field stays") << memo("[newresults.nosuch]") << "[newresults.nosuch]";
        QTest::newRow("other source stays") << memo("[other.nominal]") << "[other.nominal]";
        // A slash, spaces or a second dot inside the brackets keep them from counting as a
        // reference.
        QTest::newRow("brackets around other text") << memo("[1/1000] [ camera ] [a.b.c]")
                                                    << "[1/1000] [ camera ] [a.b.c]";
        // A bracket that is never closed is printed as it stands.
        QTest::newRow("unclosed bracket") << memo("[camera") << "[camera";
        // With one row the report has one page, so both numbers are 1.
        QTest::newRow("page numbers") << memo("[page]/[pages]") << "1/1";
    }
    void references()
    {
        QFETCH(QByteArray, memo);
        QFETCH(QString, expected);
        // The map looks up the row's inrange field and gives the report's yellow for the key A-.
        const QByteArray map = "<colormap name=\"verdictfill\" key=\"[newresults.inrange]\">"
                               "<color keys=\"A-\" value=\"[reportyellow]\"/></colormap>";
        const mv::ReportTemplate report =
            parsedtemplate("<mvreport version=\"1\">" + map + "<band kind=\"masterdata\" height=\"20\">" + memo
                   + "</band></mvreport>");
        // The second row: its inrange code is "A-".
        mv::ReportRowList rows(sampleresultrows(3).mid(1, 1));
        // The counted events answer the caller's names such as camera, score and times.
        CountedEvents counted;
        const mv::PreparedReport prepared = mv::preparereport(report, {"newresults", &rows}, counted.events());
        // One memo in one printed band gives exactly one text.
        QCOMPARE(texts(prepared.pages.value(0)), QStringList{expected});
    }

    void fillfollowsthecolormap()
    {
        // Six sample rows cycle through three codes, so the filled text items read green, yellow,
        // red twice, in row order.
        const mv::ReportTemplate report = parsedtemplate(samplereporttemplate());
        mv::ReportRowList rows(sampleresultrows(6));
        CountedEvents counted;
        const mv::PreparedReport prepared = mv::preparereport(report, {"newresults", &rows}, counted.events());
        const QList<QColor> expected{QColor(0, 255, 0), QColor(255, 255, 0), QColor(255, 0, 0)};
        QList<QColor> fills;
        for (const mv::PreparedItem &item : prepared.pages[0].items)
            if (item.kind == mv::PreparedItem::Kind::Text && item.fill.isValid())
                fills << item.fill;
        QCOMPARE(fills, expected + expected);
    }

    void fillansweredperrow_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QColor>("fill");
        // The low byte is red: 0x336699 gives red 0x99, green 0x66, blue 0x33.
        QTest::newRow("colour value 0x00BBGGRR") << QVariant(0x336699) << QColor(0x99, 0x66, 0x33);
        // 32768 is 0x008000, green 128 in the middle byte.
        QTest::newRow("decimal text") << QVariant(QStringLiteral("32768")) << QColor(0, 128, 0);
        QTest::newRow("QColor") << QVariant(QColor(Qt::cyan)) << QColor(Qt::cyan);
        QTest::newRow("#rrggbb") << QVariant(QStringLiteral("#102030")) << QColor(0x10, 0x20, 0x30);
        // A value past 24 bits is not read as a colour.
        QTest::newRow("beyond 0xFFFFFF: none") << QVariant(0x1FFFFFFF) << QColor();
        QTest::newRow("negative: none") << QVariant(-1) << QColor();
        QTest::newRow("a word: none") << QVariant(QStringLiteral("green")) << QColor();
        QTest::newRow("a fraction: none") << QVariant(2.5) << QColor();
    }
    void fillansweredperrow()
    {
        QFETCH(QVariant, answer);
        QFETCH(QColor, fill);
        const mv::ReportTemplate report = oneband(memo("[newresults.inrange]", "fill=\"[rowfill]\""));
        mv::ReportRowList rows(sampleresultrows(2));
        mv::ReportEvents events;
        // The callback reads the current row through rows.value, so it sees the row being printed
        // when the fill is resolved.
        events.value = [&](const QString &name, QVariant &value) {
            if (name != "rowfill")
                return false;
            // The first row takes the answer, the second none.
            value = rows.value("inrange") == "in" ? answer : QVariant();
            return true;
        };
        const mv::PreparedReport prepared = mv::preparereport(report, {"newresults", &rows}, events);
        const auto &items = prepared.pages[0].items;
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0].fill, fill);
        QCOMPARE(items[1].fill, QColor());
        // The second item's text confirms that items follow row order.
        QCOMPARE(items[1].text, "A-");
    }

    void callerfirst()
    {
        const mv::ReportTemplate report = oneband(memo("[page] [reportred]"));
        mv::ReportEvents events;
        // begindocument sets reportred to 1, yet the caller's value answer, which accepts every
        // name, must win over it and over the built-in page number.
        events.begindocument = [](QVariantHash &variables) { variables.insert("reportred", 1); };
        events.value = [](const QString &name, QVariant &value) {
            value = QStringLiteral("caller's ") + name;
            return true;
        };
        mv::ReportRowList rows(sampleresultrows(1));
        const mv::PreparedReport prepared = mv::preparereport(report, {"newresults", &rows}, events);
        QCOMPARE(texts(prepared.pages[0]), QStringList{"caller's page caller's reportred"});
    }

    void colormapnamingitselfstops()
    {
        // The map keys on itself and falls back to itself, so resolving [loop] could only go
        // round; the expected result is the reference left literal and no fill.
        const mv::ReportTemplate report =
            parsedtemplate("<mvreport version=\"1\"><colormap name=\"loop\" key=\"[loop]\" otherwise=\"[loop]\"/>"
                   "<band kind=\"title\" height=\"20\">" + memo("[loop]", "fill=\"[loop]\"") + "</band></mvreport>");
        const mv::PreparedReport prepared = mv::preparereport(report, {}, {});
        QCOMPARE(texts(prepared.pages[0]), QStringList{"[loop]"});
        QCOMPARE(prepared.pages[0].items[0].fill, QColor());
    }

    void enteredviews()
    {
        // Three memos and a picture in a title band: the first gets new text, the second is
        // hidden, the third gets a text with a reference in it.
        const mv::ReportTemplate report = oneband(
            memo("Chart of results") + memo("secret", "name=\"hidden\"") + memo("[camera]", "name=\"swapped\"")
                + "<picture name=\"mygraph\" x=\"0\" y=\"10\" width=\"50\" height=\"10\"/>",
            "title");
        QStringList seen;
        mv::ReportEvents events;
        // The value is set for any name but accepted only for camera, whose reference becomes
        // Nikon.
        events.value = [](const QString &name, QVariant &value) {
            value = "Nikon";
            return name == "camera";
        };
        events.enterview = [&](mv::ReportView &view) {
            // The view arrives before its references are resolved, with its kind as a number, the
            // picture's name as its text and row -1 in a title band.
            seen << QStringLiteral("%1 %2 %3").arg(int(view.kind)).arg(view.text).arg(view.row);
            if (view.text.toLower() == "chart of results")
                view.text = "Chart of the test's results (\r\n on : 2019-03-07)";
            if (view.name == "hidden")
                view.visible = false;
            if (view.name == "swapped")
                view.text = "camera [camera]";
        };
        const mv::PreparedReport prepared = mv::preparereport(report, {}, events);
        QCOMPARE(seen, QStringList({"0 Chart of results -1", "0 secret -1", "0 [camera] -1", "1 mygraph -1"}));
        QCOMPARE(texts(prepared.pages[0]),
                 QStringList({"Chart of the test's results (\n on : 2019-03-07)", "camera Nikon"}));
        // The hidden memo is dropped: two texts and the picture remain.
        QCOMPARE(prepared.pages[0].items.size(), 3);
    }

    void eventsrunonlywhilepreparing()
    {
        const mv::ReportTemplate report = parsedtemplate(samplereporttemplate());
        mv::ReportRowList rows(sampleresultrows(50));
        CountedEvents counted;
        counted.chart = samplechart();
        const mv::PreparedReport prepared = mv::preparereport(report, {"newresults", &rows}, counted.events());
        const int pages = int(prepared.pages.size());
        // Fifty rows take two pages: 28 on the first, 22 on the second with room left for the
        // summary.
        QCOMPARE(pages, 2);
        QCOMPARE(counted.begins, 1);
        // Title: two memos and the picture; header three memos and footer one a page;
        // three memos a row; the summary one.
        QCOMPARE(counted.views, 3 + pages * (3 + 1) + 50 * 3 + 1);
        // Each page end is reported once with its page number, in order.
        QCOMPARE(counted.endedpages, QList<int>({1, 2}));
        // Calls counted after preparation; painting both pages twice and writing the PDF twice
        // must add none.
        const int calls = counted.calls();
        QTemporaryDir folder;
        for (int time = 0; time < 2; ++time) {
            for (int page = 0; page < pages; ++page) {
                QImage image(200, 280, QImage::Format_RGB32);
                QPainter painter(&image);
                mv::paintreportpage(painter, prepared.pages[page]);
            }
            QVERIFY(mv::writereportpdf(prepared, folder.filePath("report.pdf")));
        }
        QCOMPARE(counted.calls(), calls);
    }

    void pictureisgivenonce()
    {
        // Two pictures with the same name in one title band.
        const mv::ReportTemplate report = oneband(
            "<picture name=\"mygraph\" x=\"0\" y=\"0\" width=\"100\" height=\"10\"/>"
            "<picture name=\"mygraph\" x=\"100\" y=\"0\" width=\"90\" height=\"10\"/>",
            "title");
        CountedEvents counted;
        counted.chart = samplechart();
        const mv::PreparedReport prepared = mv::preparereport(report, {}, counted.events());
        const auto &items = prepared.pages[0].items;
        QCOMPARE(items.size(), 2);
        // Only the first picture carries the chart; the second, sharing its name, is left without
        // an image.
        QCOMPARE(items[0].image, samplechart());
        QVERIFY(items[1].image.isNull());
        // The 10 mm margins move the design origin to (10, 10).
        QCOMPARE(items[0].rect, QRectF(10, 10, 100, 10));
    }

    void pagination_data()
    {
        // Page one holds 28 rows after the title, later pages 37; the summary
        // needs 10 mm of the 269 above the footer.
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        // With no rows the title, header, summary and footer fit on one page.
        QTest::newRow("no rows") << 0 << 1;
        // 27 rows leave room for the summary's 10 mm.
        QTest::newRow("summary still on page one") << 27 << 1;
        // 28 rows fill page one, so the summary goes alone to page two.
        QTest::newRow("summary alone on page two") << 28 << 2;
        QTest::newRow("one row on page two") << 29 << 2;
        // 63 = 28 + 35; page two still has room for the summary.
        QTest::newRow("summary on the second page") << 63 << 2;
        // 64 = 28 + 36: page two holds the rows but not the summary.
        QTest::newRow("summary onto page three") << 64 << 3;
        QTest::newRow("page two full") << 65 << 3;
        // 200 = 28 + 4 × 37 + 24, so six pages.
        QTest::newRow("many rows") << 200 << 6;
    }
    void pagination()
    {
        QFETCH(int, rows);
        QFETCH(int, pages);
        const mv::ReportTemplate report = parsedtemplate(samplereporttemplate());
        mv::ReportRowList source(sampleresultrows(rows));
        CountedEvents counted;
        const mv::PreparedReport prepared = mv::preparereport(report, {"newresults", &source}, counted.events());
        QCOMPARE(int(prepared.pages.size()), pages);
        // Each page reports its end once.
        QCOMPARE(counted.pageends, pages);
        QCOMPARE(itemswithtext(prepared, "Shutter test of", 0).size(), 1);
        const double footertop = 297 - 10 - 8;
        int nextrow = 1;
        for (int page = 0; page < pages; ++page) {
            const auto headers = itemswithtext(prepared, "Speed", page);
            QCOMPARE(headers.size(), 1);
            // The header follows the title on page one at 70 mm and starts at the top margin on
            // later pages.
            QCOMPARE(headers[0]->rect.top(), page == 0 ? 70.0 : 10.0);
            const auto footers = itemswithtext(prepared, "Page ", page);
            QCOMPARE(footers.size(), 1);
            QCOMPARE(footers[0]->text, QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages));
            // The footer memo sits 1 mm below the top of the footer band.
            QCOMPARE(footers[0]->rect.top(), footertop + 1);
            if (page > 0)
                QVERIFY(itemswithtext(prepared, "Shutter test of", page).isEmpty());
            for (const auto *row : itemswithtext(prepared, "speed ", page)) {
                // nextrow runs across pages, so rows must appear in order with no gap or repeat.
                QCOMPARE(row->text, QStringLiteral("speed %1").arg(nextrow++));
                QVERIFY(row->rect.top() >= headers[0]->rect.bottom());
                QVERIFY(row->rect.bottom() <= footertop);
            }
            const auto summary = itemswithtext(prepared, "Score", page);
            QCOMPARE(summary.size(), page == pages - 1 ? 1 : 0);
        }
        // Every row was printed exactly once.
        QCOMPARE(nextrow, rows + 1);
        const auto summary = itemswithtext(prepared, "Score", pages - 1);
        QCOMPARE(summary[0]->text, "Score 9.5 of 10");
        const auto lastrows = itemswithtext(prepared, "speed ", pages - 1);
        QVERIFY(summary[0]->rect.bottom() <= footertop);
        if (!lastrows.isEmpty())
            QVERIFY(summary[0]->rect.top() >= lastrows.last()->rect.bottom());
    }

    void withoutdatasource()
    {
        const mv::ReportTemplate report = parsedtemplate(samplereporttemplate());
        CountedEvents counted;
        // Without a data source the master data band never prints, yet the title, summary and one
        // page remain.
        const mv::PreparedReport prepared = mv::preparereport(report, {}, counted.events());
        QCOMPARE(prepared.pages.size(), 1);
        QVERIFY(itemswithtext(prepared, "speed ", 0).isEmpty());
        QCOMPARE(itemswithtext(prepared, "Score", 0).size(), 1);
    }

    void fieldsoutsidetherows()
    {
        // The title sees the first row; the summary, after the last, none.
        const mv::ReportTemplate report = parsedtemplate(
            "<mvreport version=\"1\"><band kind=\"title\" height=\"10\">" + memo("[newresults.usernominal]")
            + "</band><band kind=\"masterdata\" height=\"10\"/><band kind=\"summary\" height=\"10\">"
            + memo("[newresults.usernominal]") + "</band></mvreport>");
        mv::ReportRowList rows(sampleresultrows(3));
        const mv::PreparedReport prepared = mv::preparereport(report, {"newresults", &rows}, {});
        // The title reads the first row, the summary leaves the reference literal, and the empty
        // master data band adds no text.
        QCOMPARE(texts(prepared.pages[0]), QStringList({"speed 1", "[newresults.usernominal]"}));
    }
};

QTEST_MAIN(TestReportPrepare)
#include "tst_reportprepare.moc"
