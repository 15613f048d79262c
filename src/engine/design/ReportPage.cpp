#include "design/ReportPage.h"

#include <cmath>

#include "text/NumberText.h"
#include "text/Utilities.h"

namespace ReportPage {

std::string Patterned(double value, std::string_view pattern)
{
    if (!std::isfinite(value)) return std::string(NotComputed);
    return NumberText::Format(value, pattern);
}

std::string Patterned(float value, std::string_view pattern)
{
    // The same as Patterned(HeldValues::Decimal(value)), formatted from the float's own text.
    if (!std::isfinite(value)) return std::string(NotComputed);
    return NumberText::FormatHeld(value, pattern);
}

std::string General(float value)
{
    if (!std::isfinite(value)) return std::string(NotComputed);
    return NumberText::FloatText(value);
}

std::string General(int16_t value)
{
    return NumberText::IntText(value);
}

void Writer::Line(std::string_view text)
{
    text_ += text;
    text_ += Utilities::CrLf;
}

void Writer::Raw(std::string_view text)
{
    text_ += text;
}

void Writer::Blank(int count)
{
    for (int i = 0; i < count; ++i) text_ += Utilities::CrLf;
}

// A page of either kind fits without growing.
constexpr std::size_t PageBytes = 8192;

Writer::Writer(std::size_t extra)
{
    text_.reserve(PageBytes + extra);
}

void Writer::Dots(std::size_t used)
{
    if (used < static_cast<std::size_t>(LabelWidth)) text_.append(LabelWidth - used, '.');
}

void Writer::Value(std::string_view label, std::string_view valueText, std::string_view suffix)
{
    // Written in place: the same text as PadDots(label) + value + suffix + CR LF.
    text_ += label;
    Dots(Utilities::CharLength(label));
    text_ += valueText;
    text_ += suffix;
    text_ += Utilities::CrLf;
}

void Writer::Choice(std::string_view label, std::string_view text)
{
    // The same text as Line(DotLeader(label, text)).
    text_ += label;
    Dots(Utilities::CharLength(label) + Utilities::CharLength(text));
    text_ += text;
    text_ += Utilities::CrLf;
}

void Writer::Flag(std::string_view label, int16_t flag)
{
    Value(label, flag == 1 ? std::string_view("YES") : std::string_view("NO"));
}

}  // namespace ReportPage
