#pragma once
// The two rules that judge one measured time against the acceptable band [min, max]
// of its speed, widened by a tolerance T in percent. Both are pure: the caller
// passes the tolerance.
//
// The factors 1 + T/100 and 1 - T/100 are rounded to float; the limits k x max,
// min / k, km x min are then formed in double and compared unrounded, so a measured
// value is judged against the exact limit, not against its float neighbour.
//
// Band limits: a value exactly on a limit belongs to the band further from the
// nominal time, in both rules. This keeps the old rule's own "min itself is an
// alert" and gives, with T = 0, "ok" only strictly inside (min, max): on min or max
// both rules say problem. NaN is judged a problem below the band.

#include "verdictcodes.h"

// Three levels: problem below min / k or above k x max, alert in (min / k, min],
// ok in (min, k x max); k = 1 + T/100. No alert above the band.
qint32 interpretold(float measured, float min, float max, float tolerance);

// Five bands: problem at or below km x min (5) or at or above kp x max (6), alert in
// (km x min, min] (3) or [max, kp x max) (4), ok in (min, max);
// kp = 1 + T/100, km = 1 - T/100.
qint32 interpretnew(float measured, float min, float max, float tolerance);
