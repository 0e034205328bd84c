/*
 * Forms each band limit as the nominal time times a third-stop factor in extended precision,
 * rounded once to float, and formats nominal and limit texts with two and three decimals through
 * mv::fixedtext.
 */
#include "acceptableband.h"

#include "numbers.h"

#include <QtGlobal>

float minimumacceptable(float nominal)
{
    // Example: 1000 ms gives about 793.719 here and about 1259.892 from maximumacceptable.
    return float(static_cast<long double>(nominal) * minimumfactor);
}

float maximumacceptable(float nominal)
{
    return float(static_cast<long double>(nominal) * maximumfactor);
}

void computeacceptablebands(std::span<const float> nominals, std::span<float> minacc,
                            std::span<float> maxacc)
{
    Q_ASSERT(minacc.size() == nominals.size() && maxacc.size() == nominals.size());
    for (size_t row = 0; row < nominals.size(); ++row)
        minacc[row] = minimumacceptable(nominals[row]);
    for (size_t row = 0; row < nominals.size(); ++row)
        maxacc[row] = maximumacceptable(nominals[row]);
}

QString nominaltext(float nominal) { return mv::fixedtext(nominal, 2); }

QString bandtext(float limit) { return mv::fixedtext(limit, 3); }
