/*
 * Sorts grown boxes by bottom into steps, each holding the total shift from that bottom down.
 */
#include "reportgrowth.h"

#include "reporttemplate.h"

#include <algorithm>

namespace mv {

BandGrowth::BandGrowth(QList<BoxGrowth> growths)
{
    std::sort(growths.begin(), growths.end(),
              [](const BoxGrowth &a, const BoxGrowth &b) { return a.bottom < b.bottom; });
    for (const BoxGrowth &growth : growths) {
        // Boxes ending above this one's top are all sorted in before it.
        const double pushed = std::max(shift(growth.bottom), shift(growth.top) + growth.amount);
        steps.append({growth.bottom, pushed});
    }
}

double BandGrowth::shift(double y) const
{
    // Takes the last step whose bottom is at or above y, allowing tolerancemm; above every step
    // the shift is 0.
    const auto after = std::find_if(steps.rbegin(), steps.rend(),
                                    [y](const auto &step) { return step.first <= y + tolerancemm; });
    return after == steps.rend() ? 0 : after->second;
}

} // namespace mv
