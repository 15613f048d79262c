#pragma once
// The project description as the project file and the input echo keep it: lines of at most
// 60 characters joined by CR LF, blank lines dropped.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <optional>
#include <utility>
#include <vector>

namespace Utilities {

// Breaks Line into pieces of at most 60 characters joined by CR LF. A piece ends at a blank
// in column 60, else at the last blank in columns 59 down to 40, else after column 60; the
// blank stays at the end of its piece. Columns count characters, not bytes.
void WrapLine60(std::string& line);

// Re-flows Description in place: its lines (split at CR LF, CR or LF) that are empty or all
// blanks are dropped, lines longer than 60 characters without their outer blanks are wrapped
// by WrapLine60 (a wrapped piece of blanks alone is dropped, as reading the file again would
// drop it), and the kept lines are joined by CR LF with no line end after the last.
void ReformatDescription(std::string& description);

// The offset of the first CR or LF in the text, or npos.
std::size_t FindLineEnd(std::string_view text);

// Hands out the lines of a text one at a time, by the rule of SplitLines, so that a file of
// millions of lines is never split out whole before its first line is looked at.
class LineSplitter {
public:
    explicit LineSplitter(std::string_view text) : rest_(text) {}
    // Inline: a description of one-character lines takes it millions of times.
    std::optional<std::string_view> Next() {
        if (rest_.empty()) return std::nullopt;
        const std::size_t end = EndOfLine();
        if (end == std::string_view::npos) return std::exchange(rest_, {});
        const std::string_view line = rest_.substr(0, end);
        const bool crLf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
        rest_.remove_prefix(end + (crLf ? 2 : 1));
        return line;
    }
    std::size_t Remaining() const { return rest_.size(); }
    // The bytes not yet handed out.
    std::string_view Rest() const { return rest_; }

private:
    // The end of a line of a few characters is looked for here, a longer one's by FindLineEnd.
    std::size_t EndOfLine() const {
        const std::size_t head = rest_.size() < 8 ? rest_.size() : 8;
        for (std::size_t i = 0; i < head; ++i)
            if (rest_[i] == '\r' || rest_[i] == '\n') return i;
        if (head == rest_.size()) return std::string_view::npos;
        const std::size_t end = FindLineEnd(rest_.substr(head));
        return end == std::string_view::npos ? end : head + end;
    }

    std::string_view rest_;
};

// Reads the description block of a project file from lines[next] on: one "##StartDesc##"
// line is skipped, then every line up to "##EndDesc##" that is not blank is kept, each
// followed by CR LF. Next is left on the line after "##EndDesc##". False when the lines end
// before "##EndDesc##" (next is then lines.size()).
bool ReadDescription(const std::vector<std::string>& lines, std::size_t& next, std::string& description);
// The same on the lines of a file's bytes, each kept line brought to UTF-8 as
// TextEncoding::LineToUtf8 does; linesRead grows by the number of lines taken. LongestLine,
// when given, is set to the bytes of the description's longest line (exact when it is longer
// than 7 bytes; when all are shorter, it is less than 8).
// DoneWith, when given, is handed the bytes of the text read so far, a megabyte or more at a
// time, each once: they are not looked at again.
bool ReadDescription(LineSplitter& lines, std::string& description, std::size_t& linesRead,
                     std::size_t* longestLine = nullptr,
                     const std::function<void(std::string_view)>& doneWith = {});

// ReformatDescription on a description as ReadDescription read it, told its longest line: one
// of lines no longer than 60 bytes stands re-flowed but for its last line end, which is cut
// without a look at the lines.
void ReformatReadDescription(std::string& description, std::size_t longestLine);

// The lines of a text, split at CR LF, a lone CR or a lone LF; a final line end opens no
// further line. The views point into text.
std::vector<std::string_view> SplitLines(std::string_view text);

// The text on one line: each line break (CR LF, CR or LF) becomes a blank.
std::string OneLine(std::string_view text);

// The delimiters of the description block.
inline constexpr std::string_view StartDescTag = "##StartDesc##";
inline constexpr std::string_view EndDescTag = "##EndDesc##";

}  // namespace Utilities
