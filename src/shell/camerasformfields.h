#pragma once
// The cameras window's rules on its fields, without widgets: the fixed lists its three
// combos offer, the derived name of a camera and the checks of the fields before a
// statement.

#include <QList>
#include <QString>
#include <QStringList>

namespace camerasform {

// Filled again at every show of the window.
inline QStringList cameratypes;
inline QStringList filmformats;
inline QStringList shuttertypes;

void filltypelist();
void fillformatlist();
void fillshuttertypelist();

// The texts the checks read, as the controls show them.
struct TCameraFields {
    QString brand, model, sn_lens, idbody, shutter, lens_model, focal, max_diaph_values, format, type,
        shutter_type, nbr_speeds;
};

struct TCameraFaults {
    int count = 0;
    QList<int> messages;  // catalogue messages to show before the count, in order
};

// One fault per empty field; then the number of speeds (0 to 50) and the focal (one
// length, or the shortest and longest joined by "-", none negative). The first text
// that is not an integer counts one fault and ends the second part.
TCameraFaults camerafaults(const TCameraFields &fields);

// The name of a camera when its body id changes: brand, model, variation and body id
// joined by "_", without the brand when the model takes more than 10 bytes (UTF-8).
QString modelandidbody(const QString &brand, const QString &model, const QString &variation,
                       const QString &idbody);

} // namespace camerasform
