#include "reportpreparer.h"

#include "reportreferences.h"

#include <QSet>

namespace mv {
namespace {

// Stands for the page count in texts until the last page is known.
constexpr QChar pagecountmark(0xE000);

template <typename... Handlers> struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

class Preparation {
public:
    Preparation(const ReportTemplate &reporttemplate, const ReportData &data, const ReportEvents &events)
        : reporttemplate(reporttemplate), data(data), events(events)
    {
    }

    PreparedReport run()
    {
        result.pagesize = reporttemplate.pagesize;
        if (events.begindocument)
            events.begindocument(variables);
        bool hasrow = data.source && data.source->first();
        row = hasrow ? 0 : -1;
        startpage();
        if (reporttemplate.band(BandKind::MasterData).present) {
            for (; hasrow; ++row) {
                flow(BandKind::MasterData);
                hasrow = data.source->next();
            }
        }
        row = -1;
        flow(BandKind::Summary);
        finishpage();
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
    bool flowed = false;   // a master data or summary band is on this page

    int pagenumber() const { return int(result.pages.size()); }
    PreparedPage &page() { return result.pages.last(); }

    void startpage()
    {
        result.pages.append(PreparedPage());
        top = reporttemplate.margins.top();
        bottom = reporttemplate.pagesize.height() - reporttemplate.margins.bottom()
               - reporttemplate.band(BandKind::PageFooter).height;
        flowed = false;
        if (pagenumber() == 1)
            placeattop(BandKind::Title);
        placeattop(BandKind::PageHeader);
    }

    void finishpage()
    {
        place(BandKind::PageFooter, bottom);
        if (events.endofpage)
            events.endofpage(pagenumber());
    }

    void placeattop(BandKind kind)
    {
        place(kind, top);
        top += reporttemplate.band(kind).height;
    }

    // A band that does not fit goes onto a new page, unless a new page would give
    // it no more room than this one.
    void flow(BandKind kind)
    {
        const BandTemplate &bandtemplate = reporttemplate.band(kind);
        if (!bandtemplate.present)
            return;
        const bool newpagehelps = flowed || (pagenumber() == 1 && reporttemplate.band(BandKind::Title).present);
        if (top + bandtemplate.height > bottom + tolerancemm && newpagehelps) {
            finishpage();
            startpage();
        }
        placeattop(kind);
        flowed = true;
    }

    void place(BandKind kind, double bandtop)
    {
        const BandTemplate &bandtemplate = reporttemplate.band(kind);
        if (!bandtemplate.present)
            return;
        band = kind;
        const QPointF origin(reporttemplate.margins.left(), bandtop);
        for (const TemplateItem &item : bandtemplate.items)
            std::visit(Overloaded{[&](const MemoTemplate &memo) { placememo(memo, origin); },
                                  [&](const PictureTemplate &picture) { placepicture(picture, origin); },
                                  [&](const LineTemplate &line) { placeline(line, origin); },
                                  [&](const RectangleTemplate &rectangle) {
                                      page().items.append(boxitem(rectangle.box, origin, PreparedItem::Kind::Rectangle));
                                  }},
                       item);
    }

    ReportView view(ReportView::Kind kind, const QString &name, const QString &text, const QImage &image)
    {
        ReportView view{kind, name, text, true, image, band, band == BandKind::MasterData ? row : -1};
        if (events.enterview)
            events.enterview(view);
        return view;
    }

    void placememo(const MemoTemplate &memo, QPointF origin)
    {
        const ReportView entered = view(ReportView::Kind::Memo, memo.name, memo.text, QImage());
        if (!entered.visible)
            return;
        PreparedItem item = boxitem(memo.box, origin, PreparedItem::Kind::Text);
        item.text = expand(entered.text, memo.decimals);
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
        item.color = color(memo.color, Qt::black);
        page().items.append(item);
    }

    void placepicture(const PictureTemplate &picture, QPointF origin)
    {
        const ReportView entered = view(ReportView::Kind::Picture, picture.name, picture.name, picture.image);
        if (!entered.visible)
            return;
        PreparedItem item = boxitem(picture.box, origin, PreparedItem::Kind::Picture);
        item.image = entered.image;
        item.stretch = picture.stretch;
        page().items.append(item);
    }

    void placeline(const LineTemplate &line, QPointF origin)
    {
        PreparedItem item;
        item.kind = PreparedItem::Kind::Line;
        item.line = line.line.translated(origin);
        item.framewidth = line.width;
        item.color = color(line.color, Qt::black);
        page().items.append(item);
    }

    PreparedItem boxitem(const BoxStyle &box, QPointF origin, PreparedItem::Kind kind)
    {
        PreparedItem item;
        item.kind = kind;
        item.rect = box.rect.translated(origin);
        item.framesides = box.framesides;
        item.framewidth = box.framewidth;
        item.framecolor = color(box.framecolor, Qt::black);
        item.fill = color(box.fill, QColor());
        return item;
    }

    QString expand(const QString &text, std::optional<int> decimals)
    {
        return expandreferences(text, [&](const QString &name) -> std::optional<QString> {
            const auto value = lookup(name);
            return value ? std::optional(valuetext(*value, decimals)) : std::nullopt;
        });
    }

    QColor color(const ColorSpec &wanted, const QColor &otherwise)
    {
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
        if (name.contains(u'.'))
            return field(name);
        QVariant value;
        if (events.value && events.value(name, value))
            return value;
        if (variables.contains(name))
            return variables.value(name);
        if (reporttemplate.colormaps.contains(name))
            return mapcolor(name);
        if (name == u"page")
            return pagenumber();
        if (name == u"pages")
            return QString(pagecountmark);
        return std::nullopt;
    }

    std::optional<QVariant> field(const QString &reference) const
    {
        const qsizetype dot = reference.indexOf(u'.');
        if (!data.source || reference.left(dot) != data.name)
            return std::nullopt;
        const QVariant value = data.source->value(reference.mid(dot + 1));
        return value.isValid() ? std::optional(value) : std::nullopt;
    }

    std::optional<QVariant> mapcolor(const QString &name)
    {
        if (mapsinuse.contains(name))
            return std::nullopt;
        mapsinuse.insert(name);
        const ColorMap &map = reporttemplate.colormaps[name];
        const QString key = expand(map.key, std::nullopt);
        const auto entry = std::find_if(map.entries.begin(), map.entries.end(),
                                        [&](const auto &candidate) { return candidate.first.contains(key); });
        const QColor chosen = color(entry != map.entries.end() ? entry->second : map.otherwise, QColor());
        mapsinuse.remove(name);
        return chosen.isValid() ? std::optional<QVariant>(chosen) : std::nullopt;
    }

    void writepagecount()
    {
        const QString count = QString::number(result.pages.size());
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
    return Preparation(reporttemplate, data, events).run();
}

} // namespace mv
