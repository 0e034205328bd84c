/*
 * Keeps the cameras window's field rules apart from its widgets. The three fill functions rewrite
 * the namespace-wide lists the combos copy. camerafaults counts empty fields, then runs
 * checknumbers, whose strtoint calls can throw EConvertError; camerafaults catches that, so
 * callers get a count and the messages, never the exception. modelandidbody builds the derived
 * name.
 */
#include "camerasformfields.h"

#include "errors.h"
#include "utilities.h"

#include <algorithm>

namespace camerasform {

namespace {

constexpr int maximumspeeds = 50;

// The second part of the checks; a text that is not an integer raises EConvertError.
void checknumbers(const TCameraFields &fields, TCameraFaults &faults)
{
    // An empty count of speeds is taken as 0 here, since the empty-field pass has already counted
    // it.
    const int speeds = fields.nbr_speeds.isEmpty() ? 0 : strtoint(fields.nbr_speeds);
    QList<int> focals;
    const qsizetype dash = fields.focal.indexOf('-');
    // Only the first dash splits: "24-70" gives the lengths 24 and 70.
    if (dash >= 0)
        focals << strtoint(fields.focal.left(dash)) << strtoint(fields.focal.mid(dash + 1));
    else if (!fields.focal.isEmpty())
        focals << strtoint(fields.focal);
    // One message 218, even when both lengths are negative.
    if (std::any_of(focals.cbegin(), focals.cend(), [](int focal) { return focal < 0; })) {
        ++faults.count;
        faults.messages << 218;
    }
    // 0 to 50 inclusive pass; "51" adds message 216.
    if (speeds < 0 || speeds > maximumspeeds) {
        ++faults.count;
        faults.messages << 216;
    }
}

} // namespace

void filltypelist()
{
    cameratypes = {"folding", "reflex", "range finder", "view finder", "panoramic", "other"};
}

void fillformatlist() { filmformats = {"4.5x6", "6x6", "6x9", "24x36", "aps"}; }

void fillshuttertypelist()
{
    shuttertypes = {"central", "focal-plane horiz.", "focal-plane vert.", "guillotine", "other"};
}

TCameraFaults camerafaults(const TCameraFields &fields)
{
    TCameraFaults faults;
    for (const QString *text : {&fields.brand, &fields.model, &fields.sn_lens, &fields.idbody, &fields.shutter,
                                &fields.lens_model, &fields.focal, &fields.max_diaph_values, &fields.format,
                                &fields.type, &fields.shutter_type, &fields.nbr_speeds})
        if (text->isEmpty())
            ++faults.count;
    // A conversion failure adds one fault and skips the checks after it: e.g. focal "x" throws
    // before the speeds are checked, while messages already added stay.
    try {
        checknumbers(fields, faults);
    } catch (const EConvertError &) {
        ++faults.count;
    }
    return faults;
}

QString modelandidbody(const QString &brand, const QString &model, const QString &variation,
                       const QString &idbody)
{
    const QString named = model + '_' + variation + '_' + idbody;
    // The size is in UTF-8 bytes: brand "Nikon", model "F3", variation "HP" and body id "123" give
    // "Nikon_F3_HP_123", while a model of 11 bytes drops the brand.
    return model.toUtf8().size() <= 10 ? brand + '_' + named : named;
}

} // namespace camerasform
