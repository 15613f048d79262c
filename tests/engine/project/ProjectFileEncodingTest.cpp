// Texts and numbers as the project file holds them: UTF-8 (older files in Windows-1252) and
// numbers with "." as the decimal point.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "project/ProjectFile.h"
#include "text/TextEncoding.h"

namespace {

// One byte string and whether TextEncoding::IsValidUtf8 should accept it. PrintTo and the name
// generator below both use the name, so a failing case shows by its name rather than as raw bytes.
struct Utf8Case {
    const char* name;
    std::string bytes;
    bool valid;
};

void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class IsValidUtf8Test : public ::testing::TestWithParam<Utf8Case> {};

// Each parameter is checked on its own. The valid cases run from one-byte ASCII up to a four-byte
// sequence. The rejected ones are a lone high byte, a sequence cut at the end of the text, an
// overlong form, a surrogate, a code point above the Unicode range, and a continuation byte with
// no lead byte before it.
TEST_P(IsValidUtf8Test, Classifies) {
    EXPECT_EQ(TextEncoding::IsValidUtf8(GetParam().bytes), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsValidUtf8Test,
    ::testing::Values(Utf8Case{"Ascii", "DELK_105", true},
                      Utf8Case{"TwoByte", "Caf\xC3\xA9", true},
                      Utf8Case{"ThreeByteEuro", "\xE2\x82\xAC", true},
                      Utf8Case{"FourByte", "\xF0\x9F\x98\x80", true},
                      Utf8Case{"Latin1Byte", "Caf\xE9", false},
                      Utf8Case{"TruncatedAtEnd", "\xC3", false},
                      Utf8Case{"Overlong", "\xC0\xAF", false},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", false},
                      Utf8Case{"AboveUnicode", "\xF4\x90\x80\x80", false},
                      Utf8Case{"LoneContinuation", "\x80", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextEncoding, Windows1252LineBecomesUtf8) {
    // é, the euro sign (0x80), curly quotes (0x93, 0x94) and an undefined byte (0x81).
    EXPECT_EQ(TextEncoding::LineToUtf8("Caf\xE9 \x80 \x93x\x94 \x81"),
              "Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D \xC2\x81");
}

// A line that already holds valid UTF-8 comes back byte for byte, so a UTF-8 line is never
// converted a second time as if it were Windows-1252.
TEST(TextEncoding, ValidUtf8LineUnchanged) {
    EXPECT_EQ(TextEncoding::LineToUtf8("Caf\xC3\xA9"), "Caf\xC3\xA9");
}

struct FloatTextCase {
    float value;
    const char* text;
};

// Floats keep at most seven significant digits. They are plain from 1E-04 up to below 1E+07 and in
// exponent form outside that, with a sign and two exponent digits. Whole values lose their point:
// 45.0f gives "45", and 12345678 rounds to "1.234568E+07".
TEST(CommaToPoint, FloatsInShortestForm) {
    const FloatTextCase cases[] = {{1.2f, "1.2"},  {0.6f, "0.6"},          {45.0f, "45"},
                                   {1000000.0f, "1000000"}, {-2.5f, "-2.5"}, {0.0f, "0"},
                                   {1.0f / 3.0f, "0.3333333"},
                                   // Exponent form from 1E+07 and below 1E-04 in magnitude.
                                   {9999999.0f, "9999999"},  {1.0e7f, "1E+07"},
                                   {-1.0e7f, "-1E+07"},      {12345678.0f, "1.234568E+07"},
                                   {0.0001f, "0.0001"},      {1.5e-5f, "1.5E-05"},
                                   {3.4028235e38f, "3.402823E+38"}};
    for (const auto& c : cases) EXPECT_EQ(Utilities::CommaToPoint(c.value), c.text) << c.text;
}

TEST(CommaToPoint, IntegersInPlainDigits) {
    EXPECT_EQ(Utilities::CommaToPoint(int16_t{45}), "45");
    EXPECT_EQ(Utilities::CommaToPoint(int16_t{-32768}), "-32768");
}

// Only the first comma becomes a point, so "1,2,3" gives "1.2,3". A text without a comma comes
// back unchanged.
TEST(CommaToPoint, FirstCommaOfATextBecomesAPoint) {
    EXPECT_EQ(Utilities::CommaToPoint(std::string_view("1,2")), "1.2");
    EXPECT_EQ(Utilities::CommaToPoint(std::string_view("1,2,3")), "1.2,3");
    EXPECT_EQ(Utilities::CommaToPoint(std::string_view("12")), "12");
}

}  // namespace
