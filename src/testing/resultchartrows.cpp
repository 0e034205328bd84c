/*
 * Converts the store's row maps into chart rows in the same order. A missing key reads as 0 or an
 * empty text, so a row without "measured" counts as not measured.
 */
#include "resultchartrows.h"

TUnitResultRows chartrowsof(const QList<QVariantMap> &rows)
{
    TUnitResultRows chartrows;
    for (const QVariantMap &row : rows)
        chartrows << TUnitResultRow{row.value("camera").toString(),
                                    row.value("nominal").toDouble(),
                                    row.value("minus_1tiers_ev").toDouble(),
                                    row.value("plus_1tiers_ev").toDouble(),
                                    row.value("measured").toDouble(),
                                    row.value("usernominal").toString()};
    return chartrows;
}
