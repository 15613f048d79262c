#include "parms/InputChecks.h"

#include <array>

#include "text/NumberText.h"
#include "text/Utilities.h"

namespace Utilities {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Appends the UTF-8 form of a character code.
void AppendCodePoint(std::string& s, int32_t code) {
    const auto u = static_cast<uint32_t>(code);
    if (u < 0x80) {
        s += static_cast<char>(u);
    } else if (u < 0x800) {
        s += static_cast<char>(0xC0 | (u >> 6));
        s += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        s += static_cast<char>(0xE0 | (u >> 12));
        s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | ((u >> 18) & 0x07));
        s += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (u & 0x3F));
    }
}

}  // namespace

std::optional<std::string> CheckRangeMessage(std::string_view text, double lo, double hi, std::string_view fieldName) {
    const std::string prefix = fieldName.empty() ? std::string() : std::string(fieldName) + ": ";
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed.empty()) return prefix + "Blank field not allowed";
    const double value = NumberText::Val(text);
    if (value >= lo && value <= hi) return std::nullopt;
    return prefix + "Value '" + std::string(trimmed) + "' is outside input range\r\nValid range is: " +
           NumberText::DoubleText(lo) + "-" + NumberText::DoubleText(hi);
}

bool IsNumericText(std::string_view text) {
    std::string_view s = TrimBlanks(text);
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    // The exponent's digits may still be missing ("1e", "1e-"): the text reads as its
    // mantissa, and a keystroke filter needs this to let an exponent be typed at all.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        while (i < s.size() && IsDigit(s[i])) ++i;
    }
    return i == s.size();
}

bool NumericKeyAccepted(std::string_view text, int32_t key) {
    static constexpr std::array<int32_t, 8> alwaysPass{8, 9, 12, 37, 38, 39, 40, 46};
    for (int32_t code : alwaysPass)
        if (key == code) return true;
    std::string candidate(text);
    AppendCodePoint(candidate, key);
    return IsNumericText(candidate);
}

WindowPosition CenteredPosition(double screenWidth, double screenHeight, double width, double height) {
    WindowPosition position;
    position.left = screenWidth / 2 - width / 2;
    if (position.left + width > screenWidth) position.left = 0;
    position.top = screenHeight / 2 - height / 2;
    if (position.top + height > screenHeight) position.top = 0;
    return position;
}

}  // namespace Utilities
