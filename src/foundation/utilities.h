#pragma once
// Small shared routines: guarded number conversions (failure is -9, never an error),
// text helpers, the millisecond time stamp, date-time texts, window placement
// arithmetic and folder look-ups. Positions in texts are 1-based.

#include <QDateTime>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

// Numbers and flags

// Decimal, or hexadecimal after "$" or "0x", optionally signed, within 32 bits. Not an
// integer: 0 and err := -9; otherwise err is left as it was.
qint32 strtointerr(const QString &text, qint32 &err);
// The same reading; a text that is not an integer raises EConvertError.
qint32 strtoint(const QString &text);
// The integer before (after) the first ";"; -9 without ";" or when that part is not one.
qint32 intbeforesemicolon(const QString &text);
qint32 intaftersemicolon(const QString &text);
qint32 booltoint(bool value);
QString yesno(bool value);

// Number formats of the conversions below; only the fixed-point one is used.
inline constexpr int fffixed = 2;

// The value in fixed-point notation with "." and `digits` decimals, rounded half up.
// A value that is not a finite number, or a format other than fffixed, shows
// "a value in : <label>, is not a valid float number" and gives an empty text.
QString floattostrfsafe(const QString &label, int format, int precision, int digits,
                        float value);
QString int64tostrfsafe(const QString &label, int format, int precision, int digits,
                        qint64 value);

// Characters among ".0123456789" go to numeric, the others to other (also the result).
int countnonnumeric(const QString &text, int &numeric, int &other);

// Texts

bool minlength(const QString &text, int n);
// Occurrences of sub, overlapping ones included ("aaa" holds "aa" twice).
int countsubstr(const QString &text, const QString &sub);
// Position of the first occurrence of sub directly after "|" or "-"; 0 when none.
int findfield(const QString &sub, const QString &text);
// The list emptied and filled with the text split at every delimiter; blanks and
// quotes are ordinary characters. An empty text gives an empty list.
void setdelimited(QStringList &list, QChar delimiter, const QString &text);
// Items first to last - 1 (from 0) joined by the delimiter when first < last, else the
// item first. An index outside the list raises EListError.
void delimitedpart(const QString &text, int first, int last, QString &part, QChar delimiter);
// Every ASCII letter replaced by the decimal code of its character ("3f" -> "3102").
QString letterstocodes(const QString &text);

// Dates and times

// Milliseconds counted from day 1 = 0001-01-01: day number * 86 400 000 + milliseconds
// since midnight, as a decimal integer.
QString mstimestamp(const QDateTime &moment);
// The moment in the process-wide short date and long time formats.
QString datetimetext(const QDateTime &moment);
// The reverse of datetimetext (the time may be left out); raises EConvertError.
QDateTime texttodatetime(const QString &text);

// Window placement: the top-left corner of a form of the given size on the screen.

// Centred; 25 pixels higher when the screen is more than 50 pixels higher than the form,
// else 10 pixels higher.
QPoint centerformposition(QSize screen, QSize form);
// Centred across; an eighth of the height left free above the form when it is less
// high than the screen, else 10 pixels from the top.
QPoint centerform2position(QSize screen, QSize form);

// Folders

inline constexpr int CSIDL_PERSONAL = 5;  // the user's Documents folder

// The path of a special folder (no trailing "/"); empty for an identifier not known.
void specialfolder(int folder, QString &path);
// Whether a file of that name is in one of the folders of PATH; dir := the first such
// folder as PATH writes it (unchanged when none).
bool findinpath(const QString &filename, QString &dir);
