// Report templates read strictly: every fault gives its kind and a message, never
// a crash; a good file gives its bands, items and colour maps.

#include "blackpng.h"
#include "placedfile.h"
#include "reportfixture.h"
#include "reporttemplateloader.h"
#include "watchdog.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Drives the report template loader through a table of broken templates, through files of each
// kind and size placed where a template or picture is looked for, through page sizes, picture
// contents and a good sample file. Most cases write bytes into the temporary folder with writefile
// or PlacedFile. They then call mv::loadreporttemplate on the path, or mv::parsereporttemplate on
// bytes with the folder as base. Each then compares the returned TemplateLoad: its fault kind and
// message, and on success the bands, items and colour maps of its reporttemplate. The metatype
// declaration lets TemplateFault stand in a data column.
Q_DECLARE_METATYPE(mv::TemplateFault)

namespace {

QByteArray inreport(const QByteArray &body)
{
    return "<?xml version=\"1.0\"?>\n<mvreport version=\"1\">\n" + body + "\n</mvreport>\n";
}

// Wraps items in one band 10 mm high, of kind masterdata unless another kind is given; rows that
// place items rely on this height, so a memo at y 6 with height 5 ends at 11 and leaves the band.
QByteArray inband(const QByteArray &items, const QByteArray &kind = "masterdata")
{
    return inreport("<band kind=\"" + kind + "\" height=\"10\">" + items + "</band>");
}

// The sample template, filled up to size bytes with a comment after its end.
QByteArray paddedtemplate(qsizetype size)
{
    const QByteArray content = samplereporttemplate() + "<!--";
    // Subtracting 3 leaves room for the closing "-->", so the total is exactly size: for 1000
    // bytes of content and a size of 1010, seven x's are added. When size is below the content
    // plus 3, the padding clamps to zero and the result is the unpadded template, longer than size
    // but still valid.
    return content + QByteArray(std::max<qsizetype>(size - content.size() - 3, 0), 'x') + "-->";
}

// A 40 x 20 PNG, filled up to size bytes with zeros after its end.
QByteArray paddedpicture(qsizetype size)
{
    // A real PNG is needed so the rows within the limit load and decode to 40 x 20; the zeros
    // after it only change the file size.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    QByteArray content;
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    // Size 0 leaves the plain PNG; a larger size appends zeros until the file is exactly that
    // long.
    return content + QByteArray(std::max<qsizetype>(size - content.size(), 0), '\0');
}

// The PNG with the checksum of its pixel data broken: the last chunk (IEND) takes
// 12 bytes, the checksum ends just before it.
QByteArray corrupted(QByteArray png)
{
    // XOR with 0xff flips all eight bits, so the byte always differs from before; png is taken by
    // value, so the caller's array is untouched.
    png[png.size() - 13] = char(png[png.size() - 13] ^ 0xff);
    return png;
}

} // namespace

// Every test writes into one temporary folder that lives as long as the test object, so files of
// earlier rows stay beside later ones unless a later row rewrites the same name.
class TestReportTemplate : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // Counts picturefiles rows so each places its picture under a new name, picture1.png,
    // picture2.png and so on, and no row reuses a path an earlier row placed something at.
    int placedpictures = 0;

    // Returns the full path of the written file, or an empty string when it cannot be opened;
    // Truncate makes a reused name such as template.lrf hold only this row's bytes.
    QString writefile(const QString &name, const QByteArray &content)
    {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        file.write(content);
        return file.fileName();
    }

private slots:
    // Each row gives the template bytes, the fault kind expected, and a piece of text the message
    // must contain; only that piece is compared, so the wording around it may change.
    void faults_data()
    {
        using mv::TemplateFault;
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<TemplateFault>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty file") << QByteArray() << TemplateFault::NotXml << "not an XML file";
        QTest::newRow("plain text") << QByteArray("just some words") << TemplateFault::NotXml << "not an XML file";
        QTest::newRow("binary") << QByteArray("\x00\x01\x02\xff", 4) << TemplateFault::NotXml << "not an XML file";
        QTest::newRow("unclosed element") << QByteArray("<mvreport version=\"1\"><band kind=\"title\" height=\"5\">")
                                          << TemplateFault::NotXml << "not an XML file";
        QTest::newRow("content after the root")
            << QByteArray("<mvreport version=\"1\"/><mvreport version=\"1\"/>") << TemplateFault::NotXml << "line 1";
        QTest::newRow("wrong root") << QByteArray("<html><body/></html>") << TemplateFault::NotATemplate
                                    << "root element <html>";
        QTest::newRow("an old binary template's look")
            << QByteArray("<?xml version=\"1.0\"?><LazReport><Pages/></LazReport>") << TemplateFault::NotATemplate
            << "root element <LazReport>";
        QTest::newRow("no version") << QByteArray("<mvreport/>") << TemplateFault::NotATemplate << "version \"\"";
        QTest::newRow("other version") << QByteArray("<mvreport version=\"2\"/>") << TemplateFault::NotATemplate
                                       << "version \"2\"";
        // A DOCTYPE with an internal entity is refused as Invalid even though it is well-formed
        // XML.
        QTest::newRow("document type") << QByteArray("<!DOCTYPE mvreport [<!ENTITY a \"b\">]><mvreport version=\"1\"/>")
                                       << TemplateFault::Invalid << "document type";
        QTest::newRow("unknown root attribute") << QByteArray("<mvreport version=\"1\" colour=\"red\"/>")
                                                << TemplateFault::Invalid << "unknown attribute \"colour\"";
        QTest::newRow("unknown element") << inreport("<table/>") << TemplateFault::Invalid << "line 3: unknown element <table>";
        QTest::newRow("text between bands") << inreport("hello") << TemplateFault::Invalid << "text is not allowed";
        QTest::newRow("unknown band kind") << inreport("<band kind=\"detail\" height=\"5\"/>") << TemplateFault::Invalid
                                           << "no band kind \"detail\"";
        QTest::newRow("band kind twice")
            << inreport("<band kind=\"summary\" height=\"5\"/><band kind=\"summary\" height=\"5\"/>")
            << TemplateFault::Invalid << "a second summary band";
        QTest::newRow("band without height") << inreport("<band kind=\"summary\"/>") << TemplateFault::Invalid
                                             << "attribute \"height\" is missing";
        QTest::newRow("height with a comma") << inreport("<band kind=\"summary\" height=\"5,5\"/>")
                                             << TemplateFault::Invalid << "\"height\" is not a number";
        QTest::newRow("height zero") << inreport("<band kind=\"summary\" height=\"0\"/>") << TemplateFault::Invalid
                                     << "\"height\" must be above 0";
        QTest::newRow("unknown item") << inband("<barcode x=\"0\" y=\"0\"/>") << TemplateFault::Invalid
                                      << "unknown element <barcode>";
        QTest::newRow("unknown memo attribute")
            << inband("<memo x=\"0\" y=\"0\" width=\"5\" height=\"5\" colour=\"#000000\">a</memo>")
            << TemplateFault::Invalid << "<memo>: unknown attribute \"colour\"";
        QTest::newRow("memo without width") << inband("<memo x=\"0\" y=\"0\" height=\"5\">a</memo>")
                                            << TemplateFault::Invalid << "attribute \"width\" is missing";
        QTest::newRow("element inside a memo") << inband("<memo x=\"0\" y=\"0\" width=\"5\" height=\"5\">a<b/></memo>")
                                               << TemplateFault::Invalid << "<memo> holds text only, not <b>";
        QTest::newRow("bad alignment")
            << inband("<memo x=\"0\" y=\"0\" width=\"5\" height=\"5\" align=\"middle\">a</memo>")
            << TemplateFault::Invalid << "\"align\" cannot be \"middle\"";
        QTest::newRow("bad boolean") << inband("<memo x=\"0\" y=\"0\" width=\"5\" height=\"5\" bold=\"yes\">a</memo>")
                                     << TemplateFault::Invalid << "\"bold\" cannot be \"yes\"";
        QTest::newRow("bad colour") << inband("<memo x=\"0\" y=\"0\" width=\"5\" height=\"5\" fill=\"red\">a</memo>")
                                    << TemplateFault::Invalid << "\"fill\" is not a colour";
        QTest::newRow("colour with two references")
            << inband("<memo x=\"0\" y=\"0\" width=\"5\" height=\"5\" fill=\"[a][b]\">a</memo>")
            << TemplateFault::Invalid << "\"fill\" is not a colour";
        QTest::newRow("bad frame side")
            << inband("<memo x=\"0\" y=\"0\" width=\"5\" height=\"5\" frame=\"left middle\">a</memo>")
            << TemplateFault::Invalid << "\"frame\" cannot be \"left middle\"";
        QTest::newRow("bad fit") << inband("<memo x=\"0\" y=\"0\" width=\"5\" height=\"5\" fit=\"shrink\">a</memo>")
                                 << TemplateFault::Invalid << "\"fit\" cannot be \"shrink\"";
        QTest::newRow("growing memo in the page footer")
            << inband("<memo x=\"0\" y=\"0\" width=\"5\" height=\"5\" fit=\"grow\">a</memo>", "pagefooter")
            << TemplateFault::Invalid << "line 3: <memo>: a memo of the page footer cannot grow";
        QTest::newRow("decimals not whole")
            << inband("<memo x=\"0\" y=\"0\" width=\"5\" height=\"5\" decimals=\"1.5\">a</memo>")
            << TemplateFault::Invalid << "\"decimals\" must be a whole number";
        // y 6 plus height 5 reaches 11 mm, past the 10 mm band; the message also gives the band's
        // width of 190 mm.
        QTest::newRow("memo below its band")
            << inband("<memo x=\"0\" y=\"6\" width=\"5\" height=\"5\">a</memo>") << TemplateFault::Invalid
            << "lies outside its band (190 x 10 mm)";
        // x 150 plus width 41 is 191 mm, one more than the 190 mm band width.
        QTest::newRow("memo right of the margin")
            << inband("<memo x=\"150\" y=\"0\" width=\"41\" height=\"5\">a</memo>") << TemplateFault::Invalid
            << "lies outside its band";
        // A y2 of -1 lies above the band's top edge.
        QTest::newRow("line leaving its band") << inband("<line x1=\"0\" y1=\"0\" x2=\"10\" y2=\"-1\"/>")
                                               << TemplateFault::Invalid << "lies outside its band";
        QTest::newRow("picture without name") << inband("<picture x=\"0\" y=\"0\" width=\"5\" height=\"5\"/>")
                                              << TemplateFault::Invalid << "attribute \"name\" is missing";
        // No nosuch.png exists in the folder, so the picture cannot be found.
        QTest::newRow("picture file missing")
            << inband("<picture name=\"logo\" src=\"nosuch.png\" x=\"0\" y=\"0\" width=\"5\" height=\"5\"/>")
            << TemplateFault::Invalid << "the picture";
        QTest::newRow("element inside a line") << inband("<line x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"><memo/></line>")
                                               << TemplateFault::Invalid << "unknown element <memo>";
        QTest::newRow("page after a band")
            << inreport("<band kind=\"summary\" height=\"5\"/><page width=\"100\"/>") << TemplateFault::Invalid
            << "<page> comes once";
        // Margins of 50 and 50 on a page 100 mm wide leave zero width, which is refused.
        QTest::newRow("no room inside the margins") << inreport("<page width=\"100\" left=\"50\" right=\"50\"/>")
                                                    << TemplateFault::Invalid << "no room inside the margins";
        // Header 100, master data 170 and footer 10 add up to 280 mm of bands; the message names
        // the masterdata band as the one that does not fit.
        QTest::newRow("master data too tall for a page")
            << inreport("<band kind=\"pageheader\" height=\"100\"/><band kind=\"masterdata\" height=\"170\"/>"
                        "<band kind=\"pagefooter\" height=\"10\"/>")
            << TemplateFault::Invalid << "the masterdata band does not fit";
        QTest::newRow("colour map twice")
            << inreport("<colormap name=\"m\" key=\"k\"/><colormap name=\"m\" key=\"k\"/>") << TemplateFault::Invalid
            << "a second colour map \"m\"";
        // A keys value holding only a space counts as empty.
        QTest::newRow("colour map entry without keys")
            << inreport("<colormap name=\"m\" key=\"k\"><color keys=\" \" value=\"#000000\"/></colormap>")
            << TemplateFault::Invalid << "\"keys\" is empty";
        QTest::newRow("colour map with a dotted name") << inreport("<colormap name=\"a.b\" key=\"k\"/>")
                                                       << TemplateFault::Invalid << "\"a.b\" is not a name";
    }
    // The check that the message starts with the path holds for every fault kind, from bytes that
    // are not XML to layout errors; the same file name is rewritten for each row.
    void faults()
    {
        QFETCH(QByteArray, content);
        QFETCH(mv::TemplateFault, fault);
        QFETCH(QString, message);
        const QString path = writefile("template.lrf", content);
        const mv::TemplateLoad load = mv::loadreporttemplate(path);
        QVERIFY(!load.ok());
        QCOMPARE(load.fault, fault);
        QVERIFY2(load.message.contains(message), qPrintable(load.message));
        QVERIFY2(load.message.startsWith(path), qPrintable(load.message));
    }

    // Only a regular template file of at most the limit is read, at once.
    void runfolderfiles_data()
    {
        using mv::TemplateFault;
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<TemplateFault>("fault");
        QTest::addColumn<QString>("reason");
        // The rows at the limit and at limit + 1 show the limit is inclusive: a file of exactly
        // templatefilelimit bytes loads, and the message for one byte more names the limit as 8
        // MiB.
        const qsizetype limit = mv::templatefilelimit;
        QTest::newRow("at the limit") << FileKind::Regular << limit << TemplateFault::None << "";
        // A symbolic link to a regular file is followed and accepted; a link to /dev/zero is
        // refused, its target being a device.
        QTest::newRow("link to a template") << FileKind::LinkToRegular << limit << TemplateFault::None << "";
        QTest::newRow("one byte over the limit")
            << FileKind::Regular << limit + 1 << TemplateFault::Unreadable << "is larger than 8 MiB";
        QTest::newRow("FIFO") << FileKind::Fifo << qsizetype(0) << TemplateFault::Unreadable << "is not a regular file";
        QTest::newRow("socket") << FileKind::Socket << qsizetype(0) << TemplateFault::Unreadable
                                << "is not a regular file";
        QTest::newRow("/dev/zero behind a link")
            << FileKind::LinkToDevZero << qsizetype(0) << TemplateFault::Unreadable << "is not a regular file";
        // A missing file has its own fault kind, apart from Unreadable.
        QTest::newRow("missing") << FileKind::Missing << qsizetype(0) << TemplateFault::Missing << "does not exist";
    }
    void runfolderfiles()
    {
        QFETCH(FileKind, kind);
        QFETCH(qsizetype, size);
        QFETCH(mv::TemplateFault, fault);
        QFETCH(QString, reason);
        // Each row places a different kind of file at this same path.
        const QString path = folder.filePath("mirevolanta_report.lrf");
        const PlacedFile placed(kind, path, paddedtemplate(size));
        mv::TemplateLoad load;
        {
            // Opening a FIFO that has no writer blocks, and /dev/zero never ends, so the load runs
            // inside the lifetime of a Watchdog named after the step, and the scope closes before
            // the checks.
            const Watchdog watchdog("loading a template");
            load = mv::loadreporttemplate(path);
        }
        QCOMPARE(load.fault, fault);
        // ok() must agree with the fault: true exactly when the fault is None.
        QCOMPARE(load.ok(), fault == mv::TemplateFault::None);
        if (!load.ok())
            QCOMPARE(load.message, '"' + path + "\" " + reason);
    }

    // A picture beside the template is read the same way, to its own limit.
    void picturefiles_data()
    {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<QString>("reason");
        // Same pattern as for templates, with the picture limit; the message for one byte over
        // names it as 32 MiB.
        const qsizetype limit = mv::picturefilelimit;
        QTest::newRow("at the limit") << FileKind::Regular << limit << "";
        QTest::newRow("one byte over the limit") << FileKind::Regular << limit + 1 << "is larger than 32 MiB";
        QTest::newRow("FIFO") << FileKind::Fifo << qsizetype(0) << "is not a regular file";
        QTest::newRow("/dev/zero behind a link") << FileKind::LinkToDevZero << qsizetype(0) << "is not a regular file";
        // A folder at the picture path is refused like a FIFO.
        QTest::newRow("folder") << FileKind::Folder << qsizetype(0) << "is not a regular file";
    }
    void picturefiles()
    {
        QFETCH(FileKind, kind);
        QFETCH(qsizetype, size);
        QFETCH(QString, reason);
        // Pre-increment makes the first name picture1.png.
        const QString name = QStringLiteral("picture%1.png").arg(++placedpictures);
        const QString picture = folder.filePath(name);
        const PlacedFile placed(kind, picture, paddedpicture(size));
        // src is the bare file name, so the picture is looked up beside the template, which
        // writefile puts in the same folder.
        const QByteArray item = "<picture name=\"logo\" src=\"" + name.toUtf8()
                              + "\" x=\"0\" y=\"0\" width=\"40\" height=\"10\"/>";
        // A title band 10 mm high holds the 40 x 10 mm picture box.
        const QString path = writefile("logo.lrf", inband(item, "title"));
        mv::TemplateLoad load;
        {
            const Watchdog watchdog("loading a template with a picture");
            load = mv::loadreporttemplate(path);
        }
        // An empty reason marks the rows that must load.
        if (reason.isEmpty()) {
            QVERIFY2(load.ok(), qPrintable(load.message));
            const auto &parsed = std::get<mv::PictureTemplate>(load.reporttemplate->band(mv::BandKind::Title).items[0]);
            // The image keeps its own 40 x 20 pixels, though its box is 40 x 10 mm.
            QCOMPARE(parsed.image.size(), QSize(40, 20));
        } else {
            QCOMPARE(load.fault, mv::TemplateFault::Invalid);
            QCOMPARE(load.message, path + ": line 3: <picture>: the picture cannot be read: \"" + picture + "\" " + reason);
        }
    }

    // A page up to A0, either way round; a larger one is refused with its line.
    void pagesizes_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("taken");
        QTest::newRow("A0") << QByteArray("width=\"841\" height=\"1189\"") << true;
        QTest::newRow("A0 landscape") << QByteArray("width=\"1189\" height=\"841\"") << true;
        QTest::newRow("wider than A0") << QByteArray("width=\"842\" height=\"1189\"") << false;
        // 1189.5 is refused, so sizes are compared with their fractions, not rounded.
        QTest::newRow("taller than A0") << QByteArray("width=\"841\" height=\"1189.5\"") << false;
        QTest::newRow("5000 x 5000 mm") << QByteArray("width=\"5000\" height=\"5000\"") << false;
        // 100 fits within either side of A0 but 1200 exceeds 1189, so the limit is on the sides,
        // not the area.
        QTest::newRow("a long strip") << QByteArray("width=\"100\" height=\"1200\"") << false;
    }
    void pagesizes()
    {
        QFETCH(QByteArray, page);
        QFETCH(bool, taken);
        // Parsed from bytes with the folder as base, so the expected message carries no file path.
        const mv::TemplateLoad load = mv::parsereporttemplate(inreport("<page " + page + "/>"), folder.path());
        QCOMPARE(load.ok(), taken);
        if (!taken)
            QCOMPARE(load.message, "line 3: <page>: the page is larger than A0 (841 x 1189 mm)");
    }

    void missingfile()
    {
        const QString path = folder.filePath("mirevolanta_report.lrf");
        const mv::TemplateLoad load = mv::loadreporttemplate(path);
        QVERIFY(!load.ok());
        QCOMPARE(load.fault, mv::TemplateFault::Missing);
        QVERIFY(load.message.contains(path));
    }

    void folderinplaceofthefile()
    {
        const QString path = folder.filePath("mirevolanta_report_wgr.lrf");
        // A folder at the template path means the path exists but is not a file, so the fault is
        // Unreadable, not Missing.
        QVERIFY(QDir().mkpath(path));
        const mv::TemplateLoad load = mv::loadreporttemplate(path);
        QVERIFY(!load.ok());
        QCOMPARE(load.fault, mv::TemplateFault::Unreadable);
    }

    void goodfile()
    {
        // The sample comes from the fixture; the values below are those it holds.
        const mv::TemplateLoad load = mv::loadreporttemplate(writefile("good.lrf", samplereporttemplate()));
        QVERIFY2(load.ok(), qPrintable(load.message));
        QCOMPARE(load.fault, mv::TemplateFault::None);
        const mv::ReportTemplate &report = *load.reporttemplate;
        // 210 x 297 mm is A4 portrait.
        QCOMPARE(report.pagesize, QSizeF(210, 297));
        const QList<QPair<mv::BandKind, double>> heights{{mv::BandKind::Title, 60}, {mv::BandKind::PageHeader, 8},
                                                        {mv::BandKind::MasterData, 7}, {mv::BandKind::Summary, 10},
                                                        {mv::BandKind::PageFooter, 8}};
        // Each listed band must be present with the given height in mm.
        for (const auto &[kind, height] : heights) {
            QVERIFY(report.band(kind).present);
            QCOMPARE(report.band(kind).height, height);
        }
        const auto &title = report.band(mv::BandKind::Title).items;
        QCOMPARE(title.size(), 3);
        const auto &heading = std::get<mv::MemoTemplate>(title[0]);
        // The placeholder [camera] stays in the text as written.
        QCOMPARE(heading.text, "Shutter test of [camera]");
        QCOMPARE(heading.fontsize, 16.0);
        QVERIFY(heading.bold);
        QCOMPARE(heading.alignment, Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(heading.box.rect, QRectF(0, 0, 190, 10));
        const auto &picture = std::get<mv::PictureTemplate>(title[2]);
        QCOMPARE(picture.name, "mygraph");
        QCOMPARE(picture.box.framesides, int(mv::FrameAll));
        const auto &measured = std::get<mv::MemoTemplate>(report.band(mv::BandKind::MasterData).items[2]);
        // The fill holds a reference to the colour map verdictfill rather than a literal colour.
        QCOMPARE(measured.box.fill.reference, "verdictfill");
        QCOMPARE(measured.decimals, std::optional<int>(3));
        // value() returns an empty ColorMap when the name is absent, so the key check below would
        // then fail.
        const mv::ColorMap map = report.colormaps.value("verdictfill");
        QCOMPARE(map.key, "[newresults.inrange]");
        QCOMPARE(map.entries.size(), 3);
        // The second entry maps three keys to a colour that is itself a reference, reportyellow,
        // while the otherwise colour is a literal white.
        QCOMPARE(map.entries[1].first, QStringList({"A", "A-", "A+"}));
        QCOMPARE(map.entries[1].second.reference, "reportyellow");
        QCOMPARE(map.otherwise.literal, QColor("#ffffff"));
        QVERIFY(std::holds_alternative<mv::LineTemplate>(report.band(mv::BandKind::PageFooter).items[0]));
    }

    void memotextlines()
    {
        // Each line loses its indentation and trailing spaces, the blank first and last lines are
        // dropped, the double space inside "second  line" stays, and the lines are joined with one
        // newline.
        const QByteArray memo = "<memo x=\"0\" y=\"0\" width=\"50\" height=\"10\">\n      first line\n"
                                "      second  line   \n    </memo>";
        const mv::TemplateLoad load = mv::parsereporttemplate(inband(memo), folder.path());
        QVERIFY2(load.ok(), qPrintable(load.message));
        const auto &parsed = std::get<mv::MemoTemplate>(load.reporttemplate->band(mv::BandKind::MasterData).items[0]);
        QCOMPARE(parsed.text, "first line\nsecond  line");
    }

    // A valid picture whose pixels the reader refuses to decode for their size is said
    // too large, with its size, whatever the pixels it stores; only what is not a
    // picture, or does not decode within the limit, is not an image.
    void picturecontents_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QSize>("size");     // of the image read; none when refused
        QTest::addColumn<QString>("reason");  // after the picture's quoted path
        // Builds the full reason for a refused picture; the side appears twice since every refused
        // row is square.
        const auto toolarge = [](int side) {
            return QStringLiteral("is too large: %1 x %1 pixels take more than the limit of 128 MB for a picture").arg(side);
        };
        QTest::newRow("RGB 7000 x 7000") << blackpng(7000, 7000) << QSize() << toolarge(7000);
        QTest::newRow("RGB 2000 x 1500") << blackpng(2000, 1500) << QSize(2000, 1500) << "";
        QTest::newRow("grey 8-bit 7000 x 7000") << blackpng(7000, 7000, PngPixels::Grey8) << QSize() << toolarge(7000);
        // The rows agree with counting 4 bytes a pixel whatever the stored format: 6000 x 6000
        // makes 144,000,000 bytes, over 128 MB, while 4000 x 4000 makes 64,000,000 and loads.
        QTest::newRow("grey 8-bit 6000 x 6000") << blackpng(6000, 6000, PngPixels::Grey8) << QSize() << toolarge(6000);
        QTest::newRow("grey 8-bit 4000 x 4000")
            << blackpng(4000, 4000, PngPixels::Grey8) << QSize(4000, 4000) << "";
        QTest::newRow("grey 16-bit 8000 x 8000")
            << blackpng(8000, 8000, PngPixels::Grey16) << QSize() << toolarge(8000);
        QTest::newRow("grey 16-bit 5000 x 5000") << blackpng(5000, 5000, PngPixels::Grey16) << QSize(5000, 5000) << "";
        QTest::newRow("8-bit palette 11000 x 11000")
            << blackpng(11000, 11000, PngPixels::Palette8) << QSize() << toolarge(11000);
        // At one bit a pixel the stored data is small, yet 20000 x 20000 is still refused for the
        // size it decodes to.
        QTest::newRow("1-bit palette 20000 x 20000")
            << blackpng(20000, 20000, PngPixels::Palette1) << QSize() << toolarge(20000);
        // At 100 x 100 the picture is well within the limit, so decoding runs and the broken
        // checksum makes it not an image.
        QTest::newRow("grey 100 x 100, corrupt data") << corrupted(blackpng(100, 100, PngPixels::Grey8)) << QSize()
                                                     << "is not an image";
        // Within the limit at 32 bits a pixel, not at the 64 that 16-bit channels may take.
        QTest::newRow("grey 16-bit 5000 x 5000, corrupt data")
            << corrupted(blackpng(5000, 5000, PngPixels::Grey16)) << QSize() << toolarge(5000);
        // Neither text nor an empty file is recognised as a picture, so no size is known and the
        // reason is "is not an image".
        QTest::newRow("text named as a picture") << QByteArray("not a picture\n") << QSize() << "is not an image";
        QTest::newRow("empty file") << QByteArray() << QSize() << "is not an image";
    }
    void picturecontents()
    {
        QFETCH(QByteArray, content);
        QFETCH(QSize, size);
        QFETCH(QString, reason);
        // The same contents.png is rewritten for each row.
        const QString picture = writefile("contents.png", content);
        const QByteArray item = "<picture name=\"logo\" src=\"contents.png\" x=\"0\" y=\"0\" width=\"40\" height=\"10\"/>";
        const QString path = writefile("contents.lrf", inband(item, "title"));
        const mv::TemplateLoad load = mv::loadreporttemplate(path);
        if (reason.isEmpty()) {
            QVERIFY2(load.ok(), qPrintable(load.message));
            const auto &parsed = std::get<mv::PictureTemplate>(load.reporttemplate->band(mv::BandKind::Title).items[0]);
            QCOMPARE(parsed.image.size(), size);
        } else {
            QCOMPARE(load.fault, mv::TemplateFault::Invalid);
            // Here the file itself reads fine and its contents fail, so unlike in picturefiles the
            // message has no "cannot be read" part.
            QCOMPARE(load.message, path + ": line 3: <picture>: the picture \"" + picture + "\" " + reason);
        }
    }

    void picturefromfile()
    {
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        // QImage::save picks PNG from the .png suffix; the save is checked so that a failure shows
        // here and not as a load fault.
        QVERIFY(logo.save(folder.filePath("logo.png")));
        const QByteArray picture = "<picture name=\"logo\" src=\"logo.png\" x=\"0\" y=\"0\" width=\"40\" height=\"10\"/>";
        const mv::TemplateLoad load = mv::loadreporttemplate(writefile("logo.lrf", inband(picture, "title")));
        QVERIFY2(load.ok(), qPrintable(load.message));
        const auto &parsed = std::get<mv::PictureTemplate>(load.reporttemplate->band(mv::BandKind::Title).items[0]);
        // The decoded image keeps its 40 x 20 pixels, not the 40 x 10 mm of its box.
        QCOMPARE(parsed.image.size(), QSize(40, 20));
    }
};

// QTEST_MAIN gives this test a GUI application object, unlike the guiless main used by the other
// test.
QTEST_MAIN(TestReportTemplate)
#include "tst_reporttemplate.moc"
