/*
 * Checks a numeric box's text against one grammar, held in NumberEnd: an optional sign, digits
 * with at most one point, then an optional exponent. IsNumericText and IsWholeNumberText both need
 * that grammar to take in the whole blank-trimmed text, and differ only in whether an exponent's
 * digits must be there. ReadsWhole, NumericBoxMayHold and UngroupedNumberText are built on those
 * two.
 */
#include "text/NumericBoxText.h"

#include "text/Utilities.h"

namespace Utilities {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The end of the number at the start of s, or npos when s holds no number at its start;
// `exponentDigits` tells whether an exponent came with its digits.
std::size_t NumberEnd(std::string_view s, bool& exponentDigits) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    // Digits on either side of the point count, so "1." and ".5" pass, but a lone "." or "-" gives
    // npos.
    if (digits == 0) return std::string_view::npos;
    // A number with no exponent is finished, so the flag starts true; "2e-" clears it because no
    // digit follows the sign.
    exponentDigits = true;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        const std::size_t start = i;
        while (i < s.size() && IsDigit(s[i])) ++i;
        exponentDigits = i > start;
    }
    return i;
}

}  // namespace

bool IsNumericText(std::string_view text) {
    const std::string_view s = TrimBlanks(text);
    bool exponentDigits = false;
    // An empty or all-blank text gives npos, which never equals its size, so it is not numeric.
    return NumberEnd(s, exponentDigits) == s.size();
}

bool IsWholeNumberText(std::string_view text) {
    const std::string_view s = TrimBlanks(text);
    bool exponentDigits = false;
    return NumberEnd(s, exponentDigits) == s.size() && exponentDigits;
}

bool ReadsWhole(std::string_view text) { return TrimBlanks(text).empty() || IsWholeNumberText(text); }

bool NumericBoxMayHold(std::string_view text) {
    const std::string_view s = TrimBlanks(text);
    if (s.empty() || s == "." || s == "-." || s == "+.") return true;
    return IsNumericText(s);
}

std::optional<std::string> UngroupedNumberText(std::string_view text) {
    const std::string_view s = TrimBlanks(text);
    std::size_t i = 0;
    std::string out;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) out += s[i++];
    // The first group has one to three digits; every later group exactly three.
    std::size_t group = 0;
    while (i < s.size() && IsDigit(s[i])) out += s[i++], ++group;
    if (group == 0 || group > 3) return std::nullopt;
    bool grouped = false;
    while (i < s.size() && s[i] == ',') {
        ++i;
        group = 0;
        while (i < s.size() && IsDigit(s[i])) out += s[i++], ++group;
        if (group != 3) return std::nullopt;
        grouped = true;
    }
    // A text with no comma is left to the plain rules, so "1250" gives nothing here.
    if (!grouped) return std::nullopt;
    // Whatever follows the last group, such as ".5" of "12,500.5", is kept. The result must then
    // be a finished number, so "1,250e" gives nothing.
    out += s.substr(i);
    if (!IsWholeNumberText(out)) return std::nullopt;
    return out;
}

}  // namespace Utilities
