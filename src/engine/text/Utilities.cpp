#include "text/Utilities.h"

#include "text/NumberText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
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

}  // namespace

bool IsAscii(std::string_view s) {
    // One look at every byte's top bit, eight bytes at a time.
    std::uint64_t high = 0;
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, s.data() + i, sizeof word);
        high |= word;
    }
    for (; i < s.size(); ++i) high |= static_cast<unsigned char>(s[i]);
    return (high & 0x8080808080808080ull) == 0;
}

std::size_t CharLength(std::string_view s) {
    if (IsAscii(s)) return s.size();
    // Each character starts at a byte that is no continuation byte, except the stray
    // continuation bytes at the very start, which are characters of their own.
    std::size_t n = 0, i = 0;
    for (; i < s.size() && IsContinuationByte(s[i]); ++i) ++n;
    // Eight bytes at a time: a continuation byte has its top bit set and the next one clear.
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, s.data() + i, sizeof word);
        const std::uint64_t continuation = (word & ~(word << 1) & 0x8080808080808080ull) >> 7;
        n += 8 - static_cast<std::size_t>((continuation * 0x0101010101010101ull) >> 56);  // bytes flagged
    }
    for (; i < s.size(); ++i) n += !IsContinuationByte(s[i]);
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

namespace {

// Where the characters of a text begin: looked up in a list, or, for a text all in ASCII,
// the byte offsets themselves.
class CharacterStarts {
public:
    explicit CharacterStarts(std::string_view s) {
        if (IsAscii(s)) {
            count_ = s.size();
            return;
        }
        starts_.reserve(s.size() + 1);
        for (std::size_t i = 0; i < s.size(); i = CharacterEnd(s, i)) starts_.push_back(i);
        count_ = starts_.size();
        starts_.push_back(s.size());
    }
    std::size_t Count() const { return count_; }
    // Where character i begins (Count() gives the text's end).
    std::size_t operator[](std::size_t i) const { return starts_.empty() ? i : starts_[i]; }
    // The character that begins at byte offset `at`, searched from character `from` on; none
    // when `at` lies inside a character.
    std::optional<std::size_t> Beginning(std::size_t at, std::size_t from) const {
        if (starts_.empty()) return at;
        const auto found = std::lower_bound(starts_.begin() + static_cast<std::ptrdiff_t>(from), starts_.end(), at);
        if (found == starts_.end() || *found != at) return std::nullopt;
        return static_cast<std::size_t>(found - starts_.begin());
    }

private:
    std::vector<std::size_t> starts_;  // empty for an ASCII text
    std::size_t count_ = 0;
};

// WrapText's work, appended to out. The characters are found once; after a break the rest is
// the text from the break with its outer blanks trimmed, read afresh only when the trim ends
// inside a character (a blank that carried stray continuation bytes).
void AppendWrapped(std::string& out, std::string_view s, std::size_t w) {
    const CharacterStarts starts(s);
    std::size_t first = 0, last = starts.Count();  // the rest: characters first to last - 1
    for (;;) {
        const std::size_t count = last - first;
        if (count <= w) {
            out += s.substr(starts[first], starts[last] - starts[first]);
            out += CrLf;
            return;
        }
        std::size_t blank = 0;  // 1-based position of the break, 0 for none
        for (std::size_t p = w; p >= 1; --p) {
            const std::size_t c = first + p - 1;
            if (starts[c + 1] - starts[c] == 1 && s[starts[c]] == ' ') {
                blank = p;
                break;
            }
        }
        if (blank == 0) {
            out += "...";
            out += s.substr(starts[last - (w - 3)], starts[last] - starts[last - (w - 3)]);
            out += CrLf;
            return;
        }
        const std::size_t breakAt = starts[first + blank - 1];
        out += s.substr(starts[first], breakAt - starts[first]);
        out += CrLf;
        const std::string_view from = s.substr(breakAt, starts[last] - breakAt);
        const std::string_view rest = TrimBlanks(from);
        if (rest.empty()) {
            first = last;
            continue;
        }
        const std::size_t restBegin = breakAt + static_cast<std::size_t>(rest.data() - from.data());
        const auto begin = starts.Beginning(restBegin, first);
        const auto end = begin ? starts.Beginning(restBegin + rest.size(), *begin) : std::nullopt;
        if (!begin || !end) return AppendWrapped(out, rest, w);
        first = *begin;
        last = *end;
    }
}

}  // namespace

std::string WrapText(std::string_view s, int16_t width) {
    if (width <= 20) return std::string(s);
    std::string result;
    result.reserve(s.size() + s.size() / static_cast<std::size_t>(width) * 2 + 2);
    AppendWrapped(result, s, static_cast<std::size_t>(width));
    return result;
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
