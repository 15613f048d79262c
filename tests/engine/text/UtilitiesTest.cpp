#include "text/Utilities.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Utilities;

TEST(PadDots, FillsToTheWidthAndNeverCuts) {
    EXPECT_EQ(PadDots("CMRR", 58), "CMRR" + std::string(54, '.'));
    const std::string exact(58, 'x'), longer(60, 'y');
    EXPECT_EQ(PadDots(exact, 58), exact);
    EXPECT_EQ(PadDots(longer, 58), longer);
    EXPECT_EQ(PadDots("abc", 0), "abc");
    EXPECT_EQ(PadDots("abc", -5), "abc");
    // Widths count characters, so a non-ASCII label lines up with the others.
    EXPECT_EQ(CharLength(PadDots("Überlast", 20)), 20u);
}

TEST(DotLeader, LabelDotsValue) {
    const std::string line = DotLeader("CMRR Region", "Utah", 58);
    EXPECT_EQ(line, "CMRR Region" + std::string(43, '.') + "Utah");
    EXPECT_EQ(line.size(), 58u);
    const std::string label(50, 'L');
    EXPECT_EQ(DotLeader(label, "12345678", 58), label + "12345678");
    EXPECT_EQ(DotLeader(label, "1234567", 58), label + "." + "1234567");
}

TEST(PadSpaces, RightAligns) {
    EXPECT_EQ(PadSpaces("12.50", 10), "     12.50");
    EXPECT_EQ(PadSpaces("$/Bolt", 6), "$/Bolt");
    EXPECT_EQ(PadSpaces("$/Bolt", 4), "$/Bolt");
    EXPECT_EQ(PadSpaces("x", 0), "x");
}

TEST(WrapText, NarrowWidthsLeaveTheTextAlone) {
    const std::string text(200, 'a');
    EXPECT_EQ(WrapText(text, 20), text);
    EXPECT_EQ(WrapText("short text", 21), "short text\r\n");
    EXPECT_EQ(WrapText("", 70), "\r\n");
}

std::string Repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(WrapText, BreaksAtTheLastBlankAtOrBeforeTheWidth) {
    const struct {
        std::string text;
        int16_t width;
        std::string expected;
    } cases[] = {
        // The blank at position Width + 1 is not used: the break comes earlier.
        {"aaaa bbbbbbbbbbbbbbbb cccc", 21, "aaaa\r\nbbbbbbbbbbbbbbbb cccc\r\n"},
        // A blank exactly at the width ends a line of Width - 1 characters.
        {std::string(20, 'a') + " " + std::string(5, 'b'), 21, std::string(20, 'a') + "\r\n" + "bbbbb\r\n"},
        // Two blanks at the break: one stays at the end of the line, the next line is trimmed.
        {"aaaaaaaaaa  bbbbbbbbbbbbbbbb", 21, "aaaaaaaaaa \r\nbbbbbbbbbbbbbbbb\r\n"},
        // A text of exactly the width comes back whole, blanks or not.
        {std::string(70, 'z'), 70, std::string(70, 'z') + "\r\n"},
        // No blank in the first 70 characters: "..." and the last 67 characters, one line.
        {std::string(30, 'a') + std::string(50, 'b') + " end", 70,
         "..." + std::string(13, 'a') + std::string(50, 'b') + " end" + "\r\n"},
        // Widths count characters: two-byte letters break where one-byte ones would.
        {Repeat("\xC3\x9C", 10) + " " + Repeat("\xC3\x9C", 15), 21,
         Repeat("\xC3\x9C", 10) + "\r\n" + Repeat("\xC3\x9C", 15) + "\r\n"},
        {Repeat("\xE2\x82\xAC", 25), 21, "..." + Repeat("\xE2\x82\xAC", 18) + "\r\n"},
        // Only blanks after the break: an empty last line.
        {std::string(20, 'a') + std::string(6, ' '), 21, std::string(20, 'a') + "\r\n\r\n"},
        // A blank carrying a stray continuation byte is no blank; trimmed, the byte stands alone.
        {std::string(10, 'a') + "  \x80" + std::string(20, 'b'), 21,
         std::string(10, 'a') + "\r\n\x80" + std::string(20, 'b') + "\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(WrapText(c.text, c.width), c.expected) << c.text;
}

TEST(WrapText, LongTextIntoSeveralLines) {
    // Nineteen "word " groups and a last "word": 99 characters at width 70.
    std::string text;
    for (int i = 0; i < 20; ++i) text += "word ";
    text.pop_back();
    // Blanks stand at positions 5, 10, ..., 95; the last one at or before 70 is 70 itself.
    const std::string first = text.substr(0, 69);   // up to the blank at position 70, exclusive
    const std::string second = text.substr(70);     // the rest, leading blank removed
    EXPECT_EQ(WrapText(text, 70), first + "\r\n" + second + "\r\n");
}

TEST(CharLength, CountsCharactersAndEachStrayContinuationByte) {
    const struct {
        const char* text;
        std::size_t length;
    } cases[] = {{"", 0}, {"abc", 3}, {"Überlast", 8}, {"\x80" "a", 2}, {"\x80\x80", 2}, {"\xE2\x82\xAC", 1},
                 // longer than a machine word, characters across word edges
                 {"Rock load \xE2\x82\xAC per m\xC2\xB2 on the \xC3\x9C" "berlast bolts", 40},
                 {"\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80 abc \xC3\x9C", 16},
                 {"a\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80", 1}};
    for (const auto& c : cases) EXPECT_EQ(CharLength(c.text), c.length) << c.text;
}

TEST(TrimBlanks, OnlyBlanksAtEitherEnd) {
    const struct {
        const char* text;
        const char* trimmed;
    } cases[] = {{"", ""}, {"   ", ""}, {"  a b  ", "a b"}, {"a", "a"}, {"\ta\t", "\ta\t"}, {" \t ", "\t"}};
    for (const auto& c : cases) EXPECT_EQ(TrimBlanks(c.text), c.trimmed) << c.text;
}

TEST(YesNo, OnlyOneIsYes) {
    EXPECT_EQ(YesNo(1), "YES");
    EXPECT_EQ(YesNo(0), "NO");
    EXPECT_EQ(YesNo(-1), "NO");
    EXPECT_EQ(YesNo(2), "NO");
}

TEST(Version, DottedAndCompact) {
    EXPECT_EQ(GetVersionString(true), "1.0.34");
    EXPECT_EQ(GetVersionString(false), "1034");
    EXPECT_EQ(GetVersionString(true, {1, 0, 5}), "1.0.05");
    EXPECT_EQ(GetVersionString(false, {1, 0, 5}), "1005");
    EXPECT_EQ(GetVersionString(true, {2, 10, 123}), "2.10.123");
}

TEST(MinMaxLong, WholeRange) {
    EXPECT_EQ(MinLong(3, 3), 3);
    EXPECT_EQ(MaxLong(3, 3), 3);
    EXPECT_EQ(MinLong(INT32_MIN, INT32_MAX), INT32_MIN);
    EXPECT_EQ(MaxLong(INT32_MIN, INT32_MAX), INT32_MAX);
    EXPECT_EQ(MinLong(5, -2), -2);
    EXPECT_EQ(MaxLong(5, -2), 5);
}

TEST(QuotedPrefix, ShortTextsWholeLongOnesCutAndControlsVisible) {
    const struct {
        std::string text;
        std::size_t maxChars;
        std::string quoted;
    } cases[] = {
        {"", 5, ""},
        {"abcde", 5, "abcde"},
        {"abcdef", 5, "abcde\u2026"},
        {"\u00e4\u00f6\u00fc\u00df\u20ac\u00e9", 5, "\u00e4\u00f6\u00fc\u00df\u20ac\u2026"},  // characters, not bytes
        {std::string("a\0b\r\n\x7f", 6), 10, "a?b???"},
        {std::string(50'000'000, '7'), 40, std::string(40, '7') + "\u2026"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utilities::QuotedPrefix(c.text, c.maxChars), c.quoted) << c.text.substr(0, 20);
}

TEST(AsciiLower, OnlyAsciiLettersChange) {
    EXPECT_EQ(Utilities::AsciiLower("DELK_File.QIL"), "delk_file.qil");
    EXPECT_EQ(Utilities::AsciiLower("GRÜN 9F"), "grÜn 9f");  // bytes of other letters stay as they are
    EXPECT_EQ(Utilities::AsciiLower(""), "");
}
