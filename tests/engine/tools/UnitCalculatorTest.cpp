/*
 * Tests the unit calculator. ConvertedTexts takes a quantity, the index of the unit the text was
 * typed in, and the typed text, and returns one text per unit on that quantity's tab, in tab order
 * and to at most fifteen significant digits. The cases also pin down how typed text is read, what
 * a box shows when a value overflows, and how an out-of-range unit is handled.
 */
#include "tools/UnitCalculator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace UnitCalculator;

TEST(UnitCalculator, ConvertsEveryUnitToFifteenDigits) {
    // One row per case: unit is an index into the tab's Units, and expected holds one text per
    // unit in that same order.
    const struct {
        Quantity q;
        int unit;
        const char* typed;
        std::vector<std::string> expected;
    } cases[] = {
        {Length, 1, "1", {"12", "1", "30.48", "0.3048"}},
        {Length, 3, "1", {"39.3700787401575", "3.28083989501312", "100", "1"}},
        {Length, 0, "1", {"1", "0.0833333333333333", "2.54", "0.0254"}},
        {Load, 4, "1", {"1000", "0.5", "4.44822048939322", "0.00444822048939322", "1"}},
        {Load, 1, "1", {"2000", "1", "8.89644097878644", "0.00889644097878644", "2"}},
        {Load, 2, "8.896440978786435", {"2000", "1", "8.89644097878644", "0.00889644097878644", "2"}},
        {LoadGrad, 0, "1", {"1", "12", "0.175126790920993", "0.000175126790920993"}},
        {Stress, 2, "144", {"1", "0.001", "144", "6894.757293", "0.006894757293"}},
        {Stress, 1, "1", {"1000", "1", "144000", "6894757.293", "6.894757293"}},
        {StressGrad, 0, "1", {"1", "12", "271447.137519685", "0.271447137519685"}},
        {StressGrad, 3, "1", {"3.68395853843727", "44.2075024612473", "1000000", "1"}},
    };
    // Length unit 1 typed as "1" gives 12, 1, 30.48 and 0.3048, so 1 is worth 12 of unit 0 and
    // 0.3048 of unit 3. The third Load row types unit 1's value in unit 2 and must give the same
    // texts as the row above it.
    for (const auto& c : cases)
        EXPECT_EQ(ConvertedTexts(c.q, c.unit, c.typed), c.expected) << Tabs()[c.q].TabCaption << " unit " << c.unit;
}

// Leading digits are read and the rest of the text is dropped, so "12abc" reads as 12, a comma
// ends the number, blanks between digits are skipped, and text with no number reads as 0. "&HFFFF"
// reads as -1, and exponents carry through to E+ texts.
TEST(UnitCalculator, ReadsTheTypedTextByTheNumberRule) {
    const struct {
        const char* typed;
        std::vector<std::string> expected;  // length, in "ft"
    } cases[] = {
        {"", {"0", "0", "0", "0"}},
        {"abc", {"0", "0", "0", "0"}},
        {"12abc", {"144", "12", "365.76", "3.6576"}},
        {"1,5", {"12", "1", "30.48", "0.3048"}},
        {"1 2", {"144", "12", "365.76", "3.6576"}},
        {"-1", {"-12", "-1", "-30.48", "-0.3048"}},
        {"&H10", {"192", "16", "487.68", "4.8768"}},
        {"&o10", {"96", "8", "243.84", "2.4384"}},
        {"&HFFFF", {"-12", "-1", "-30.48", "-0.3048"}},
        {"1e20", {"1.2E+21", "1E+20", "3.048E+21", "3.048E+19"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ConvertedTexts(Length, 1, c.typed), c.expected) << '"' << c.typed << '"';
}

TEST(UnitCalculator, ValuesBeyondADoubleShowAClearTextInTheirBoxesOnly) {
    // 1e400 cannot be held in a double when it is read, so every box shows TooLargeText, including
    // the one for the unit it was typed in.
    EXPECT_EQ(ConvertedTexts(Length, 1, "1e400"),
              (std::vector<std::string>{TooLargeText, TooLargeText, TooLargeText, TooLargeText}));
    // 1E+308 in is a double and so is its value in feet; the chains to cm and m overflow.
    EXPECT_EQ(ConvertedTexts(Length, 0, "1e308"),
              (std::vector<std::string>{"1E+308", "8.33333333333333E+306", TooLargeText, TooLargeText}));
    // Overflow is shown with the same text for negative values as for positive ones.
    EXPECT_EQ(ConvertedTexts(Stress, 4, "-1e305")[0], TooLargeText);
}

TEST(UnitCalculator, AnUnknownUnitReadsAsTheFirst) {
    // Index -1 falls below the range and index 5 is one past Load's five units; both read as unit
    // 0.
    EXPECT_EQ(ConvertedTexts(Length, -1, "1"), ConvertedTexts(Length, 0, "1"));
    EXPECT_EQ(ConvertedTexts(Load, 5, "1"), ConvertedTexts(Load, 0, "1"));
}

TEST(UnitCalculator, TabsNameTheirUnitsInButtonOrder) {
    // Tabs() is indexed by Quantity, and each entry's Units lists the captions in button order, so
    // a unit index picks a caption.
    const auto& tabs = Tabs();
    EXPECT_STREQ(tabs[Load].FrameCaption, "Load units");
    EXPECT_EQ(tabs[Load].Units.size(), 5u);
    EXPECT_STREQ(tabs[Load].Units[1], "tonsF (short)");
    EXPECT_STREQ(tabs[StressGrad].TabCaption, "Stress Grad");
    EXPECT_EQ(tabs[StressGrad].Units.size(), 4u);
}
