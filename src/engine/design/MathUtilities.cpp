#include "design/MathUtilities.h"

#include <cmath>

namespace Utilities {

std::optional<double> Log10(double x) {
    if (x == 0) return 1.0;
    if (!(x > 0)) return std::nullopt;  // negative, or not a number
    return std::log(x) / std::log(10.0);
}

float MinSingle(float a, float b) {
    return a < b ? a : b;
}

}  // namespace Utilities
