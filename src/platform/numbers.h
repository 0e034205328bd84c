#pragma once
// Numbers are written and read with "." whatever the system locale says.

#include <QString>
#include <optional>

namespace mv {

// Fixed notation with the given decimals, the last digit rounded half up on the
// shortest decimal form of the value (float 15.625 gives "15.63", 1.005f "1.01").
QString fixedtext(float value, int decimals);
QString fixedtext(double value, int decimals);

// The value rounded half up to the given decimals, by the same rule.
double roundhalfup(double value, int decimals);
double roundhalfup(float value, int decimals);

// Shortest text that reads back as the same value ("0.1", "32000", "1e-07").
QString shorttext(double value);

// Shortest text that reads back as the same single-precision value (2.3f gives
// "2.3", where its double reads "2.299999952316284").
QString singletext(float value);

// At most the given significant digits, trailing zeros dropped (2.5 with 15 gives
// "2.5", 2.3f with 15 gives "2.29999995231628").
QString generaltext(double value, int significantdigits);

// A decimal number written with "." (optional sign, digits, optional fraction and
// exponent). "nan", "inf", hexadecimal, blanks and "," are refused.
std::optional<double> parsedecimal(const QString &text);

// A decimal number, as parsedecimal reads it, that single precision holds: refused
// when it lies beyond the float range or is not 0 but becomes 0 as a float.
std::optional<float> parsesingle(const QString &text);

} // namespace mv
