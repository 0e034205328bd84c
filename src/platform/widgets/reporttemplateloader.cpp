/*
 * Reads a report template from XML into a ReportTemplate and refuses whatever it does not know.
 * TemplateReader walks the root element, an optional <page> first, then colour maps and bands in
 * any order. Each element's attributes go through Attributes, which refuses unknown names as it is
 * built and parses typed values. Every refusal throws TemplateError with the line the reader is
 * on; parsereporttemplate catches it and returns the fault and message instead of a template.
 * After the root ends, the rest of the document is still read for well-formedness, and the fixed
 * bands are checked to fit one page.
 */
#include "reporttemplateloader.h"

#include "numbers.h"
#include "regularfile.h"
#include "reportreferences.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace mv {
namespace {

// Thrown inside the reader only; the loader turns it into its result.
struct TemplateError {
    // NotXml, NotATemplate or Invalid, as each thrower chooses.
    TemplateFault fault;
    QString message;
};

// Either way round.
bool fitsina0(QSizeF page)
{
    // Sorted, so a landscape page is checked against the largest page turned on its side.
    const auto [shorter, longer] = std::minmax({page.width(), page.height()});
    return shorter <= largestpage.width() + tolerancemm && longer <= largestpage.height() + tolerancemm;
}

// In BandKind order: readband uses the index as the kind, and checkbandsfit names a kind by it.
const QStringList bandkindnames{"title", "pageheader", "masterdata", "summary", "pagefooter"};

// The attributes of one element, checked against the names it may carry.
class Attributes {
public:
    // Building one is the check: an attribute not in known fails at once, before any value is
    // read.
    Attributes(const QXmlStreamReader &xml, const QStringList &known) : xml(xml)
    {
        for (const auto &attribute : xml.attributes())
            if (!known.contains(attribute.name()))
                fail(QStringLiteral("unknown attribute \"%1\"").arg(attribute.name()));
    }

    [[noreturn]] void fail(const QString &what) const
    {
        // The message names the line and the element being read.
        throw TemplateError{TemplateFault::Invalid,
                            QStringLiteral("line %1: <%2>: %3")
                                .arg(xml.lineNumber())
                                .arg(xml.name())
                                .arg(what)};
    }

    bool has(const QString &name) const { return xml.attributes().hasAttribute(name); }
    QString text(const QString &name, const QString &otherwise = {}) const
    {
        return has(name) ? xml.attributes().value(name).toString() : otherwise;
    }
    QString requiredtext(const QString &name) const
    {
        if (!has(name))
            fail(QStringLiteral("attribute \"%1\" is missing").arg(name));
        return text(name);
    }

    double number(const QString &name, double otherwise) const
    {
        // A present attribute that is not a number fails; only an absent one takes otherwise.
        return has(name) ? requirednumber(name) : otherwise;
    }
    double requirednumber(const QString &name) const
    {
        const auto value = parsedecimal(requiredtext(name));
        if (!value)
            fail(QStringLiteral("\"%1\" is not a number").arg(name));
        return *value;
    }
    double positive(const QString &name) const
    {
        const double value = requirednumber(name);
        // Zero fails too.
        if (value <= 0)
            fail(QStringLiteral("\"%1\" must be above 0").arg(name));
        return value;
    }

    bool boolean(const QString &name, bool otherwise) const
    {
        // Only the exact words "true" and "false" are accepted; "yes" or "True" fail.
        return choice(name, {{"true", true}, {"false", false}}, otherwise);
    }

    template <typename T>
    T choice(const QString &name, const QList<QPair<QString, T>> &choices, T otherwise) const
    {
        if (!has(name))
            return otherwise;
        const QString value = text(name);
        for (const auto &[word, meaning] : choices)
            if (word == value)
                return meaning;
        // No word matched; fail throws, so no value is returned.
        fail(QStringLiteral("\"%1\" cannot be \"%2\"").arg(name, value));
    }

    ColorSpec color(const QString &name) const
    {
        // A missing attribute counts as "none", which gives a ColorSpec with neither a literal nor
        // a reference.
        const QString value = text(name, QStringLiteral("none"));
        if (value == u"none")
            return {};
        // A whole "[name]" value is kept as a reference for resolving while preparing.
        if (const auto reference = wholereference(value))
            return {QColor(), *reference};
        static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
        // Only "#" followed by six hex digits: "#abc" and "red" both fail.
        if (!hex.match(value).hasMatch())
            fail(QStringLiteral("\"%1\" is not a colour: \"%2\"").arg(name, value));
        return {QColor(value), QString()};
    }

    int framesides(const QString &otherwise) const
    {
        // The default depends on the item: none for memos and pictures, all for rectangles.
        const QString value = text(QStringLiteral("frame"), otherwise);
        if (value == u"none")
            return 0;
        if (value == u"all")
            return FrameAll;
        const QList<QPair<QString, int>> sides{
            {"left", FrameLeft}, {"top", FrameTop}, {"right", FrameRight}, {"bottom", FrameBottom}};
        int flags = 0;
        // Words combine: "left bottom" gives 1 | 8 = 9. "all" and "none" count only as the whole
        // value.
        for (const QString &word : value.split(u' ', Qt::SkipEmptyParts)) {
            const auto side = std::find_if(sides.begin(), sides.end(),
                                           [&](const auto &entry) { return entry.first == word; });
            if (side == sides.end())
                fail(QStringLiteral("\"frame\" cannot be \"%1\"").arg(value));
            flags |= side->second;
        }
        // A value of spaces only splits into no words.
        if (flags == 0)
            fail(QStringLiteral("\"frame\" is empty"));
        return flags;
    }

private:
    const QXmlStreamReader &xml;
};

// The place, frame and fill attributes that every boxed item accepts; each item adds its own.
const QStringList boxattributes{"x", "y", "width", "height", "fill", "frame", "framewidth", "framecolor"};

class TemplateReader {
public:
    // folder is where picture src paths are resolved.
    TemplateReader(const QByteArray &content, const QString &folder) : xml(content), folder(folder) {}

    ReportTemplate read()
    {
        readroot();
        // first is true only for the first child, so a <page> anywhere else is refused.
        for (bool first = true; nextchild(); first = false) {
            const auto name = xml.name();
            if (name == u"page" && first)
                readpage();
            else if (name == u"page")
                invalid(QStringLiteral("<page> comes once, before the bands and colour maps"));
            else if (name == u"colormap")
                readcolormap();
            else if (name == u"band")
                readband();
            else
                unknownelement();
        }
        // Finishes the document, so faults after the root still count.
        readtoend();
        // Only after every band is read, as it needs all the heights.
        checkbandsfit();
        return result;
    }

private:
    QXmlStreamReader xml;
    QString folder;
    ReportTemplate result;

    [[noreturn]] void invalid(const QString &what) const
    {
        // Unlike Attributes::fail, it names only the line, as no element's attributes are at
        // fault.
        throw TemplateError{TemplateFault::Invalid,
                            QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(what)};
    }
    [[noreturn]] void unknownelement() const
    {
        invalid(QStringLiteral("unknown element <%1>").arg(xml.name()));
    }

    void notxmlonerror() const
    {
        // Called after each token is read, so a malformed document is reported as NotXml rather
        // than by a later check.
        if (xml.hasError())
            throw TemplateError{TemplateFault::NotXml,
                                QStringLiteral("not an XML file: line %1: %2")
                                    .arg(xml.lineNumber())
                                    .arg(xml.errorString())};
    }

    // Moves to the next child element of the current one; false at its end. Text
    // other than blanks is refused.
    bool nextchild()
    {
        // Comments and processing instructions fall to the default case and are skipped.
        while (true) {
            const auto token = xml.readNext();
            notxmlonerror();
            switch (token) {
            case QXmlStreamReader::StartElement: return true;
            case QXmlStreamReader::EndElement: return false;
            // Reaching the end of the document ends the children too.
            case QXmlStreamReader::EndDocument: return false;
            case QXmlStreamReader::Characters:
                // Whitespace between elements is allowed; any other text fails.
                if (!xml.isWhitespace())
                    invalid(QStringLiteral("text is not allowed here"));
                break;
            case QXmlStreamReader::DTD: invalid(QStringLiteral("a document type is not allowed"));
            default: break;
            }
        }
    }

    void readroot()
    {
        // Skips the prolog up to the first element; a DTD there fails.
        while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
            if (xml.tokenType() == QXmlStreamReader::DTD)
                invalid(QStringLiteral("a document type is not allowed"));
        }
        notxmlonerror();
        // The end was reached without an element.
        if (xml.tokenType() != QXmlStreamReader::StartElement)
            throw TemplateError{TemplateFault::NotXml, QStringLiteral("not an XML file: no element")};
        if (xml.name() != u"mvreport")
            throw TemplateError{TemplateFault::NotATemplate,
                                QStringLiteral("not a report template: root element <%1>").arg(xml.name())};
        // A missing version reads as empty and fails, as does any version but "1".
        const QString version = xml.attributes().value(QStringLiteral("version")).toString();
        if (version != u"1")
            throw TemplateError{TemplateFault::NotATemplate,
                                QStringLiteral("not a report template of version 1: version \"%1\"").arg(version)};
        // A temporary, built only to refuse attributes other than version.
        Attributes(xml, {"version"});
    }

    // Whatever follows the root element must be well-formed too.
    void readtoend()
    {
        while (!xml.atEnd())
            xml.readNext();
        notxmlonerror();
    }

    void readpage()
    {
        const Attributes attributes(xml, {"width", "height", "left", "top", "right", "bottom"});
        // An absent attribute keeps the ReportTemplate default.
        result.pagesize = QSizeF(attributes.number("width", result.pagesize.width()),
                                 attributes.number("height", result.pagesize.height()));
        result.margins = QMarginsF(attributes.number("left", result.margins.left()),
                                   attributes.number("top", result.margins.top()),
                                   attributes.number("right", result.margins.right()),
                                   attributes.number("bottom", result.margins.bottom()));
        if (!fitsina0(result.pagesize))
            attributes.fail(QStringLiteral("the page is larger than A0 (%1 x %2 mm)")
                                .arg(shorttext(largestpage.width()), shorttext(largestpage.height())));
        const QMarginsF &margins = result.margins;
        // Margins are checked only once the page size has passed.
        if (std::min({margins.left(), margins.top(), margins.right(), margins.bottom()}) < 0)
            attributes.fail(QStringLiteral("a margin is below 0"));
        // Margins that meet or cross leave no content area, and every band's width and height
        // depend on that area.
        if (result.contentwidth() <= 0 || result.contentheight() <= 0)
            attributes.fail(QStringLiteral("no room inside the margins"));
        // <page> may hold nothing.
        endofemptyelement();
    }

    void readcolormap()
    {
        const Attributes attributes(xml, {"name", "key", "otherwise"});
        const QString name = attributes.requiredtext("name");
        // The name must be a valid reference name without a dot, checked by wrapping it in
        // brackets; a dotted name would be looked up as a data field instead.
        if (!wholereference('[' + name + ']') || name.contains(u'.'))
            attributes.fail(QStringLiteral("\"%1\" is not a name").arg(name));
        if (result.colormaps.contains(name))
            attributes.fail(QStringLiteral("a second colour map \"%1\"").arg(name));
        // key is required; otherwise defaults to none.
        ColorMap map{attributes.requiredtext("key"), {}, attributes.color("otherwise")};
        while (nextchild()) {
            if (xml.name() != u"color")
                unknownelement();
            const Attributes entry(xml, {"keys", "value"});
            const QStringList keys = entry.requiredtext("keys").split(u' ', Qt::SkipEmptyParts);
            if (keys.isEmpty())
                entry.fail(QStringLiteral("\"keys\" is empty"));
            // Checked here because color() would take a missing value for "none".
            entry.requiredtext("value");
            map.entries.append({keys, entry.color("value")});
            // Each <color> must be empty and is closed here before the next.
            endofemptyelement();
        }
        result.colormaps.insert(name, map);
    }

    void readband()
    {
        const Attributes attributes(xml, {"kind", "height"});
        const QString kindname = attributes.requiredtext("kind");
        const auto kindindex = bandkindnames.indexOf(kindname);
        if (kindindex < 0)
            attributes.fail(QStringLiteral("no band kind \"%1\"").arg(kindname));
        // The index is the kind, as bandkindnames follows BandKind.
        BandTemplate &band = result.bands[size_t(kindindex)];
        if (band.present)
            attributes.fail(QStringLiteral("a second %1 band").arg(kindname));
        band.present = true;
        // Zero or a negative height fails.
        band.height = attributes.positive("height");
        // Footer memos may not grow, since the footer is placed at its fixed height above the
        // bottom margin.
        const bool maygrow = kindindex != int(BandKind::PageFooter);
        // Items are read in file order, which is the painting order, until the band's end tag.
        while (nextchild())
            band.items.append(readitem(band.height, maygrow));
    }

    // Each reader consumes its element up to the end tag, so nextchild in readband moves on to the
    // next item.
    TemplateItem readitem(double bandheight, bool maygrow)
    {
        const auto name = xml.name();
        if (name == u"memo")
            return readmemo(bandheight, maygrow);
        if (name == u"picture")
            return readpicture(bandheight);
        if (name == u"line")
            return readline(bandheight);
        if (name == u"rect")
            return readrectangle(bandheight);
        unknownelement();
    }

    BoxStyle readbox(const Attributes &attributes, double bandheight, const QString &frame) const
    {
        BoxStyle box;
        // x and y are required; both sizes must be above 0.
        box.rect = QRectF(attributes.requirednumber("x"), attributes.requirednumber("y"),
                          attributes.positive("width"), attributes.positive("height"));
        // Both corners must lie within the content width and the band's height: with a content
        // width of 190 mm, x 180 and width 20 end at 200 and fail.
        checkinside(attributes, box.rect.topLeft(), bandheight);
        checkinside(attributes, box.rect.bottomRight(), bandheight);
        box.framesides = attributes.framesides(frame);
        box.framewidth = attributes.number("framewidth", box.framewidth);
        // 0 is allowed.
        if (box.framewidth < 0)
            attributes.fail(QStringLiteral("\"framewidth\" is below 0"));
        box.framecolor = attributes.color("framecolor");
        box.fill = attributes.color("fill");
        return box;
    }

    void checkinside(const Attributes &attributes, QPointF point, double bandheight) const
    {
        // tolerancemm lets an edge land on the limit despite rounding in decimal millimetres.
        if (point.x() < -tolerancemm || point.y() < -tolerancemm
            || point.x() > result.contentwidth() + tolerancemm || point.y() > bandheight + tolerancemm)
            attributes.fail(QStringLiteral("lies outside its band (%1 x %2 mm)")
                                .arg(shorttext(result.contentwidth()), shorttext(bandheight)));
    }

    MemoTemplate readmemo(double bandheight, bool maygrow)
    {
        QStringList known = boxattributes;
        // The box attributes plus the memo's own; the memo's text is its content, not an
        // attribute.
        known << "name" << "font" << "size" << "bold" << "italic" << "align" << "valign" << "wrap"
              << "fit" << "color" << "decimals";
        const Attributes attributes(xml, known);
        MemoTemplate memo;
        memo.name = attributes.text("name");
        memo.box = readbox(attributes, bandheight, QStringLiteral("none"));
        memo.fontfamily = attributes.text("font", memo.fontfamily);
        // A size of 0 or below fails.
        memo.fontsize = attributes.has("size") ? attributes.positive("size") : memo.fontsize;
        memo.bold = attributes.boolean("bold", false);
        memo.italic = attributes.boolean("italic", false);
        // One horizontal and one vertical flag, each with its own default, joined.
        memo.alignment = attributes.choice<Qt::Alignment>(
                             "align", {{"left", Qt::AlignLeft}, {"center", Qt::AlignHCenter}, {"right", Qt::AlignRight}},
                             Qt::AlignLeft)
                       | attributes.choice<Qt::Alignment>(
                             "valign", {{"top", Qt::AlignTop}, {"center", Qt::AlignVCenter}, {"bottom", Qt::AlignBottom}},
                             Qt::AlignVCenter);
        memo.wordwrap = attributes.boolean("wrap", true);
        memo.fit = attributes.choice<TextFit>(
            "fit", {{"clip", TextFit::Clip}, {"grow", TextFit::Grow}, {"elide", TextFit::Elide}}, TextFit::Clip);
        // maygrow is false only inside the page footer.
        if (memo.fit == TextFit::Grow && !maygrow)
            attributes.fail(QStringLiteral("a memo of the page footer cannot grow"));
        memo.color = attributes.color("color");
        if (attributes.has("decimals")) {
            const double decimals = attributes.requirednumber("decimals");
            // "2.5", "-1" and "16" all fail.
            if (decimals < 0 || decimals > 15 || decimals != int(decimals))
                attributes.fail(QStringLiteral("\"decimals\" must be a whole number from 0 to 15"));
            memo.decimals = int(decimals);
        }
        // Reads through the end tag, so no endofemptyelement follows.
        memo.text = memotext();
        return memo;
    }

    // The text of a memo up to its end tag, each line trimmed, blank lines at
    // either end dropped.
    QString memotext()
    {
        QString content;
        while (true) {
            const auto token = xml.readNext();
            notxmlonerror();
            if (token == QXmlStreamReader::EndElement)
                break;
            // A child element is refused; comments are skipped, as they are neither kind.
            if (token == QXmlStreamReader::StartElement)
                invalid(QStringLiteral("<memo> holds text only, not <%1>").arg(xml.name()));
            // Text pieces are joined in the order the reader delivers them.
            if (token == QXmlStreamReader::Characters)
                content += xml.text();
        }
        QStringList lines = content.split(u'\n');
        // Trimming drops the indentation used in the file: "\n    Total: [sum]\n  " gives "Total:
        // [sum]".
        for (QString &line : lines)
            line = line.trimmed();
        while (!lines.isEmpty() && lines.first().isEmpty())
            lines.removeFirst();
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines.join(u'\n');
    }

    PictureTemplate readpicture(double bandheight)
    {
        QStringList known = boxattributes;
        known << "name" << "src" << "stretch";
        const Attributes attributes(xml, known);
        PictureTemplate picture;
        // Required, as the events are given it as the view's name.
        picture.name = attributes.requiredtext("name");
        picture.box = readbox(attributes, bandheight, QStringLiteral("none"));
        picture.stretch = attributes.boolean("stretch", false);
        // A relative src is taken from the template's folder.
        if (attributes.has("src"))
            picture.image = readimage(attributes, QDir(folder).filePath(attributes.text("src")));
        endofemptyelement();
        return picture;
    }

    // The reader refuses, before decoding, a picture whose pixels would take more than
    // its allocation limit: such a picture is too large, with its size from the header;
    // only what cannot be decoded otherwise is not an image.
    static QImage readimage(const Attributes &attributes, const QString &path)
    {
        // The file is refused above picturefilelimit, before any decoding.
        const RegularFileRead file = readregularfile(path, picturefilelimit);
        if (!file.ok())
            attributes.fail(QStringLiteral("the picture cannot be read: %1").arg(file.reason));
        QBuffer buffer;
        buffer.setData(file.content);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // Read from the header before read(), so the size is known even when decoding is refused.
        const QSize size = reader.size();
        const QImage::Format format = reader.imageFormat();
        const QImage image = reader.read();
        // Success returns at once; the checks below only choose the message.
        if (!image.isNull())
            return image;
        // A header size beyond the allocation limit means the reader refused the picture for its
        // size.
        if (size.isValid() && beyondallocationlimit(size, widestdepth(format)))
            attributes.fail(QStringLiteral("the picture \"%1\" is too large: %2 x %3 pixels take more than the limit of "
                                           "%4 MB for a picture")
                                .arg(path)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(QImageReader::allocationLimit()));
        // fail does not return, so nothing follows.
        attributes.fail(QStringLiteral("the picture \"%1\" is not an image").arg(path));
    }

    // The bits a pixel of the widest format the reader may decode a picture into: it
    // reports the file's own format, and may convert grey or palette pixels to 32 bits,
    // 16-bit channels to 64.
    static int widestdepth(QImage::Format format)
    {
        // An invalid format reports 0 bits, so the result falls to 32.
        const int reported = format == QImage::Format_Invalid ? 0 : QImage::toPixelFormat(format).bitsPerPixel();
        const bool sixteenbitchannels = format == QImage::Format_Grayscale16 || reported >= 64;
        // E.g. an 8-bit palette gives 32, 16-bit grey 64, and a 64-bit format stays at 64.
        return std::max(reported, sixteenbitchannels ? 64 : 32);
    }

    // As Qt reckons an image's bytes: whole 32-bit words per line.
    static bool beyondallocationlimit(QSize size, int depth)
    {
        // allocationLimit is in megabytes; 0 means no limit, so nothing is beyond it.
        const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
        // Bits are rounded up to whole 32-bit words of 4 bytes each: width 3 at 8 bits is 24 bits,
        // one word, 4 bytes.
        const qint64 linebytes = ((qint64(size.width()) * depth + 31) >> 5) << 2;
        return limit > 0 && linebytes * size.height() > limit;
    }

    LineTemplate readline(double bandheight)
    {
        // A line has no box, only its ends, width and colour.
        const Attributes attributes(xml, {"x1", "y1", "x2", "y2", "width", "color"});
        LineTemplate line;
        line.line = QLineF(attributes.requirednumber("x1"), attributes.requirednumber("y1"),
                           attributes.requirednumber("x2"), attributes.requirednumber("y2"));
        // Both ends must lie inside the band, as box corners must.
        checkinside(attributes, line.line.p1(), bandheight);
        checkinside(attributes, line.line.p2(), bandheight);
        line.width = attributes.number("width", line.width);
        // A width of 0 is allowed.
        if (line.width < 0)
            attributes.fail(QStringLiteral("\"width\" is below 0"));
        line.color = attributes.color("color");
        endofemptyelement();
        return line;
    }

    RectangleTemplate readrectangle(double bandheight)
    {
        const Attributes attributes(xml, boxattributes);
        // Rectangles default to a frame on all sides, unlike memos and pictures.
        RectangleTemplate rectangle{readbox(attributes, bandheight, QStringLiteral("all"))};
        endofemptyelement();
        return rectangle;
    }

    void endofemptyelement()
    {
        // Refuses any child and consumes the element's end tag.
        if (nextchild())
            unknownelement();
    }

    void checkbandsfit() const
    {
        // An absent band keeps height 0 and adds nothing.
        const auto height = [&](BandKind kind) { return result.band(kind).height; };
        const double everypage = height(BandKind::PageHeader) + height(BandKind::PageFooter);
        const double room = result.contentheight() + tolerancemm;
        // The title, header and footer all share the first page: with 277 mm of content, a 20 mm
        // header, a 15 mm footer and a 250 mm title make 285 and fail.
        if (everypage + height(BandKind::Title) > room)
            throw TemplateError{TemplateFault::Invalid,
                                QStringLiteral("the title, page header and page footer bands do not fit on a page")};
        // Each flowing band on its own must fit between the header and footer at their template
        // heights.
        for (BandKind kind : {BandKind::MasterData, BandKind::Summary})
            if (everypage + height(kind) > room)
                throw TemplateError{TemplateFault::Invalid,
                                    QStringLiteral("the %1 band does not fit on a page with the page header and footer")
                                        .arg(bandkindnames[int(kind)])};
    }
};

} // namespace

TemplateLoad parsereporttemplate(const QByteArray &content, const QString &folder)
{
    try {
        // Any refusal throws out of read and lands in the catch; each call uses a fresh reader.
        TemplateReader reader(content, folder);
        return {reader.read(), TemplateFault::None, QString()};
    } catch (const TemplateError &error) {
        // On failure there is no template, only the fault and message.
        return {std::nullopt, error.fault, error.message};
    }
}

TemplateLoad loadreporttemplate(const QString &path)
{
    // The file is refused above templatefilelimit, and when it is missing.
    const RegularFileRead file = readregularfile(path, templatefilelimit);
    if (!file.ok()) {
        // A missing file is told apart from every other refusal.
        const auto fault = file.refusal == FileRefusal::Missing ? TemplateFault::Missing : TemplateFault::Unreadable;
        return {std::nullopt, fault, file.reason};
    }
    // Pictures are resolved against the template's own folder.
    TemplateLoad load = parsereporttemplate(file.content, QFileInfo(path).absolutePath());
    if (!load.ok())
        load.message = QStringLiteral("%1: %2").arg(path, load.message);
    return load;
}

} // namespace mv
