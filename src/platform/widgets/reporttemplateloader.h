#pragma once
// Reads a report template from our XML file, strictly: anything the format does not
// know is refused with a message naming the line, never guessed at.
//
// The file (lengths in millimetres, numbers with "."):
//
//   <mvreport version="1">
//     <page width="210" height="297" left="10" top="10" right="10" bottom="10"/>
//     <colormap name="verdictfill" key="[newresults.inrange]" otherwise="none">
//       <color keys="in" value="[reportgreen]"/>
//       <color keys="A A- A+" value="[reportyellow]"/>
//     </colormap>
//     <band kind="title|pageheader|masterdata|summary|pagefooter" height="12">
//       <memo x="0" y="0" width="40" height="6">Camera: [camera]</memo>
//       <picture name="mygraph" x="0" y="6" width="100" height="40"/>
//       <line x1="0" y1="11.5" x2="190" y2="11.5"/>
//       <rect x="0" y="0" width="190" height="12"/>
//     </band>
//   </mvreport>
//
// - <page> is optional (A4 portrait, 10 mm margins) and comes first; <colormap>s
//   and <band>s follow in any order, each band kind at most once. A page is at most
//   A0, portrait or landscape.
// - Bands: the title opens page one, the page header and footer stand on every
//   page, the master data band is repeated once per data row, the summary follows
//   the last row. Every item lies inside its band (x, y from the band's top left
//   corner inside the margins); every band fits a page with header and footer.
// - <memo> (required: x y width height) holds text, each line trimmed. Optional:
//   name, font (family, "DejaVu Sans"), size (points, 10), bold, italic ("true" or
//   "false"), align (left|center|right), valign (top|center|bottom), wrap ("true"),
//   fit (clip|grow|elide, "clip"), color (text), fill, frame, framewidth (0.2),
//   framecolor, decimals (fixed decimals for floating-point values; without it the
//   shortest exact form).
// - fit: a text its box cannot hold is cut at the box ("clip"); or the box grows
//   by a line for every line its wrapped text needs beyond it ("grow"), pushing down
//   what lies below its bottom, stretching what spans it, and the band with them;
//   or its last line that fits ends with "…" ("elide"). Without wrap every line
//   longer than the box is elided. A band that would not fit on a page grown
//   elides its growing memos instead. The page footer, whose height every page
//   needs before it fills, has no growing memo.
// - <picture> (required: name x y width height); optional: src (an image file
//   beside the template, at most picturefilelimit bytes, whose pixels, decoded,
//   fit in Qt's image allocation limit: a picture the reader refuses beyond it is
//   refused as too large, with its size in pixels and the limit), stretch ("false"
//   keeps the aspect, centred), fill, frame, framewidth, framecolor. The caller may
//   hand it an image while preparing.
// - <line> (required: x1 y1 x2 y2); optional: width (0.2), color.
// - <rect> (required: x y width height); optional: fill, frame ("all"), framewidth,
//   framecolor.
// - frame: "none", "all" or sides among "left top right bottom" (blank separated).
// - Colours: "#rrggbb", "none", or one [reference] resolved while preparing: a
//   value request answered with an integer 0x00BBGGRR, a QColor or "#rrggbb", a
//   report variable, or a colormap, which picks the colour of the first entry
//   whose keys hold the text of its key (else "otherwise").
// - References in memo texts: [name] asks the caller's value request, then the
//   report variables, the colormaps and the page numbers [page] and [pages];
//   [source.field] reads a field of the current row of the data source named
//   source. Anything unanswered, or brackets around anything else, stays as text.

#include "reporttemplate.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include <optional>

namespace mv {

// The largest template file and picture file read; anything larger is refused.
inline constexpr qint64 templatefilelimit = 8 * 1024 * 1024;
inline constexpr qint64 picturefilelimit = 32 * 1024 * 1024;
// A0 in millimetres, the largest page.
inline constexpr QSizeF largestpage{841, 1189};

enum class TemplateFault { None, Missing, Unreadable, NotXml, NotATemplate, Invalid };

struct TemplateLoad {
    std::optional<ReportTemplate> reporttemplate;
    TemplateFault fault = TemplateFault::None;
    QString message;  // what is wrong, and where
    bool ok() const { return reporttemplate.has_value(); }
};

// Reads the file, only when it is a regular file of at most templatefilelimit
// bytes; picture sources are looked up beside it.
TemplateLoad loadreporttemplate(const QString &path);
// Reads a template held in memory; picture sources are looked up in folder.
TemplateLoad parsereporttemplate(const QByteArray &content, const QString &folder);

} // namespace mv
