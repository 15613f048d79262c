#pragma once
// Line layout shared by the two report pages: headings, value lines padded with dots to
// 58 characters, choice and flag lines, message lines and blank lines, each ended by CR LF.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ReportPage {

// Width to which labels are padded with dots.
inline constexpr int16_t LabelWidth = 58;

// Shown in place of a number that cannot be computed (a division by zero, an overflow).
inline constexpr std::string_view NotComputed = "--";

// The value with a display pattern ("0.0", "#.0", "0.00", "0"), or "--" when it is not a
// finite number. A 32-bit value is formatted at the decimal it stands for (2.675 stays
// 2.675 and rounds to 2.68), as the user typed it or the page would show it in general form.
std::string Patterned(double value, std::string_view pattern);
std::string Patterned(float value, std::string_view pattern);
// The plain number text of a 32-bit value (general format), or "--" when it is not finite.
std::string General(float value);
std::string General(int16_t value);

// Builds one page as text; every line is ended by CR LF.
class Writer {
public:
    // Room for a page's own lines and `extra` bytes more (a long text the page will hold).
    explicit Writer(std::size_t extra = 0);
    // A line of its own: a heading, a message or a note.
    void Line(std::string_view text);
    // Text appended as it stands (already ended where it needs to be).
    void Raw(std::string_view text);
    void Blank(int count = 1);
    // Label padded with dots, then the value text and its suffix.
    void Value(std::string_view label, std::string_view valueText, std::string_view suffix = {});
    // Label, dots and a text filling the width together.
    void Choice(std::string_view label, std::string_view text);
    // Label padded with dots, then "YES" for 1 and "NO" for anything else.
    void Flag(std::string_view label, int16_t flag);

    const std::string& Text() const { return text_; }
    std::string Take() { return std::move(text_); }

private:
    // Dots from a line's first USED characters up to the label width.
    void Dots(std::size_t used);

    std::string text_;
};

}  // namespace ReportPage
