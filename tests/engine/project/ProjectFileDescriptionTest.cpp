// Re-flow of the project description to 60 columns, as the project file and the input echo
// keep it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "messages/History.h"
#include "project/Catalogues.h"
#include "project/Defaults.h"
#include "project/Document.h"
#include "project/PlainLines.h"
#include "project/ProjectDescription.h"
#include "project/ProjectFile.h"
#include "text/TextEncoding.h"
#include "text/Utilities.h"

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
        // A description that stands re-flowed but for its end: the end alone is cut.
        ReformatCase{"SixtyByteLinesStand", k60 + "\r\n" + k60 + "\r\n", k60 + "\r\n" + k60},
        ReformatCase{"LoneCrAtTheEnd", "a\r\nb\r", "a\r\nb"},
        ReformatCase{"EmptyLineAtTheEnd", "a\r\nb\r\n\r\n", "a\r\nb"},
        ReformatCase{"BlanksAtTheEnd", "a\r\n  ", "a"},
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

// ---- lines of a file ------------------------------------------------------------------------

// The lines of a text split one byte at a time: the rule the splitter keeps at any speed.
std::vector<std::string> LinesByteByByte(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            line += text[i];
            continue;
        }
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(line);
        line.clear();
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Lines of lengths about the splitter's word (8 bytes) and block (4096 bytes), with each kind
// of line end, and a last line with and without one.
TEST(SplitLines, LinesOfAnyLengthWithAnyLineEnd) {
    for (const std::string end : {"\r\n", "\r", "\n"}) {
        for (const std::size_t length : {0, 1, 7, 8, 9, 63, 64, 65, 4095, 4096, 4097, 9000}) {
            std::string text;
            for (int line = 0; line < 3; ++line) text += std::string(length, static_cast<char>('a' + line)) + end;
            for (const std::string& whole : {text, text + "last"}) {
                std::vector<std::string> lines;
                for (const std::string_view line : Utilities::SplitLines(whole)) lines.emplace_back(line);
                EXPECT_EQ(lines, LinesByteByByte(whole)) << "length " << length << ", end " << end.size();
            }
        }
    }
    // A long text of lone CRs is split at each of them, however far the next LF is.
    const std::string crs = std::string(5000, 'x') + "\r" + std::string(5000, 'y') + "\r" + "z\n";
    std::vector<std::string> lines;
    for (const std::string_view line : Utilities::SplitLines(crs)) lines.emplace_back(line);
    EXPECT_EQ(lines, LinesByteByByte(crs));
}

// The description block read line by line from the lines as the splitter's rule gives them,
// each brought to UTF-8: what reading the bytes of a file must give, at any speed.
struct ReadByLines {
    bool ended;
    std::string description;
    std::size_t linesRead;
};

ReadByLines ReadLineByLine(const std::string& block) {
    std::vector<std::string> lines;
    for (const std::string& line : LinesByteByByte(block)) lines.push_back(TextEncoding::LineToUtf8(line));
    ReadByLines read;
    std::size_t next = 0;
    read.ended = Utilities::ReadDescription(lines, next, read.description);
    read.linesRead = next;
    return read;
}

// The run of plain lines at the start of a text found one line at a time.
Utilities::PlainLines PlainLinesOneByOne(const std::string& text) {
    Utilities::PlainLines run;
    std::size_t start = 0;
    while (start < text.size() && static_cast<unsigned char>(text[start]) > '#') {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) break;
        const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        run.longestLine = std::max(run.longestLine, end - start);
        start = end + (crLf ? 2 : 1);
        run.bytes = start;
        ++run.lineEnds;
        if (!crLf && run.loneEnds++ == 0) run.firstLone = end;
    }
    if (run.loneEnds == 0) run.firstLone = run.bytes;
    for (std::size_t i = 0; i < run.bytes; ++i) run.ascii = run.ascii && static_cast<unsigned char>(text[i]) < 0x80;
    return run;
}

// Blocks made of pieces that meet at every offset of the reader's eight-byte words, some longer
// than the blocks it copies at a time: lines of
// one to a dozen bytes with every kind of line end and mixes of them, empty lines and lines of
// blanks, lines that start with a blank or '#', letters in UTF-8 and in Windows-1252, the end
// tag, and blocks that end without it or without a last line end.
TEST(ReadDescription, FileBytesReadAsLineByLine) {
    const std::vector<std::string> pieces = {"x", "xyz", "abcdefg", "word ", " ", "  ", "#", "#1", "\xC3\xA9",
                                             "\xE9", "\t", "\"", "\r", "\n", "\r\n", "\r\n", "\n\r", "\r\r\n"};
    std::mt19937 random(29);
    for (int round = 0; round < 3000; ++round) {
        std::string block = round % 3 == 0 ? "" : "##StartDesc##\r\n";
        // Now and then a block over the 32 KB the copy takes at a time.
        const int count = static_cast<int>(random() % (round % 100 == 0 ? 40000 : 60));
        for (int i = 0; i < count; ++i) block += pieces[random() % pieces.size()];
        switch (random() % 4) {
        case 0: break;
        case 1: block += "\r\n##EndDesc##\r\n45\r\n"; break;
        case 2: block += "\n##EndDesc##\n45"; break;
        default: block += "\r##EndDesc##\r45\r##EndDesc##\r\n"; break;
        }
        const ReadByLines expected = ReadLineByLine(block);
        const Utilities::PlainLines runOneByOne = PlainLinesOneByOne(block);
        // Lines within the eight bytes the scan looks at together are not measured.
        constexpr std::size_t unmeasured = 7;
        const Utilities::PlainLines run = Utilities::ScanPlainLines(block);
        ASSERT_EQ(run.bytes, runOneByOne.bytes) << round;
        ASSERT_EQ(run.lineEnds, runOneByOne.lineEnds) << round;
        ASSERT_EQ(run.loneEnds, runOneByOne.loneEnds) << round;
        ASSERT_EQ(run.firstLone, runOneByOne.firstLone) << round;
        ASSERT_EQ(std::max(run.longestLine, unmeasured), std::max(runOneByOne.longestLine, unmeasured)) << round;
        // A run with a byte that is not ASCII is never taken for ASCII (a byte past the run may
        // make an ASCII run look otherwise, which costs only a needless check).
        if (!runOneByOne.ascii) {
            ASSERT_FALSE(run.ascii) << round;
        }
        Utilities::LineSplitter lines(block);
        std::string description = "old";
        std::size_t linesRead = 0;
        std::size_t longestLine = 0;
        ASSERT_EQ(Utilities::ReadDescription(lines, description, linesRead, &longestLine), expected.ended) << round;
        ASSERT_EQ(description, expected.description) << round;
        ASSERT_EQ(linesRead, expected.linesRead) << round;
        std::size_t longestExpected = 0;
        for (const std::string& line : LinesByteByByte(description)) longestExpected = std::max(longestExpected, line.size());
        ASSERT_EQ(std::max(longestLine, unmeasured), std::max(longestExpected, unmeasured)) << round;
        if (expected.ended) {
            ASSERT_EQ(lines.Next().value_or("(none)"), "45") << round;
        }
    }
}

// Lines ending in LF alone over blocks of the copy's 32 KB with no CR in them, where a CR LF
// or a lone CR falls on either side of a block's edge, read as line by line.
TEST(ReadDescription, LinesEndingInLfAloneAcrossBlockEdgesReadAsLineByLine) {
    // The copy's blocks start at the first lone line end: the description's second byte.
    constexpr std::size_t edge = 1 + 32768;
    const struct {
        const char* name;
        std::size_t crAt;  // offset of a CR in the description's bytes, or 0 for none
        const char* afterCr;
    } cases[] = {{"no CR", 0, ""},
                 {"CR LF split by the edge", edge - 1, "\n"},
                 {"lone CR just before the edge", edge - 1, "x"},
                 {"lone CR first in a block", edge, "x"},
                 {"CR LF just after the edge", edge + 3, "\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string body = "a\n";  // the first lone end comes first
        while (body.size() < 3 * edge) body += (body.size() % 7 == 0) ? "bcd\n" : "e\n";
        // The CR ends a line of its own ("x"), so that the run of plain lines goes on over it.
        if (c.crAt != 0) body.replace(c.crAt - 1, 3, std::string("x\r") + c.afterCr);
        const std::string file = "##StartDesc##\r\n" + body + "\n##EndDesc##\n45";
        const ReadByLines expected = ReadLineByLine(file);
        Utilities::LineSplitter lines(file);
        std::string description;
        std::size_t linesRead = 0;
        ASSERT_EQ(Utilities::ReadDescription(lines, description, linesRead), expected.ended);
        EXPECT_EQ(description, expected.description);
        EXPECT_EQ(linesRead, expected.linesRead);
    }
}

// The re-flow by its rule, a line at a time: blank lines dropped, a line longer than 60
// characters without its outer blanks wrapped and its pieces of blanks alone dropped.
std::string ReflowLineByLine(const std::string& description) {
    std::string reflowed;
    for (std::string line : LinesByteByByte(description)) {
        if (Utilities::TrimBlanks(line).empty()) continue;
        if (Utilities::CharLength(Utilities::TrimBlanks(line)) > 60) Utilities::WrapLine60(line);
        for (const std::string& piece : Pieces(line)) {
            if (Utilities::TrimBlanks(piece).empty()) continue;
            if (!reflowed.empty()) reflowed += "\r\n";
            reflowed += piece;
        }
    }
    return reflowed;
}

// Descriptions of lines about 60 columns long, with any line end, blank and empty lines, long
// lines with and without blanks (whose wrapping makes the text grow while dropped lines make it
// shrink), leading blanks and letters of two bytes; as read from a file (lines ended by CR LF)
// and as typed.
TEST(ReformatDescription, ReflowsAsLineByLine) {
    const std::vector<std::string> pieces = {std::string(58, 'a'), std::string(59, 'b'), std::string(60, 'c'),
                                             std::string(61, 'd'), "x", "word ", " ", "   ", "\xC3\xA9",
                                             std::string(150, 'e'), std::string(130, ' '), "\r", "\n",
                                             "\r\n", "\r\n", "\r\n", "\r\n"};
    std::mt19937 random(60);
    for (int round = 0; round < 3000; ++round) {
        std::string description;
        const int count = static_cast<int>(random() % 40);
        for (int i = 0; i < count; ++i) description += pieces[random() % pieces.size()];
        std::string reflowed = description;
        Utilities::ReformatDescription(reflowed);
        ASSERT_EQ(reflowed, ReflowLineByLine(description)) << round;
        // The same description read from a file, re-flowed with what the reading told.
        const std::string block = description + "\r\n##EndDesc##";
        Utilities::LineSplitter lines(block);
        std::string read;
        std::size_t linesRead = 0;
        std::size_t longestLine = 0;
        Utilities::ReadDescription(lines, read, linesRead, &longestLine);
        std::string readReflowed = read;
        Utilities::ReformatReadDescription(readReflowed, longestLine);
        ASSERT_EQ(readReflowed, ReflowLineByLine(read)) << round;
        Utilities::ReformatDescription(read);
        ASSERT_EQ(read, readReflowed) << round;
    }
}

// A project whose description is megabytes of lines with every kind of line end, blank lines
// and letters in Windows-1252 among them opens with the description the lines give and the
// values after it, while the file's buffer is given back piece by piece as it is read.
TEST(ReadDescription, LargeDescriptionOpensAsLineByLine) {
    TestFiles::ScratchFolder folder("largedescription");
    Catalogues catalogues;
    DELK::InitCatalogues(catalogues);
    NullHistory history;
    Document saved;
    DELK::FileNew(saved, DesignDefaults{}, catalogues, 0, 0, DELK::FileNewFromMenu, history);
    saved.ProjTitle = "Panel 7";
    saved.ProjDescription = "PLACE";
    saved.ProjectParms.General.DepthofCover = 812.5f;
    std::string file = DELK::ProjectFileText(saved);
    const std::vector<std::string> lines = {"Roof: gray shale\r\n", "x\n", "y\r", "  \r\n", "caf\xE9\n",
                                            "d\xC3\xA9j\xC3\xA0\r\n", "#5 crosscut\n", std::string(200, 'w') + "\r\n"};
    std::string block;
    std::mt19937 random(3);
    while (block.size() < (3u << 20)) block += lines[random() % lines.size()];
    file.replace(file.find("PLACE"), 5, block);
    const std::string path = (folder.path / "large.qil").string();
    TestFiles::WriteBytes(path, file);

    Document doc;
    const DELK::ProjectFileResult opened = DELK::FileOpen(doc, path, DesignDefaults{}, catalogues, 0, 0, history);
    ASSERT_TRUE(opened.ok) << opened.message;
    EXPECT_EQ(doc.ProjDescription, ReadLineByLine(block + "\r\n##EndDesc##").description);
    EXPECT_EQ(doc.ProjectParms.General.DepthofCover, 812.5f);
    EXPECT_EQ(opened.descriptionLongestLine, 200u);

    // Cut inside the description, after a last line without a line end: the file ends before
    // the block does.
    const std::size_t cut = file.find("Roof: gray shale", 2u << 20);
    TestFiles::WriteBytes(path, file.substr(0, cut + 10));
    const DELK::ProjectFileResult truncated = DELK::FileOpen(doc, path, DesignDefaults{}, catalogues, 0, 0, history);
    EXPECT_FALSE(truncated.ok);
    EXPECT_EQ(truncated.errorNumber, 62) << truncated.message;
}

struct FileDescriptionCase {
    const char* name;
    std::string block;  // the file from the "##StartDesc##" line on
    bool ended;
    std::string description;
    std::size_t linesRead;
};

void PrintTo(const FileDescriptionCase& c, std::ostream* os) { *os << c.name; }

class ReadDescriptionFromFile : public ::testing::TestWithParam<FileDescriptionCase> {};

TEST_P(ReadDescriptionFromFile, KeepsLinesAsUtf8WithCrLf) {
    const FileDescriptionCase& c = GetParam();
    Utilities::LineSplitter lines(c.block);
    std::string description = "old";
    std::size_t linesRead = 0;
    EXPECT_EQ(Utilities::ReadDescription(lines, description, linesRead), c.ended);
    EXPECT_EQ(description, c.description);
    EXPECT_EQ(linesRead, c.linesRead);
    if (c.ended) {
        EXPECT_EQ(lines.Next().value_or("(none)"), "45") << "left on the line after the block";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadDescriptionFromFile,
    ::testing::Values(
        FileDescriptionCase{"CrLfLines", "##StartDesc##\r\none\r\ntwo\r\n##EndDesc##\r\n45\r\n", true,
                            "one\r\ntwo\r\n", 4},
        FileDescriptionCase{"BlankLinesDropped", "##StartDesc##\r\none\r\n  \r\n\r\ntwo\r\n##EndDesc##\r\n45", true,
                            "one\r\ntwo\r\n", 6},
        FileDescriptionCase{"LfAndCrGetCrLf", "##StartDesc##\none\rtwo\r\nthree\nfour\r\n##EndDesc##\n45", true,
                            "one\r\ntwo\r\nthree\r\nfour\r\n", 6},
        // A Windows-1252 line among UTF-8 ones is brought to UTF-8 alone.
        FileDescriptionCase{"Windows1252LineInARun",
                            "##StartDesc##\r\nd\xC3\xA9j\xC3\xA0\r\ncaf\xE9\r\nna\xC3\xAFve\r\n##EndDesc##\r\n45", true,
                            "d\xC3\xA9j\xC3\xA0\r\ncaf\xC3\xA9\r\nna\xC3\xAFve\r\n", 5},
        // Runs of lines ending in lone LFs or CRs, with a blank line and a Windows-1252 line among them.
        FileDescriptionCase{"Windows1252LineInAnLfRun",
                            "##StartDesc##\nd\xC3\xA9j\xC3\xA0\ncaf\xE9\r\n\nna\xC3\xAFve\rx\n##EndDesc##\n45", true,
                            "d\xC3\xA9j\xC3\xA0\r\ncaf\xC3\xA9\r\nna\xC3\xAFve\r\nx\r\n", 7},
        FileDescriptionCase{"LoneCrAtTheTextsEnd", "##StartDesc##\none\ntwo\r", false, "one\r\ntwo\r\n", 3},
        FileDescriptionCase{"Windows1252LineAlone", "##StartDesc##\ncaf\xE9\n##EndDesc##\n45", true,
                            "caf\xC3\xA9\r\n", 3},
        FileDescriptionCase{"WithoutStartTag", "one\r\n##EndDesc##\r\n45", true, "one\r\n", 2},
        FileDescriptionCase{"EndTagMustStandAlone", "##StartDesc##\r\none\r\n ##EndDesc##\r\n##EndDesc## ", false,
                            "one\r\n ##EndDesc##\r\n##EndDesc## \r\n", 4},
        FileDescriptionCase{"EndsBeforeTheEndTag", "##StartDesc##\r\none\r\ntwo", false, "one\r\ntwo\r\n", 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
