/*
 * Keeps an INI file in memory as its lines, with a parallel array of key-name hashes (0 for lines
 * without a key) and the ascending positions of section header lines. Look-ups find the section's
 * header, bound the section by the next header and compare hashes before case-insensitive names.
 * Write edits or inserts one line and keeps all three arrays in step, marking the file modified
 * only when the text changes. Whole files are read and written through FileIO with the MaxIniBytes
 * limit, and paths held unchanged are never saved. The Utilities functions convert numbers to and
 * from the stored text.
 */
#include "settings/IniFile.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "files/FileIO.h"
#include "text/NumberText.h"

namespace UtilINI {
namespace {

// Only spaces and tabs are blanks; line breaks are already gone when the text is split into lines.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// By hand: find_first_not_of searches the set of blanks once for every character.
std::string_view Trim(std::string_view s) {
    std::size_t first = 0, end = s.size();
    while (first < end && IsBlank(s[first])) ++first;
    while (end > first && IsBlank(s[end - 1])) --end;
    return s.substr(first, end - first);
}

// ASCII letters only; other bytes, including UTF-8 sequences, are compared as they are.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// A key name's fingerprint regardless of letter case (FNV-1a), never 0: look-ups compare
// these before they compare names.
std::uint32_t NameHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(Lower(c))) * 16777619u;
    // 0 marks lines without a key in keyHashes_, so a name that hashes to 0 is given 1 instead.
    return h == 0 ? 1 : h;
}

// The name of a section header line, nothing when the line is no header.
std::optional<std::string_view> HeaderName(std::string_view line) {
    // The name runs from after the '[' to the first ']', or to the line end when there is none,
    // then is trimmed: "[ Graph ] ;x" gives "Graph".
    const auto t = Trim(line);
    if (t.empty() || t.front() != '[') return std::nullopt;
    auto inner = t.substr(1);
    const auto close = inner.find(']');
    if (close != std::string_view::npos) inner = inner.substr(0, close);
    return Trim(inner);
}

bool IsComment(std::string_view line) {
    const auto t = Trim(line);
    // Only a ';' as the first non-blank character makes a comment.
    return !t.empty() && t.front() == ';';
}

// Key part of a key line, nothing for lines without "=" and for comments.
std::optional<std::string_view> KeyName(std::string_view line) {
    // The key ends at the first '=': "a = b=c" has key "a" and value "b=c".
    if (IsComment(line)) return std::nullopt;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(0, eq));
}

// The fingerprint of a line's key name, 0 for a line that holds no key.
std::uint32_t LineKeyHash(std::string_view line) {
    const auto key = KeyName(line);
    return key ? NameHash(*key) : 0;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Each CR, LF or CRLF pair becomes one space: "a\r\nb\nc" becomes "a b c", so a value always stays
// on one line.
std::string WithoutLineBreaks(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

IniFile IniFile::FromText(std::string_view text) {
    IniFile ini;
    // Byte-order marks before the first line, however many an editor left, are no part of it.
    while (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::size_t start = 0;
    while (start < text.size()) {
        // CR, LF and CRLF each end a line; text ending in a break adds no empty last line.
        const auto end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            ini.lines_.emplace_back(text.substr(start));
            break;
        }
        ini.lines_.emplace_back(text.substr(start, end - start));
        start = end + 1;
        // A CR followed by LF is one break, not two.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    ini.keyHashes_.reserve(ini.lines_.size());
    for (std::size_t i = 0; i < ini.lines_.size(); ++i) {
        // Lines are scanned in order, so headers_ stays ascending, as SectionEnd's binary search
        // needs.
        if (HeaderName(ini.lines_[i])) ini.headers_.push_back(i);
        ini.keyHashes_.push_back(LineKeyHash(ini.lines_[i]));
    }
    return ini;
}

// The hash is taken before the move, while line still holds the text.
void IniFile::AppendLine(std::string line) {
    keyHashes_.push_back(LineKeyHash(line));
    lines_.push_back(std::move(line));
}

// The next header after this one, or the line count for the last section.
std::size_t IniFile::SectionEnd(std::size_t header) const {
    const auto next = std::upper_bound(headers_.begin(), headers_.end(), header);
    return next == headers_.end() ? lines_.size() : *next;
}

// Only the first section with a matching name is found; later sections of the same name are never
// searched.
std::optional<std::size_t> IniFile::FindSection(std::string_view section) const {
    const auto wanted = Trim(section);
    for (std::size_t i : headers_) {
        const auto name = HeaderName(lines_[i]);
        if (name && SameName(*name, wanted)) return i;
    }
    return std::nullopt;
}

// Searches only the lines between this header and the next; the first matching key wins, and lines
// whose hash differs are skipped without comparing names.
std::optional<std::size_t> IniFile::FindKey(std::size_t start, std::string_view key) const {
    const auto wanted = Trim(key);
    const std::uint32_t hash = NameHash(wanted);
    const std::size_t end = SectionEnd(start);
    for (std::size_t i = start + 1; i < end; ++i) {
        if (keyHashes_[i] != hash) continue;
        const auto name = KeyName(lines_[i]);
        if (name && SameName(*name, wanted)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
    const auto header = FindSection(section);
    if (!header) return std::nullopt;
    const auto line = FindKey(*header, key);
    if (!line) return std::nullopt;
    const std::string_view text = lines_[*line];
    // FindKey only returns key lines, so the line holds an '='; the value after the first one is
    // trimmed.
    return std::string(Trim(text.substr(text.find('=') + 1)));
}

bool IniFile::HasSection(std::string_view section) const { return FindSection(section).has_value(); }

// Returns false and changes nothing for an empty name, a line break, a ']' in the section or an
// '=' in the key, or a key starting with '[' or ';'.
bool IniFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    const auto sectionName = Trim(section);
    const auto keyName = Trim(key);
    if (sectionName.empty() || HasLineBreak(sectionName) || sectionName.find(']') != std::string_view::npos)
        return false;
    if (keyName.empty() || HasLineBreak(keyName) || keyName.find('=') != std::string_view::npos ||
        keyName.front() == '[' || keyName.front() == ';')
        return false;

    const std::string line = std::string(keyName) + "=" + WithoutLineBreaks(value);
    const auto header = FindSection(sectionName);
    if (!header) {
        // A blank line goes before a new section unless the file is empty or already ends with a
        // blank line.
        if (!lines_.empty() && !Trim(lines_.back()).empty()) AppendLine({});
        // The new header's position is past every existing one, so headers_ stays ascending.
        headers_.push_back(lines_.size());
        AppendLine("[" + std::string(sectionName) + "]");
        AppendLine(line);
        modified_ = true;
        return true;
    }
    if (const auto existing = FindKey(*header, keyName)) {
        // Rewriting the same value leaves the line (and so the file) as it was.
        const std::string_view old = lines_[*existing];
        // Values are compared trimmed, so "5 " and "5" count as the same.
        if (Trim(old.substr(old.find('=') + 1)) == Trim(line.substr(line.find('=') + 1))) return true;
        lines_[*existing] = line;
        modified_ = true;
        return true;
    }
    // After the last key of the section (blank lines and comments below it stay below).
    const std::size_t sectionEnd = SectionEnd(*header);
    std::size_t insertAfter = *header;
    // Walks back from the section end to the last line with a key; when the section has none, the
    // new line goes right after the header.
    for (std::size_t i = sectionEnd; i > *header + 1; --i) {
        if (keyHashes_[i - 1] != 0) {
            insertAfter = i - 1;
            break;
        }
    }
    const std::size_t at = insertAfter + 1;
    keyHashes_.insert(keyHashes_.begin() + static_cast<std::ptrdiff_t>(at), LineKeyHash(line));
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), line);
    // Headers at or after the inserted line move down one, keeping their positions right.
    for (std::size_t& h : headers_)
        if (h >= at) ++h;
    modified_ = true;
    return true;
}

// Keys in defaults before any header are skipped. A key already present, even with an empty value,
// counts as present and is not overwritten.
void IniFile::AddMissingKeys(const IniFile& defaults) {
    std::optional<std::string_view> section;
    for (const std::string& line : defaults.lines_) {
        if (const auto header = HeaderName(line)) {
            section = header;
            continue;
        }
        const auto key = KeyName(line);
        if (!section || !key || Value(*section, *key)) continue;
        Write(*section, *key, Trim(std::string_view(line).substr(line.find('=') + 1)));
    }
}

// Every line, the last included, ends in CRLF, so FromText reads the same lines back.
std::string IniFile::Text() const {
    std::string out;
    std::size_t size = 0;
    for (const auto& l : lines_) size += l.size() + 2;
    out.reserve(size);
    for (const auto& l : lines_) {
        out += l;
        out += "\r\n";
    }
    return out;
}

FileIO::ReadResult ReadIniBytes(const std::string& path) {
    FileIO::ReadOptions options;
    options.limit = MaxIniBytes;
    return FileIO::ReadFile(path, options);
}

// On any read failure the IniFile is emptied; a missing file or path only clears existed, and
// other errors set ok to false.
IniFileResult LoadIniFile(const std::string& path, IniFile& ini) {
    IniFileResult result;
    const auto read = ReadIniBytes(path);
    if (!read.ok) {
        ini = IniFile();
        result.errorNumber = read.errorNumber;
        result.message = read.message;
        if (read.errorNumber == FileIO::FileNotFound || read.errorNumber == FileIO::PathNotFound) {
            result.existed = false;  // a missing file reads as an empty one
        } else {
            result.ok = false;
        }
        return result;
    }
    ini = IniFile::FromText(read.bytes);
    return result;
}

namespace {

// The files held unchanged in this run: one program, one set of settings files.
std::mutex heldMutex;
// Created on first use; callers lock heldMutex around every access.
std::set<std::string>& HeldFiles() {
    static std::set<std::string> held;
    return held;
}

}  // namespace

// Paths are compared as exact strings, so two spellings of one file are separate entries.
void HoldUnchanged(const std::string& path, bool held) {
    const std::lock_guard lock(heldMutex);
    if (held) HeldFiles().insert(path);
    else HeldFiles().erase(path);
}

bool IsHeldUnchanged(const std::string& path) {
    const std::lock_guard lock(heldMutex);
    return HeldFiles().contains(path);
}

IniFileResult SaveIniFile(const std::string& path, const IniFile& ini) {
    IniFileResult result;
    if (IsHeldUnchanged(path)) {
        result.ok = false;
        result.errorNumber = FileIO::PermissionDenied;
        result.message = "it was left unchanged at start and is not written while the program runs";
        return result;
    }
    // The whole text is written in one call, with MaxIniBytes as the limit.
    const auto written = FileIO::WriteFileAtomically(path, ini.Text(), MaxIniBytes);
    if (!written.ok) {
        result.ok = false;
        result.errorNumber = written.errorNumber;
        result.message = written.message;
    }
    return result;
}

}  // namespace UtilINI

namespace Utilities {

std::string ReadINI(const UtilINI::IniFile& ini, std::string_view section, std::string_view key,
                    std::optional<std::string_view> defaultValue) {
    // A missing key and an empty value both count as empty, so defaultValue replaces either.
    auto value = ini.Value(section, key).value_or(std::string());
    if (value.empty() && defaultValue) return std::string(*defaultValue);
    return value;
}

int16_t WriteINI(UtilINI::IniFile& ini, std::string_view section, std::string_view key,
                 std::string_view value) {
    // 1 when the line was written or already held the value, 0 when Write rejected the names.
    return ini.Write(section, key, value) ? 1 : 0;
}

int16_t WriteINI(UtilINI::IniFile& ini, std::string_view section, std::string_view key, int16_t value) {
    return WriteINI(ini, section, key, NumberText::IntText(value));
}

int16_t WriteINI(UtilINI::IniFile& ini, std::string_view section, std::string_view key, float value) {
    return WriteINI(ini, section, key, NumberText::FloatText(value));
}

int16_t ResetIfOutOfRange(double& v, double lo, double hi) {
    // Comparisons with NaN are false, so NaN fails the test and becomes lo.
    if (!(v >= lo && v <= hi)) v = lo;  // a value that is not a number is out of range too
    // When ToInt16 yields nothing, lo's conversion is used, and 0 if that fails too.
    return NumberText::ToInt16(v).value_or(NumberText::ToInt16(lo).value_or(0));
}

int16_t ReadINIInteger(const UtilINI::IniFile& ini, std::string_view section, std::string_view key,
                       int16_t fallback, std::optional<std::string_view> defaultValue) {
    const double v = NumberText::Val(ReadINI(ini, section, key, defaultValue));
    return NumberText::ToInt16(v).value_or(fallback);
}

int16_t ReadINIRanged(const UtilINI::IniFile& ini, std::string_view section, std::string_view key,
                      int16_t lo, int16_t hi, std::optional<std::string_view> defaultValue) {
    const auto whole = NumberText::ToInt16(NumberText::Val(ReadINI(ini, section, key, defaultValue)));
    // Text that ToInt16 cannot convert gives lo; otherwise out-of-range values also become lo:
    // with 3..20, 25 gives 3.
    if (!whole) return lo;
    double v = *whole;
    return ResetIfOutOfRange(v, lo, hi);
}

}  // namespace Utilities
