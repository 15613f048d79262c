#include "project/ProjectDescription.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "project/PlainLines.h"
#include "text/ByteWords.h"
#include "text/TextEncoding.h"
#include "text/Utilities.h"

namespace Utilities {

namespace {

constexpr std::size_t kWrapColumn = 60;
constexpr std::size_t kLastBreakSearch = 40;

// Where the first 60 characters of a UTF-8 text start: Start(k) is the byte offset of column
// k + 1, for k below count, and Start(count) the offset just past them (the text's end when
// it has no more). Only the head of the text is looked at, so cutting a long line piece by
// piece stays linear.
class Head {
public:
    std::size_t count = 0;  // characters seen, at most 60
    bool more = false;      // characters follow them
    std::size_t Start(std::size_t k) const { return ascii_ ? k : starts_[k]; }

    // Ascii: the text is known to be all ASCII.
    Head(std::string_view text, bool ascii) {
        // The usual text is ASCII: each byte a character. The byte after the 60th tells whether
        // more follow only when it is ASCII too (a stray continuation byte there belongs to the
        // 60th character).
        ascii_ = ascii || IsAscii(text.substr(0, kWrapColumn + 1));
        if (ascii_) {
            count = std::min(text.size(), kWrapColumn);
            more = text.size() > kWrapColumn;
            return;
        }
        std::size_t i = 0;
        for (; i < text.size(); ++i) {
            if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
            if (count == kWrapColumn) {
                more = true;
                break;
            }
            starts_[count++] = i;
        }
        starts_[count] = i;
    }

private:
    bool ascii_ = true;
    std::array<std::size_t, kWrapColumn + 1> starts_;  // filled only for a text not in ASCII
};

// A line of blanks alone, or an empty one.
bool IsBlank(std::string_view line) {
    for (char c : line)
        if (c != ' ') return false;
    return true;
}

// Hands each piece of a line cut at 60 columns to piece, in order; the pieces join to the line.
template <class Piece>
void ForEachPieceOf60(std::string_view rest, Piece&& piece) {
    // A line all in ASCII is cut by its bytes; another is looked at piece by piece.
    const bool ascii = IsAscii(rest);
    while (!rest.empty()) {
        // The first 60 characters and whether any follow them are all a cut depends on.
        const Head head(rest, ascii);
        // Column k (from 1) is a blank when the character there is the single byte ' '.
        const auto blankAt = [&](std::size_t column) {
            return column <= head.count && rest[head.Start(column - 1)] == ' ';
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
        piece(rest.substr(0, head.Start(cut)));
        rest = rest.substr(head.Start(cut));
    }
}

// Hands the re-flowed description to out as its kept lines (out.Line), each followed by a
// line end (out.LineEnd); ReformatDescription drops the last line end.
template <class Out>
void Reflow(std::string_view description, Out& out) {
    LineSplitter lines(description);
    while (const auto line = lines.Next()) {
        if (line->size() <= kWrapColumn) {  // the usual line, short enough in bytes
            if (IsBlank(*line)) continue;
            out.Line(*line);
            out.LineEnd();
            continue;
        }
        const std::string_view trimmed = TrimBlanks(*line);
        if (trimmed.empty()) continue;
        // A head of a long line that holds more than 60 characters settles it without counting
        // the whole line.
        constexpr std::size_t headBytes = 4 * kWrapColumn + 4;
        if (CharLength(trimmed.substr(0, headBytes)) <= kWrapColumn && CharLength(trimmed) <= kWrapColumn) {
            out.Line(*line);
            out.LineEnd();
            continue;
        }
        // A piece of blanks alone (cut from a long run of blanks) would be dropped when the
        // file is read again; it is dropped now, so the description read back is the one written.
        ForEachPieceOf60(*line, [&out](std::string_view piece) {
            if (IsBlank(piece)) return;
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
        readTo_ = static_cast<std::size_t>(line.data() - text_.data()) + line.size();
    }
    void LineEnd() {
        lineEndInPlace_ = size_ + 1 < text_.size() && text_[size_] == '\r' && text_[size_ + 1] == '\n';
        size_ += CrLf.size();
        if (size_ > readTo_) ahead_ = std::max(ahead_, size_ - readTo_);
    }
    std::size_t Size() const { return size_; }
    bool InPlace() const { return inPlace_; }
    // The most the result runs ahead of the bytes it was taken from, at the end of any line or
    // piece: a description moved up by that much is re-flowed over itself without a write
    // reaching a byte still to be read.
    std::size_t Ahead() const { return ahead_; }

private:
    std::string_view text_;
    std::size_t size_ = 0;
    std::size_t readTo_ = 0;
    std::size_t ahead_ = 0;
    bool inPlace_ = true;
    bool lineEndInPlace_ = true;
};

// Writes the re-flowed text from `to` on; the lines may overlap where they are written.
struct ReflowWriter {
    char* to;
    void Line(std::string_view line) {
        std::memmove(to, line.data(), line.size());
        to += line.size();
    }
    void LineEnd() {
        *to++ = '\r';
        *to++ = '\n';
    }
};

// The re-flowed size of a description that stands re-flowed already but for a last line end,
// as one read from a file does: lines of at most 60 bytes joined by CR LF, none blank. Looked
// at eight bytes at a time, without taking the lines apart; nullopt for any other description,
// and for one with a line that starts with a blank (Reflow takes such a line by itself).
std::optional<std::size_t> ReflowedInPlaceSize(std::string_view text) {
    using ByteWords::Equal;
    using ByteWords::Word;
    const char* const b = text.data();
    const std::size_t n = text.size();
    if (n == 0 || b[0] == ' ' || b[0] == '\r' || b[0] == '\n') return std::nullopt;
    // Each line's CR LF follows it at most 61 bytes after its start. A byte's neighbours are
    // taken from the word's own bytes shifted by one, and from the flags carried from the last
    // byte of the word before: every LF has a CR before it and every CR an LF after it exactly
    // when the LFs stand where the CRs stand one byte on.
    std::size_t lineStart = 0;
    Word crBefore = 0;  // the flag of a CR that ends the word before, carried to the first byte
    Word lfBefore = 0;  // the same of an LF: a line starts at the first byte
    std::size_t i = 0;
    for (; i + ByteWords::Bytes <= n; i += ByteWords::Bytes) {
        const Word word = ByteWords::Load(b + i);
        if (!ByteWords::AnyBelow(word, '\r' + 1)) {  // no line end here, the usual word
            if (crBefore != 0 || (lfBefore != 0 && b[i] == ' ')) return std::nullopt;
            if (i + ByteWords::Bytes - 1 >= lineStart + kWrapColumn + 1) return std::nullopt;
            crBefore = lfBefore = 0;
            continue;
        }
        const Word cr = Equal(word, '\r');
        const Word lf = Equal(word, '\n');
        const Word starts = (lf << 8) | lfBefore;
        const Word lone = lf ^ ((cr << 8) | crBefore);
        if ((lone | (starts & (Equal(word, ' ') | cr))) != 0) return std::nullopt;
        if (lf == 0) {
            if (i + ByteWords::Bytes - 1 >= lineStart + kWrapColumn + 1) return std::nullopt;
        } else {
            // Lines that start in this word are shorter than it: only the first can be long.
            if (i + ByteWords::FirstFlagged(lf) - 1 - lineStart > kWrapColumn) return std::nullopt;
            lineStart = i + ByteWords::LastFlagged(lf) + 1;
        }
        crBefore = cr >> 56;
        lfBefore = lf >> 56;
    }
    // The byte after the last word's, for a CR or LF that ends that word.
    if (crBefore != 0 && (i == n || b[i] != '\n')) return std::nullopt;
    if (lfBefore != 0 && i < n && (b[i] == ' ' || b[i] == '\r')) return std::nullopt;
    for (; i < n; ++i) {
        if (b[i] == '\r' && (i + 1 == n || b[i + 1] != '\n')) return std::nullopt;
        if (b[i] != '\n') continue;
        if (b[i - 1] != '\r' || i - 1 - lineStart > kWrapColumn) return std::nullopt;
        lineStart = i + 1;
        if (i + 1 < n && (b[i + 1] == ' ' || b[i + 1] == '\r')) return std::nullopt;
    }
    if (lineStart == n) return n - CrLf.size();
    // The last line, without a line end; it starts with no blank, so it is not blank.
    if (n - lineStart > kWrapColumn) return std::nullopt;
    return n;
}

}  // namespace

// The end of a line of a few characters is found in the first eight bytes: a CR or LF byte becomes a zero byte when
// the word is exclusive-ored with a word of CRs (of LFs), and (x - 0x01..01) & ~x & 0x80..80 is
// not zero exactly when x holds a zero byte. A longer line's end is searched for with memchr,
// block by block, so that a text of lone CRs is not searched to its end for an LF every line.
std::size_t FindLineEnd(std::string_view text) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    constexpr std::size_t wordBytes = 8;
    constexpr std::size_t blockBytes = 4096;
    const auto holdsZero = [](std::uint64_t x) { return (x - ones) & ~x & highs; };
    const char* const data = text.data();
    const std::size_t words = std::min(text.size(), wordBytes);
    std::size_t i = 0;
    for (; i + 8 <= words; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, sizeof word);
        if (holdsZero(word ^ (ones * '\r')) | holdsZero(word ^ (ones * '\n'))) break;
    }
    if (i + 8 > words) {
        for (; i < words; ++i)
            if (data[i] == '\r' || data[i] == '\n') return i;
        for (; i < text.size(); i += blockBytes) {
            const std::size_t length = std::min(blockBytes, text.size() - i);
            const void* lf = std::memchr(data + i, '\n', length);
            const std::size_t before = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - (data + i)) : length;
            if (const void* cr = std::memchr(data + i, '\r', before)) return static_cast<const char*>(cr) - data;
            if (lf) return i + before;
        }
        return std::string_view::npos;
    }
    for (;; ++i)
        if (data[i] == '\r' || data[i] == '\n') return i;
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
    if (const auto size = ReflowedInPlaceSize(description)) {
        description.resize(*size);
        return;
    }
    // Measured first, so the result is built at its size. A description that is re-flowed
    // already (one read from a file keeps only a line end more) is cut where it stands.
    ReflowMeasure measure(description);
    Reflow(description, measure);
    const std::size_t size = measure.Size() == 0 ? 0 : measure.Size() - CrLf.size();
    if (measure.InPlace()) {
        description.resize(size);
        return;
    }
    // Re-flowed over itself, so that a description of megabytes never stands twice in memory:
    // moved up first by as much as the result ever runs ahead of it (the room a wrapped line's
    // new line ends take), then written from the start.
    const std::size_t length = description.size();
    const std::size_t ahead = measure.Ahead();
    description.resize(length + ahead);
    char* const start = description.data();
    std::memmove(start + ahead, start, length);
    ReflowWriter writer{start};
    Reflow(std::string_view(start + ahead, length), writer);
    description.resize(size);
}

void ReformatReadDescription(std::string& description, std::size_t longestLine) {
    if (description.empty() || longestLine > kWrapColumn) {
        ReformatDescription(description);
        return;
    }
    description.resize(description.size() - CrLf.size());
}

bool ReadDescription(const std::vector<std::string>& lines, std::size_t& next, std::string& description) {
    description.clear();
    if (next < lines.size() && lines[next] == StartDescTag) ++next;
    for (; next < lines.size(); ++next) {
        const std::string& line = lines[next];
        if (line == EndDescTag) {
            ++next;
            return true;
        }
        if (!IsBlank(line)) {
            description += line;
            description += CrLf;
        }
    }
    return false;
}

bool ReadDescription(LineSplitter& lines, std::string& description, std::size_t& linesRead,
                     std::size_t* longestLine, const std::function<void(std::string_view)>& doneWith) {
    description.clear();
    std::size_t longest = 0;
    // Each kept line is appended with a CR LF.
    const auto appendLine = [&](std::string_view line) {
        const std::size_t before = description.size();
        TextEncoding::AppendAsUtf8(description, line);
        longest = std::max(longest, description.size() - before);
        description += CrLf;
    };
    std::string_view rest = lines.Rest();
    LineSplitter first(rest);
    if (const auto line = first.Next(); line && *line == StartDescTag) {
        rest = first.Rest();
        ++linesRead;
    }
    // The bytes read are handed to doneWith a megabyte or more at a time.
    const char* handedUpTo = rest.data();
    const auto readUpTo = [&](const char* upTo) {
        constexpr std::size_t handBytes = 1 << 20;
        if (!doneWith || static_cast<std::size_t>(upTo - handedUpTo) < handBytes) return;
        doneWith(std::string_view(handedUpTo, static_cast<std::size_t>(upTo - handedUpTo)));
        handedUpTo = upTo;
    };
    // Made once: a description of short lines among blank ones has a run every few lines.
    const std::function<void(std::size_t)> copiedUpTo = [&](std::size_t copied) { readUpTo(rest.data() + copied); };
    for (;;) {
        // Runs of lines that need no look of their own stand in the description as they stand
        // in the file but for lone CRs and LFs, which become CR LF. A run is checked for UTF-8
        // at once: its line ends are ASCII, so it is valid exactly when each line is.
        const PlainLines run = ScanPlainLines(rest);
        const std::string_view runBytes = rest.substr(0, run.bytes);
        if (run.ascii || TextEncoding::IsValidUtf8(runBytes)) {
            AppendWithCrLfEnds(description, rest, run, copiedUpTo);
            longest = std::max(longest, run.longestLine);
        } else {
            LineSplitter runLines(runBytes);
            while (const auto line = runLines.Next()) appendLine(*line);
        }
        linesRead += run.lineEnds;
        rest.remove_prefix(run.bytes);

        // Then the line that stopped the run: a blank one is dropped, the end tag ends the block.
        LineSplitter next(rest);
        const auto line = next.Next();
        lines = next;
        linesRead += line.has_value();
        const bool ended = line && *line == EndDescTag;
        if (!line || ended) {
            if (longestLine) *longestLine = longest;
            return ended;
        }
        rest = next.Rest();
        if (!IsBlank(*line)) appendLine(*line);
        readUpTo(line->data() + line->size());  // the rest is no view into the text once it is empty
    }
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
