/*
 * Checks the number-box text rules over tables of sample texts, and each failure prints its quoted
 * input. NumericBoxMayHold and IsWholeNumberText are checked together for each text; the first
 * also accepts unfinished starts such as "2e-" or "-.". UngroupedNumberText removes commas only
 * where they group digits in threes, and it refuses everything else, including text that is
 * already a number.
 */
#include <gtest/gtest.h>

#include "text/NumericBoxText.h"

TEST(NumericBoxText, BoxHoldsNumbersAndTheirStartsOnly) {
    // In every row, a text that is a whole number is also one the box may hold; the reverse fails
    // for unfinished texts such as "2e".
    const struct {
        const char* text;
        bool mayHold;
        bool whole;
    } cases[] = {
        {"", true, false},        {" ", true, false},       {".", true, false},      {"-.", true, false},
        {"12", true, true},       {" 1.5 ", true, true},    {"2e-3", true, true},    {"2e", true, false},
        {"2e-", true, false},     {"-", false, false},      {"1,250", false, false}, {"abc1234", false, false},
        {"40(0", false, false},   {"12%", false, false},    {"1.2.", false, false},  {"1 2", false, false},
        {"&H10", false, false},   {"12abc", false, false},  {".5", true, true},      {"-0", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utilities::NumericBoxMayHold(c.text), c.mayHold) << '"' << c.text << '"';
        EXPECT_EQ(Utilities::IsWholeNumberText(c.text), c.whole) << '"' << c.text << '"';
    }
}

TEST(NumericBoxText, GroupedDigitsLoseTheirCommasAndNothingElseIsCleaned) {
    const struct {
        const char* text;
        const char* cleaned;  // nullptr: refused
    } cases[] = {
        {"1,250", "1250"},         {" 12,500.5 ", "12500.5"}, {"-1,000,000", "-1000000"},
        {"1,5", nullptr},          {"1,2500", nullptr},        {"1234,567", nullptr},
        {"abc1234", nullptr},      {"1,250x", nullptr},        {",250", nullptr},
        {"1250", nullptr},  // already a number: nothing to clean
    };
    for (const auto& c : cases) {
        // A refusal is an empty optional, not an empty string, so refused cases are checked with
        // has_value.
        const auto cleaned = Utilities::UngroupedNumberText(c.text);
        if (c.cleaned) EXPECT_EQ(cleaned, std::string(c.cleaned)) << c.text;
        else EXPECT_FALSE(cleaned.has_value()) << c.text;
    }
}
