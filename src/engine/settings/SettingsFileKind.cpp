#include "settings/SettingsFileKind.h"

#include <algorithm>
#include <cstddef>

#include "settings/IniFile.h"
#include "settings/Settings.h"

namespace DELK {

namespace {

bool StartsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

// Blanks and line ends only, or nothing at all.
bool IsBlank(std::string_view bytes) { return bytes.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// Text in a wide encoding is told by its byte-order mark, or, without one, by a zero byte in
// the same half of nearly every pair of the first 512 bytes (plain Latin letters in UTF-16).
std::string WideEncoding(std::string_view bytes) {
    if (StartsWith(bytes, std::string_view("\xFF\xFE\0\0", 4)) || StartsWith(bytes, std::string_view("\0\0\xFE\xFF", 4)))
        return "UTF-32";
    if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF")) return "UTF-16";
    const std::size_t pairs = std::min<std::size_t>(bytes.size(), 512) / 2;
    if (pairs < 2) return {};
    std::size_t zeroFirst = 0, zeroSecond = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        zeroFirst += bytes[2 * i] == '\0';
        zeroSecond += bytes[2 * i + 1] == '\0';
    }
    const bool oneHalfZero = (zeroFirst * 4 >= pairs * 3 && zeroSecond * 4 < pairs) ||
                             (zeroSecond * 4 >= pairs * 3 && zeroFirst * 4 < pairs);
    return oneHalfZero ? "UTF-16" : std::string();
}

// Control bytes no text editor writes; tabs, line and page ends, and the end-of-file mark of
// old editors are text. Bytes above 127 may be any 8-bit code page: text too.
bool HasControlBytes(std::string_view bytes) {
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v' && u != 0x1A) || u == 0x7F)
            return true;
    }
    return false;
}

}  // namespace

SettingsFileKind KindOfSettingsFile(std::string_view bytes) {
    if (IsBlank(bytes)) return {"Empty settings file", "is empty"};
    if (const std::string wide = WideEncoding(bytes); !wide.empty())
        return {"Settings file in another text encoding (" + wide + ")", "is text in another encoding (" + wide + ")"};
    if (HasControlBytes(bytes)) return {"Settings file that is not text", "is not a text file"};
    Settings version;
    if (UtilINI::ReadINIVersion(UtilINI::IniFile::FromText(bytes), version).empty())
        return {"Settings file that names no version", "names no version"};
    return {"Settings file of another version", "is of another version"};
}

}  // namespace DELK
