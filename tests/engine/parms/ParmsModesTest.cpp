/*
 * Checks ModesOf, which turns the option-button indexes held in ParmsControls into shown and
 * enabled flags for each page of the parameters dialog: the bolt source, the cable capacity mode
 * and the standing support type. Each case builds a fresh ParmsControls, sets only the indexes
 * under test and reads one page of the returned InputModes, so the tests also show that a page
 * ignores the other pages' indexes. In every case here an index of -1, meaning no button is on,
 * gives the same flags as index 0.
 */
#include <gtest/gtest.h>

#include "parms/ParmsModes.h"

using Parms::ModesOf;
using Parms::ParmsControls;

// Source 0 shows the standard-table frame and source 1 the manual frame, never both. Each diameter
// or grade index gives its list at 0 and hides it at 1, whatever the source index.
TEST(ParmsModes, BoltSourceShowsOneFrameAndEachPairOneControl) {
    const struct {
        int16_t source, diameter, grade;
        bool table, manual, diameterList, gradeList;
    } cases[] = {
        {0, 0, 0, true, false, true, true},
        {1, 0, 1, false, true, true, false},
        {1, 1, 0, false, true, false, true},
        {-1, -1, -1, true, false, true, true},  // no button on reads as the first
    };
    for (const auto& k : cases) {
        // A fresh ParmsControls per case, so one case's indexes cannot carry into the next.
        ParmsControls c;
        c.optBoltOptionsSecEntry = k.source;
        c.optBoltDiameterSecEntry = k.diameter;
        c.optBoltGradeSecEntry = k.grade;
        // ModesOf returns all pages at once, and this case reads only the Entry page.
        const Parms::BoltSourceModes m = ModesOf(c).Entry;
        EXPECT_EQ(m.StandardTableShown, k.table) << k.source;
        EXPECT_EQ(m.ManualShown, k.manual) << k.source;
        EXPECT_EQ(m.DiameterListShown, k.diameterList) << k.diameter;
        EXPECT_EQ(m.GradeListShown, k.gradeList) << k.grade;
    }
}

// Each setting lands on one page, and the assertions check that page and a sibling left at
// defaults. For example, optBoltDiameterSecInter = 1 hides the Inter diameter list while Entry's
// list stays shown.
TEST(ParmsModes, EachPageReadsItsOwnArrays) {
    ParmsControls c;
    c.optBoltOptionsPrimary = 1;
    c.optBoltDiameterSecInter = 1;
    c.optCableCapModeSecInter = 1;
    c.optSupportTypeSecEntry = 1;
    const Parms::InputModes m = ModesOf(c);
    EXPECT_TRUE(m.Primary.ManualShown);
    // Entry's source index is left at its default, which gives the table frame just as 0 or -1 do
    // above.
    EXPECT_TRUE(m.Entry.StandardTableShown);
    EXPECT_FALSE(m.Inter.DiameterListShown);
    EXPECT_TRUE(m.Entry.DiameterListShown);
    EXPECT_TRUE(m.CableInter.CapacityFrameEnabled);
    EXPECT_FALSE(m.CableEntry.CapacityFrameEnabled);
    EXPECT_TRUE(m.SupportEntry.NameBoxEnabled);
    EXPECT_FALSE(m.SupportInter.NameBoxEnabled);
}

// The capacity index matters only in mode 1, where 0 shows the list and 1 the typed box. In mode 0
// or -1 the frame is disabled and both capacity controls stay hidden, whatever the capacity index.
TEST(ParmsModes, CableModeDecidesBetweenDiameterListAndCapacityFrame) {
    const struct {
        int16_t mode, capacity;
        bool diameterList, frame, capacityList, capacityBox;
    } cases[] = {
        {0, 0, true, false, false, false},  // by diameter: neither capacity control is visible
        {0, 1, true, false, false, false},
        {1, 0, false, true, true, false},
        {1, 1, false, true, false, true},
        {-1, 1, true, false, false, false},
    };
    for (const auto& k : cases) {
        ParmsControls c;
        c.optCableCapModeSecEntry = k.mode;
        c.optCableCapacitySecEntry = k.capacity;
        const Parms::CableModes m = ModesOf(c).CableEntry;
        EXPECT_EQ(m.DiameterListEnabled, k.diameterList) << k.mode << "/" << k.capacity;
        EXPECT_EQ(m.CapacityFrameEnabled, k.frame) << k.mode << "/" << k.capacity;
        EXPECT_EQ(m.CapacityListShown, k.capacityList) << k.mode << "/" << k.capacity;
        EXPECT_EQ(m.CapacityBoxShown, k.capacityBox) << k.mode << "/" << k.capacity;
    }
}

// Type 1 enables the typed name and capacity boxes and disables the list; -1 and 0 both keep the
// list enabled.
TEST(ParmsModes, StandingSupportEnablesTheListOrTheTypedNameAndCapacity) {
    for (int16_t type : {int16_t{-1}, int16_t{0}, int16_t{1}}) {
        ParmsControls c;
        c.optSupportTypeSecInter = type;
        const Parms::SupportModes m = ModesOf(c).SupportInter;
        const bool typed = type == 1;
        EXPECT_EQ(m.ListEnabled, !typed) << type;
        EXPECT_EQ(m.NameBoxEnabled, typed) << type;
        EXPECT_EQ(m.CapacityBoxEnabled, typed) << type;
    }
}
