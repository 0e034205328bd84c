/*
 * Turns a report template and a data source into prepared pages in one pass. Preparation::run
 * opens the first page, flows one master data band per row and then the summary, and closes each
 * page with its footer. Each band is first resolved: the caller's events see each memo and
 * picture, and references become text and colours. It is then fitted by fitband, which grows
 * texts, or elides them when the grown band would not fit. Page numbers are written as each band
 * is put; the page count only once the last page exists.
 */
#include "reportpreparer.h"

#include "reportgrowth.h"
#include "reportreferences.h"
#include "reporttextfit.h"

#include <QSet>

namespace mv {
namespace {

// Stand for the page count and the page number in texts until the pages are known.
constexpr QChar pagecountmark(0xE000);
// The page number is known when put places a band, the count only once every page exists, so
// references to them yield these marks and each is replaced at its own point.
constexpr QChar pagenumbermark(0xE001);

// Merges the lambdas in resolve into one visitor, so std::visit calls the one that takes the
// item's alternative.
template <typename... Handlers> struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

// A memo or picture resolved for one band, before its texts are fitted.
struct BandItem {
    PreparedItem item;
    // Pictures, lines and rectangles are appended with the item alone, so their fit stays Clip and
    // fitband leaves them as they are.
    TextFit fit = TextFit::Clip;
};

// A band laid out: its height and its items, placed from its top.
struct PlacedBand {
    double height = 0;
    // Rects and lines are measured from the band's top; put adds that top on the page.
    QList<PreparedItem> items;
};

// Fitting measures against the box narrowed by textpaddingmm on each side; its height is
// unchanged.
QRectF textbox(const QRectF &rect) { return rect.adjusted(textpaddingmm, 0, -textpaddingmm, 0); }

// The band's texts fitted to their boxes; growing boxes grow when maygrow, else
// they elide.
PlacedBand fitband(const QList<BandItem> &items, double height, bool maygrow)
{
    PlacedBand placed;
    QList<BoxGrowth> growths;
    for (const BandItem &entry : items) {
        PreparedItem item = entry.item;
        // Only Grow and Elide memos are fitted; a Grow memo elides instead when maygrow is false,
        // since the last argument of fittext asks for eliding.
        if (entry.fit != TextFit::Clip) {
            const bool grows = entry.fit == TextFit::Grow && maygrow;
            const FittedText fitted = fittext(item.text, item.font, textbox(item.rect).size(), item.wordwrap, !grows);
            item.text = fitted.text;
            // The text is painted as fittext returned it, so the painter is kept from wrapping or
            // clipping it again.
            item.wordwrap = false;
            item.clip = false;
            // A growth records the box's top, its bottom and the extra height: a box from 5 to 15
            // mm with a fitted height of 18 and a held height of 10 adds 8 mm.
            if (grows && fitted.height > fitted.heldheight)
                growths.append({item.rect.top(), item.rect.bottom(), fitted.height - fitted.heldheight});
        }
        placed.items.append(item);
    }
    const BandGrowth growth(growths);
    // Every item, grown or not, is mapped through the same growths: a line by both ends, a box by
    // its top and bottom.
    for (PreparedItem &item : placed.items) {
        if (item.kind == PreparedItem::Kind::Line) {
            item.line.setLine(item.line.x1(), growth.moved(item.line.y1()), item.line.x2(), growth.moved(item.line.y2()));
        } else {
            const QRectF rect = item.rect;
            item.rect = QRectF(QPointF(rect.left(), growth.moved(rect.top())),
                               QPointF(rect.right(), growth.moved(rect.bottom())));
        }
    }
    // The band's height is mapped as its bottom edge would be, so it takes in the growth.
    placed.height = growth.moved(height);
    return placed;
}

// Used once per report, since run moves its result out. It keeps references to the caller's
// template, data and events, which must outlive it.
class Preparation {
public:
    Preparation(const ReportTemplate &reporttemplate, const ReportData &data, const ReportEvents &events)
        : reporttemplate(reporttemplate), data(data), events(events)
    {
    }

    PreparedReport run()
    {
        result.pagesize = reporttemplate.pagesize;
        // Runs before any band is resolved, so variables it sets are found by lookup in every
        // text.
        if (events.begindocument)
            events.begindocument(variables);
        // With no source, or a source whose first() fails, there is no row and row is -1.
        bool hasrow = data.source && data.source->first();
        row = hasrow ? 0 : -1;
        startpage();
        // Without a master data band the rows are not walked at all.
        if (reporttemplate.band(BandKind::MasterData).present) {
            // row counts the rows from 0 while next() advances the source; the loop ends at the
            // first false from next().
            for (; hasrow; ++row) {
                flow(BandKind::MasterData);
                hasrow = data.source->next();
            }
        }
        // Summary views report no row.
        row = -1;
        flow(BandKind::Summary);
        finishpage();
        // Last, since only now is the number of pages known.
        writepagecount();
        return std::move(result);
    }

private:
    const ReportTemplate &reporttemplate;
    const ReportData &data;
    const ReportEvents &events;
    QVariantHash variables;
    PreparedReport result;
    QSet<QString> mapsinuse;  // colour maps being resolved, against a map that names itself
    int row = -1;
    BandKind band = BandKind::Title;
    double top = 0;        // where the next band goes
    double bottom = 0;     // where the page footer starts
    double headerheight = 0;  // of this page's header, as laid out
    bool flowed = false;   // a master data or summary band is on this page

    // The count of pages, which is the 1-based number of the page being filled.
    int pagenumber() const { return int(result.pages.size()); }
    // Valid only after the first startpage, which run calls before any band.
    PreparedPage &page() { return result.pages.last(); }
    double templateheight(BandKind kind) const { return reporttemplate.band(kind).height; }

    void startpage()
    {
        result.pages.append(PreparedPage());
        top = reporttemplate.margins.top();
        // Bands flow between top and this line; e.g. a 297 mm page with a 10 mm bottom margin and
        // a 15 mm footer band gives 272 mm.
        bottom = reporttemplate.pagesize.height() - reporttemplate.margins.bottom()
               - templateheight(BandKind::PageFooter);
        flowed = false;
        // The title comes only on the first page, above the header, with the room that the
        // header's template height leaves.
        if (pagenumber() == 1)
            putattop(BandKind::Title, bottom - top - templateheight(BandKind::PageHeader));
        const double headertop = top;
        putattop(BandKind::PageHeader, bottom - top);
        // The header as laid out, which flow uses to reckon the room a fresh page would give.
        headerheight = top - headertop;
    }

    void finishpage()
    {
        // The footer is laid out with its own height as room and placed at bottom; the loader
        // refuses growing memos in it, so it keeps that height.
        if (reporttemplate.band(BandKind::PageFooter).present)
            put(layoutband(BandKind::PageFooter, templateheight(BandKind::PageFooter)), bottom);
        // Called after the footer is on the page, with that page's 1-based number.
        if (events.endofpage)
            events.endofpage(pagenumber());
    }

    void putattop(BandKind kind, double room)
    {
        // An absent band leaves top unchanged.
        if (!reporttemplate.band(kind).present)
            return;
        const PlacedBand placed = layoutband(kind, room);
        put(placed, top);
        top += placed.height;
    }

    // A band that does not fit goes onto a new page, unless a new page would give
    // it no more room than this one.
    void flow(BandKind kind)
    {
        if (!reporttemplate.band(kind).present)
            return;
        // The room on a fresh page below its header; pages after the first have no title, so this
        // is what a new page offers.
        const PlacedBand placed = layoutband(kind, bottom - reporttemplate.margins.top() - headerheight);
        // A new page helps only when this page already holds a flowing band, or when it is the
        // first page and a title takes space; otherwise the band stays where it is.
        const bool newpagehelps = flowed || (pagenumber() == 1 && reporttemplate.band(BandKind::Title).present);
        if (top + placed.height > bottom + tolerancemm && newpagehelps) {
            finishpage();
            startpage();
        }
        put(placed, top);
        top += placed.height;
        flowed = true;
    }

    // The band resolved once, then laid out grown, or elided where grown it would
    // need more than room.
    PlacedBand layoutband(BandKind kind, double room)
    {
        // Resolved once, so the events run once per band even when it is laid out twice.
        const QList<BandItem> items = resolve(kind);
        const double height = templateheight(kind);
        PlacedBand placed = fitband(items, height, true);
        // Elided only when, grown, it exceeds both the room and its own template height: with room
        // 50, template 20 and grown 60 mm it is laid out again without growth.
        if (placed.height > std::max(room, height) + tolerancemm)
            placed = fitband(items, height, false);
        return placed;
    }

    void put(const PlacedBand &placed, double bandtop)
    {
        // The page it lands on, which is the last page at this moment.
        const QString number = QString::number(pagenumber());
        for (PreparedItem item : placed.items) {
            // Both are moved, since an item carries a rect or a line according to its kind.
            item.rect.translate(0, bandtop);
            item.line.translate(0, bandtop);
            item.text.replace(pagenumbermark, number);
            page().items.append(item);
        }
    }

    QList<BandItem> resolve(BandKind kind)
    {
        // Kept so that view can tell the events which band an item belongs to.
        band = kind;
        // Items are relative to the band, so x gains the left margin while y stays, and put adds
        // the band's top later.
        const QPointF origin(reporttemplate.margins.left(), 0);
        QList<BandItem> items;
        for (const TemplateItem &item : reporttemplate.band(kind).items)
            std::visit(Overloaded{[&](const MemoTemplate &memo) { placememo(memo, origin, items); },
                                  [&](const PictureTemplate &picture) { placepicture(picture, origin, items); },
                                  [&](const LineTemplate &line) { items.append({placeline(line, origin)}); },
                                  [&](const RectangleTemplate &rectangle) {
                                      items.append({boxitem(rectangle.box, origin, PreparedItem::Kind::Rectangle)});
                                  }},
                       item);
        return items;
    }

    ReportView view(ReportView::Kind kind, const QString &name, const QString &text, const QImage &image)
    {
        // Visible by default; the events may change the text, the visibility and the image. Only
        // master data views carry the row.
        ReportView view{kind, name, text, true, image, band, band == BandKind::MasterData ? row : -1};
        if (events.enterview)
            events.enterview(view);
        return view;
    }

    void placememo(const MemoTemplate &memo, QPointF origin, QList<BandItem> &items)
    {
        // The events see the template text before references are expanded; whatever text they
        // leave is then expanded.
        const ReportView entered = view(ReportView::Kind::Memo, memo.name, memo.text, QImage());
        // A hidden memo adds nothing, so no growth comes from it.
        if (!entered.visible)
            return;
        PreparedItem item = boxitem(memo.box, origin, PreparedItem::Kind::Text);
        item.text = expand(entered.text, memo.decimals);
        // A CR LF pair, then any lone CR, become LF, so lines break only at "\n".
        item.text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
        item.font = QFont(memo.fontfamily);
        item.font.setPointSizeF(memo.fontsize);
        item.font.setBold(memo.bold);
        item.font.setItalic(memo.italic);
        item.font.setHintingPreference(QFont::PreferNoHinting);
        // Any letter spacing (a 32nd of a dot) turns ligatures off, so a PDF's text reads "fl", not "\uFB02".
        item.font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 32);
        item.alignment = memo.alignment;
        item.wordwrap = memo.wordwrap;
        // Black when no colour is given or its reference does not resolve.
        item.color = color(memo.color, Qt::black);
        items.append({item, memo.fit});
    }

    void placepicture(const PictureTemplate &picture, QPointF origin, QList<BandItem> &items)
    {
        // A picture has no text, so its name is passed in its place; the events may change the
        // image.
        const ReportView entered = view(ReportView::Kind::Picture, picture.name, picture.name, picture.image);
        if (!entered.visible)
            return;
        PreparedItem item = boxitem(picture.box, origin, PreparedItem::Kind::Picture);
        item.image = entered.image;
        item.stretch = picture.stretch;
        items.append({item});
    }

    PreparedItem placeline(const LineTemplate &line, QPointF origin)
    {
        PreparedItem item;
        item.kind = PreparedItem::Kind::Line;
        // Moved by the origin, like the boxes.
        item.line = line.line.translated(origin);
        item.framewidth = line.width;
        item.color = color(line.color, Qt::black);
        return item;
    }

    PreparedItem boxitem(const BoxStyle &box, QPointF origin, PreparedItem::Kind kind)
    {
        PreparedItem item;
        item.kind = kind;
        item.rect = box.rect.translated(origin);
        item.framesides = box.framesides;
        item.framewidth = box.framewidth;
        item.framecolor = color(box.framecolor, Qt::black);
        // An invalid colour when no fill is given or it does not resolve.
        item.fill = color(box.fill, QColor());
        return item;
    }

    QString expand(const QString &text, std::optional<int> decimals)
    {
        // Each reference is looked up and its value formatted by valuetext with the memo's
        // decimals; a reference left unresolved stays as written.
        return expandreferences(text, [&](const QString &name) -> std::optional<QString> {
            const auto value = lookup(name);
            return value ? std::optional(valuetext(*value, decimals)) : std::nullopt;
        });
    }

    QColor color(const ColorSpec &wanted, const QColor &otherwise)
    {
        // A literal wins, then a reference; an unresolved reference, or one whose value is no
        // colour, gives otherwise.
        if (wanted.literal.isValid())
            return wanted.literal;
        if (wanted.reference.isEmpty())
            return otherwise;
        const auto value = lookup(wanted.reference);
        const QColor resolved = value ? valuecolor(*value) : QColor();
        return resolved.isValid() ? resolved : otherwise;
    }

    std::optional<QVariant> lookup(const QString &name)
    {
        // A dotted name is a data field and is not looked for anywhere else.
        if (name.contains(u'.'))
            return field(name);
        QVariant value;
        // The order sets precedence: an event's value hides a variable of the same name, which
        // hides a colour map and the page marks; so a variable named "page" hides the page number.
        if (events.value && events.value(name, value))
            return value;
        if (variables.contains(name))
            return variables.value(name);
        if (reporttemplate.colormaps.contains(name))
            return mapcolor(name);
        if (name == u"page")
            return QString(pagenumbermark);
        if (name == u"pages")
            return QString(pagecountmark);
        return std::nullopt;
    }

    std::optional<QVariant> field(const QString &reference) const
    {
        const qsizetype dot = reference.indexOf(u'.');
        // Only the first dot splits; the part before it must equal data.name.
        if (!data.source || reference.left(dot) != data.name)
            return std::nullopt;
        const QVariant value = data.source->value(reference.mid(dot + 1));
        // An invalid value counts as unresolved, so the reference stays as written.
        return value.isValid() ? std::optional(value) : std::nullopt;
    }

    std::optional<QVariant> mapcolor(const QString &name)
    {
        // A map whose key leads back to itself, directly or through other maps, gets nothing on
        // the inner lookup instead of recursing for ever.
        if (mapsinuse.contains(name))
            return std::nullopt;
        mapsinuse.insert(name);
        const ColorMap &map = reporttemplate.colormaps[name];
        // Expanded without decimals; the first entry listing the key text wins, else otherwise.
        // E.g. a key "[row.verdict]" giving "F", with entries {P} and {F, X}, picks the second.
        const QString key = expand(map.key, std::nullopt);
        const auto entry = std::find_if(map.entries.begin(), map.entries.end(),
                                        [&](const auto &candidate) { return candidate.first.contains(key); });
        const QColor chosen = color(entry != map.entries.end() ? entry->second : map.otherwise, QColor());
        // Removed again so that later texts may use the map.
        mapsinuse.remove(name);
        // No colour counts as unresolved, so a text reference to the map stays as written.
        return chosen.isValid() ? std::optional<QVariant>(chosen) : std::nullopt;
    }

    void writepagecount()
    {
        const QString count = QString::number(result.pages.size());
        // Only text items can hold the mark.
        for (PreparedPage &prepared : result.pages)
            for (PreparedItem &item : prepared.items)
                if (item.kind == PreparedItem::Kind::Text)
                    item.text.replace(pagecountmark, count);
    }
};

} // namespace

PreparedReport preparereport(const ReportTemplate &reporttemplate, const ReportData &data,
                             const ReportEvents &events)
{
    // A fresh Preparation on each call, so no state carries over between reports.
    return Preparation(reporttemplate, data, events).run();
}

} // namespace mv
