/*
 * Implements the dialogs' input rules as plain functions with no window. The range check returns a
 * message or nothing. The keystroke filter appends the typed character as UTF-8 and asks
 * NumericBoxMayHold about the result. The centring calculation gives a window's top-left corner.
 */
#include "parms/InputChecks.h"

#include <array>

#include "text/NumberText.h"
#include "text/Utilities.h"

namespace Utilities {

namespace {

// Appends the UTF-8 form of a character code.
void AppendCodePoint(std::string& s, int32_t code) {
    const auto u = static_cast<uint32_t>(code);
    // UTF-8 encoding chosen by size: code 0xE9 takes the two-byte branch and appends 0xC3 0xA9.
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
    // The value is read from the untrimmed text; the trimmed text is used only for the blank test
    // and the message.
    const double value = NumberText::Val(text);
    if (value >= lo && value <= hi) return std::nullopt;
    return prefix + "Value '" + std::string(trimmed) + "' is outside input range\r\nValid range is: " +
           NumberText::DoubleText(lo) + "-" + NumberText::DoubleText(hi);
}

bool NumericKeyAccepted(std::string_view text, int32_t key) {
    // Backspace, tab and 12 edit rather than add; every character that is typed, "%", "&",
    // "'", "(" and "." included, must leave text the box may hold.
    static constexpr std::array<int32_t, 3> editingKeys{8, 9, 12};
    for (int32_t code : editingKeys)
        if (key == code) return true;
    std::string candidate(text);
    // The key is tested by appending it, so whether it is accepted depends on the whole resulting
    // text.
    AppendCodePoint(candidate, key);
    return NumericBoxMayHold(candidate);
}

WindowPosition CenteredPosition(double screenWidth, double screenHeight, double width, double height) {
    WindowPosition position;
    position.left = screenWidth / 2 - width / 2;
    // A window wider than the screen gets a negative centre: screen 800 and width 1000 give -100,
    // so it is put at 0.
    if (position.left + width > screenWidth) position.left = 0;
    position.top = screenHeight / 2 - height / 2;
    if (position.top + height > screenHeight) position.top = 0;
    return position;
}

}  // namespace Utilities
