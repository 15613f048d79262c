#include "project/ProjectDescription.h"

#include <array>

#include "text/Utilities.h"

namespace Utilities {

namespace {

constexpr std::size_t kWrapColumn = 60;
constexpr std::size_t kLastBreakSearch = 40;

// Where the first 60 characters of a UTF-8 text start: starts[k] is the byte offset of column
// k + 1, for k below count, and starts[count] the offset just past them (the text's end when
// it has no more). Only the head of the text is looked at, so cutting a long line piece by
// piece stays linear.
struct Head {
    std::array<std::size_t, kWrapColumn + 1> starts{};
    std::size_t count = 0;  // characters seen, at most 60
    bool more = false;      // characters follow them
};

Head HeadOf(std::string_view text) {
    Head head;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (head.count == kWrapColumn) {
            head.more = true;
            break;
        }
        head.starts[head.count++] = i;
    }
    head.starts[head.count] = i;
    return head;
}


}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    ForEachLine(text, [&lines](std::string_view line) { lines.push_back(line); });
    return lines;
}

void WrapLine60(std::string& line) {
    std::string result;
    std::string_view rest = line;
    while (!rest.empty()) {
        // The first 60 characters and whether any follow them are all a cut depends on.
        const Head head = HeadOf(rest);
        // Column k (from 1) is a blank when the character there is the single byte ' '.
        const auto blankAt = [&](std::size_t column) {
            return column <= head.count && rest[head.starts[column - 1]] == ' ';
        };
        std::size_t cut = kWrapColumn;
        if (!blankAt(kWrapColumn)) {
            for (std::size_t column = kWrapColumn - 1; column >= kLastBreakSearch; --column) {
                if (blankAt(column)) {
                    cut = column;
                    break;
                }
            }
        }
        if (!head.more && head.count <= cut) {
            result += rest;
            rest = {};
        } else {
            result += rest.substr(0, head.starts[cut]);
            result += CrLf;
            rest = rest.substr(head.starts[cut]);
        }
    }
    line = std::move(result);
}

void ReformatDescription(std::string& description) {
    if (description.empty()) return;
    std::string reflowed;
    bool kept = false;
    for (std::string_view line : SplitLines(description)) {
        const std::string_view trimmed = TrimBlanks(line);
        if (trimmed.empty()) continue;
        std::string piece(line);
        if (CharLength(trimmed) > kWrapColumn) WrapLine60(piece);
        reflowed += piece;
        reflowed += CrLf;
        kept = true;
    }
    if (kept) reflowed.resize(reflowed.size() - CrLf.size());
    description = std::move(reflowed);
}

bool ReadDescription(const std::vector<std::string_view>& lines, std::size_t& next, std::string& description) {
    description.clear();
    if (next < lines.size() && lines[next] == StartDescTag) ++next;
    // Sized once: growing a description of many megabytes would hold two copies at a time.
    std::size_t size = 0;
    for (std::size_t i = next; i < lines.size() && lines[i] != EndDescTag; ++i)
        if (!TrimBlanks(lines[i]).empty()) size += lines[i].size() + CrLf.size();
    description.reserve(size);
    while (next < lines.size()) {
        const std::string_view line = lines[next++];
        if (line == EndDescTag) return true;
        if (!TrimBlanks(line).empty()) {
            description += line;
            description += CrLf;
        }
    }
    return false;
}

std::string OneLine(std::string_view text) {
    std::string line;
    bool first = true;
    for (std::string_view piece : SplitLines(text)) {
        if (!first) line += ' ';
        line += piece;
        first = false;
    }
    return line;
}

}  // namespace Utilities
