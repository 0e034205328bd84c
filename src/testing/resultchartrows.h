#pragma once
// The rows of one test unit of the local table newresults, as the result chart and
// the xy file read them (one per speed, in the store's insertion order), and the four
// series both draw from them.

#include <QList>
#include <QVariantMap>
#include <QString>
#include <QStringView>

#include <array>

struct TUnitResultRow {
    QString camera;
    double nominal = 0;
    double minus_1tiers_ev = 0;  // the acceptable band's lower limit
    double plus_1tiers_ev = 0;   // and its upper limit
    double measured = 0;         // 0: not measured
    QString usernominal;         // the speed's caption
};

using TUnitResultRows = QList<TUnitResultRow>;

struct TResultSeries {
    QStringView title;
    double TUnitResultRow::*column;
    int linewidth;
    quint32 color;        // 0x00BBGGRR
    qint16 xycolorcode;   // the colour's code in an xy file
};

// Series 1 to 4, in the order they are drawn and written.
inline constexpr std::array<TResultSeries, 4> resultseries{{
    {u"nominal", &TUnitResultRow::nominal, 2, 0x000000, 8},
    {u"minus_1tiers_ev", &TUnitResultRow::minus_1tiers_ev, 1, 0x000080, 15},
    {u"plus_1tiers_ev", &TUnitResultRow::plus_1tiers_ev, 1, 0xFF0000, 2},
    {u"measured", &TUnitResultRow::measured, 3, 0x0000FF, 3},
}};

// The rows of the local store (TDataModule2::selectunitrows) as the chart and the xy
// file read them.
TUnitResultRows chartrowsof(const QList<QVariantMap> &rows);
