#pragma once
// The unit calculator: a typed value of one of five quantities, read in a chosen unit and
// shown in every unit of its quantity. Each conversion is a fixed chain of multiplications
// and divisions applied left to right in double precision, so that every output box shows
// the same digits for the same typed text.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace UnitCalculator {

enum Quantity : int { Length = 0, Load = 1, LoadGrad = 2, Stress = 3, StressGrad = 4 };
inline constexpr int QuantityCount = 5;

struct QuantityTab {
    const char* TabCaption;    // "Length"
    const char* FrameCaption;  // "Length units"
    std::vector<const char*> Units;  // unit names in the order of their option buttons
};

// The five tabs in their order on the tab control.
const std::array<QuantityTab, QuantityCount>& Tabs();

// Shown in an output box whose value is beyond the range of a double: the typed number
// itself or the result of its conversion.
inline constexpr const char* TooLargeText = "Too large";

// Every output text of quantity q, in unit order, for the typed text read in unit `unit`
// (an index outside the quantity's units reads as unit 0). The text is read with
// NumberText::ValWithRadix; each result is shown as plain number text of up to 15
// significant digits.
std::vector<std::string> ConvertedTexts(Quantity q, int unit, std::string_view typed);

}  // namespace UnitCalculator
