#pragma once
// Unit suffixes of report lines and dialog captions, by unit system and quantity kind.
#include <string>

namespace UnitLabels {

inline constexpr int SystemCount = 4;  // 0 English, 1 metric; 2 and 3 are empty
inline constexpr int KindCount = 18;

// Quantity kinds the design and input pages use.
enum Kind : int {
    Length = 0,
    UnitWeight = 2,
    Strength = 8,
    Diameter = 11,
    Capacity = 12,
    LoadPerLength = 13,
};

// " (ft)" and the like; empty for systems 2 and 3 or out-of-range indexes.
const std::string& UnitLabel(int system, int kind);
// The same element addressed by its single number 4 * kind + system.
const std::string& UnitLabelByNumber(int number);

// Angles carry this fixed suffix.
inline const std::string DegreeSuffix = " (deg)";

}  // namespace UnitLabels
