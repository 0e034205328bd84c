#pragma once
// The diagnostic's report: a line per row, numbered 1 to 8, the separator line 9,
// then 10 to 17. A failed row says its failure text in red, a passed one its success
// text in blue; a row not tested is black and says why only where a reason is known.

#include "diagnoserows.h"

#include <QList>
#include <QString>

struct TReportLine {
    QString text;
    quint32 colour;  // 0x00BBGGRR
};

inline constexpr quint32 reportred = 0x0000FF;
inline constexpr quint32 reportblue = 0xFF0000;
inline constexpr quint32 reportblack = 0x000000;

// The lines before any run: "n : " for n from 1 to 17.
QList<QString> emptyreport();
// The lines of the results, in the current language.
QList<TReportLine> diagnosisreport(const std::array<int, diagrowcount> &results);
