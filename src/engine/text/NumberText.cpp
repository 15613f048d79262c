#include "text/NumberText.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace NumberText {

namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The significant digits of |value| to `digits` places (no trailing zeros, at least one
// digit) and the decimal exponent of the first one: value = d.ddd x 10^exponent.
struct Scientific {
    char digits[24];  // a scientific text has at most 17 significant digits
    std::size_t count = 0;
    int exponent = 0;
    std::string_view Digits() const { return {digits, count}; }
};

// Scientific text of |value| with `digits` significant digits. std::to_chars, unlike printf,
// never takes a decimal comma from the process locale (which Qt sets from the user's).
std::string ScientificText(double value, int digits) {
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, digits - 1);
    return std::string(buf, result.ptr);
}

// The exponent after the "e" of a scientific text ("+02", "-05"): what atoi reads there,
// without its locale and white-space handling.
int ExponentAt(const char* p) {
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    int exponent = 0;
    for (; IsDigit(*p); ++p) exponent = exponent * 10 + (*p - '0');
    return negative ? -exponent : exponent;
}

Scientific ParseScientific(const std::string& text) {
    Scientific s;
    const char* p = text.c_str();
    for (; *p && *p != 'e'; ++p)
        if (IsDigit(*p) && s.count < sizeof s.digits) s.digits[s.count++] = *p;
    if (*p == 'e') s.exponent = ExponentAt(p + 1);
    while (s.count > 1 && s.digits[s.count - 1] == '0') --s.count;
    return s;
}

Scientific ToScientific(double value, int digits) { return ParseScientific(ScientificText(value, digits)); }

// The scientific text of |value| with the fewest significant digits (up to 7) that reads back
// to the float. No text shorter than the shortest round-trip form can, so the search starts
// at its length: usually the first try holds.
std::string ShortestFloatText(float value) {
    // A whole number below 10^7 is its own shortest form (floats there lie less than 1 apart,
    // so no other number that short reads back to it): its digits, written as the search
    // below would write them.
    const float magnitude = std::fabs(value);
    if (magnitude >= 1 && magnitude < 1e7f && magnitude == std::floor(magnitude)) {
        char digits[8] = {};
        const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long>(magnitude)).ptr;
        const int exponent = static_cast<int>(end - digits) - 1;
        char* last = end;
        while (last - 1 > digits && last[-1] == '0') --last;
        std::string text(1, digits[0]);
        if (last - digits > 1) text.append(1, '.').append(digits + 1, last);
        text += exponent < 10 ? "e+0" : "e+";
        text += static_cast<char>('0' + exponent);
        return text;
    }
    char buf[32];
    const auto shortestEnd = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific).ptr;
    int fewest = 0;
    for (const char* p = buf; p < shortestEnd && *p != 'e'; ++p)
        if (IsDigit(*p)) ++fewest;
    // Up to 7 digits the shortest text is also the value rounded to that many digits, the
    // search's first try and answer (checked for every finite float), so it is taken as it is.
    if (fewest <= 7) return std::string(buf, shortestEnd);
    std::string text;
    for (int digits = fewest < 1 ? 1 : (fewest > 7 ? 7 : fewest); digits <= 7; ++digits) {
        text = ScientificText(value, digits);
        if (text == std::string_view(buf, static_cast<std::size_t>(shortestEnd - buf))) break;  // reads back
        float back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        if (back == std::fabs(value)) break;
    }
    return text;
}

// Lays out significant digits as plain number text: fixed notation inside the range the
// runtime shows that way, exponent form ("1.5E-05", "1E+07") outside it.
std::string Layout(bool negative, const Scientific& s, int maxFixedExponent) {
    const std::string_view digits = s.Digits();
    std::string out;
    out.reserve(digits.size() + 24);
    if (negative) out += '-';
    if (s.exponent < -4 || s.exponent > maxFixedExponent) {
        out += digits[0];
        if (digits.size() > 1) out.append(1, '.').append(digits.substr(1));
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", s.exponent < 0 ? '-' : '+', std::abs(s.exponent));
        return out += exp;
    }
    if (s.exponent < 0) return out.append("0.").append(static_cast<std::size_t>(-s.exponent - 1), '0').append(digits);
    const std::size_t intDigits = static_cast<std::size_t>(s.exponent) + 1;
    if (digits.size() <= intDigits) return out.append(digits).append(intDigits - digits.size(), '0');
    return out.append(digits.substr(0, intDigits)).append(1, '.').append(digits.substr(intDigits));
}

// |value| x 10^decimals as a whole-number digit string, after taking the value to 15
// significant digits and rounding a half away from zero.
// The same from a scientific text of |value| ("d.ddde+XX") with at most 15 significant digits:
// a shorter text stands for its digits followed by zeros.
std::string ScaledDigitsOf(const char* text, int decimals) {
    // The text's digits gathered on the stack: at most 15 significant digits and a few more.
    char digits[40];
    int count = 0;
    const char* p = text;
    for (; *p && *p != 'e'; ++p)
        if (IsDigit(*p) && count < static_cast<int>(sizeof digits)) digits[count++] = *p;
    const int exponent = ExponentAt(p + 1);
    const int kept = exponent + 1 + decimals;
    if (kept < 0) return "0";
    if (kept == 0) return digits[0] >= '5' ? "1" : "0";
    if (kept >= count) return std::string(digits, static_cast<std::size_t>(count)).append(kept - count, '0');
    std::string out(digits, static_cast<std::size_t>(kept));
    if (digits[kept] >= '5') {
        int i = kept - 1;
        for (; i >= 0 && out[i] == '9'; --i) out[i] = '0';
        if (i < 0) out.insert(out.begin(), '1');
        else ++out[i];
    }
    return out;
}

std::string ScaledDigits(double value, int decimals) {
    if (value == 0) return "0";
    // Formatted on the stack: at 15 digits the text is too long for a string's own buffer.
    char text[64];
    *std::to_chars(text, text + sizeof text - 1, std::fabs(value), std::chars_format::scientific, 14).ptr = '\0';
    return ScaledDigitsOf(text, decimals);
}

// A number a double cannot hold, told apart by its size: one of at least 1 is too large (an
// infinity), one below 1 too small (0). The size is the decimal exponent of the first
// significant digit plus the exponent part, so "0.000...1" and "1000...0e-10" both count right.
double OutOfRange(const std::string& intPart, const std::string& fracPart, const std::string& expPart) {
    long long size = 0;
    if (const auto first = intPart.find_first_not_of('0'); first != std::string::npos) {
        size = static_cast<long long>(intPart.size() - first) - 1;
    } else if (const auto firstFrac = fracPart.find_first_not_of('0'); firstFrac != std::string::npos) {
        size = -static_cast<long long>(firstFrac) - 1;
    } else {
        return 0.0;
    }
    // expPart is "e", an optional sign and digits; a long run of digits saturates.
    constexpr long long cap = 1'000'000'000'000LL;
    long long exponent = 0;
    bool negativeExponent = false;
    for (std::size_t k = 1; k < expPart.size(); ++k) {
        const char c = expPart[k];
        if (c == '-' || c == '+') {
            negativeExponent = c == '-';
        } else {
            exponent = std::min(cap, exponent * 10 + (c - '0'));
        }
    }
    size += negativeExponent ? -exponent : exponent;
    return size >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

}  // namespace

double Val(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!IsSkipped(c)) s += c;

    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    std::string intPart, fracPart;
    while (i < s.size() && IsDigit(s[i])) intPart += s[i++];
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) fracPart += s[i++];
    }
    if (intPart.empty() && fracPart.empty()) return 0.0;
    std::string expPart;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        std::string candidate = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) candidate += s[j++];
        const std::size_t digitsStart = j;
        while (j < s.size() && IsDigit(s[j])) candidate += s[j++];
        if (j > digitsStart) expPart = candidate;
    }
    const std::string normal = (intPart.empty() ? "0" : intPart) + "." + fracPart + expPart;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) value = OutOfRange(intPart, fracPart, expPart);
    return negative ? -value : value;
}

double ValWithRadix(std::string_view text) {
    std::string s;
    for (char c : text)
        if (!IsSkipped(c)) s += c;
    if (s.size() < 2 || s[0] != '&') return Val(text);
    const char kind = s[1];
    const int base = (kind == 'h' || kind == 'H') ? 16 : (kind == 'o' || kind == 'O') ? 8 : 0;
    if (base == 0) return 0.0;  // "&" without a known prefix starts no number
    unsigned long long value = 0;
    std::size_t digits = 0;
    for (std::size_t i = 2; i < s.size(); ++i) {
        const char c = s[i];
        int d = -1;
        if (IsDigit(c)) d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        if (d < 0 || d >= base) break;
        if (digits > 0 || d != 0) ++digits;  // leading zeros do not count
        if (digits > 16) return std::numeric_limits<double>::infinity();
        value = value * base + static_cast<unsigned>(d);
    }
    if (value <= 0xFFFF) return static_cast<double>(static_cast<int16_t>(static_cast<uint16_t>(value)));
    if (value <= 0xFFFFFFFFull) return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(value)));
    return std::numeric_limits<double>::infinity();
}

namespace {

// Format's layout of a number whose scaled digits DigitsFor(decimals) gives.
template <typename DigitsFor>
std::string FormatScaled(bool negative, DigitsFor digitsFor, std::string_view pattern) {
    const std::size_t point = pattern.find('.');
    const std::string_view intPattern = pattern.substr(0, point);
    const std::string_view fracPattern =
        point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
    int minIntDigits = 0;
    for (char c : intPattern)
        if (c == '0') ++minIntDigits;
    // Every decimal up to the last "0" is written, so "0.#0" always shows two decimals.
    const std::size_t lastForced = fracPattern.find_last_of('0');
    const int forcedDecimals = lastForced == std::string_view::npos ? 0 : static_cast<int>(lastForced) + 1;
    const int decimals = static_cast<int>(fracPattern.size());

    std::string digits = digitsFor(decimals);
    if (static_cast<int>(digits.size()) <= decimals)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    // The whole and decimal parts as views into the digits: no copies until the result.
    const std::string_view all = digits;
    std::string_view intText = all.substr(0, all.size() - decimals);
    std::string_view fracText = all.substr(all.size() - decimals);
    const bool isZero = all.find_first_not_of('0') == std::string_view::npos;

    intText.remove_prefix(std::min(intText.size(), intText.find_first_not_of('0')));
    while (static_cast<int>(fracText.size()) > forcedDecimals && fracText.back() == '0') fracText.remove_suffix(1);

    std::string out;
    out.reserve(intText.size() + fracText.size() + static_cast<std::size_t>(minIntDigits) + 2);
    if (negative && !isZero) out += '-';
    if (static_cast<int>(intText.size()) < minIntDigits) out.append(minIntDigits - intText.size(), '0');
    out += intText;
    if (point != std::string_view::npos) {
        out += '.';
        out += fracText;
    }
    return out;
}

}  // namespace

std::string Format(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return "--";
    return FormatScaled(value < 0, [value](int decimals) { return ScaledDigits(value, decimals); }, pattern);
}

double FloatDecimal(float value) {
    if (!std::isfinite(value)) return value;
    if (value == 0) return 0.0;
    // A whole number below 10^7 is the decimal of its own digits.
    if (std::fabs(value) < 1e7f && value == std::floor(value)) return value;
    // The number FloatText writes, read from its scientific form: the same decimal, so the
    // same double, without laying the text out and reading it back.
    const std::string text = ShortestFloatText(value);
    double magnitude = 0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    return value < 0 ? -magnitude : magnitude;
}

std::string FormatHeld(float value, std::string_view pattern) {
    // Format(FloatDecimal(value)) without the detour through a double: the float's shortest
    // text has at most 7 digits, which a double carries through 15-digit formatting unchanged.
    if (!std::isfinite(value)) return "--";
    if (value == 0) return Format(0.0, pattern);
    if (std::fabs(value) < 1e7f && value == std::floor(value)) {
        // A whole number: its digits, scaled by the decimals the pattern shows.
        const std::string whole = IntText(static_cast<long long>(std::fabs(value)));
        return FormatScaled(value < 0, [&whole](int decimals) { return whole + std::string(decimals, '0'); }, pattern);
    }
    const std::string text = ShortestFloatText(value);
    return FormatScaled(value < 0, [&text](int decimals) { return ScaledDigitsOf(text.c_str(), decimals); }, pattern);
}

std::string FloatText(float value) {
    if (!std::isfinite(value)) return "--";
    if (value == 0) return "0";
    // A whole number below 10^7 is written as its digits (the layout of its shortest form).
    if (std::fabs(value) < 1e7f && value == std::floor(value)) return IntText(static_cast<long long>(value));
    return Layout(value < 0, ParseScientific(ShortestFloatText(value)), 6);
}

std::string DoubleText(double value) {
    if (!std::isfinite(value)) return "--";
    if (value == 0) return "0";
    return Layout(value < 0, ToScientific(value, 15), 14);
}

std::string IntText(long long value) { return std::to_string(value); }

double RoundHalfEven(double value) {
    // nearbyint rounds in the current mode, which the program never changes from to-nearest-even.
    return std::nearbyint(value);
}

std::optional<int16_t> ToInt16(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = RoundHalfEven(value);
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<int32_t> ToInt32(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = RoundHalfEven(value);
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return static_cast<int32_t>(r);
}

std::optional<float> ToFloat(double value) {
    // Values up to halfway between the largest float and the next power of two round to the
    // largest float ("3.4028235E+38" is its own shortest text); from there on they overflow.
    constexpr double overflowsFrom = 0x1.ffffffp127;
    if (!std::isfinite(value) || std::fabs(value) >= overflowsFrom) return std::nullopt;
    if (std::fabs(value) > FLT_MAX) return std::copysign(FLT_MAX, value);
    return static_cast<float>(value);
}

}  // namespace NumberText
