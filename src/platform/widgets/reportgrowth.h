#pragma once
// Where the lengths of a band go when some of its boxes grow. A box that grows by g
// pushes everything at or below its bottom down by g, on top of what pushed its own
// top; what spans its bottom edge stretches. Boxes side by side push by the larger
// of their growths, not by the sum.

#include <QList>
#include <QPair>

namespace mv {

struct BoxGrowth {
    double top = 0;     // millimetres from the band's top, before growing
    double bottom = 0;
    double amount = 0;  // how much taller the box became
};

class BandGrowth {
public:
    explicit BandGrowth(QList<BoxGrowth> growths);
    // Where a place y millimetres below the band's top goes.
    double moved(double y) const { return y + shift(y); }

private:
    QList<QPair<double, double>> steps;  // (a grown box's bottom, the shift from there on), by bottom
    double shift(double y) const;
};

} // namespace mv
