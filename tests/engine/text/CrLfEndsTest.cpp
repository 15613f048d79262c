#include "text/CrLfEnds.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Texts of every length up to a few dozen bytes and some of hundreds, made of pieces that put
// line ends of every kind (and bytes that are not ASCII) at every offset of the eight bytes the
// copy takes at a time, with a CR or LF or neither on either side.
TEST(CrLfEnds, CopyGivesWhatTheByteByByteCopyGives) {
    const std::vector<std::string> pieces = {"x", "ab", "\r", "\n", "\r\n", "\n\r", "\r\r", "\n\n", "\xC3\xA9", "\t", "    ",
                                             "abcdefghij"};
    const char sides[] = {'\0', '\r', '\n', 'x'};
    std::mt19937 random(13);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const std::size_t wanted = round % 50 == 0 ? 300 + random() % 300 : random() % 60;
        while (text.size() < wanted) text += pieces[random() % pieces.size()];
        const char before = sides[random() % 4];
        const char after = sides[random() % 4];
        std::string expected(2 * text.size(), '?');
        expected.resize(CrLfEnds::CopyByBytes(text.data(), text.size(), before, after, expected.data()));
        // Out is exactly as large as the result: a write past it is caught by the sanitizers.
        std::vector<char> out(expected.size());
        const std::size_t written = CrLfEnds::Copy(text.data(), text.size(), before, after, out.data());
        ASSERT_EQ(std::string(out.data(), written), expected) << "round " << round;
    }
}

TEST(CrLfEnds, LoneEndsBecomeCrLf) {
    const struct {
        const char* text;
        char before;
        char after;
        const char* expected;
    } cases[] = {{"a\nb\rc\r\nd", '\0', '\0', "a\r\nb\r\nc\r\nd"},
                 {"\nx\r", '\r', '\n', "\nx\r"},  // the CR LFs are split by the text's edges
                 {"\nx\r", 'x', 'x', "\r\nx\r\n"},
                 {"", '\r', '\n', ""}};
    for (const auto& c : cases) {
        const std::string text = c.text;
        std::vector<char> out(2 * text.size() + 1);
        const std::size_t written = CrLfEnds::Copy(text.data(), text.size(), c.before, c.after, out.data());
        EXPECT_EQ(std::string(out.data(), written), c.expected) << text;
    }
}

}  // namespace
