/*
 * FindFont gives the index of the first entry equal to the name ignoring letter case, or -1.
 * FirstListedFont tries the wanted names in order and returns the first one found, in the list's
 * own spelling, or an empty string.
 */
#include <gtest/gtest.h>

#include "text/FontNames.h"

TEST(FontNames, FindFontIgnoresLetterCaseAndReturnsTheListSpelling) {
    const std::vector<std::string> fonts{"DejaVu Sans", "ARIAL", "Courier New", "courier"};
    EXPECT_EQ(Utilities::FindFont(fonts, "Arial"), 1);
    EXPECT_EQ(Utilities::FindFont(fonts, "COURIER NEW"), 2);
    // Only whole names match, so Courier finds the later entry courier, not Courier New.
    EXPECT_EQ(Utilities::FindFont(fonts, "Courier"), 3);
    EXPECT_EQ(Utilities::FindFont(fonts, "Terminal"), -1);
    EXPECT_EQ(Utilities::FindFont({}, "Arial"), -1);
    EXPECT_EQ(Utilities::FirstListedFont(fonts, {"System", "Arial", "Courier New"}), "ARIAL");
    EXPECT_EQ(Utilities::FirstListedFont(fonts, {"Courier New", "Courier"}), "Courier New");
    EXPECT_EQ(Utilities::FirstListedFont(fonts, {"Terminal"}), "");
}
