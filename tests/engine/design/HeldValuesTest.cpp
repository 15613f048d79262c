// Comparisons of held 32-bit values with the report's margins and thresholds, and the value
// texts of the report lines.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "design/HeldValues.h"
#include "design/ReportPage.h"

namespace {

// Decimal widens a float to the double of the decimal its short text stands for, not to its exact
// binary value, so 2.4f comes back as the double nearest 2.4.
TEST(HeldValues, DecimalIsThePlainNumberTextOfTheFloat)
{
    EXPECT_EQ(HeldValues::Decimal(2.4f), 2.4);
    EXPECT_EQ(HeldValues::Decimal(8.45f), 8.45);
    EXPECT_EQ(HeldValues::Decimal(1.2192f), 1.2192);
    // Seven significant digits at most, as the program writes a float: the float just below
    // 1.125 is written 1.125 (a full round trip would need 1.1249999).
    EXPECT_EQ(HeldValues::Decimal(std::nextafter(1.125f, 0.0f)), 1.125);
    // The float just above 0.125 also reads 0.125 in seven significant digits, so it maps back to
    // exactly 0.125.
    EXPECT_EQ(HeldValues::Decimal(std::nextafter(0.125f, 1.0f)), 0.125);
    // Large and tiny magnitudes keep their decimal value and their sign, and infinity stays
    // infinite.
    EXPECT_EQ(HeldValues::Decimal(1e7f), 1e7);
    EXPECT_EQ(HeldValues::Decimal(-1.5e-5f), -1.5e-5);
    EXPECT_TRUE(std::isinf(HeldValues::Decimal(std::numeric_limits<float>::infinity())));
}

// Difference subtracts a decimal double from a float, and Above compares the result with the
// margin strictly. A difference that equals the margin as a decimal is therefore never above it,
// whatever the binary subtraction gives.
TEST(HeldValues, DifferencesAtTheDecimalsTheyStandFor)
{
    struct Case { float a; double b; double margin; bool above; };
    const Case cases[] = {
        {6.9f, HeldValues::Decimal(4.9f), 2.0, false},      // exactly 2.0 longer
        {7.0f, HeldValues::Decimal(4.9f), 2.0, true},       // 2.1 longer
        {2.4f, HeldValues::Decimal(1.8f), 0.6, false},      // exactly 0.6 longer (binary: 0.6000001)
        {2.5f, HeldValues::Decimal(1.8f), 0.6, true},
        {1.8192f, HeldValues::Decimal(1.2192f), 0.6, false},
    };
    // Each case pairs a length with a shorter one: equal to the margin gives false, and a tenth
    // over gives true.
    for (const Case& c : cases)
        EXPECT_EQ(HeldValues::Above(HeldValues::Difference(c.a, c.b), c.margin), c.above) << c.a << " - " << c.b;
}

// Below and Above return an optional bool. For a finite value they compare strictly, so equality
// is neither below nor above. They return no value when the held float is NaN or infinite.
TEST(HeldValues, ThresholdsComparedAsFloats)
{
    EXPECT_EQ(HeldValues::Below(8.45f, 8.45), false);
    // The float one step under 8.45f no longer reads as 8.45 in seven digits, so it counts as
    // below.
    EXPECT_EQ(HeldValues::Below(std::nextafter(8.45f, 0.0f), 8.45), true);
    EXPECT_EQ(HeldValues::Below(83.36f, 83.36), false);
    EXPECT_EQ(HeldValues::Above(2.0f, 2.0), false);
    EXPECT_EQ(HeldValues::Above(0.6f, 0.6), false);
    // 3.7 - 1.3 is the height 2.4: equal is not less.
    EXPECT_EQ(HeldValues::Below(HeldValues::Difference(3.7f, 1.3), 2.4f), false);
    // An undecided comparison is an empty optional rather than false, so a caller has to treat
    // that case on its own.
    EXPECT_FALSE(HeldValues::Below(std::numeric_limits<float>::quiet_NaN(), 8.45).has_value());
    EXPECT_FALSE(HeldValues::Above(std::numeric_limits<float>::infinity(), 2.0).has_value());
}

// Narrow converts a double to a float the IEEE way: magnitudes past the float range become
// infinity of the same sign, the largest float stays finite and NaN stays NaN.
TEST(HeldValues, NarrowingOverflowsToInfinity)
{
    EXPECT_EQ(HeldValues::Narrow(1e39), std::numeric_limits<float>::infinity());
    EXPECT_EQ(HeldValues::Narrow(-1e39), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(HeldValues::Narrow(std::numeric_limits<float>::max()), std::numeric_limits<float>::max());
    EXPECT_EQ(HeldValues::Narrow(0.1), 0.1f);
    EXPECT_TRUE(std::isnan(HeldValues::Narrow(std::nan(""))));
}

// Patterned fills a digit pattern such as "0.00", "#.0" or "0", with "#" dropping a leading zero.
// It rounds a half upward on the decimal the float is written as. General writes the short number
// text. Both write "--" for NaN or infinity.
TEST(ReportPage, ValueTexts)
{
    struct Case { std::string text; std::string expected; };
    const Case cases[] = {
        {ReportPage::Patterned(2.675f, "0.00"), "2.68"},  // the decimal 2.675, not the binary 2.67499995
        // A float that a line in general form shows as 1.125 (or 0.125) rounds as that decimal.
        {ReportPage::General(std::nextafter(1.125f, 0.0f)), "1.125"},
        {ReportPage::Patterned(std::nextafter(1.125f, 0.0f), "0.00"), "1.13"},
        {ReportPage::Patterned(std::nextafter(0.125f, 0.0f), "0.00"), "0.13"},
        {ReportPage::Patterned(std::nextafter(0.25f, 0.0f), "#.0"), ".3"},
        {ReportPage::Patterned(0.5f, "#.0"), ".5"},
        {ReportPage::Patterned(63.2f, "#.0"), "63.2"},
        {ReportPage::Patterned(16.567, "0.0"), "16.6"},
        {ReportPage::Patterned(std::numeric_limits<double>::infinity(), "0.0"), "--"},
        {ReportPage::Patterned(std::numeric_limits<float>::quiet_NaN(), "0"), "--"},
        {ReportPage::General(33.33333f), "33.33333"},
        {ReportPage::General(120.0f), "120"},
        {ReportPage::General(-std::numeric_limits<float>::infinity()), "--"},
        {ReportPage::General(int16_t{-3}), "-3"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

// Value and Flag pad the label with dots to 58 columns and put the value after it, with any unit
// text following. Choice right-aligns its text to end at column 58. Flag 1 writes YES and -1
// writes NO. Blank(n) adds n empty CRLF lines.
TEST(ReportPage, LineKinds)
{
    ReportPage::Writer w;
    w.Line("[HEADING]");
    w.Value("CMRR", "45");
    w.Value("Depth of Cover", "400", " (ft)");
    w.Choice("CMRR Region", "Utah");
    w.Flag("Analysis", 1);
    w.Flag("Analysis", -1);
    w.Blank(2);
    EXPECT_EQ(w.Text(),
              "[HEADING]\r\n"
              "CMRR" + std::string(54, '.') + "45\r\n"
              "Depth of Cover" + std::string(44, '.') + "400 (ft)\r\n"
              "CMRR Region" + std::string(43, '.') + "Utah\r\n"
              "Analysis" + std::string(50, '.') + "YES\r\n"
              "Analysis" + std::string(50, '.') + "NO\r\n"
              "\r\n\r\n");
}

}  // namespace
