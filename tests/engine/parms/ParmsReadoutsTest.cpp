// The parameters dialog's live read-outs against the worked figures of the design rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ParmsTestSupport.h"
#include "parms/ParmsReadouts.h"
#include "text/NumberText.h"

using namespace Parms;
using ParmsTest::EnglishControls;

namespace {

// ---- General suggestions ----

struct GeneralCase {
    // Becomes the generated test name through the lambda given to INSTANTIATE_TEST_SUITE_P, so
    // each must be unique and usable in an identifier.
    const char* name;
    // Chooses the metric or English read-out context; the typed strings are in that system's
    // units.
    bool metric;
    // Inputs are the raw text of the matching boxes, so empty strings and numbers past float range
    // reach the parser as a user would type them.
    const char* sf;
    const char* cmrr;
    const char* depth;
    const char* diagonals;
    const char* width;
    const char* sugSum;   // expected captions; "---" means left as created
    const char* boltLen;
    const char* psup;
};

// Guard rows make the PSUP caption "--" and leave the other two at the created "---". The guards
// shown are: stability factor below 1, CMRR below 0 or above 100, diagonals not above the width,
// zero or empty width, negative depth, and values past float range such as 1e39 or 9e38. An empty
// depth reads as 0 and still computes, giving a PSUP of 0.0.
const GeneralCase GeneralCases[] = {
    {"EnglishWorked", false, "1.0", "45", "400", "60", "20", "63.2", "4.9", "7.6"},
    {"MetricWorked", true, "1.0", "45", "150", "20", "6.2", "19.3", "1.7", "10.2"},
    {"SFJustBelowOne", false, "0.99", "45", "400", "60", "20", "---", "---", "--"},
    {"SFOneComputes", false, "1", "45", "400", "60", "20", "63.2", "4.9", "7.6"},
    {"CMRRZeroComputes", false, "1", "0", "400", "60", "20", "46.1", "", "3.0"},
    {"CMRRHundredComputes", false, "1", "100", "400", "60", "20", "84.1", "4.0", ""},
    {"CMRRNegative", false, "1", "-1", "400", "60", "20", "---", "---", "--"},
    {"CMRRAboveHundred", false, "1", "100.5", "400", "60", "20", "---", "---", "--"},
    {"CMRRTwentyGivesThree", false, "1", "20", "400", "60", "20", "53.7", "", "3.0"},
    {"DiagonalsEqualWidth", false, "1", "45", "400", "20", "20", "---", "---", "--"},
    {"ZeroWidth", false, "1", "45", "400", "60", "0", "---", "---", "--"},
    {"EmptyWidth", false, "1", "45", "400", "60", "", "---", "---", "--"},
    {"ZeroDepthComputes", false, "1", "45", "0", "60", "20", "63.2", "", "0.0"},
    {"EmptyDepthIsZero", false, "1", "45", "", "60", "20", "63.2", "", "0.0"},
    {"NegativeDepth", false, "1", "45", "-1", "60", "20", "---", "---", "--"},
    {"MetricBoltLengthFloor", true, "1", "95", "150", "20", "6.2", "", "1.2", ""},
    {"HugeDepth", false, "1", "45", "1e39", "60", "20", "---", "---", "--"},
    {"HugeStabilityFactor", false, "9e38", "45", "400", "60", "20", "---", "---", "--"},
};

class GeneralSuggestions : public ::testing::TestWithParam<GeneralCase> {};

// Starts from a default ParmsControls, so captions that CalcGeneralSuggestions does not write keep
// their created text, which the "---" rows compare against.
TEST_P(GeneralSuggestions, ShowsTheSuggestionsOrDashes) {
    const GeneralCase& t = GetParam();
    ParmsControls c;
    c.txtStabilityFactor = t.sf;
    c.txtCMRR = t.cmrr;
    c.txtDepthofCover = t.depth;
    c.txtActualSpanDiagonals = t.diagonals;
    c.txtEntryWidth = t.width;
    CalcGeneralSuggestions(c, t.metric ? ParmsTest::Metric() : ParmsTest::English());
    // An empty expected string leaves that caption unchecked; for example, CMRR 0 checks only the
    // sum of diagonals and PSUP.
    if (*t.sugSum) { EXPECT_EQ(c.txtSugSumDiagonals, t.sugSum); }
    if (*t.boltLen) { EXPECT_EQ(c.txtSuggestBoltLength, t.boltLen); }
    if (*t.psup) { EXPECT_EQ(c.txtSugPSUP, t.psup); }
}

// The case's name becomes the test name.
INSTANTIATE_TEST_SUITE_P(Cases, GeneralSuggestions, ::testing::ValuesIn(GeneralCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A passing run is followed by a failing one. Only PSUP is reset to "--"; the sum of diagonals
// (63.2) and bolt length (4.9) keep the earlier results, and the message box is cut back to the
// bare heading.
TEST(GeneralSuggestions, FailedGuardKeepsTheLastGoodSuggestionsBesideTheDashes) {
    ParmsControls c = EnglishControls();
    CalcGeneralSuggestions(c, ParmsTest::English());
    c.txtStabilityFactor = "0.99";
    CalcGeneralSuggestions(c, ParmsTest::English());
    EXPECT_EQ(c.txtSugPSUP, "--");
    EXPECT_EQ(c.txtSugSumDiagonals, "63.2");
    EXPECT_EQ(c.txtSuggestBoltLength, "4.9");
    EXPECT_EQ(c.txtMessage, "WARNINGS:\r\n");
}

struct WarningCase {
    const char* diagonals;
    const char* width;
    const char* message;
    bool visible;
};

// The English message box is rebuilt from the heading on each run. It is shown only when a warning
// line follows the heading.
TEST(GeneralSuggestions, EnglishWarningsFollowTheSumOfDiagonals) {
    const std::string heading = "WARNINGS:\r\n";
    const std::string above = "Actual sum of diagonals exceeds suggested sum of diagonals.\r\n";
    const std::string mismatch = "Intersection diagonals and entry width may not match.\r\n";
    // With width 20 the suggested sum is 63.2, so 64 exceeds it and 63.2 does not. Widths 40 and
    // 45 add the mismatch line, alone at 55 and after the excess line at 64.
    const struct {
        const char* diagonals;
        const char* width;
        std::string message;
        bool visible;
    } cases[] = {
        {"60", "20", heading, false},
        {"64", "20", heading + above, true},
        {"63.2", "20", heading, false},  // equal to the suggestion: no warning
        {"55", "40", heading + mismatch, true},
        {"64", "45", heading + above + mismatch, true},
    };
    for (const auto& t : cases) {
        ParmsControls c = EnglishControls();
        // A stale text proves the box is replaced rather than appended to.
        c.txtMessage = "stale";
        c.txtActualSpanDiagonals = t.diagonals;
        c.txtEntryWidth = t.width;
        CalcGeneralSuggestions(c, ParmsTest::English());
        EXPECT_EQ(c.txtMessage, t.message) << t.diagonals << " " << t.width;
        EXPECT_EQ(c.txtMessageVisible, t.visible) << t.diagonals << " " << t.width;
    }
}

// The metric run computes PSUP (17.2) yet leaves the message empty and hidden.
TEST(GeneralSuggestions, MetricProjectLeavesTheWarningsBoxAlone) {
    ParmsControls c;
    c.txtStabilityFactor = "1";
    c.txtCMRR = "45";
    c.txtDepthofCover = "150";
    c.txtActualSpanDiagonals = "26";
    c.txtEntryWidth = "6.2";
    CalcGeneralSuggestions(c, ParmsTest::Metric());
    EXPECT_EQ(c.txtSugPSUP, "17.2");
    EXPECT_EQ(c.txtMessage, "");
    EXPECT_FALSE(c.txtMessageVisible);
}

// ---- Actual PSUP of the primary bolts ----

struct PrimaryCase {
    const char* name;
    bool metric;
    const char* bolts;
    const char* length;
    const char* diameter;
    const char* grade;
    const char* spacing;
    const char* width;
    const char* expected;
};

// PSUP is proportional to the bolt count in these rows: 2.5, 4 and 10 bolts give 6.2, 9.9 and
// 24.9, while 10.5 and 0 fail. Diameters must be above 0.5 and at most 1.25 in, or above 12.7 and
// at most 31.75 mm, the same limits in millimetres. A zero grade, spacing or width, an empty
// length, or a length of 9e38 also gives "--".
const PrimaryCase PrimaryCases[] = {
    {"EnglishWorked", false, "4", "6", "0.75", "75", "4", "20", "9.9"},
    {"MetricWorked", true, "4", "2", "20", "520", "1.2", "6.2", "12.0"},
    {"TenBoltsCompute", false, "10", "6", "0.75", "75", "4", "20", "24.9"},
    {"TenAndAHalfBolts", false, "10.5", "6", "0.75", "75", "4", "20", "--"},
    {"NoBolts", false, "0", "6", "0.75", "75", "4", "20", "--"},
    {"FractionOfBolts", false, "2.5", "6", "0.75", "75", "4", "20", "6.2"},
    {"DiameterHalfInch", false, "4", "6", "0.5", "75", "4", "20", "--"},
    {"DiameterJustAboveHalf", false, "4", "6", "0.51", "75", "4", "20", "4.6"},
    {"DiameterLargest", false, "4", "6", "1.25", "75", "4", "20", "27.6"},
    {"DiameterTooLarge", false, "4", "6", "1.26", "75", "4", "20", "--"},
    {"MetricDiameter12_7", true, "4", "2", "12.7", "520", "1.2", "6.2", "--"},
    {"MetricDiameter12_71", true, "4", "2", "12.71", "520", "1.2", "6.2", "4.9"},
    {"MetricDiameter31_75", true, "4", "2", "31.75", "520", "1.2", "6.2", "30.3"},
    {"MetricDiameter31_76", true, "4", "2", "31.76", "520", "1.2", "6.2", "--"},
    {"ZeroGrade", false, "4", "6", "0.75", "0", "4", "20", "--"},
    {"ZeroLength", false, "4", "", "0.75", "75", "4", "20", "--"},
    {"ZeroSpacing", false, "4", "6", "0.75", "75", "0", "20", "--"},
    {"ZeroWidth", false, "4", "6", "0.75", "75", "4", "0", "--"},
    {"HugeLength", false, "4", "9e38", "0.75", "75", "4", "20", "--"},
};

class PrimaryPSUP : public ::testing::TestWithParam<PrimaryCase> {};

// EnglishControls sets the primary bolts to manual input, so the typed diameter and grade boxes
// written below are the ones read.
TEST_P(PrimaryPSUP, ShowsTheActualPSUPOrDashes) {
    const PrimaryCase& t = GetParam();
    ParmsControls c = EnglishControls();
    c.txtBoltsperRowPrimary = t.bolts;
    c.txtBoltLengthPrimary = t.length;
    c.txtBoltDiameterPrimary = t.diameter;
    c.txtBoltGradePrimary = t.grade;
    c.txtRowSpacingPrimary = t.spacing;
    c.txtEntryWidth = t.width;
    // The result goes into the same controls' txtActualPSUP caption.
    CalcPrimaryPSUP(c, t.metric ? ParmsTest::Metric() : ParmsTest::English());
    EXPECT_EQ(c.txtActualPSUP, t.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrimaryPSUP, ::testing::ValuesIn(PrimaryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the inputs of the bolt source selected at the moment of the call count. With manual input
// the grade list text is ignored and the manual grade box decides. With source 0 the selected
// table row's Dia. and Grade columns are used.
TEST(PrimaryPSUP, FollowsTheBoltSourceSelectedNow) {
    ParmsControls c = EnglishControls();
    // Row 0 is the header; row 1 is a #5 bolt of 0.625 in diameter with grade 55.
    c.VSFlexGridPrimary.Rows = {{"No", "Description", "Dia.", "Grade"}, {"1", "#5 smooth - grade 55", "0.625", "55"}};
    c.VSFlexGridPrimary.Row = 1;
    // Set to the same 75 as the manual box, so that zeroing the box next shows which of the two is
    // read.
    c.cmbBoltGradePrimary.Text = "75";
    CalcPrimaryPSUP(c, ParmsTest::English());
    EXPECT_EQ(c.txtActualPSUP, "9.9");  // manual input
    c.txtBoltGradePrimary = "0";
    CalcPrimaryPSUP(c, ParmsTest::English());
    EXPECT_EQ(c.txtActualPSUP, "--");  // only the manual grade box counts
    c.optBoltOptionsPrimary = 0;
    CalcPrimaryPSUP(c, ParmsTest::English());
    EXPECT_EQ(c.txtActualPSUP, "5.1");  // the table's #5 smooth bolt
    c.VSFlexGridPrimary.Row = 0;          // header row: "Dia." reads 0
    CalcPrimaryPSUP(c, ParmsTest::English());
    EXPECT_EQ(c.txtActualPSUP, "--");
}

// ---- Secondary support in entries ----

struct EntryLoadCase {
    const char* name;
    bool metric;
    const char* unitWeight;
    const char* height;
    const char* angle;
    const char* width;
    const char* load;
};

// The English rows fit unit weight × area / 2000. At angle 0 the area is 8 × 20, and 162 × 160 /
// 2000 = 12.96 → 13.0. At 30° the roof narrows by 2 × 8 × tan 30 = 9.24, a trapezoid of (20 +
// 10.76) / 2 × 8 = 123.0, giving 10.0. At height 20 the sides meet first, at 10 / tan 30 = 17.32,
// giving 0.5 × 20 × 17.32 × 162 / 2000 = 14.0. The metric row has no divisor: (6.2 + 2.74) / 2 × 3
// × 25 = 335.1.
const EntryLoadCase EntryLoadCases[] = {
    {"Trapezoid", false, "162", "8", "30", "20", "10.0"},
    {"TriangleWhereSidesMeet", false, "162", "20", "30", "20", "14.0"},
    {"RectangleAtZeroAngle", false, "162", "8", "0", "20", "13.0"},
    {"MetricWorked", true, "25", "3", "30", "6.2", "335.1"},
    {"UnitWeightJustBelow100", false, "99.9", "8", "30", "20", "--"},
    {"UnitWeight100", false, "100", "8", "30", "20", "6.2"},
    {"MetricUnitWeight14_9", true, "14.9", "3", "30", "6.2", "--"},
    {"MetricUnitWeight15", true, "15", "3", "30", "6.2", "201.1"},
    {"ZeroHeight", false, "162", "0", "30", "20", "--"},
    {"RightAngle", false, "162", "8", "90", "20", "--"},
    {"NegativeAngle", false, "162", "8", "-5", "20", "--"},
    {"ZeroWidth", false, "162", "8", "30", "0", "--"},
    {"HugeUnitWeight", false, "1e39", "8", "30", "20", "--"},
};

class EntryRockLoad : public ::testing::TestWithParam<EntryLoadCase> {};

// Unit weights below 100 (English) or 15 (metric), a zero height or width, a negative or 90°
// angle, or 1e39 give "--".
TEST_P(EntryRockLoad, ShowsTheSameLoadOnAllFourPages) {
    const EntryLoadCase& t = GetParam();
    ParmsControls c = EnglishControls();
    c.txtUnitWeight = t.unitWeight;
    c.txtRockLoadHeight = t.height;
    c.txtRockFallAngle = t.angle;
    c.txtEntryWidth = t.width;
    CalcSecSupportEntries(c, t.metric ? ParmsTest::Metric() : ParmsTest::English());
    // Each of the four pages' rock-load captions must show the same text.
    for (const std::string& label : c.txtRockLoadEntry) EXPECT_EQ(label, t.load);
    // After a failed load the system captions also read "--". Otherwise they keep "---", since
    // EnglishControls switches no entry system on.
    const std::string others = std::string(t.load) == "--" ? "--" : "---";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c.txtSupportCapEntry[i], others);
        EXPECT_EQ(c.txtStabFactorEntry[i], others);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryRockLoad, ::testing::ValuesIn(EntryLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The load uses the 17.32 height where the sides meet, but the typed box keeps 20, so the cap acts
// only inside the calculation.
TEST(EntryRockLoad, KeepsTheTypedHeightWhereTheSidesMeet) {
    ParmsControls c = EnglishControls();
    c.txtRockLoadHeight = "20";
    CalcSecSupportEntries(c, ParmsTest::English());
    EXPECT_EQ(c.txtRockLoadHeight, "20");
}

// The system value is both the chkSecEntries slot and the caption index: 0 cable bolts, 1 trusses,
// 2 roof bolts, 3 standing supports, as the case names show.
struct EntrySystemCase {
    const char* name;
    int system;
    // Passed on to ParmsTest::English. With basis 1 a listed grade of 100 gives the same capacity
    // as 75 does with basis 0.
    int16_t gradeBasis;
    // Sets only the inputs of the system under test, on top of EnglishControls.
    std::function<void(ParmsControls&)> set;
    const char* capacity;
    const char* factor;  // empty: not checked
};

const EntrySystemCase EntrySystemCases[] = {
    {"RoofBolts", 2, 0,
     [](ParmsControls& c) {
         c.txtBoltsperRowSecEntry = "4";
         // Source 1, with index 1 for diameter and grade, reads the typed boxes rather than the
         // lists.
         c.optBoltOptionsSecEntry = 1;
         c.optBoltDiameterSecEntry = 1;
         c.txtBoltDiameterSecEntry = "0.75";
         c.optBoltGradeSecEntry = 1;
         c.txtBoltGradeSecEntry = "75";
         c.txtRowSpacingSecEntry = "4";
     },
     "16.6", "1.66"},
    {"RoofBoltsByUltimateStrength", 2, 1,
     [](ParmsControls& c) {
         c.txtBoltsperRowSecEntry = "4";
         c.optBoltOptionsSecEntry = 1;
         // The diameter and grade indexes stay at their defaults here, so the list texts are read
         // instead of the boxes.
         c.cmbBoltDiameterSecEntry.Text = "0.75";
         c.cmbBoltGradeSecEntry.Text = "100";
         c.txtRowSpacingSecEntry = "4";
     },
     "16.6", "1.66"},
    {"RoofBoltsFromTheTable", 2, 0,
     [](ParmsControls& c) {
         c.txtBoltsperRowSecEntry = "4";
         // The source is left at its default, so the selected row's 0.75 and 75 are read; they
         // give the same 16.6 as the manual bolts.
         c.VSFlexGridEntry.Rows = {{"No", "Description", "Dia.", "Grade"}, {"1", "#6 smooth - grade 75", "0.75", "75"}};
         c.VSFlexGridEntry.Row = 1;
         c.txtRowSpacingSecEntry = "4";
     },
     "16.6", "1.66"},
    {"CableBoltsByCapacity", 0, 0,
     [](ParmsControls& c) {
         c.txtCableBoltsPerRowSecEntry = "2";
         // Mode 1 with capacity index 1 reads the typed capacity box.
         c.optCableCapModeSecEntry = 1;
         c.optCableCapacitySecEntry = 1;
         c.txtCableCapacitySecEntry = "27";
         c.txtCableRowSpacingSecEntry = "5";
     },
     "10.8", ""},
    {"CableBoltsByListedCapacity", 0, 0,
     [](ParmsControls& c) {
         c.txtCableBoltsPerRowSecEntry = "2";
         c.optCableCapModeSecEntry = 1;
         // The capacity index stays at its default, so the list's 27 is read and the box's 999 has
         // no effect.
         c.cmbCableCapacitySecEntry.Text = "27";
         c.txtCableCapacitySecEntry = "999";
         c.txtCableRowSpacingSecEntry = "5";
     },
     "10.8", ""},
    {"CableBoltsByDiameter", 0, 0,
     [](ParmsControls& c) {
         c.txtCableBoltsPerRowSecEntry = "2";
         // The mode stays at its default, so the capacity comes from the diameter list; 0.6 gives
         // 10.6 over 2 cables at 5 ft.
         c.cmbCableDiamSecEntry.Text = "0.6";
         c.txtCableRowSpacingSecEntry = "5";
     },
     "10.6", ""},
    {"CableDiameterNotListed", 0, 0,
     [](ParmsControls& c) {
         c.txtCableBoltsPerRowSecEntry = "2";
         // An unlisted diameter gives a capacity of 0.0 rather than dashes.
         c.cmbCableDiamSecEntry.Text = "0.65";
         c.txtCableRowSpacingSecEntry = "5";
     },
     "0.0", ""},
    {"Trusses", 1, 0,
     [](ParmsControls& c) {
         c.txtTrussCapacitySecEntry = "30";
         c.txtTrussAngleSecEntry = "45";
         c.txtTrussSpacingSecEntry = "4";
     },
     "10.6", ""},
    {"StandingSupports", 3, 0,
     [](ParmsControls& c) {
         c.txtSupportCapSecEntry = "22";
         c.txtNumberSupPerRowSecEntry = "2";
         c.txtSupportRowSpacingSecEntry = "4";
     },
     "11.0", ""},
};

class EntrySystem : public ::testing::TestWithParam<EntrySystemCase> {};

TEST_P(EntrySystem, ShowsCapacityAndStabilityFactor) {
    const EntrySystemCase& t = GetParam();
    ParmsControls c = EnglishControls();
    // Only this system is switched on; the others keep their default state.
    c.chkSecEntries[static_cast<std::size_t>(t.system)] = 1;
    t.set(c);
    CalcSecSupportEntries(c, ParmsTest::English(t.gradeBasis));
    EXPECT_EQ(c.txtSupportCapEntry[t.system], t.capacity);
    if (*t.factor) { EXPECT_EQ(c.txtStabFactorEntry[t.system], t.factor); }
}

INSTANTIATE_TEST_SUITE_P(Cases, EntrySystem, ::testing::ValuesIn(EntrySystemCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A zero cable row spacing makes the cable system leave its captions untouched, so "old" survives,
// while trusses and standing supports still compute.
TEST(EntrySystem, ZeroSpacingLeavesThatSystemAsItWasAndComputesTheOthers) {
    ParmsControls c = EnglishControls();
    c.chkSecEntries = {1, 1, 1, 1};
    c.txtCableBoltsPerRowSecEntry = "2";
    c.optCableCapModeSecEntry = 1;
    c.optCableCapacitySecEntry = 1;
    c.txtCableCapacitySecEntry = "27";
    c.txtCableRowSpacingSecEntry = "0";
    c.txtTrussCapacitySecEntry = "30";
    c.txtTrussAngleSecEntry = "45";
    c.txtTrussSpacingSecEntry = "4";
    c.txtBoltsperRowSecEntry = "0";  // a roof-bolt count of 0 skips the roof bolts
    c.txtRowSpacingSecEntry = "4";
    c.txtSupportCapSecEntry = "22";
    c.txtNumberSupPerRowSecEntry = "2";
    c.txtSupportRowSpacingSecEntry = "4";
    c.txtSupportCapEntry[0] = "old";
    c.txtStabFactorEntry[0] = "old";
    CalcSecSupportEntries(c, ParmsTest::English());
    EXPECT_EQ(c.txtSupportCapEntry[0], "old");
    EXPECT_EQ(c.txtStabFactorEntry[0], "old");
    EXPECT_EQ(c.txtSupportCapEntry[1], "10.6");
    // The skipped roof bolts keep the created "---".
    EXPECT_EQ(c.txtSupportCapEntry[2], "---");
    EXPECT_EQ(c.txtSupportCapEntry[3], "11.0");
}

// Switching a system off does not blank its captions. The truss capacity keeps 10.6 from the first
// run even though the typed capacity is now 60.
TEST(EntrySystem, SwitchedOffSystemKeepsItsLastCaptions) {
    ParmsControls c = EnglishControls();
    c.chkSecEntries[1] = 1;
    c.txtTrussCapacitySecEntry = "30";
    c.txtTrussAngleSecEntry = "45";
    c.txtTrussSpacingSecEntry = "4";
    CalcSecSupportEntries(c, ParmsTest::English());
    c.chkSecEntries[1] = 0;
    c.txtTrussCapacitySecEntry = "60";
    CalcSecSupportEntries(c, ParmsTest::English());
    EXPECT_EQ(c.txtSupportCapEntry[1], "10.6");
}

// ---- Secondary support in intersections ----

struct InterLoadCase {
    const char* name;
    bool metric;
    const char* unitWeight;
    const char* height;
    const char* angleEntry;
    const char* angleXcut;
    const char* width;
    const char* diagonals;
    const char* load;
};

// At zero angles the English load fits 162 × 8 × 450 / 2000 = 291.6 → 292, where 450 is the area
// of a square whose diagonals are 30, half the 60 sum. The angles reduce the load to 183, and
// height 20 is capped where the sides meet, giving 223. The failing rows mirror the entry guards,
// plus diagonals not above the width.
const InterLoadCase InterLoadCases[] = {
    {"Frustum", false, "162", "8", "30", "30", "20", "60", "183"},
    {"HeightCappedWhereSidesMeet", false, "162", "20", "30", "30", "20", "60", "223"},
    {"PrismAtZeroAngles", false, "162", "8", "0", "0", "20", "60", "292"},
    {"MetricWorked", true, "25", "3", "30", "30", "6.2", "20", "2213"},
    {"UnitWeightJustBelow100", false, "99.9", "8", "30", "30", "20", "60", "--"},
    {"UnitWeight100", false, "100", "8", "30", "30", "20", "60", "113"},
    {"MetricUnitWeight14_9", true, "14.9", "3", "30", "30", "6.2", "20", "--"},
    {"MetricUnitWeight15", true, "15", "3", "30", "30", "6.2", "20", "1328"},
    {"ZeroHeight", false, "162", "0", "30", "30", "20", "60", "--"},
    {"NegativeHeight", false, "162", "-1", "30", "30", "20", "60", "--"},
    {"EntryAngle90", false, "162", "8", "90", "30", "20", "60", "--"},
    {"CrosscutAngleNegative", false, "162", "8", "30", "-1", "20", "60", "--"},
    {"ZeroWidth", false, "162", "8", "30", "30", "0", "60", "--"},
    {"DiagonalsEqualWidth", false, "162", "8", "30", "30", "20", "20", "--"},
    {"HugeDiagonals", false, "162", "8", "30", "30", "20", "1e39", "--"},
};

class InterRockLoad : public ::testing::TestWithParam<InterLoadCase> {};

TEST_P(InterRockLoad, ShowsTheSameLoadOnAllFourPages) {
    const InterLoadCase& t = GetParam();
    ParmsControls c = EnglishControls();
    c.txtUnitWeight = t.unitWeight;
    c.txtRockLoadHeightInter = t.height;
    c.txtRockFallAngleEntry = t.angleEntry;
    c.txtRockFallAngleXcut = t.angleXcut;
    c.txtEntryWidth = t.width;
    c.txtActualSpanDiagonals = t.diagonals;
    CalcSecSupportInter(c, t.metric ? ParmsTest::Metric() : ParmsTest::English());
    // Each of the four intersection pages' rock-load captions must show the same text.
    for (const std::string& label : c.txtRockLoadInter) EXPECT_EQ(label, t.load);
    // A failed load also sets every intersection system caption to "--".
    if (std::string(t.load) == "--") {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(c.txtSupportCapInter[i], "--");
            EXPECT_EQ(c.txtStabFactorInter[i], "--");
        }
    }
    // The typed height is never rewritten, even when the calculation caps it, as at 20.
    EXPECT_EQ(c.txtRockLoadHeightInter, t.height);
}

INSTANTIATE_TEST_SUITE_P(Cases, InterRockLoad, ::testing::ValuesIn(InterLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InterSystem, CapacitiesAndStabilityFactors) {
    ParmsControls c = EnglishControls();
    c.chkSecInter = {1, 1, 1, 1};
    c.txtCableNumberSecInter = "8";
    // The capacity index stays at its default, so the list text 26.4 is read.
    c.optCableCapModeSecInter = 1;
    c.cmbCableCapacitySecInter.Text = "26.4";
    c.txtTrussCapacitySecInter = "30";
    c.txtTrussAngleSecInter = "45";
    c.txtTrussNumberSecInter = "4";
    c.txtBoltNumberSecInter = "10";
    c.optBoltOptionsSecInter = 1;
    c.optBoltDiameterSecInter = 1;
    c.txtBoltDiameterSecInter = "0.75";
    c.optBoltGradeSecInter = 1;
    c.txtBoltGradeSecInter = "75";
    // A support count of 0 gives capacity 0, with a factor formatted from 0.0 through the "0.#0"
    // pattern.
    c.txtSupportNumberSecInter = "0";
    c.txtSupportCapSecInter = "22";
    CalcSecSupportInter(c, ParmsTest::English());
    EXPECT_EQ(c.txtSupportCapInter[0], "211");
    EXPECT_EQ(c.txtSupportCapInter[1], "170");
    EXPECT_EQ(c.txtSupportCapInter[2], "166");
    EXPECT_EQ(c.txtStabFactorInter[2], "0.91");
    EXPECT_EQ(c.txtSupportCapInter[3], "0");
    EXPECT_EQ(c.txtStabFactorInter[3], NumberText::Format(0.0, "0.#0"));
}

// A metric project's secondary read-outs work in mm, MPa, kN and m as typed: nothing is
// converted to English units on the way.
TEST(SecondarySystems, MetricProjectWorksInItsOwnUnits) {
    ParmsControls c;
    c.txtUnitWeight = "25";
    c.txtEntryWidth = "6.2";
    c.txtActualSpanDiagonals = "20";
    c.txtRockLoadHeight = "3";
    c.txtRockFallAngle = "30";
    c.txtRockLoadHeightInter = "3";
    c.txtRockFallAngleEntry = "30";
    c.txtRockFallAngleXcut = "30";
    // Only cable bolts (0) and roof bolts (2) are switched on, on both pages.
    c.chkSecEntries = {1, 0, 1, 0};
    c.chkSecInter = {1, 0, 1, 0};
    c.optCableCapModeSecEntry = c.optCableCapModeSecInter = 1;
    c.optCableCapacitySecEntry = c.optCableCapacitySecInter = 1;
    c.txtCableCapacitySecEntry = c.txtCableCapacitySecInter = "250";  // kN
    c.txtCableBoltsPerRowSecEntry = "2";
    c.txtCableRowSpacingSecEntry = "1.5";
    c.txtCableNumberSecInter = "8";
    c.optBoltOptionsSecEntry = c.optBoltOptionsSecInter = 1;
    c.optBoltDiameterSecEntry = c.optBoltDiameterSecInter = 1;
    c.optBoltGradeSecEntry = c.optBoltGradeSecInter = 1;
    c.txtBoltDiameterSecEntry = c.txtBoltDiameterSecInter = "20";  // mm
    c.txtBoltGradeSecEntry = c.txtBoltGradeSecInter = "520";       // MPa
    c.txtBoltsperRowSecEntry = "4";
    c.txtRowSpacingSecEntry = "1.2";
    c.txtBoltNumberSecInter = "10";
    CalcSecSupportEntries(c, ParmsTest::Metric());
    CalcSecSupportInter(c, ParmsTest::Metric());
    EXPECT_EQ(c.txtRockLoadEntry[0], "335.1");
    EXPECT_EQ(c.txtSupportCapEntry[0], "333.3");  // 2 x 250 kN / 1.5 m
    EXPECT_EQ(c.txtSupportCapEntry[2], "544.5");  // 4 x 520 MPa x 1000 x pi x 0.02^2 / 4 / 1.2 m
    // 1.63 is 544.5 / 335.1 rounded.
    EXPECT_EQ(c.txtStabFactorEntry[2], "1.63");
    EXPECT_EQ(c.txtRockLoadInter[0], "2213");
    EXPECT_EQ(c.txtSupportCapInter[0], "2000");   // 8 x 250 kN
    EXPECT_EQ(c.txtSupportCapInter[2], "1634");   // 10 bolts of 163.4 kN
    // 0.74 is 1634 / 2213 rounded.
    EXPECT_EQ(c.txtStabFactorInter[2], "0.74");
}

// byUltimate copies byGrade before either grade text is set, so the two differ only in the grade
// list text and the grade basis.
TEST(InterSystem, UltimateStrengthGivesTheCapacityOfItsGrade) {
    ParmsControls byGrade = EnglishControls();
    byGrade.chkSecInter[2] = 1;
    byGrade.txtBoltNumberSecInter = "10";
    byGrade.optBoltOptionsSecInter = 1;
    byGrade.cmbBoltDiameterSecInter.Text = "0.75";
    ParmsControls byUltimate = byGrade;
    byGrade.cmbBoltGradeSecInter.Text = "75";
    byUltimate.cmbBoltGradeSecInter.Text = "100";
    CalcSecSupportInter(byGrade, ParmsTest::English(0));
    CalcSecSupportInter(byUltimate, ParmsTest::English(1));
    EXPECT_EQ(byGrade.txtSupportCapInter[2], "166");
    EXPECT_EQ(byUltimate.txtSupportCapInter[2], "166");
}

// EnglishControls switches no intersection system on. The load is still computed (183), while
// system 1's captions show "---".
TEST(InterSystem, SwitchedOffSystemShowsItHasNotBeenComputed) {
    ParmsControls c = EnglishControls();
    CalcSecSupportInter(c, ParmsTest::English());
    EXPECT_EQ(c.txtRockLoadInter[1], "183");
    EXPECT_EQ(c.txtSupportCapInter[1], "---");
    EXPECT_EQ(c.txtStabFactorInter[1], "---");
}

// Unit weight 50 fails the intersection load, giving "--", yet the entry caption keeps its created
// "---": CalcSecSupportInter does not touch the entry rock-load captions.
TEST(InterSystem, EntryPageLabelsAreLeftAlone) {
    ParmsControls c = EnglishControls();
    c.txtUnitWeight = "50";
    CalcSecSupportInter(c, ParmsTest::English());
    EXPECT_EQ(c.txtRockLoadInter[0], "--");
    EXPECT_EQ(c.txtRockLoadEntry[0], "---");
}

}  // namespace
