/*
 * Tests conversions between numbers and text that must not depend on the process locale. Val and
 * ValWithRadix read the number at the start of a string, and Format and FormatHeld write a value
 * through a pattern of 0, # and a point. FloatText and DoubleText give short general text, while
 * RoundHalfEven and the To functions round and range-check before narrowing. FloatDecimal gives
 * the decimal a float's text reads back as, and FormatHeld rounds that decimal instead of the
 * float's binary value.
 */
#include "text/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

using namespace NumberText;

// Val stops at the first character that cannot continue the number, so a comma, a second point or
// a second sign ends it. Blanks inside the number are skipped (" 1 2" reads 12), an exponent with
// no digits is dropped ("1e" reads 1), and d serves as an exponent letter ("1d2" reads 100).
TEST(Val, ReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"12abc", 12},   {"1,5", 1},     {" 1 2", 12},   {"", 0},       {".5", 0.5},    {"-.5", -0.5},
        {"1e3", 1000},   {"1E-2", 0.01}, {"1e", 1},      {"1e+", 1},    {"abc", 0},     {"-", 0},
        {"\t4\n2", 42},  {"+7", 7},      {"--5", 0},     {"1.2.3", 1.2}, {"3.", 3},     {"1 . 5", 1.5},
        {"0.6", 0.6},    {"  -12.25x", -12.25},          {"1d2", 100},  {".", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
}

// Unlike the line feed in "\t4\n2", which reads 42, a CR ends the scan.
TEST(Val, CarriageReturnEndsTheNumber) {
    // Only blanks, tabs and line feeds are skipped.
    EXPECT_EQ(Val("1\r2"), 1);
}

// No error is raised: a value too large gives a signed infinity, one too small gives zero, and
// 1e39, though past the float range, stays an ordinary double.
TEST(Val, HugeNumbersComeBackAsInfinityForTheCallerToRefuse) {
    EXPECT_EQ(Val("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Val("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(Val("1e-400"), 0);
    EXPECT_EQ(Val("1e39"), 1e39);
}

// Too large or too small is decided by the number's size, whatever the sign of its exponent.
TEST(Val, OverflowAndUnderflowFollowTheValue) {
    const double inf = std::numeric_limits<double>::infinity();
    // Each text pairs many digits with an exponent of the other sign. For example, 400 zeros after
    // the point make 1e-401, and e+300 brings it to 1e-101, so the scale is judged from the digits
    // and the exponent together.
    const struct {
        std::string text;
        double expected;
    } cases[] = {
        {"0." + std::string(323, '0') + "1", 0.0},             // 1e-324: below the smallest double
        {"1" + std::string(500, '0') + "e-10", inf},           // 1e490
        {"-1" + std::string(500, '0') + "e-10", -inf},
        {"0." + std::string(400, '0') + "1e+300", 1e-101},     // in range once the exponent counts
        {"0." + std::string(10, '0') + "1e+400", inf},         // 1e389
        {"4.9e-324", 4.9406564584124654e-324},                 // the smallest double stays
        {"1e-310", 1e-310},                                    // and so does a denormal
        {"1e99999999999999999999999", inf},                    // an exponent past any integer
        {"1e-99999999999999999999999", 0.0},
        {std::string(400, '0') + "1e-400", 0.0},               // leading zeros do not count
    };
    for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.expected) << c.text.substr(0, 40);
}

// Here 0 always writes a digit and # only a needed one, so #.0 writes 0.5 as .5 and 15 as 15.;
// digits left of the point are never cut (123 through 00 stays 123). Halves go away from zero
// (12.5 to 13, -0.25 to -0.3), 2.675 and 1.005 round up, and a result that rounds to zero has no
// minus sign.
TEST(Format, Patterns) {
    const struct {
        double value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {63.24, "#.0", "63.2"},       {0.5, "#.0", ".5"},           {0.04, "#.0", ".0"},
        {60, "#.0", "60.0"},          {6, "0.0", "6.0"},            {0.5, "0.0", "0.5"},
        {16.567, "0.0", "16.6"},      {0.25, "0.0", "0.3"},         {-0.25, "0.0", "-0.3"},
        {2.675, "0.00", "2.68"},      {1.005, "0.00", "1.01"},      {12.5, "0", "13"},
        {13.5, "0", "14"},            {-12.5, "0", "-13"},          {0.4, "0", "0"},
        {15.875, "##.#", "15.9"},     {25.4 * 0.75, "##.#", "19.1"}, {22.225, "##.#", "22.2"},
        {413.685, "##.#", "413.7"},   {15, "##.#", "15."},          {0.5, "##.#", ".5"},
        {5, "00", "05"},              {34, "00", "34"},             {123, "00", "123"},
        {3.14159, "##0.00", "3.14"},  {0.005, "##0.00", "0.01"},    {1234.5, "##0.00", "1234.50"},
        {-0.04, "0.0", "0.0"},        {99.96, "0.0", "100.0"},      {0, "#.0", ".0"},
        {1e20, "0", "100000000000000000000"},
        {0.9, "0.#0", "0.90"},        {1.06, "0.#0", "1.06"},       {1, "0.#0", "1.00"},
        {0.125, "0.0#", "0.13"},      {0.1, "0.0#", "0.1"},         {2, "0.0#", "2.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

// NaN and infinity both print as two dashes, whatever the pattern.
TEST(Format, ValueThatCannotBeComputedPrintsDashes) {
    EXPECT_EQ(Format(std::nan(""), "0.0"), "--");
    EXPECT_EQ(Format(std::numeric_limits<double>::infinity(), "#.0"), "--");
}

// Uses the fewest digits that suffice, at most seven significant ones. Large values from 1E+07 and
// small ones such as 0.000015 take a mantissa and a signed two-digit exponent, so 2 to the 24th
// shows as 1.677722E+07.
TEST(FloatText, ShortestTextThatReadsBack) {
    const struct {
        float value;
        const char* expected;
    } cases[] = {
        {0.6f, "0.6"},          {1.2f, "1.2"},           {6.2f, "6.2"},       {15.88f, "15.88"},
        {1000000.f, "1000000"}, {45.f, "45"},            {0.f, "0"},          {-3.5f, "-3.5"},
        {10000000.f, "1E+07"},  {0.0001f, "0.0001"},     {0.000015f, "1.5E-05"},
        {26.5072f, "26.5072"},  {1.0f / 3.0f, "0.3333333"}, {123456.7f, "123456.7"},
        // Whole numbers up to the last one written in digits, and powers of two.
        {9999999.f, "9999999"}, {-45.f, "-45"},          {-1e7f, "-1E+07"},   {0.5f, "0.5"},
        {0x1p-20f, "9.536743E-07"}, {0x1p24f, "1.677722E+07"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatText(c.value), c.expected);
}

// Fifteen significant digits hide the binary error of 0.1 + 0.2; a fifteen-digit whole number is
// written out, while 1e15, which needs sixteen digits, switches to exponent form.
TEST(DoubleText, FifteenSignificantDigits) {
    EXPECT_EQ(DoubleText(0.1 + 0.2), "0.3");
    EXPECT_EQ(DoubleText(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(DoubleText(287.42609), "287.42609");
    EXPECT_EQ(DoubleText(123456789012345.0), "123456789012345");
    EXPECT_EQ(DoubleText(1e15), "1E+15");
    EXPECT_EQ(DoubleText(-2.5), "-2.5");
}

// Ties go to the even neighbour for both signs (2.5 to 2, -3.5 to -4), unlike Format, which rounds
// 12.5 to 13.
TEST(WholeNumbers, HalvesGoToEven) {
    const struct {
        double value;
        double expected;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {0.5, 0}, {1.5, 2}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}

// The value is rounded half to even before the range test, so -32768.5 becomes -32768 and fits,
// while 32767.5 becomes 32768 and does not. NaN and out-of-range values give nullopt instead of a
// wrapped number.
TEST(WholeNumbers, SixteenBitRangeIsChecked) {
    EXPECT_EQ(ToInt16(32767.4), std::optional<int16_t>(32767));
    EXPECT_EQ(ToInt16(-32768.5), std::optional<int16_t>(-32768));
    EXPECT_EQ(ToInt16(32767.5), std::nullopt);
    EXPECT_EQ(ToInt16(-32769), std::nullopt);
    EXPECT_EQ(ToInt16(1e39), std::nullopt);
    EXPECT_EQ(ToInt16(std::nan("")), std::nullopt);
    EXPECT_EQ(ToInt32(2147483648.0), std::nullopt);
    EXPECT_EQ(ToInt32(-2.5), std::optional<int32_t>(-2));
}

TEST(WholeNumbers, FloatRangeIsChecked) {
    EXPECT_EQ(ToFloat(1e39), std::nullopt);
    EXPECT_EQ(ToFloat(-1e39), std::nullopt);
    EXPECT_EQ(ToFloat(0.6), std::optional<float>(0.6f));
    // The largest float's own text rounds to it; only what rounds beyond it overflows.
    EXPECT_EQ(ToFloat(Val("3.4028235E+38")), std::optional<float>(FLT_MAX));
    EXPECT_EQ(ToFloat(Val("-3.4028235E+38")), std::optional<float>(-FLT_MAX));
    EXPECT_EQ(ToFloat(3.4028235677973362e38), std::optional<float>(FLT_MAX));
    EXPECT_EQ(ToFloat(3.4028235677973366e38), std::nullopt);
    EXPECT_EQ(ToFloat(Val("3.4028236E+38")), std::nullopt);
}

// The old locale name is copied into a string because the pointer setlocale returns can be
// overwritten by the next call. EXPECT failures do not stop the test, so the restore at the end
// still runs.
TEST(NumberText, IgnoresTheProcessLocale) {
    // Qt sets the process locale from the user's; numbers must still use ".".
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(Format(2.5, "0.00"), "2.50");
    EXPECT_EQ(FloatText(1.2f), "1.2");
    EXPECT_EQ(FloatText(0.000015f), "1.5E-05");
    EXPECT_EQ(DoubleText(0.25), "0.25");
    EXPECT_EQ(Val("1.5"), 1.5);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// Because FormatHeld rounds the decimal the float's text stands for, 2.675f and 0.15f round up,
// and whole floats still get all the decimals the pattern shows.
TEST(FormatHeld, HeldFloatsRoundAsTheDecimalTheyStandFor) {
    const struct {
        float value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {2.675f, "0.00", "2.68"}, {1.125f, "0.00", "1.13"}, {0.125f, "#.0", ".1"},
        {0.15f, "0.0", "0.2"},    {63.25f, "#.0", "63.3"},  {1.06f, "0.#0", "1.06"},
        // Whole numbers take the decimals the pattern shows.
        {5.f, "0.00", "5.00"},    {-12.f, "#.0", "-12.0"},  {9999999.f, "0.0", "9999999.0"},
        {3.f, "00", "03"},        {1e7f, "0", "10000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatHeld(c.value, c.pattern), c.expected) << c.value;
    // The bits of 2.675f lie below the half: formatted as a double they round down.
    EXPECT_EQ(Format(static_cast<double>(2.675f), "0.00"), "2.67");
    EXPECT_EQ(FormatHeld(std::numeric_limits<float>::infinity(), "0.0"), "--");
}

// &H and &O read hexadecimal and octal, skipping blanks as Val does. A value that fits in 16 bits
// is read as signed 16-bit (&H8000 is -32768) and one that fits in 32 bits as signed 32-bit
// (&HFFFFFFFF is -1), while &H10000 stays 65536. A bad digit or unknown letter gives 0, leading
// zeros do not count, and text without & reads as Val reads it.
TEST(ValWithRadix, ReadsHexadecimalAndOctalPrefixes) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"&H1F", 31},          {"& h 1 f", 31},     {"&O17", 15},        {"&o8", 0},
        {"&H8000", -32768},    {"&HFFFF", -1},      {"&H10000", 65536},  {"&HFFFFFFFF", -1},
        {"&H7FFFFFFF", 2147483647}, {"&O177777", -1}, {"&Hxyz", 0},     {"&Z1", 0},
        {"&", 0},              {"12abc", 12},       {"-1.5", -1.5},      {"&H0000000000000001", 1},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ValWithRadix(c.text), c.expected) << '"' << c.text << '"';
    // Past 32 bits the result is infinity.
    EXPECT_EQ(ValWithRadix("&H1FFFFFFFF"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ValWithRadix("&H123456789ABCDEF01"), std::numeric_limits<double>::infinity());
}

// The held decimal of a float is the number its text reads back as, for floats spread over
// the whole range (every exponent, both signs) and the edges.
// FormatHeld writes the held decimal as Format would.
TEST(FloatDecimal, IsTheValueOfTheFloatsText) {
    std::vector<float> values = {0.0f, -0.0f, 1.0f, -2.675f, 0.1f, 1e-5f, 1e7f, 123456.7f, 1234567.0f, 9999999.0f,
                                 std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    // A fixed seed and a linear congruential step give the same 20000 bit patterns on every run;
    // memcpy reads each pattern as a float, and NaN and infinity are dropped.
    uint32_t bits = 12345;
    for (int i = 0; i < 20000; ++i) {
        bits = bits * 1664525u + 1013904223u;
        float value;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) values.push_back(value);
    }
    // Whole numbers, to the edges where floats lie one apart and beyond.
    for (float whole = 1; whole < 3e4f; ++whole) values.insert(values.end(), {whole, -whole});
    for (float whole : {1e6f, 1234560.0f, 8388607.0f, 8388608.0f, 8388609.0f, 9999999.0f, 1e7f, 16777216.0f, 3e7f})
        values.insert(values.end(), {whole, -whole});
    // The reference: the float's exact value rounded to 1, 2, ... 7 significant digits, the
    // first that reads back to the float.
    const auto fewestDigitsValue = [](float value) {
        char text[64];
        // %.*e with precision digits-1 prints exactly that many significant digits. The loop stops
        // at the first text that strtof reads back as the value, and if none does, the seven-digit
        // text is kept.
        for (int digits = 1; digits <= 7; ++digits) {
            std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
            if (std::strtof(text, nullptr) == value) break;
        }
        return std::strtod(text, nullptr);
    };
    for (float value : values) {
        // The reference is compared through Val of FloatText, so FloatText must land on the
        // fewest-digit decimal; zero is expected as 0.0 without calling the reference.
        const double expected = NumberText::Val(NumberText::FloatText(value));
        ASSERT_EQ(expected, value == 0 ? 0.0 : fewestDigitsValue(value)) << NumberText::FloatText(value);
        const double held = NumberText::FloatDecimal(value);
        // The sign bit is compared on its own because == treats -0.0 and 0.0 as equal.
        ASSERT_EQ(std::signbit(held), std::signbit(expected)) << value;
        ASSERT_EQ(held, expected) << NumberText::FloatText(value);
        // For every pattern, FormatHeld must match Format applied to the held decimal.
        for (std::string_view pattern : {"0", "0.0", "0.00", "#.0", "0.#0", "00.000"})
            ASSERT_EQ(NumberText::FormatHeld(value, pattern), NumberText::Format(held, pattern))
                << NumberText::FloatText(value) << " " << pattern;
    }
}
