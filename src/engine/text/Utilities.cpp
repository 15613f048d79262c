#include "text/Utilities.h"

#include "text/NumberText.h"

#include <vector>

namespace Utilities {

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Where the UTF-8 character that starts at byte i ends: a lead byte takes its continuation
// bytes along; a stray continuation byte is a character of its own.
std::size_t CharacterEnd(std::string_view s, std::size_t i) {
    std::size_t j = i + 1;
    if (!IsContinuationByte(s[i]))
        while (j < s.size() && IsContinuationByte(s[j])) ++j;
    return j;
}

// Splits a UTF-8 text into its characters, each kept as its own byte sequence, so that
// widths count what a reader sees.
std::vector<std::string_view> Characters(std::string_view s) {
    std::vector<std::string_view> chars;
    chars.reserve(s.size());
    for (std::size_t i = 0, j = 0; i < s.size(); i = j) {
        j = CharacterEnd(s, i);
        chars.push_back(s.substr(i, j - i));
    }
    return chars;
}

std::string Join(const std::vector<std::string_view>& chars, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to && i < chars.size(); ++i) out += chars[i];
    return out;
}

}  // namespace

std::size_t CharLength(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i = CharacterEnd(s, i)) ++n;
    return n;
}

std::string QuotedPrefix(std::string_view text, std::size_t maxChars) {
    std::size_t end = 0;
    for (std::size_t n = 0; end < text.size() && n < maxChars; ++n) end = CharacterEnd(text, end);
    std::string quoted(text.substr(0, end));
    // Control characters show as "?": a message must show what it quotes.
    for (char& c : quoted)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    if (end < text.size()) quoted += "\u2026";
    return quoted;
}

std::string_view TrimBlanks(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string PadDots(std::string_view s, int16_t width) {
    const std::size_t length = CharLength(s);
    std::string out(s);
    if (width > 0 && length < static_cast<std::size_t>(width)) out.append(width - length, '.');
    return out;
}

std::string DotLeader(std::string_view label, std::string_view value, int16_t width) {
    const std::size_t n = CharLength(label) + CharLength(value);
    std::string out(label);
    if (width > 0 && n < static_cast<std::size_t>(width)) out.append(width - n, '.');
    out += value;
    return out;
}

std::string PadSpaces(std::string_view v, int16_t width) {
    const std::size_t length = CharLength(v);
    std::string out;
    if (width > 0 && length <= static_cast<std::size_t>(width)) out.assign(width - length, ' ');
    out += v;
    return out;
}

std::string WrapText(std::string_view s, int16_t width) {
    if (width <= 20) return std::string(s);
    const std::size_t w = static_cast<std::size_t>(width);
    std::string result;
    std::string rest(s);
    for (;;) {
        const auto chars = Characters(rest);
        if (chars.size() <= w) {
            result += rest;
            result += CrLf;
            return result;
        }
        std::size_t blank = 0;  // 1-based position of the break, 0 for none
        for (std::size_t p = w; p >= 1; --p)
            if (chars[p - 1] == " ") {
                blank = p;
                break;
            }
        if (blank == 0) {
            result += "..." + Join(chars, chars.size() - (w - 3), chars.size());
            result += CrLf;
            return result;
        }
        result += Join(chars, 0, blank - 1);
        result += CrLf;
        rest = std::string(TrimBlanks(Join(chars, blank - 1, chars.size())));
    }
}

std::string YesNo(int16_t v) { return v == 1 ? "YES" : "NO"; }

std::string GetVersionString(bool dotted, Version version) {
    const std::string separator = dotted ? "." : "";
    return NumberText::IntText(version.major) + separator + NumberText::IntText(version.minor) + separator +
           NumberText::Format(version.revision, "00");
}

std::string AsciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

int32_t MinLong(int32_t a, int32_t b) { return b < a ? b : a; }
int32_t MaxLong(int32_t a, int32_t b) { return b < a ? a : b; }

std::string XmlEscaped(std::string_view s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace Utilities
