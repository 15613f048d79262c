// Re-flow of the project description to 60 columns, as the project file and the input echo
// keep it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project/ProjectDescription.h"

namespace {

// Text of Length characters: 'x' everywhere except a blank at each column listed (from 1).
std::string LineWithBlanksAt(std::size_t length, std::vector<std::size_t> blanks) {
    std::string line(length, 'x');
    for (std::size_t column : blanks) line[column - 1] = ' ';
    return line;
}

std::vector<std::string> Pieces(const std::string& wrapped) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = wrapped.find("\r\n", start);
        pieces.push_back(wrapped.substr(start, end - start));
        if (end == std::string::npos) return pieces;
        start = end + 2;
    }
}

struct WrapCase {
    const char* name;
    std::size_t length;
    std::vector<std::size_t> blanks;
    std::vector<std::size_t> pieceLengths;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class WrapLine60Test : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapLine60Test, CutsAtTheRightColumns) {
    const WrapCase& c = GetParam();
    const std::string original = LineWithBlanksAt(c.length, c.blanks);
    std::string line = original;
    Utilities::WrapLine60(line);

    const auto pieces = Pieces(line);
    std::vector<std::size_t> lengths;
    std::string joined;
    for (const auto& piece : pieces) {
        lengths.push_back(piece.size());
        joined += piece;
    }
    EXPECT_EQ(lengths, c.pieceLengths);
    EXPECT_EQ(joined, original) << "wrapping only inserts line ends";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapLine60Test,
    ::testing::Values(
        // A blank at column 60 ends the first piece and stays at its end.
        WrapCase{"BlanksAt30And60", 100, {30, 60}, {60, 40}},
        WrapCase{"NoBlanks", 100, {}, {60, 40}},
        // The remainder of 50 is broken at its blank in column 45 although it is shorter than 60.
        WrapCase{"BlanksAt60And105", 110, {60, 105}, {60, 45, 5}},
        WrapCase{"LastBlankWins", 100, {41, 50, 59}, {59, 41}},
        WrapCase{"BlankBefore40Ignored", 100, {39}, {60, 40}},
        WrapCase{"BlankAt40", 100, {40}, {40, 60}},
        WrapCase{"Exactly60", 60, {}, {60}},
        WrapCase{"ShortLineWithBlankAt45", 50, {45}, {45, 5}},
        WrapCase{"ShortLineBlankAtItsEnd", 45, {45}, {45}},
        WrapCase{"Empty", 0, {}, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WrapLine60, CountsCharactersNotBytes) {
    std::string line;
    for (int i = 0; i < 100; ++i) line += "\xC3\xA9";  // é
    Utilities::WrapLine60(line);
    const auto pieces = Pieces(line);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].size(), 120u);  // 60 two-byte characters
    EXPECT_EQ(pieces[1].size(), 80u);
}

// A very long line (a damaged or hand-made file) is cut piece by piece from its head: every
// piece holds at most 60 characters, the pieces join to the line, and each cut follows the
// column rule, here a blank at column 45 of each remainder (a run of 44 'é' and a blank).
TEST(WrapLine60, LongLineCutEveryPiece) {
    std::string unit;
    for (int i = 0; i < 44; ++i) unit += "\xC3\xA9";
    unit += ' ';
    std::string original;
    for (int i = 0; i < 20000; ++i) original += unit;
    std::string line = original;
    Utilities::WrapLine60(line);
    const auto pieces = Pieces(line);
    ASSERT_EQ(pieces.size(), 20000u);
    std::string joined;
    for (const auto& piece : pieces) {
        EXPECT_EQ(piece, unit);
        joined += piece;
    }
    EXPECT_EQ(joined, original);
}

struct ReformatCase {
    const char* name;
    std::string description;
    std::string reflowed;
};

void PrintTo(const ReformatCase& c, std::ostream* os) { *os << c.name; }

class ReformatDescriptionTest : public ::testing::TestWithParam<ReformatCase> {};

TEST_P(ReformatDescriptionTest, Reflows) {
    std::string description = GetParam().description;
    Utilities::ReformatDescription(description);
    EXPECT_EQ(description, GetParam().reflowed);
}

const std::string k60 = LineWithBlanksAt(60, {});
const std::string k61 = LineWithBlanksAt(61, {});

INSTANTIATE_TEST_SUITE_P(
    Cases, ReformatDescriptionTest,
    ::testing::Values(
        ReformatCase{"Empty", "", ""},
        ReformatCase{"BlankLinesOnly", "\r\n   \r\n\r\n", ""},
        ReformatCase{"BlankLinesDropped", "first\r\n\r\n  \r\nsecond\r\n", "first\r\nsecond"},
        ReformatCase{"NoLineEndAfterLast", "one\r\ntwo\r\n", "one\r\ntwo"},
        ReformatCase{"LeadingBlanksKept", "  indented  \r\nnext", "  indented  \r\nnext"},
        ReformatCase{"LfAndCrSplitToo", "a\nb\rc", "a\r\nb\r\nc"},
        ReformatCase{"CommasAndQuotesKept", "x, \"y\", z", "x, \"y\", z"},
        // Outer blanks do not count towards the 60 columns, and stay.
        ReformatCase{"SixtyWithOuterBlanks", "  " + k60 + "  ", "  " + k60 + "  "},
        ReformatCase{"SixtyOneWrapped", k61, k60 + "\r\nx"},
        ReformatCase{"WrappedUntrimmed", " " + k61, " " + LineWithBlanksAt(59, {}) + "\r\nxx"},
        // A run of blanks long enough to give a piece of blanks alone: that piece is dropped,
        // as reading the file would drop it.
        ReformatCase{"PieceOfBlanksDropped", "word" + std::string(150, ' ') + "end",
                     "word" + std::string(56, ' ') + "\r\n" + std::string(34, ' ') + "end"}),
    [](const auto& info) { return std::string(info.param.name); });

// A description re-flowed once stays as it is when re-flowed again: what a save writes is
// what the next save writes.
TEST_P(ReformatDescriptionTest, SettledAfterOneReflow) {
    std::string once = GetParam().description;
    Utilities::ReformatDescription(once);
    std::string twice = once;
    Utilities::ReformatDescription(twice);
    EXPECT_EQ(twice, once);
}

TEST(ReadDescription, SkipsStartKeepsLinesDropsBlanks) {
    const std::vector<std::string> lines = {"title", "##StartDesc##", "one, two", "   ",
                                            "", "  three", "##EndDesc##", "45"};
    std::size_t next = 1;
    std::string description = "old";
    ASSERT_TRUE(Utilities::ReadDescription(lines, next, description));
    EXPECT_EQ(description, "one, two\r\n  three\r\n");
    EXPECT_EQ(next, 7u);
}

TEST(ReadDescription, EmptyBlockReadsEmpty) {
    const std::vector<std::string> lines = {"##StartDesc##", "", "##EndDesc##"};
    std::size_t next = 0;
    std::string description = "old";
    ASSERT_TRUE(Utilities::ReadDescription(lines, next, description));
    EXPECT_EQ(description, "");
    EXPECT_EQ(next, 3u);
}

TEST(ReadDescription, EndTagMustStandAlone) {
    const std::vector<std::string> lines = {"##StartDesc##", "text", " ##EndDesc##", "##EndDesc## "};
    std::size_t next = 0;
    std::string description;
    EXPECT_FALSE(Utilities::ReadDescription(lines, next, description));
    EXPECT_EQ(next, lines.size());
}

}  // namespace
