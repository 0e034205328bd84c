/*
 * Both rules take their tolerance factors from the same helpers and test the problem limits before
 * the alert limits, so a value beyond both is reported as a problem.
 */
#include "interpretationrules.h"

#include <cmath>

namespace {

// The factors as the settings would hold them: single precision.
double widening(float tolerance) { return float(1.0 + double(tolerance) / 100.0); }
// Example: T = 10 gives factors 1.10000002 and 0.89999998; with min 793.719 and max 1259.892,
// interpretnew says problem at or above about 1385.88 and at or below about 714.35.
double narrowing(float tolerance) { return float(1.0 - double(tolerance) / 100.0); }

} // namespace

qint32 interpretold(float measured, float min, float max, float tolerance)
{
    if (std::isnan(measured))
        return verdictproblem;
    const double value = measured;
    const double k = widening(tolerance);
    if (value >= k * max || value <= min / k)
        return verdictproblem;
    if (value <= min)
        return verdictalert;
    return verdictok;
}

qint32 interpretnew(float measured, float min, float max, float tolerance)
{
    if (std::isnan(measured))
        return verdictproblemminus;
    const double value = measured;
    if (value >= widening(tolerance) * max)
        return verdictproblemplus;
    if (value <= narrowing(tolerance) * min)
        return verdictproblemminus;
    if (value >= max)
        return verdictalertplus;
    if (value <= min)
        return verdictalertminus;
    return verdictok;
}
