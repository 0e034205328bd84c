#pragma once
// What the caller of a report answers and changes while the report is prepared.
// Every hook is optional and runs only during the one preparation, never while
// pages are painted. An exception thrown by a hook ends the preparation.

#include "reporttemplate.h"

#include <QImage>
#include <QString>
#include <QVariant>
#include <QVariantHash>

#include <functional>

namespace mv {

// A memo or picture about to be placed; the caller may change it.
struct ReportView {
    enum class Kind { Memo, Picture };
    Kind kind;
    QString name;     // the template's name (a picture's name is required)
    QString text;     // a memo's text before its references are resolved; a picture's name
    bool visible = true;
    QImage image;     // pictures: the template's image, or the caller's
    BandKind band;
    int row;          // 0-based data row in the master data band, else -1
};

struct ReportEvents {
    // A value for a [name]: true when answered into value; false leaves the name
    // to the report (variables, colour maps, page numbers, else the text as is).
    std::function<bool(const QString &name, QVariant &value)> value;
    // Once, before anything is placed; the caller may set report variables.
    std::function<void(QVariantHash &variables)> begindocument;
    // Each time a memo or picture is about to be placed (per row in master data).
    std::function<void(ReportView &view)> enterview;
    // Each time a page is complete (its footer placed); pages counted from 1.
    std::function<void(int page)> endofpage;
};

} // namespace mv
