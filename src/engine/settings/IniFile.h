#pragma once
// The settings file in memory: the profile (INI) format, read once, changed in memory and
// written back once. Sections and keys are found regardless of letter case; values come
// back with surrounding blanks removed. Lines the program does not change stay as they are.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/FileIO.h"

namespace UtilINI {

class IniFile {
public:
    IniFile() = default;
    // Splits the text at CR LF, LF or CR line ends; leading byte-order marks are dropped.
    static IniFile FromText(std::string_view text);

    // The value of Key in Section, nothing when the section or the key is missing. The first
    // section of that name and the first key of that name in it count.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    bool HasSection(std::string_view section) const;

    // Replaces the value of an existing key in place, appends a new key after the last key of
    // its section, and a new section at the end of the file. A line break inside the value is
    // stored as a blank, so a value can never add a line to the file. A section or key that
    // the format cannot hold (empty, a line break, "=" in a key, "]" in a section) is refused
    // and false returned.
    bool Write(std::string_view section, std::string_view key, std::string_view value);

    // Adds each key of Defaults that this file lacks, with its value from Defaults (a section
    // that is missing comes with it). Keys the file holds, empty ones included, stay as they are.
    void AddMissingKeys(const IniFile& defaults);

    // The whole file, every line ended by CR LF.
    std::string Text() const;
    // True once a Write changed a line.
    bool Modified() const { return modified_; }
    bool Empty() const { return lines_.empty(); }

private:
    // Line number of the section header, if any.
    std::optional<std::size_t> FindSection(std::string_view section) const;
    // Line number of the key within the section that starts at header line Start.
    std::optional<std::size_t> FindKey(std::size_t start, std::string_view key) const;

    // The line after the last line of the section that starts at header line Header.
    std::size_t SectionEnd(std::size_t header) const;
    void AppendLine(std::string line);

    std::vector<std::string> lines_;
    // For each line, a fingerprint of its key name (0 for lines without a key), so that a
    // look-up reads the text of a line only when the fingerprints agree.
    std::vector<std::uint32_t> keyHashes_;
    // The lines that are section headers, in order, kept up to date as lines are added, so
    // that a look-up passes over headers and one section only.
    std::vector<std::size_t> headers_;
    bool modified_ = false;
};

// Reading and writing the file itself. A missing file reads as an empty one.
struct IniFileResult {
    bool ok = true;
    bool existed = true;    // false when the file was not there
    int errorNumber = 0;    // the program's run-time error numbers (53, 70, 75, ...)
    std::string message;
};

// The largest settings file read: a real one holds a few kilobytes.
inline constexpr std::size_t MaxIniBytes = 1024u * 1024u;

// The bytes of a settings file: a regular file of at most MaxIniBytes (see FileIO::ReadFile).
FileIO::ReadResult ReadIniBytes(const std::string& path);

IniFileResult LoadIniFile(const std::string& path, IniFile& ini);
// Written to a temporary file beside the target and renamed over it. A file the user may not
// write (made read-only, or another user's) is refused with error 70 and left as it is, and so
// is a text larger than MaxIniBytes, which the next start could not read (error 75).
// A file held unchanged (below) is refused too, with error 70, and left as it is.
IniFileResult SaveIniFile(const std::string& path, const IniFile& ini);

// A settings file that a start left unchanged (another version's it could not keep aside, or one
// it could not read) is not written while the program runs, whoever asks: the built-in values
// in use would be written over what it holds, with no copy of it anywhere. Each start decides
// anew for the file it opens.
void HoldUnchanged(const std::string& path, bool held);
bool IsHeldUnchanged(const std::string& path);

}  // namespace UtilINI

// The three primitives every settings reader and writer goes through.
namespace Utilities {

// The value of Key in Section as text, whole; Default when the value is missing or empty and
// a Default is given.
std::string ReadINI(const UtilINI::IniFile& ini, std::string_view section, std::string_view key,
                    std::optional<std::string_view> defaultValue = std::nullopt);

// Writes the value as text: a 16-bit integer as its digits, a float as its plain number text,
// a text unchanged. Nonzero when the value is stored.
int16_t WriteINI(UtilINI::IniFile& ini, std::string_view section, std::string_view key,
                 std::string_view value);
int16_t WriteINI(UtilINI::IniFile& ini, std::string_view section, std::string_view key, int16_t value);
int16_t WriteINI(UtilINI::IniFile& ini, std::string_view section, std::string_view key, float value);

// A value outside Lo..Hi becomes Lo (never the nearer bound); the result is the value taken to
// the nearest 16-bit integer, halves to even.
int16_t ResetIfOutOfRange(double& v, double lo, double hi);

// A number key: the leading number of the text, taken to the nearest 16-bit integer (halves to
// even); a value that does not fit 16 bits reads as Fallback.
int16_t ReadINIInteger(const UtilINI::IniFile& ini, std::string_view section, std::string_view key,
                       int16_t fallback = 0, std::optional<std::string_view> defaultValue = std::nullopt);
// The same, then held to Lo..Hi by the range reset; a value too large for 16 bits lies outside
// every range and reads as Lo.
int16_t ReadINIRanged(const UtilINI::IniFile& ini, std::string_view section, std::string_view key,
                      int16_t lo, int16_t hi, std::optional<std::string_view> defaultValue = std::nullopt);

}  // namespace Utilities
