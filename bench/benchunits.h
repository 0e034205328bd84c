#pragma once
// The stored units of the benchmarks: protocols cycle 1 .. 10 and a camera has 100
// units, ten of each protocol; one row per speed of the unit's protocol.

#include "acceptableband.h"
#include "mainprotocols.h"
#include "sql.h"

inline int protocolofunit(int unit) { return 1 + (unit - 1) % 10; }

inline QString cameraofunit(int unit)
{
    return QStringLiteral("Cam%1#").arg((unit - 1) / 100, 5, 10, QLatin1Char('0'));
}

inline TNewResultRow rowofunit(int unit, const TSpeedRow &speed)
{
    TNewResultRow row;
    row.testunit = unit;
    row.date = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    row.location = QStringLiteral("Lyon");
    row.testeur = QStringLiteral("Ann Lee");
    row.temperature = QStringLiteral("21");
    row.humidity = QStringLiteral("40%");
    row.sensitivity = QStringLiteral("100");
    row.protocole = protocolofunit(unit);
    row.camera = cameraofunit(unit);
    row.tolerance = 2.5f;
    row.interpretation = 1;
    row.nominal = speed.nominal;
    row.minus_1tiers_ev = minimumacceptable(speed.nominal);
    row.plus_1tiers_ev = maximumacceptable(speed.nominal);
    row.usernominal = speed.caption.toString();
    return row;
}
