#include "project/ProjectDescription.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "text/TextEncoding.h"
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

// The offset of the first CR or LF in the text, or npos. Eight bytes at a time: a CR or LF
// byte becomes a zero byte when the word is exclusive-ored with a word of CRs (of LFs), and
// (x - 0x01..01) & ~x & 0x80..80 is not zero exactly when x holds a zero byte.
std::size_t FindLineEnd(std::string_view text) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    const auto holdsZero = [](std::uint64_t x) { return (x - ones) & ~x & highs; };
    const char* const data = text.data();
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, sizeof word);
        if (holdsZero(word ^ (ones * '\r')) | holdsZero(word ^ (ones * '\n'))) break;
    }
    for (; i < text.size(); ++i)
        if (data[i] == '\r' || data[i] == '\n') return i;
    return std::string_view::npos;
}

// Hands each piece of a line cut at 60 columns to piece, in order; the pieces join to the line.
template <class Piece>
void ForEachPieceOf60(std::string_view rest, Piece&& piece) {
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
            piece(rest);
            return;
        }
        piece(rest.substr(0, head.starts[cut]));
        rest = rest.substr(head.starts[cut]);
    }
}

// Hands the re-flowed description to out as its kept lines (out.Line), each followed by a
// line end (out.LineEnd); ReformatDescription drops the last line end.
template <class Out>
void Reflow(std::string_view description, Out& out) {
    LineSplitter lines(description);
    while (const auto line = lines.Next()) {
        const std::string_view trimmed = TrimBlanks(*line);
        if (trimmed.empty()) continue;
        if (trimmed.size() <= kWrapColumn || CharLength(trimmed) <= kWrapColumn) {
            out.Line(*line);
            out.LineEnd();
            continue;
        }
        // A piece of blanks alone (cut from a long run of blanks) would be dropped when the
        // file is read again; it is dropped now, so the description read back is the one written.
        ForEachPieceOf60(*line, [&out](std::string_view piece) {
            if (TrimBlanks(piece).empty()) return;
            out.Line(piece);
            out.LineEnd();
        });
    }
}

// The re-flowed text's size, and whether it stands in the description already: every line
// and line end but the last (which ReformatDescription drops) at the place it takes in the
// result, so that the result is the description's first bytes.
class ReflowMeasure {
public:
    explicit ReflowMeasure(std::string_view description) : text_(description) {}
    void Line(std::string_view line) {
        inPlace_ = inPlace_ && lineEndInPlace_ && line.data() == text_.data() + size_;
        size_ += line.size();
    }
    void LineEnd() {
        lineEndInPlace_ = text_.substr(std::min(size_, text_.size()), CrLf.size()) == CrLf;
        size_ += CrLf.size();
    }
    std::size_t Size() const { return size_; }
    bool InPlace() const { return inPlace_; }

private:
    std::string_view text_;
    std::size_t size_ = 0;
    bool inPlace_ = true;
    bool lineEndInPlace_ = true;
};

struct ReflowWriter {
    std::string& text;
    void Line(std::string_view line) { text += line; }
    void LineEnd() { text += CrLf; }
};


}  // namespace

std::optional<std::string_view> LineSplitter::Next() {
    if (rest_.empty()) return std::nullopt;
    const std::size_t end = FindLineEnd(rest_);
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
    bool first = true;
    ForEachPieceOf60(line, [&](std::string_view piece) {
        if (!first) result += CrLf;
        result += piece;
        first = false;
    });
    line = std::move(result);
}

void ReformatDescription(std::string& description) {
    if (description.empty()) return;
    // Measured first, so the result is built at its size. A description that is re-flowed
    // already (one read from a file keeps only a line end more) is cut where it stands.
    ReflowMeasure measure(description);
    Reflow(description, measure);
    const std::size_t size = measure.Size() == 0 ? 0 : measure.Size() - CrLf.size();
    if (measure.InPlace()) {
        description.resize(size);
        return;
    }
    std::string reflowed;
    reflowed.reserve(measure.Size());
    ReflowWriter writer{reflowed};
    Reflow(description, writer);
    reflowed.resize(size);
    description = std::move(reflowed);
}

namespace {

// The description block's rule on lines handed out by next (nothing at the end), each kept
// line appended by append.
template <class Next, class Append>
bool ReadDescriptionLines(Next&& next, Append&& append, std::string& description) {
    description.clear();
    auto line = next();
    if (line && *line == StartDescTag) line = next();
    for (; line; line = next()) {
        if (*line == EndDescTag) return true;
        if (!TrimBlanks(*line).empty()) {
            append(*line);
            description += CrLf;
        }
    }
    return false;
}

}  // namespace

bool ReadDescription(const std::vector<std::string>& lines, std::size_t& next, std::string& description) {
    return ReadDescriptionLines(
        [&]() -> std::optional<std::string_view> {
            if (next >= lines.size()) return std::nullopt;
            return lines[next++];
        },
        [&description](std::string_view line) { description += line; }, description);
}

bool ReadDescription(LineSplitter& lines, std::string& description, std::size_t& linesRead) {
    // The tags and a line of blanks are the same bytes in either encoding, so only a kept
    // line is brought to UTF-8.
    return ReadDescriptionLines(
        [&]() {
            auto line = lines.Next();
            linesRead += line.has_value();
            return line;
        },
        [&description](std::string_view line) { TextEncoding::AppendAsUtf8(description, line); }, description);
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
