/*
 * Checks the unit label table, which is reached either by unit system and kind or by one combined
 * number. It checks a sample of entries, and it checks that systems 2 and 3 and out-of-range
 * indexes give empty labels.
 */
#include "text/UnitLabels.h"

#include <gtest/gtest.h>

using UnitLabels::UnitLabel;
using UnitLabels::UnitLabelByNumber;

TEST(UnitLabels, TableEntries) {
    EXPECT_EQ(UnitLabel(1, 6), " (tn)");
    EXPECT_EQ(UnitLabel(0, 7), " (ft)");
    EXPECT_EQ(UnitLabel(1, 7), " (cm)");
    EXPECT_EQ(UnitLabel(0, UnitLabels::Length), " (ft)");
    EXPECT_EQ(UnitLabel(1, UnitLabels::Diameter), " (mm)");
    EXPECT_EQ(UnitLabel(0, 17), " (ton-ft/ft^2)");
    EXPECT_EQ(UnitLabelByNumber(4 * 13 + 1), " (kN/m)");
}

TEST(UnitLabels, SystemsTwoAndThreeAndBadIndexesAreEmpty) {
    for (int kind = 0; kind < UnitLabels::KindCount; ++kind) {
        EXPECT_EQ(UnitLabel(2, kind), "");
        EXPECT_EQ(UnitLabel(3, kind), "");
        // Systems 0 and 1 have a label for every kind below KindCount, and each label opens with "
        // (".
        EXPECT_EQ(UnitLabel(0, kind).substr(0, 2), " (");
        EXPECT_EQ(UnitLabel(1, kind).substr(0, 2), " (");
    }
    EXPECT_EQ(UnitLabel(0, 18), "");
    EXPECT_EQ(UnitLabel(-1, 0), "");
    EXPECT_EQ(UnitLabelByNumber(72), "");
}
