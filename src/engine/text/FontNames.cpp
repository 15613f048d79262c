/*
 * Looks up font names in a device's font list by a straight scan that ignores letter case.
 * FirstListedFont tries its candidates in their order and returns the list's own spelling of the
 * first one found.
 */
#include "text/FontNames.h"

#include <algorithm>
#include <cctype>

namespace Utilities {

namespace {

bool EqualInCapitals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // Each byte is compared after toupper, so only single-byte letters match across
               // case.
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

}  // namespace

int16_t FindFont(const std::vector<std::string>& fonts, std::string_view name) {
    // The scan is capped at INT16_MAX entries so that any index found fits the int16_t result.
    // Fonts listed past that point are never found.
    const std::size_t count = std::min<std::size_t>(fonts.size(), INT16_MAX);
    for (std::size_t i = 0; i < count; ++i)
        if (EqualInCapitals(fonts[i], name)) return static_cast<int16_t>(i);
    return -1;
}

std::string FirstListedFont(const std::vector<std::string>& fonts, const std::vector<std::string_view>& candidates) {
    for (std::string_view candidate : candidates) {
        const int16_t at = FindFont(fonts, candidate);
        if (at >= 0) return fonts[static_cast<std::size_t>(at)];
    }
    return {};
}

}  // namespace Utilities
