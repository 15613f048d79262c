#pragma once
// The lines of a description block that need no look of their own, found and copied a word of
// eight bytes at a time: a description of millions of one-character lines is read without a
// step per line.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Utilities {

// A run of whole lines at the start of a text, each with its line end (CR LF, a lone CR or a
// lone LF), none of which starts with a byte up to '#' (a blank, '#', a CR or an LF among
// them): no line of the run can be blank or a delimiter of the block, so each stands in the
// description as it is.
struct PlainLines {
    std::size_t bytes = 0;     // the run's bytes, up to just after its last line end
    std::size_t lineEnds = 0;  // its lines
    std::size_t loneEnds = 0;  // its line ends that are a lone CR or LF
    std::size_t firstLone = 0; // the offset of the first of them (bytes when there is none)
    // The bytes of its longest line without the line end; exact for a line longer than 7
    // bytes (lines within the eight bytes looked at together are not measured, and may be
    // longer than this).
    std::size_t longestLine = 0;
    bool ascii = true;         // every byte of the run is ASCII
};

// The longest such run at the start of Text, which starts at the start of a line. A line that
// the text ends in without a line end is not part of it.
PlainLines ScanPlainLines(std::string_view text);

// Appends the run of whole lines that ScanPlainLines found at the start of Text, with each lone
// CR or LF made a CR LF; a CR LF stays. Out grows by no more than it keeps, so a description
// reserved at its size is never moved.
// It is copied piece by piece: Copied, when given, is told after each piece how many of the
// text's bytes are copied so far, so that a reader can give up what it is done with.
void AppendWithCrLfEnds(std::string& out, std::string_view text, const PlainLines& run,
                        const std::function<void(std::size_t copied)>& copied = {});

}  // namespace Utilities
