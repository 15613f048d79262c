#pragma once
// Text read from files written by older versions of the program, or edited by hand on another
// system, may be in the Windows-1252 code page rather than UTF-8. Every text the program holds
// is UTF-8; these routines bring a line of either kind to UTF-8.
#include <string>
#include <string_view>

namespace TextEncoding {

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The bytes read as Windows-1252 and written as UTF-8. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same number.
std::string Windows1252ToUtf8(std::string_view bytes);

// A line of a text file as UTF-8: unchanged when it is valid UTF-8, else read as Windows-1252.
std::string LineToUtf8(std::string_view bytes);
// The same appended to out.
void AppendAsUtf8(std::string& out, std::string_view bytes);

}  // namespace TextEncoding
