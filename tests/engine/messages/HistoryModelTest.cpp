/*
 * HistoryModel builds the history window's text. Each added message gets a running number and one
 * CR LF, logging can be switched off, numbering starts again at 1 after 16384, and a text that has
 * reached the maximum size is cut to its last two lines before the new one is added. The helpers
 * make lines of an exact character length and take or count lines from the end, so the trimming
 * point can be hit to the character.
 */
#include <gtest/gtest.h>

#include <string>

#include "messages/HistoryModel.h"

namespace {

// Adds one line that takes exactly Length characters in the text, CR LF included.
void AddLineOfLength(HistoryModel& model, std::size_t length) {
    // The prefix is the next number followed by ". ", so the filler is the length minus the prefix
    // minus 2 for CR LF. For the first 20-character line, "1. " takes 3 and the filler is 15
    // characters. Length must exceed the prefix plus 2.
    const std::string prefix = std::to_string(model.HistoryLineNo() + 1) + ". ";
    model.AddHistory(std::string(length - prefix.size() - 2, 'x'));
}

// The last N lines of a text whose lines all end with CR LF.
std::string LastLines(const std::string& text, int n) {
    // The search starts before the final CR LF and steps back one line end per line, ending on the
    // CR LF that precedes the Nth-last line. The text must therefore hold more than N lines.
    std::size_t start = text.size() - 2;
    for (int i = 0; i < n; ++i) start = text.rfind("\r\n", start - 1);
    return text.substr(start + 2);
}

std::size_t CountLineEnds(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++count;
    return count;
}

}  // namespace

TEST(HistoryModel, NumbersEachLineAndEndsItWithCrLf) {
    HistoryModel model;
    model.AddHistory("Editing Settings");
    model.AddHistory("Message: Current file is empty");
    EXPECT_EQ(model.Text(), "1. Editing Settings\r\n2. Message: Current file is empty\r\n");
    EXPECT_EQ(model.HistoryLineNo(), 2);
}

// A message of several lines (a failure naming a file's path on its second line) takes one
// number: its lines follow the number as they stand, then one CR LF.
TEST(HistoryModel, AMessageOfSeveralLinesTakesOneNumber) {
    HistoryModel model;
    // CR LF pairs inside a message are kept as they stand. This message adds two line ends but
    // takes only one number.
    model.AddHistory("Error: Shell operation failed. Check status of External Viewer: kate\r\n/tmp/~tmpbr.tmp");
    model.AddHistory("Message: Operation Failed\r\n/a b/DELK.PDF");
    model.AddHistory("after");
    EXPECT_EQ(model.Text(),
              "1. Error: Shell operation failed. Check status of External Viewer: kate\r\n/tmp/~tmpbr.tmp\r\n"
              "2. Message: Operation Failed\r\n/a b/DELK.PDF\r\n3. after\r\n");
    EXPECT_EQ(model.HistoryLineNo(), 3);
}

// With logging off, the message is neither written nor numbered, yet the change listener still
// fires once.
TEST(HistoryModel, LoggingOffWritesNothingAndKeepsTheNumber) {
    HistoryModel model;
    model.AddHistory("first");
    model.SetDisplayHistoryWin(0);
    int notified = 0;
    model.SetChangeListener([&] { ++notified; });
    model.AddHistory("not logged");
    EXPECT_EQ(model.Text(), "1. first\r\n");
    EXPECT_EQ(model.HistoryLineNo(), 1);
    EXPECT_EQ(notified, 1) << "the window still brings its last line into view";
    model.SetDisplayHistoryWin(1);
    model.AddHistory("second");
    EXPECT_EQ(model.Text(), "1. first\r\n2. second\r\n");
}

// Each of 0, -1 and 2 leaves logging off; only 1 switches it on, and it is on in a new model,
// since the other cases log without setting it.
TEST(HistoryModel, OnlyTheValueOneSwitchesLoggingOn) {
    for (int16_t value : {int16_t{0}, int16_t{-1}, int16_t{2}}) {
        HistoryModel model;
        model.SetDisplayHistoryWin(value);
        model.AddHistory("line");
        EXPECT_EQ(model.Text(), "") << "DisplayHistoryWin " << value;
    }
}

// MaxDisplaySize 4096 keeps the text short while 16384 lines go in. The line after number 16384 is
// numbered 1 again.
TEST(HistoryModel, NumberAfter16384StartsAgainAtOne) {
    HistoryModel model;
    model.SetMaxDisplaySize(4096);
    for (int i = 0; i < 16384; ++i) model.AddHistory("s");
    EXPECT_EQ(model.HistoryLineNo(), 16384);
    EXPECT_NE(model.Text().find("16384. s\r\n"), std::string::npos);
    model.AddHistory("wrapped");
    EXPECT_EQ(model.HistoryLineNo(), 1);
    EXPECT_TRUE(model.Text().ends_with("16384. s\r\n1. wrapped\r\n")) << model.Text().substr(model.Text().size() - 40);
}

TEST(HistoryModel, TrimAtMaxDisplaySizeKeepsTheLastTwoLinesAndAddsTheNew) {
    struct Case {
        std::size_t length;      // characters before the new line
        bool trimmed;
    };
    for (const Case c : {Case{4095, false}, Case{4096, true}, Case{4200, true}}) {
        HistoryModel model;
        model.SetMaxDisplaySize(16384);
        for (int i = 0; i < 199; ++i) AddLineOfLength(model, 20);  // 3980 characters
        AddLineOfLength(model, c.length - 3980);
        ASSERT_EQ(model.Text().size(), c.length);
        const std::string before = model.Text();
        // The size is raised while the text is built, so it can grow past 4096 untrimmed, then
        // lowered to trigger the check on the next add.
        model.SetMaxDisplaySize(4096);
        model.AddHistory("new");
        if (c.trimmed) {
            EXPECT_EQ(model.Text(), LastLines(before, 2) + "201. new\r\n");
            EXPECT_EQ(CountLineEnds(model.Text()), 3u);
        } else {
            EXPECT_EQ(model.Text(), before + "201. new\r\n");
        }
    }
}

// Two lines of 2500 characters make 5000, over 4096, yet nothing is cut. Keeping the last two
// lines would remove nothing, so the new line is appended.
TEST(HistoryModel, LongTextWithTwoLineEndsIsNotTrimmed) {
    HistoryModel model;
    model.SetMaxDisplaySize(16384);
    AddLineOfLength(model, 2500);
    AddLineOfLength(model, 2500);
    const std::string before = model.Text();
    model.SetMaxDisplaySize(4096);
    model.AddHistory("third");
    EXPECT_EQ(model.Text(), before + "3. third\r\n");
}

// Clear empties the text but keeps the counter at 2, so the next line is numbered 3.
TEST(HistoryModel, ClearEmptiesTheTextAndNumberingGoesOn) {
    HistoryModel model;
    model.AddHistory("a");
    model.AddHistory("b");
    model.Clear();
    EXPECT_EQ(model.Text(), "");
    model.AddHistory("c");
    EXPECT_EQ(model.Text(), "3. c\r\n");
}

TEST(HistoryModel, SizeCountsCharactersNotBytes) {
    HistoryModel model;
    model.SetMaxDisplaySize(16384);
    std::string wide;
    // Each two-byte pair is one UTF-8 character. Three lines of about 1000 characters stay under
    // 4096 characters despite being over 6000 bytes, so no trimming happens.
    for (int i = 0; i < 1000; ++i) wide += "\xC3\xA4";  // 1000 letters, 2000 bytes
    for (int i = 0; i < 3; ++i) model.AddHistory(wide);  // about 3000 characters, 6000 bytes
    const std::string before = model.Text();
    model.SetMaxDisplaySize(4096);
    model.AddHistory("next");
    EXPECT_EQ(model.Text(), before + "4. next\r\n");
}
