#pragma once
// Comparisons of held 32-bit values against the report's fixed margins and thresholds.
// A value the program holds as a 32-bit float stands for the decimal the user typed or the
// program printed; these checks compare at that precision, so that a value equal to a
// threshold in decimal (a capacity of 8.45 tons, a bolt 2.0 ft longer than suggested) is
// equal here too, and not above or below it by a binary rounding error.
#include <optional>

namespace HeldValues {

// The decimal a float stands for: its plain number text (the shortest text of at most 7
// significant digits, as the pages and the project file write it) read back as a double.
double Decimal(float value);

// a - b at the decimals they stand for, taken as a 32-bit float (infinite on overflow).
float Difference(float a, double b);

// value < threshold and value > threshold, both taken as 32-bit floats. Nothing when the
// value is not a finite number, so that no finding is made from a value that could not be
// computed.
std::optional<bool> Below(float value, double threshold);
std::optional<bool> Above(float value, double threshold);

// A double narrowed to a 32-bit float, infinite when it does not fit (never undefined).
float Narrow(double value);

}  // namespace HeldValues
