#pragma once
// The acceptable band of a speed, a third of a stop (2^0.3333) either side of its
// nominal time, and the texts in which a window shows these times.

#include <QString>

#include <span>

// The factors 2^-0.3333 and 2^0.3333 in extended precision (64-bit mantissa).
inline constexpr long double minimumfactor = 0.79371886457201442418L;
inline constexpr long double maximumfactor = 1.25989193987371785272L;

// The products formed in extended precision and rounded to float.
float minimumacceptable(float nominal);
float maximumacceptable(float nominal);

// Fills minacc and maxacc (each as long as nominals): all minima first, then all maxima.
void computeacceptablebands(std::span<const float> nominals, std::span<float> minacc,
                            std::span<float> maxacc);

// Two decimals for a nominal time, three for a band limit, rounded half up.
QString nominaltext(float nominal);
QString bandtext(float limit);
