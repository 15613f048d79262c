#pragma once
// Finding a font by name in a device's font list, without regard to letter case.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Utilities {

// Position (from 0) of the first font whose name equals Name when both are written in
// capitals; -1 when the list has none.
int16_t FindFont(const std::vector<std::string>& fonts, std::string_view name);

// The first of Candidates that the list holds, written as the list writes it; empty when
// the list holds none of them.
std::string FirstListedFont(const std::vector<std::string>& fonts, const std::vector<std::string_view>& candidates);

}  // namespace Utilities
