/*
 * Builds one result row for each speed of the protocol's table. Each row holds the camera, the
 * nominal time, its acceptable lower and upper bounds and a measured time, all rounded half up to
 * two decimals.
 */
#include "unitrows.h"

#include "acceptableband.h"
#include "mainprotocols.h"
#include "numbers.h"

TUnitResultRows protocolunitrows(int protocol, const QString &camera)
{
    static constexpr double offsets[] = {1.0, 1.04, 0.97};
    TUnitResultRows rows;
    const TProtocolTable *table = protocoltable(protocol);
    for (const TSpeedRow &speed : table->rows) {
        TUnitResultRow row;
        row.camera = camera;
        row.nominal = mv::roundhalfup(speed.nominal, 2);
        row.minus_1tiers_ev = mv::roundhalfup(minimumacceptable(speed.nominal), 2);
        row.plus_1tiers_ev = mv::roundhalfup(maximumacceptable(speed.nominal), 2);
        // The offset cycles with the row index: rows 0, 1, 2 and 3 take 1.0, 1.04, 0.97 and 1.0
        // again. A nominal of 0.5 in row 1 gives 0.52.
        row.measured = mv::roundhalfup(speed.nominal * offsets[rows.size() % 3], 2);
        row.usernominal = speed.caption.toString();
        rows.append(row);
    }
    return rows;
}
