/*
 * Moves values between float and double precision: Decimal reads a float back through its number
 * text, Narrow brings a double back to float, and Difference, Below and Above are built from those
 * two.
 */
#include "design/HeldValues.h"

#include <cmath>
#include <limits>

#include "text/NumberText.h"

namespace HeldValues {

double Decimal(float value)
{
    return NumberText::FloatDecimal(value);
}

float Narrow(double value)
{
    if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
    constexpr double largest = std::numeric_limits<float>::max();
    if (value > largest || value < -largest) {
        // Values that round to the largest float still fit; beyond that it is an overflow.
        const double limit = largest + std::ldexp(1.0, 103);
        // At the top of the float range the spacing is 2^104, so the limit is the midpoint just
        // above the maximum; a value exactly there rounds to even, away from the maximum, hence >=
        // rather than >.
        if (value >= limit) return std::numeric_limits<float>::infinity();
        if (value <= -limit) return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

float Difference(float a, double b)
{
    return Narrow(Decimal(a) - b);
}

std::optional<bool> Below(float value, double threshold)
{
    if (!std::isfinite(value)) return std::nullopt;
    // The threshold is narrowed too, so both sides are compared at float precision.
    return value < Narrow(threshold);
}

std::optional<bool> Above(float value, double threshold)
{
    if (!std::isfinite(value)) return std::nullopt;
    return value > Narrow(threshold);
}

}  // namespace HeldValues
