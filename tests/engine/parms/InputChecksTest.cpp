/*
 * Table-driven tests of the numeric input helpers. CheckRangeMessage reads the leading number of a
 * box's text and returns a message only when the text is blank or the number is outside the
 * inclusive bounds. The message is prefixed with the field name when one is given.
 * NumericKeyAccepted decides whether one key press may enter a numeric box, and IsNumericText is
 * the grammar of a complete or partly typed number. CenteredPosition centres a window in an area
 * on each axis and puts it at 0 on any axis where it does not fit.
 */
#include <gtest/gtest.h>

#include "parms/InputChecks.h"

using Utilities::CheckRangeMessage;

// Both bounds are inclusive: 4096 and 16384 pass, while 4095.9 and 16384.5 fail. Surrounding
// spaces are trimmed, both for the check and in the quoted value, so " 12abc " is quoted as
// '12abc'. A spaces-only text counts as blank. An incomplete exponent adds nothing, so "5000e-"
// reads 5000. The two message lines are joined by CR LF.
TEST(CheckRange, MessagesForBlankAndOutOfRangeTexts) {
    const std::string field = "Size of Command History Window";
    struct Case {
        const char* text;
        const char* message;  // nullptr: accepted
    };
    const Case cases[] = {
        {"4096", nullptr},
        {"16384", nullptr},
        {" 8000 ", nullptr},
        {"   ", "Size of Command History Window: Blank field not allowed"},
        {"", "Size of Command History Window: Blank field not allowed"},
        {"4095",
         "Size of Command History Window: Value '4095' is outside input range\r\nValid range is: 4096-16384"},
        {"16385",
         "Size of Command History Window: Value '16385' is outside input range\r\nValid range is: 4096-16384"},
        {" 12abc ",
         "Size of Command History Window: Value '12abc' is outside input range\r\nValid range is: 4096-16384"},
        // A text that does not start with a number reads 0.
        {"abc", "Size of Command History Window: Value 'abc' is outside input range\r\nValid range is: 4096-16384"},
        // The leading number of the text is what is checked.
        {"5000abc", nullptr},
        {"5000.5", nullptr},
        {"4.1e3", nullptr},
        {"5000e", nullptr},
        {"5000e-", nullptr},
        {"16384.5", "Size of Command History Window: Value '16384.5' is outside input range\r\nValid range is: 4096-16384"},
        {"4095.9", "Size of Command History Window: Value '4095.9' is outside input range\r\nValid range is: 4096-16384"},
    };
    for (const Case& c : cases) {
        const auto message = CheckRangeMessage(c.text, 4096, 16384, field);
        if (c.message) {
            // ASSERT returns from the whole test, so a missing message stops the table before the
            // empty optional would be dereferenced.
            ASSERT_TRUE(message.has_value()) << c.text;
            EXPECT_EQ(*message, c.message);
        } else {
            EXPECT_FALSE(message.has_value()) << c.text << ": " << message.value_or("");
        }
    }
}

// Bounds are printed in their shortest form (0.5, 2.25), and an empty field name drops the "name:
// " prefix. A comma is not a decimal point: "1,5" reads 1, so it passes the range 1 to 1 and fails
// the range 0 to 0.5.
TEST(CheckRange, BoundsInGeneralNumberFormatAndNoPrefixWithoutAFieldName) {
    EXPECT_EQ(CheckRangeMessage("3", 0.5, 2.25, ""), "Value '3' is outside input range\r\nValid range is: 0.5-2.25");
    EXPECT_EQ(CheckRangeMessage(" ", 0, 1, ""), "Blank field not allowed");
    // The leading number is read: 12abc is 12, 1,5 is 1.
    EXPECT_FALSE(CheckRangeMessage("12abc", 12, 12, "x").has_value());
    EXPECT_FALSE(CheckRangeMessage("1,5", 1, 1, "x").has_value());
    EXPECT_EQ(CheckRangeMessage("1,5", 0, 0.5, "x"), "x: Value '1,5' is outside input range\r\nValid range is: 0-0.5");
    EXPECT_FALSE(CheckRangeMessage(" 12 ", 12, 12, "x").has_value());
}

// A decimal point is allowed as the first character or after a lone sign, although "." alone fails
// IsNumericText. A sign is allowed only first or right after the exponent marker, never after
// digits, so "1.5" with '-' is refused. The exponent marker needs a digit before it and may appear
// once. No point may follow it. Codes 8, 9 and 12 and the space pass, while non-ASCII characters
// are refused.
TEST(NumericKeyPress, KeyPassesOnlyWhenTheTextStaysANumber) {
    struct Case {
        const char* text;
        int32_t key;
        bool accepted;
    };
    const Case cases[] = {
        {"12", '3', true},  {"12", '.', true},  {"12", 'a', false}, {"12", 8, true},
        {"", '-', false},   {"", '.', true},    {"", '5', true},    {"", '+', false},
        {"-", '1', true},   {"1.5", '.', false}, {"-", '.', true},
        {"1.5", '5', true}, {"1e", '3', true},  {"12", ' ', true},
        // An exponent is typed marker first, then its sign and digits.
        {"1", 'e', true},   {"1.5", 'E', true}, {"1e", '-', true},  {"1e-", '5', true},
        {"", 'e', false},   {"1e5", 'e', false}, {"1e-", '-', false}, {"1e", '.', false},
        // 37 to 40 are arrow keys only as key codes: as characters they are refused.
        {"12", 9, true},    {"12", 12, true},   {"12", '%', false}, {"12", '&', false},
        {"12", '\'', false}, {"12", '(', false}, {"12", ',', false}, {"12", ')', false},
        {"12", 0x00E9, false}, {"1.5", '-', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utilities::NumericKeyAccepted(c.text, c.key), c.accepted) << '"' << c.text << "\" + " << c.key;
}

// The grammar has optional surrounding spaces, an optional sign, and digits with at most one point
// and at least one digit. An exponent marker may follow, with an optional sign and digits. The
// exponent may be incomplete ("1e", "1e+"), so a number being typed still counts. Inner spaces,
// commas, letters and a second sign are refused.
TEST(NumericKeyPress, ValidNumberGrammar) {
    for (const char* good : {"0", "12", " 12 ", "+1", "-1.5", "1.", ".5", "2e-3", "2E+10", "1e5", "1e", "1e+", "1.5E-"})
        EXPECT_TRUE(Utilities::IsNumericText(good)) << good;
    for (const char* bad : {"", " ", "-", ".", "1..2", "1.2.3", "e5", ".e", "1ee", "1e--", "1e5e", "1e5.", "1 2",
                            "12a", "--1", "1,5"})
        EXPECT_FALSE(Utilities::IsNumericText(bad)) << bad;
}

// The area is 14400 by 12000, and each axis is handled on its own. A 9000-wide window gets left
// (14400 - 9000) / 2 = 2700, and a 6000-high one gets top (12000 - 6000) / 2 = 3000. A window too
// wide or too high gets 0 on that axis, and an exact fit also gives 0.
TEST(CenterForm, CentresAWindowThatFitsAndPinsOneThatDoesNot) {
    struct Case {
        double width, height, left, top;
    };
    const Case cases[] = {
        {9000, 6000, 2700, 3000},
        {16000, 6000, 0, 3000},
        {9000, 13000, 2700, 0},
        {14400, 12000, 0, 0},
    };
    for (const Case& c : cases) {
        const auto position = Utilities::CenteredPosition(14400, 12000, c.width, c.height);
        EXPECT_DOUBLE_EQ(position.left, c.left) << c.width;
        EXPECT_DOUBLE_EQ(position.top, c.top) << c.height;
    }
}
