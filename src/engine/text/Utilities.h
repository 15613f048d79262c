#pragma once
// Report text routines: the fixed layout of the plain-text report pages, and the version text.
#include <cstdint>
#include <string>
#include <string_view>

namespace Utilities {

// Line end inside report text.
inline constexpr std::string_view CrLf = "\r\n";

// Lengths and widths count characters (UTF-8 code points), not bytes.
std::size_t CharLength(std::string_view s);

// True when every byte is ASCII (a character a byte), the usual text.
bool IsAscii(std::string_view s);

// The text without the blanks at either end; only the blank counts, not the tab.
std::string_view TrimBlanks(std::string_view s);

// S followed by dots up to exactly Width characters; S unchanged when it is not shorter.
std::string PadDots(std::string_view s, int16_t width);
// Label, dots, Value in exactly Width characters; Label and Value joined when too long.
std::string DotLeader(std::string_view label, std::string_view value, int16_t width);
// The text right-aligned in a field of Width characters; unchanged when longer.
std::string PadSpaces(std::string_view v, int16_t width);
// Word wrap at blanks into lines of at most Width - 1 characters, each ended by CR LF;
// a Width of 20 or less returns S unchanged.
std::string WrapText(std::string_view s, int16_t width);
// A text as a message quotes it: whole when it has at most MaxChars characters, else its first
// MaxChars characters and "…", so that a huge value never makes a huge message. Control
// characters show as "?".
inline constexpr std::size_t QuotedChars = 40;
std::string QuotedPrefix(std::string_view text, std::size_t maxChars = QuotedChars);
// "YES" for 1, "NO" for anything else.
std::string YesNo(int16_t v);

struct Version {
    int16_t major;
    int16_t minor;
    int16_t revision;
};
inline constexpr Version ProgramVersion{1, 0, 34};
// "1.0.34" dotted, "1034" compact; the revision has at least two digits.
std::string GetVersionString(bool dotted, Version version = ProgramVersion);

// The text with the ASCII letters A to Z in lower case; other bytes unchanged.
std::string AsciiLower(std::string_view s);

// The text with &, <, > and " written as XML entities, for element and attribute values.
std::string XmlEscaped(std::string_view s);

int32_t MinLong(int32_t a, int32_t b);
int32_t MaxLong(int32_t a, int32_t b);

}  // namespace Utilities
