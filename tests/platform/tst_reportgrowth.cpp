// Memos that grow to their wrapped text and push down what lies below them, memos
// that elide, and growing bands that would not fit a page.

#include "reportfixture.h"
#include "reportpreparer.h"

#include <QtTest>

namespace {

// The single character an elided line ends with; the tests look for it at the end of a line and
// strip it before matching a shown line back against its source text.
const QString ellipsis = QStringLiteral("…");

// Answers every [name] from the table.
mv::ReportEvents answering(const QVariantHash &answers)
{
    // The hash is captured by copy, so the returned events stay usable after the caller's table is
    // gone; a name not in the table gets a null QVariant and a false return.
    mv::ReportEvents events;
    events.value = [answers](const QString &name, QVariant &value) {
        value = answers.value(name);
        return answers.contains(name);
    };
    return events;
}

// A header of two columns, label and value, in two rows on a framed background,
// a line and a memo below it; then the page header.
const QByteArray headertemplate = R"(<mvreport version="1">
  <band kind="title" height="30">
    <rect x="0" y="0" width="190" height="20"/>
    <memo x="0" y="2" width="30" height="5" valign="top">Camera</memo>
    <memo name="camera" x="30" y="2" width="60" height="5" valign="top" fit="grow">[camera]</memo>
    <memo x="95" y="2" width="30" height="5" valign="top">Protocol</memo>
    <memo name="protocole" x="125" y="2" width="60" height="5" valign="top" fit="grow">[protocole]</memo>
    <memo x="0" y="7" width="30" height="5" valign="top">Serial</memo>
    <memo name="serial" x="30" y="7" width="60" height="5" valign="top" fit="grow">[serial]</memo>
    <memo x="95" y="7" width="30" height="5" valign="top">Device</memo>
    <memo name="device" x="125" y="7" width="60" height="5" valign="top" fit="grow">[device]</memo>
    <line x1="0" y1="21" x2="190" y2="21"/>
    <memo x="0" y="22" width="190" height="5">after the header</memo>
  </band>
  <band kind="pageheader" height="8">
    <memo x="0" y="0" width="190" height="8">Speed</memo>
  </band>
</mvreport>)";

// Texts on one, two and three lines of a 60 mm box at 10 points.
const QString oneline = QStringLiteral("Nikon F2");
const QString twolines = QStringLiteral("SLR 35 mm focal-plane - body 88213");
const QString threelines = QStringLiteral("Rangefinder 35 mm with coupled meter and a self timer - body 5530");

// Finds the first text item whose text, with each line break turned back into a space, equals the
// given string, so a memo that wrapped is found by its unwrapped value; it matches only when
// wrapping replaced spaces rather than inserting breaks. The reference points into page.items and
// lives as long as the page.
const mv::PreparedItem &itemwith(const mv::PreparedPage &page, const QString &text)
{
    for (const mv::PreparedItem &item : page.items)
        if (item.kind == mv::PreparedItem::Kind::Text && QString(item.text).replace(u'\n', u' ') == text)
            return item;
    // qFatal stops the whole test run, which is why nothing is returned after it.
    qFatal("no item \"%s\"", qPrintable(text));
}

} // namespace

// Checks how a grown memo moves its row neighbours, the frame, the rule and the next band, how
// eliding boxes cut their text, and how an oversized row and page numbers behave across pages.
class TestReportGrowth : public QObject {
    Q_OBJECT
private slots:
    // A value on more lines pushes its row's neighbours below it down by as many
    // lines; boxes side by side push by the larger growth.
    void rowsmovedown_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<QString>("protocole");
        QTest::addColumn<QString>("device");
        // Counted in line heights: how far the Serial row, and below it the text after the header,
        // must move.
        QTest::addColumn<int>("serialshift");  // lines
        QTest::addColumn<int>("aftershift");
        QTest::newRow("short texts") << oneline << oneline << oneline << 0 << 0;
        // Camera grows one line, pushing the Serial row and everything below it down by one line.
        QTest::newRow("camera on two lines") << twolines << oneline << oneline << 1 << 1;
        // Both boxes of the first row grow by one line; the rows below move by one line, the
        // larger growth, not by the sum of the two.
        QTest::newRow("camera and protocol side by side") << twolines << twolines << oneline << 1 << 1;
        // Camera pushes the Serial row one line down, and the Device box in that row grows one
        // line more, so the text after the header moves by two.
        QTest::newRow("camera, and the device a row below") << twolines << oneline << twolines << 1 << 2;
        QTest::newRow("camera on three lines") << threelines << oneline << oneline << 2 << 2;
    }
    void rowsmovedown()
    {
        QFETCH(QString, camera);
        QFETCH(QString, protocole);
        QFETCH(QString, device);
        QFETCH(int, serialshift);
        QFETCH(int, aftershift);
        const QString serial = QStringLiteral("7301");
        // No data source is given; the four [name] references are answered from the table.
        const mv::PreparedReport prepared = mv::preparereport(
            parsedtemplate(headertemplate), {},
            answering({{"camera", camera}, {"protocole", protocole}, {"serial", serial}, {"device", device}}));
        // value(0) yields an empty page when none was prepared, and the lookups below then stop
        // the run through qFatal.
        const mv::PreparedPage &page = prepared.pages.value(0);

        // Every word kept, on as many lines as the box grew by.
        const mv::PreparedItem &cameraitem = itemwith(page, camera);
        // A grown box shows one line per break, so breaks plus one gives its line count.
        const int cameralines = int(cameraitem.text.count(u'\n')) + 1;
        QCOMPARE(cameralines, camera == threelines ? 3 : camera == twolines ? 2 : 1);
        // The 5 mm design height holds the first line, so each further line adds (height - 5) /
        // (lines - 1); a 14 mm box on three lines gives 4.5 mm. With one line this is 0, so every
        // expected position below stays at its design value.
        const double line = cameralines > 1 ? (cameraitem.rect.height() - 5) / (cameralines - 1) : 0;
        if (cameralines > 1)
            QVERIFY2(line > 3.5 && line < 5.3, qPrintable(QString::number(line)));  // 10 points
        // Items sit 10 mm in from the page's corner, so the memo's design y of 2 becomes 12.
        QCOMPARE(cameraitem.rect.top(), 12.0);
        // The Camera label is not set to grow, yet it must end where its grown value ends.
        QCOMPARE(itemwith(page, "Camera").rect.bottom(), cameraitem.rect.bottom());

        const double serialmoved = serialshift * line;
        // The Serial row's design y of 7 plus the 10 mm offset is 17, then moved by the growth of
        // the row above.
        QCOMPARE(itemwith(page, serial).rect.top(), 17 + serialmoved);
        QCOMPARE(itemwith(page, "Serial").rect.top(), 17 + serialmoved);
        // The Protocol label shares Camera's row, so it keeps its place.
        QCOMPARE(itemwith(page, "Protocol").rect.top(), 12.0);
        const double aftermoved = aftershift * line;
        // Design y 22 plus the 10 mm offset is 32.
        QCOMPARE(itemwith(page, "after the header").rect.top(), 32 + aftermoved);
        const auto background = std::find_if(page.items.begin(), page.items.end(), [](const auto &item) {
            return item.kind == mv::PreparedItem::Kind::Rectangle;
        });
        // The first rectangle item is the framed background; it stays at (10, 10) and stretches by
        // the same amount as the text after it moves.
        QCOMPARE(background->rect, QRectF(10, 10, 190, 20 + aftermoved));
        const auto rule = std::find_if(page.items.begin(), page.items.end(), [](const auto &item) {
            return item.kind == mv::PreparedItem::Kind::Line;
        });
        // The rule drawn at y 21 in the band lands at 31 on the page.
        QCOMPARE(rule->line.y1(), 31 + aftermoved);
        // The page header band follows the 30 mm title band at 10 + 30 = 40 and moves down by the
        // title's growth.
        QCOMPARE(itemwith(page, "Speed").rect.top(), 40 + aftermoved);
    }

    // An eliding box keeps the lines it holds, the last ending in "…"; a text that
    // fits stays whole.
    void elided_data()
    {
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("cut");
        // A 5 mm box holds one line at 10 points.
        QTest::newRow("fits") << QByteArray("height=\"5\"") << oneline << 1 << false;
        QTest::newRow("one line held") << QByteArray("height=\"5\"") << threelines << 1 << true;
        // A 9 mm box holds two of the three lines the text would wrap to.
        QTest::newRow("two lines held") << QByteArray("height=\"9\"") << threelines << 2 << true;
        // With wrapping off, each source line stays one shown line: the first is the three-line
        // text, the second the two-line text twice without a space, each longer than the 60 mm
        // width.
        QTest::newRow("no wrap, each line elided") << QByteArray("height=\"9\" wrap=\"false\"")
                                                   << threelines + "\n" + twolines + twolines << 2 << true;
    }
    void elided()
    {
        QFETCH(QByteArray, attributes);
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(bool, cut);
        // The attributes of each row are spliced between the fixed position and fit="elide".
        const mv::PreparedReport prepared = mv::preparereport(
            parsedtemplate("<mvreport version=\"1\"><band kind=\"title\" height=\"20\"><memo x=\"0\" y=\"0\" width=\"60\" "
                   + attributes + " fit=\"elide\">[camera]</memo></band></mvreport>"),
            {}, answering({{"camera", text}}));
        const mv::PreparedItem &item = prepared.pages.value(0).items.value(0);
        // Eliding keeps the box at its place and width; the height is not checked here.
        QCOMPARE(item.rect, QRectF(10, 10, 60, item.rect.height()));
        const QStringList shown = item.text.split(u'\n');
        QCOMPARE(shown.size(), lines);
        QCOMPARE(shown.last().endsWith(ellipsis), cut);
        // An elided item is not marked for clipping.
        QVERIFY(!item.clip);
        if (!cut)
            QCOMPARE(item.text, text);
        // Each shown line is non-empty and, with the ellipsis removed, a run of the source text
        // with breaks as spaces, so eliding only cuts text and never rewords it.
        for (const QString &shownline : shown) {
            QVERIFY2(!shownline.isEmpty(), qPrintable(item.text));
            const QString start = QString(shownline).remove(ellipsis);
            QVERIFY2(QString(text).replace(u'\n', u' ').contains(start), qPrintable(shownline));
        }
    }

    // A master data row that would need more than a page grown elides instead and
    // stays above the footer; the rows after it flow on.
    void growthbeyondapage()
    {
        // One 6 mm data band whose memo grows to its text, and an 8 mm page footer.
        const mv::ReportTemplate report = parsedtemplate(R"(<mvreport version="1">
  <band kind="masterdata" height="6">
    <memo x="0" y="0" width="190" height="6" fit="grow">[rows.text]</memo>
  </band>
  <band kind="pagefooter" height="8">
    <memo x="0" y="0" width="190" height="8">footer</memo>
  </band>
</mvreport>)");
        // 800 repeats of an 18-character phrase, 14400 characters, far more than one page of 190
        // mm lines could hold.
        const QString huge = QStringLiteral("camera body 88213 ").repeated(800);
        mv::ReportRowList rows({{{"text", "first"}}, {{"text", huge}}, {{"text", "last"}}});
        // The data source is named rows, matching [rows.text]; no events are given.
        const mv::PreparedReport prepared = mv::preparereport(report, {"rows", &rows}, {});
        // Page height 297 less the 10 mm margin and the 8 mm footer: the footer starts at 279.
        const double footertop = 297 - 10 - 8;
        QStringList starts;
        for (const mv::PreparedPage &page : prepared.pages) {
            for (const mv::PreparedItem &item : page.items) {
                // Six characters are enough to tell the items apart; "first" and "last" are
                // shorter and come whole.
                starts << item.text.left(6);
                // Every item, footer included, ends within the bottom margin at 287 mm, with a
                // small tolerance for rounding.
                QVERIFY2(item.rect.bottom() <= 297 - 10 + 1e-6, qPrintable(item.text.left(20)));
                if (item.text.startsWith("camera")) {
                    QVERIFY(item.text.endsWith(ellipsis));
                    // The oversized row is shown at its design height of 6 mm, elided rather than
                    // grown.
                    QCOMPARE(item.rect.height(), 6.0);
                    QVERIFY(item.rect.bottom() <= footertop);
                }
            }
        }
        // The footer appears once and after the three rows, so everything stays on one page in row
        // order.
        QCOMPARE(starts, QStringList({"first", "camera", "last", "footer"}));
    }

    // Rows flowed onto a later page read that page's number.
    void pagenumberinrows()
    {
        // A 100 mm data band: two rows fit in the 277 mm between the margins, and the third goes
        // to page two.
        const mv::ReportTemplate report = parsedtemplate(R"(<mvreport version="1">
  <band kind="masterdata" height="100">
    <memo x="0" y="0" width="190" height="6">[rows.text] on page [page] of [pages]</memo>
  </band>
</mvreport>)");
        mv::ReportRowList rows({{{"text", "a"}}, {{"text", "b"}}, {{"text", "c"}}});
        const mv::PreparedReport prepared = mv::preparereport(report, {"rows", &rows}, {});
        QStringList texts;
        for (const mv::PreparedPage &page : prepared.pages)
            for (const mv::PreparedItem &item : page.items)
                texts << item.text;
        // Page one already reads "of 2", so the page total must be known before page one's texts
        // are final.
        QCOMPARE(texts, QStringList({"a on page 1 of 2", "b on page 1 of 2", "c on page 2 of 2"}));
    }
};

QTEST_MAIN(TestReportGrowth)
#include "tst_reportgrowth.moc"
