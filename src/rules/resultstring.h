#pragma once
// The result string: the protocol prefix, then one "nominal:measured" pair per speed,
// the pairs separated by "|"; an extended protocol puts "-supra-" after its number and
// "-infra-" between its two groups of pairs ("p7-supra-32000.00:n/t|...-infra-1000.00:
// 998|..."). Writing from the row texts of a window and reading a row's value back;
// no widgets.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A row as the writer sees it: the nominal edit's text and the result edit's text.
struct TResultpair {
    QString nominal;
    QString measured;
};

// The width of the stored column: a string must stay below it.
inline constexpr qsizetype resultstringwidth = 600;
// Below this length a string is ignored by every reader.
inline constexpr qsizetype readableresultlength = 5;

// The measured text written for a result edit: as typed when it is a positive number,
// "n/t" when it is empty, exactly "0", not a number, negative, or beyond what single
// precision holds.
QString measuredfield(const QString &typed);

// The string of protocol 1 .. 10 from its rows: one group (standard window) or the
// supra and the infra group (extended window).
QString writeresultstring(qint32 protocol, const QList<QList<TResultpair>> &groups);

// Where the pair of a nominal text starts in a string (1-based, 0 when there is none).
using TFieldfinder = int (*)(const QString &sub, const QString &text);

// How the supra rows of an extended window are read: in the whole string, each value
// ending at its first "-" (display), or in the part before "-infra" (analysis).
enum class TResultreading { display, analysis };

// The value of every row, in row order over the groups (nominal texts per group as in
// writeresultstring), or none for a row without usable value. Commas read as points.
// An unreadable string (shorter than readableresultlength) gives no value at all.
QList<std::optional<QString>> readresultvalues(const QString &resultstring,
                                               const QList<QStringList> &groupnominals,
                                               TResultreading reading, TFieldfinder findfield);
