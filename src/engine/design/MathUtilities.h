#pragma once
// Small numeric helpers that the formulas and the graph generator share.
#include <optional>

namespace Utilities {

// Common logarithm; 1.0 for 0 (the bolt-length formula's convention for a depth of 0);
// nothing for a negative number or a value that is not a number.
std::optional<double> Log10(double x);

// A when A < B, else B.
float MinSingle(float a, float b);

}  // namespace Utilities
