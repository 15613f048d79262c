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

std::optional<std::string_view> LineSplitter::Next() {
    if (rest_.empty()) return std::nullopt;
    const std::size_t end = rest_.find_first_of("\r\n");
    if (end == std::string_view::npos) {
        const std::string_view line = rest_;
        rest_ = {};
        return line;
    }
    const std::string_view line = rest_.substr(0, end);
    const std::size_t next = end + (rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n' ? 2 : 1);
    rest_.remove_prefix(next);
    return line;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    LineSplitter splitter(text);
    while (const auto line = splitter.Next()) lines.push_back(*line);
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
        if (CharLength(trimmed) <= kWrapColumn) {
            reflowed += piece;
            reflowed += CrLf;
            kept = true;
            continue;
        }
        WrapLine60(piece);
        // A piece of blanks alone (cut from a long run of blanks) would be dropped when the
        // file is read again; it is dropped now, so the description read back is the one written.
        for (std::string_view wrapped : SplitLines(piece)) {
            if (TrimBlanks(wrapped).empty()) continue;
            reflowed += wrapped;
            reflowed += CrLf;
            kept = true;
        }
    }
    if (kept) reflowed.resize(reflowed.size() - CrLf.size());
    description = std::move(reflowed);
}

bool ReadDescription(const std::vector<std::string>& lines, std::size_t& next, std::string& description) {
    const bool ended = ReadDescription(
        [&]() -> std::optional<std::string> {
            if (next >= lines.size()) return std::nullopt;
            return lines[next++];
        },
        description);
    return ended;
}

bool ReadDescription(const std::function<std::optional<std::string>()>& nextLine, std::string& description) {
    description.clear();
    auto line = nextLine();
    if (line && *line == StartDescTag) line = nextLine();
    for (; line; line = nextLine()) {
        if (*line == EndDescTag) return true;
        if (!TrimBlanks(*line).empty()) {
            description += *line;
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
