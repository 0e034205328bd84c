#pragma once
// The colour the colour form edits: computed from the red, green and blue fields or
// from the integer field, and kept program-wide until it is applied.

#include <QString>
#include <QtGlobal>

// The colour computed by the last ok (0x00BBGGRR) and its lowest, second and third byte.
inline qint32 editedcolor = 0;
inline quint8 editedred = 0;
inline quint8 editedgreen = 0;
inline quint8 editedblue = 0;

// The four fields of the form as typed.
struct TColorFields {
    QString red;
    QString green;
    QString blue;
    QString number;
};

struct TColorComputation {
    int message = 0;      // 164 or 188 when no colour came out, else 0
    TColorFields fields;  // the fields as the form shows them afterwards
    qint32 color = 0;     // the colour when message is 0
};

// The components win whenever they give a colour other than black; an empty field
// counts as 0. A component that is no integer or below 0 gives 164 and leaves every
// field as it was; one of 256 or more gives 188 and empties that field. The integer
// field counts only when it holds an integer, cut to its low three bytes.
TColorComputation computecolor(const TColorFields &fields);

// editedcolor := value, and its three bytes into the components.
void seteditedcolor(qint32 value);
