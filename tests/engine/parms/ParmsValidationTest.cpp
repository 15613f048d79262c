// Validation of the parameters dialog on OK and Results: each check just inside and just
// outside its limit, the page and field of each failure, and the order of several failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ParmsTestSupport.h"
#include "parms/ParmsFields.h"
#include "parms/ParmsValidation.h"

using namespace Parms;

namespace {

// Every section and system switched on, every value valid.
ParmsControls AllValid(bool metric) {
    // Starts from the English controls of ParmsTestSupport; for metric, only the General values
    // and the primary bolt's length, diameter and grade are replaced, because those have different
    // limits in metric (bolt length at most 3.3 m, diameter at most 25 mm).
    ParmsControls c = ParmsTest::EnglishControls();
    if (metric) {
        c.txtUnitWeight = "25";
        c.txtDepthofCover = "150";
        c.txtActualSpanDiagonals = "20";
        c.txtEntryWidth = "6.2";
        c.txtBoltLengthPrimary = "2";
        c.txtBoltDiameterPrimary = "20";
        c.txtBoltGradePrimary = "520";
    }
    // Switches on every section and every support system of both pages. A check value of 1 is on;
    // GrayedCheckCountsAsOff shows that 2 counts as off. The four system slots follow the sub
    // pages used below: 0 cables, 1 trusses, 2 roof bolts, 3 standing supports.
    c.chkPrimSupport = 1;
    c.chkSecondSupEntries = 1;
    c.chkSecondSupInter = 1;
    c.chkSecEntries = {1, 1, 1, 1};
    c.chkSecInter = {1, 1, 1, 1};

    // Cable length, bolts per row and row spacing are all above zero, so the cable checks on
    // entries pass in both units.
    c.txtCableLengthSecEntry = "16";
    // Mode 1 on both options means the cable capacity is typed into its box. Mode 0 on the first
    // would use the diameter list and hide the capacity box. Mode 0 on the second would take the
    // capacity from its list.
    c.optCableCapModeSecEntry = 1;
    c.optCableCapacitySecEntry = 1;
    c.txtCableCapacitySecEntry = "27";
    c.txtCableBoltsPerRowSecEntry = "2";
    c.txtCableRowSpacingSecEntry = "5";
    c.txtTrussLengthMemberSecEntry = "10";
    // 45 lies well inside the truss angle range of 0 to 90 that TrussAngle0, TrussAngle90 and
    // TrussAngle90_5 pin down.
    c.txtTrussAngleSecEntry = "45";
    c.txtTrussCapacitySecEntry = "30";
    c.txtTrussSpacingSecEntry = "4";
    // 6 ft and 2 m both stay under their maximum bolt lengths of 10 ft and 3.3 m.
    c.txtBoltLengthSecEntry = metric ? "2" : "6";
    c.txtBoltsperRowSecEntry = "4";
    c.txtRowSpacingSecEntry = "4";
    // Option 1 makes the bolt's diameter and grade manual. Option 0 takes them from the table, and
    // the manual checks are then skipped.
    c.optBoltOptionsSecEntry = 1;
    c.optBoltDiameterSecEntry = 1;
    // Typed diameters sit under the limits of 1 in and 25 mm; the grade is any positive value.
    c.txtBoltDiameterSecEntry = metric ? "20" : "0.75";
    c.optBoltGradeSecEntry = 1;
    c.txtBoltGradeSecEntry = metric ? "520" : "75";
    // Option 1 means the standing support capacity is typed. Option 0 means a support type is
    // picked from cmbSupportTypeSecEntry.
    c.optSupportTypeSecEntry = 1;
    c.txtSupportCapSecEntry = "22";
    c.txtNumberSupPerRowSecEntry = "2";
    c.txtSupportRowSpacingSecEntry = "4";

    c.txtCableLengthSecInter = "16";
    c.optCableCapModeSecInter = 1;
    c.optCableCapacitySecInter = 1;
    c.txtCableCapacitySecInter = "27";
    // Intersections count their cables, trusses, bolts and supports with one number each, where
    // entries use a per-row count and a row spacing.
    c.txtCableNumberSecInter = "8";
    c.txtTrussLengthMemberSecInter = "10";
    c.txtTrussAngleSecInter = "45";
    c.txtTrussCapacitySecInter = "30";
    c.txtTrussNumberSecInter = "4";
    c.txtBoltLengthSecInter = metric ? "2" : "6";
    c.txtBoltNumberSecInter = "10";
    c.optBoltOptionsSecInter = 1;
    c.optBoltDiameterSecInter = 1;
    c.txtBoltDiameterSecInter = metric ? "20" : "0.75";
    c.optBoltGradeSecInter = 1;
    c.txtBoltGradeSecInter = metric ? "520" : "75";
    c.optSupportTypeSecInter = 1;
    c.txtSupportCapSecInter = "22";
    c.txtSupportNumberSecInter = "4";
    return c;
}

// One reported failure. page is the dialog page (0 General, 1 primary bolts, 2 entries, 3
// intersections). subPage is the support system on that page, or -1 for the page's own fields.
// focus names the control that should take the focus.
struct Expected {
    std::string message;
    int16_t page;
    int16_t subPage;
    std::string focus;
};

// A named table row. change is applied to AllValid of the row's unit. failures lists the messages
// in the order CheckParms must return them.
struct Case {
    const char* name;
    bool metric;
    std::function<void(ParmsControls&)> change;
    std::vector<Expected> failures;  // empty: passes
};

// These messages are shared by several rows, so one spelling covers both the low and the high
// limit.
const std::string SumOfDiagonals = "Invalid sum of diagonals at intersection. Should be between 40 and 80 feet";
// Entry and intersection bolts use this message in both units; the primary page's message names
// only the limit of the active unit.
const std::string RoofBoltDiameter = "Invalid roof bolt diameter. Valid Range: max 1 in or 25 mm";

// The sum of diagonals exactly equal to the entry width times the square root of 2.
std::string RootTwoTimes(double width) {
    // %.17g prints enough significant digits for the text to read back as the same double. For
    // width 30, the result is about 42.43: it passes the 40 to 80 range, so only the strict
    // "greater than 1.4 x width" comparison can reject it.
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", width * std::sqrt(2.0));
    return text;
}

// Each row starts from AllValid of its unit and changes only what it names. Rows named with a
// number give a value just inside or just outside a limit.
const Case Cases[] = {
    {"EverythingValidPasses", false, [](ParmsControls&) {}, {}},
    {"MetricEverythingValidPasses", true, [](ParmsControls&) {}, {}},
    // General.
    {"CMRRZero", false, [](ParmsControls& c) { c.txtCMRR = "0"; }, {{"Invalid CMRR", 0, -1, "txtCMRR"}}},
    {"CMRRHundred", false, [](ParmsControls& c) { c.txtCMRR = "100"; }, {{"Invalid CMRR", 0, -1, "txtCMRR"}}},
    {"CMRREmpty", false, [](ParmsControls& c) { c.txtCMRR = ""; }, {{"Invalid CMRR", 0, -1, "txtCMRR"}}},
    {"CMRRJustInside", false, [](ParmsControls& c) { c.txtCMRR = "0.1"; }, {}},
    {"CMRRJustBelowHundred", false, [](ParmsControls& c) { c.txtCMRR = "99.9"; }, {}},
    {"CMRRFromEstimatorFocusesTheButton", false,
     [](ParmsControls& c) {
         // With the CMRR box disabled, the value came from the estimator, so the failure focuses
         // the cmdCMRR button instead of the box.
         c.txtCMRR = "0";
         c.txtCMRREnabled = false;
     },
     {{"Invalid CMRR", 0, -1, "cmdCMRR"}}},
    {"UnitWeight100", false, [](ParmsControls& c) { c.txtUnitWeight = "100"; }, {}},
    {"UnitWeight200", false, [](ParmsControls& c) { c.txtUnitWeight = "200"; }, {}},
    {"UnitWeight99_9", false, [](ParmsControls& c) { c.txtUnitWeight = "99.9"; },
     {{"Invalid Unit Weight for Rock. Valid range 100-200 lbs/cf", 0, -1, "txtUnitWeight"}}},
    {"UnitWeight201", false, [](ParmsControls& c) { c.txtUnitWeight = "201"; },
     {{"Invalid Unit Weight for Rock. Valid range 100-200 lbs/cf", 0, -1, "txtUnitWeight"}}},
    {"MetricUnitWeight15", true, [](ParmsControls& c) { c.txtUnitWeight = "15"; }, {}},
    {"MetricUnitWeight30", true, [](ParmsControls& c) { c.txtUnitWeight = "30"; }, {}},
    {"MetricUnitWeight14_9", true, [](ParmsControls& c) { c.txtUnitWeight = "14.9"; },
     {{"Invalid Unit Weight for Rock. Valid range 15-30 kN/m3", 0, -1, "txtUnitWeight"}}},
    {"MetricUnitWeight30_1", true, [](ParmsControls& c) { c.txtUnitWeight = "30.1"; },
     {{"Invalid Unit Weight for Rock. Valid range 15-30 kN/m3", 0, -1, "txtUnitWeight"}}},
    {"DepthZero", false, [](ParmsControls& c) { c.txtDepthofCover = "0"; },
     {{"Invalid depth of cover", 0, -1, "txtDepthofCover"}}},
    {"DepthTooLargeToHold", false, [](ParmsControls& c) { c.txtDepthofCover = "1e39"; },
     {{"Invalid depth of cover", 0, -1, "txtDepthofCover"}}},
    {"DiagonalsEqualRootTwoWidths", false,
     [](ParmsControls& c) {
         // At width 30, the sum of diagonals is set to exactly 30 times root two, so equality is
         // shown to fail.
         c.txtEntryWidth = "30";
         c.txtActualSpanDiagonals = RootTwoTimes(30);
     },
     {{"Invalid sum of diagonals at intersection. Should be greater than 1.4 x Entry Width", 0, -1,
       "txtActualSpanDiagonals"}}},
    {"RootTwoCheckComesBeforeTheRange", false,
     [](ParmsControls& c) {
         // 35 is below both 40 and 42.43. Only the root-two message appears, so that check runs
         // before the 40 to 80 range and stops the section.
         c.txtEntryWidth = "30";
         c.txtActualSpanDiagonals = "35";
     },
     {{"Invalid sum of diagonals at intersection. Should be greater than 1.4 x Entry Width", 0, -1,
       "txtActualSpanDiagonals"}}},
    {"Diagonals40", false, [](ParmsControls& c) { c.txtActualSpanDiagonals = "40"; }, {}},
    {"Diagonals80", false, [](ParmsControls& c) { c.txtActualSpanDiagonals = "80"; }, {}},
    {"Diagonals39_9", false, [](ParmsControls& c) { c.txtActualSpanDiagonals = "39.9"; },
     {{SumOfDiagonals, 0, -1, "txtActualSpanDiagonals"}}},
    {"Diagonals80_1", false, [](ParmsControls& c) { c.txtActualSpanDiagonals = "80.1"; },
     {{SumOfDiagonals, 0, -1, "txtActualSpanDiagonals"}}},
    {"MetricDiagonals13", true, [](ParmsControls& c) { c.txtActualSpanDiagonals = "13"; }, {}},
    {"MetricDiagonals27", true, [](ParmsControls& c) { c.txtActualSpanDiagonals = "27"; }, {}},
    {"MetricDiagonals27_1", true, [](ParmsControls& c) { c.txtActualSpanDiagonals = "27.1"; },
     {{"Invalid sum of diagonals at intersection. Should be between 13 and 27 m", 0, -1, "txtActualSpanDiagonals"}}},
    {"Width10", false, [](ParmsControls& c) { c.txtEntryWidth = "10"; },
     {{"Invalid entry width. Should be greater than 10 ft", 0, -1, "txtEntryWidth"}}},
    {"Width10_1", false, [](ParmsControls& c) { c.txtEntryWidth = "10.1"; }, {}},
    {"MetricWidth3_3", true, [](ParmsControls& c) { c.txtEntryWidth = "3.3"; },
     {{"Invalid entry width. Should be greater than 3.3 m", 0, -1, "txtEntryWidth"}}},
    {"MetricWidth3_31", true, [](ParmsControls& c) { c.txtEntryWidth = "3.31"; }, {}},
    // Primary roof bolts.
    {"StabilityFactorZero", false, [](ParmsControls& c) { c.txtStabilityFactor = ""; },
     {{"Invalid stability factor", 1, -1, "txtStabilityFactor"}}},
    {"BoltLength10", false, [](ParmsControls& c) { c.txtBoltLengthPrimary = "10"; }, {}},
    {"BoltLength10_1", false, [](ParmsControls& c) { c.txtBoltLengthPrimary = "10.1"; },
     {{"Invalid actual bolt length. Maximum length allowed is 10 (ft)", 1, -1, "txtBoltLengthPrimary"}}},
    {"MetricBoltLength3_3", true, [](ParmsControls& c) { c.txtBoltLengthPrimary = "3.3"; }, {}},
    {"MetricBoltLength3_31", true, [](ParmsControls& c) { c.txtBoltLengthPrimary = "3.31"; },
     {{"Invalid actual bolt length. Maximum length allowed is 3.3 (m)", 1, -1, "txtBoltLengthPrimary"}}},
    {"BoltsPerRowZero", false, [](ParmsControls& c) { c.txtBoltsperRowPrimary = "0"; },
     {{"Invalid number of bolts per row", 1, -1, "txtBoltsperRowPrimary"}}},
    {"RowSpacingZero", false, [](ParmsControls& c) { c.txtRowSpacingPrimary = "0"; },
     {{"Invalid roof bolt row spacing", 1, -1, "txtRowSpacingPrimary"}}},
    {"DiameterNotPicked", false, [](ParmsControls& c) { c.optBoltDiameterPrimary = 0; },
     {{"Roof bolt diameter NOT selected from available options", 1, -1, "cmbBoltDiameterPrimary"}}},
    {"DiameterPicked", false,
     [](ParmsControls& c) {
         // With the option at 0 the diameter comes from the list; a list index of 1 counts as a
         // pick, so the page passes.
         c.optBoltDiameterPrimary = 0;
         c.cmbBoltDiameterPrimary.ListIndex = 1;
     },
     {}},
    {"GradeNotPicked", false, [](ParmsControls& c) { c.optBoltGradePrimary = 0; },
     {{"Roof bolt grade NOT selected from available options", 1, -1, "cmbBoltGradePrimary"}}},
    {"ManualDiameter1", false, [](ParmsControls& c) { c.txtBoltDiameterPrimary = "1"; }, {}},
    {"ManualDiameter1_01", false, [](ParmsControls& c) { c.txtBoltDiameterPrimary = "1.01"; },
     {{"Invalid bolt diameter. Maximum value = 1", 1, -1, "txtBoltDiameterPrimary"}}},
    {"MetricManualDiameter25", true, [](ParmsControls& c) { c.txtBoltDiameterPrimary = "25"; }, {}},
    {"MetricManualDiameter25_1", true, [](ParmsControls& c) { c.txtBoltDiameterPrimary = "25.1"; },
     {{"Invalid bolt diameter. Maximum value = 25", 1, -1, "txtBoltDiameterPrimary"}}},
    {"ManualGradeZero", false, [](ParmsControls& c) { c.txtBoltGradePrimary = "0"; },
     {{"Invalid bolt grade", 1, -1, "txtBoltGradePrimary"}}},
    {"ManualGradeTooLargeToHold", false, [](ParmsControls& c) { c.txtBoltGradePrimary = "1e39"; },
     {{"Invalid bolt grade", 1, -1, "txtBoltGradePrimary"}}},
    {"TableSelectionSkipsTheManualChecks", false,
     [](ParmsControls& c) {
         // With table selection, a manual diameter of 5 and a grade of 0 would both fail if
         // checked; the empty result shows they are not.
         c.optBoltOptionsPrimary = 0;
         c.txtBoltDiameterPrimary = "5";
         c.txtBoltGradePrimary = "0";
     },
     {}},
    {"PrimaryOffPassesEmptyPage", false,
     [](ParmsControls& c) {
         // With primary support off, blank stability factor and bolt length boxes are never read.
         c.chkPrimSupport = 0;
         c.txtStabilityFactor = "";
         c.txtBoltLengthPrimary = "";
     },
     {}},
    {"GrayedCheckCountsAsOff", false,
     [](ParmsControls& c) {
         // The grayed state 2 behaves like 0, so the blank stability factor still passes.
         c.chkPrimSupport = 2;
         c.txtStabilityFactor = "";
     },
     {}},
    // Entries.
    {"EntryHeightZero", false, [](ParmsControls& c) { c.txtRockLoadHeight = "0"; },
     {{"Invalid rock load height", 2, -1, "txtRockLoadHeight"}}},
    {"EntryAngle0", false, [](ParmsControls& c) { c.txtRockFallAngle = "0"; }, {}},
    {"EntryAngle60", false, [](ParmsControls& c) { c.txtRockFallAngle = "60"; }, {}},
    {"EntryAngle60_1", false, [](ParmsControls& c) { c.txtRockFallAngle = "60.1"; },
     {{"Invalid roof fall angle", 2, -1, "txtRockFallAngle"}}},
    {"EntryAngleNegative", false, [](ParmsControls& c) { c.txtRockFallAngle = "-0.1"; },
     {{"Invalid roof fall angle", 2, -1, "txtRockFallAngle"}}},
    {"CableLengthZero", false, [](ParmsControls& c) { c.txtCableLengthSecEntry = "0"; },
     {{"Invalid cable length", 2, 0, "txtCableLengthSecEntry"}}},
    {"ManualCableCapacityZero", false, [](ParmsControls& c) { c.txtCableCapacitySecEntry = "0"; },
     {{"Invalid cable capacity", 2, 0, "txtCableCapacitySecEntry"}}},
    {"HiddenCableCapacityNotChecked", false,
     [](ParmsControls& c) {
         // Mode 0 with diameter index 0 takes the capacity from the chosen diameter and hides the
         // typed capacity box, so its 0 is ignored.
         c.txtCableCapacitySecEntry = "0";
         c.optCableCapModeSecEntry = 0;
         c.cmbCableDiamSecEntry.ListIndex = 0;
     },
     {}},
    {"CableBoltsPerRowZero", false, [](ParmsControls& c) { c.txtCableBoltsPerRowSecEntry = "0"; },
     {{"Invalid cable bolts per row", 2, 0, "txtCableBoltsPerRowSecEntry"}}},
    {"CableRowSpacingZero", false, [](ParmsControls& c) { c.txtCableRowSpacingSecEntry = "0"; },
     {{"Invalid cable bolt row spacing", 2, 0, "txtCableRowSpacingSecEntry"}}},
    {"CableDiameterNotPicked", false, [](ParmsControls& c) { c.optCableCapModeSecEntry = 0; },
     {{"Cable Diameter not Selected from Available Options", 2, 0, "cmbCableDiamSecEntry"}}},
    {"CableCapacityNotPicked", false, [](ParmsControls& c) { c.optCableCapacitySecEntry = 0; },
     {{"Cable Capacity not Selected from Available Options", 2, 0, "cmbCableCapacitySecEntry"}}},
    {"TrussLengthZero", false, [](ParmsControls& c) { c.txtTrussLengthMemberSecEntry = "0"; },
     {{"Invalid truss member length", 2, 1, "txtTrussLengthMemberSecEntry"}}},
    {"TrussAngle0", false, [](ParmsControls& c) { c.txtTrussAngleSecEntry = "0"; }, {}},
    {"TrussAngle90", false, [](ParmsControls& c) { c.txtTrussAngleSecEntry = "90"; }, {}},
    {"TrussAngle90_5", false, [](ParmsControls& c) { c.txtTrussAngleSecEntry = "90.5"; },
     {{"Invalid truss member angle", 2, 1, "txtTrussAngleSecEntry"}}},
    {"TrussCapacityZero", false, [](ParmsControls& c) { c.txtTrussCapacitySecEntry = "0"; },
     {{"Invalid truss capacity", 2, 1, "txtTrussCapacitySecEntry"}}},
    {"TrussSpacingZero", false, [](ParmsControls& c) { c.txtTrussSpacingSecEntry = "0"; },
     {{"Invalid truss spacing", 2, 1, "txtTrussSpacingSecEntry"}}},
    {"EntryBoltLength10_1", false, [](ParmsControls& c) { c.txtBoltLengthSecEntry = "10.1"; },
     {{"Invalid actual bolt length. Maximum length allowed is 10 (ft)", 2, 2, "txtBoltLengthSecEntry"}}},
    {"EntryBoltsPerRowZero", false, [](ParmsControls& c) { c.txtBoltsperRowSecEntry = "0"; },
     {{"Invalid number of roof bolts per row", 2, 2, "txtBoltsperRowSecEntry"}}},
    {"EntryBoltRowSpacingZero", false, [](ParmsControls& c) { c.txtRowSpacingSecEntry = "0"; },
     {{"Invalid roof bolt row spacing", 2, 2, "txtRowSpacingSecEntry"}}},
    {"EntryDiameterNotPicked", false, [](ParmsControls& c) { c.optBoltDiameterSecEntry = 0; },
     {{"Roof bolt diameter NOT selected from available options", 2, 2, "cmbBoltDiameterSecEntry"}}},
    {"EntryGradeNotPicked", false, [](ParmsControls& c) { c.optBoltGradeSecEntry = 0; },
     {{"Roof bolt grade NOT selected from available options", 2, 2, "cmbBoltGradeSecEntry"}}},
    {"EntryDiameter1_01", false, [](ParmsControls& c) { c.txtBoltDiameterSecEntry = "1.01"; },
     {{RoofBoltDiameter, 2, 2, "txtBoltDiameterSecEntry"}}},
    {"EntryGradeZero", false, [](ParmsControls& c) { c.txtBoltGradeSecEntry = "0"; },
     {{"Invalid roof bolt grade", 2, 2, "txtBoltGradeSecEntry"}}},
    {"StandingSupportNotPicked", false, [](ParmsControls& c) { c.optSupportTypeSecEntry = 0; },
     {{"Invalid standing support specification", 2, 3, "cmbSupportTypeSecEntry"}}},
    {"PickedStandingSupportWithoutCapacity", false,
     [](ParmsControls& c) {
         // Support type picked from the list (index 3) with a zero capacity: the failure focuses
         // the list, not the capacity box as in the typed case below.
         c.optSupportTypeSecEntry = 0;
         c.cmbSupportTypeSecEntry.ListIndex = 3;
         c.txtSupportCapSecEntry = "0";
     },
     {{"Invalid standing support capacity", 2, 3, "cmbSupportTypeSecEntry"}}},
    {"TypedStandingSupportWithoutCapacity", false, [](ParmsControls& c) { c.txtSupportCapSecEntry = "0"; },
     {{"Invalid standing support capacity", 2, 3, "txtSupportCapSecEntry"}}},
    {"StandingSupportsPerRowZero", false, [](ParmsControls& c) { c.txtNumberSupPerRowSecEntry = "0"; },
     {{"Invalid standing supports per row", 2, 3, "txtNumberSupPerRowSecEntry"}}},
    {"StandingSupportRowSpacingZero", false, [](ParmsControls& c) { c.txtSupportRowSpacingSecEntry = "0"; },
     {{"Invalid standing support row spacing", 2, 3, "txtSupportRowSpacingSecEntry"}}},
    {"SystemOffPasses", false,
     [](ParmsControls& c) {
         // Turning off entry trusses (slot 1) removes the zero truss spacing from checking.
         c.chkSecEntries[1] = 0;
         c.txtTrussSpacingSecEntry = "0";
     },
     {}},
    {"EachEntryPartReportsItsOwnFailure", false,
     [](ParmsControls& c) {
         // Three failures on the entries page, one in the page's own fields and one in each of two
         // systems, are all reported in page order. So within a page each part reports separately.
         c.txtRockLoadHeight = "0";
         c.txtCableLengthSecEntry = "0";
         c.txtTrussSpacingSecEntry = "0";
     },
     {{"Invalid rock load height", 2, -1, "txtRockLoadHeight"},
      {"Invalid cable length", 2, 0, "txtCableLengthSecEntry"},
      {"Invalid truss spacing", 2, 1, "txtTrussSpacingSecEntry"}}},
    // Intersections.
    {"InterHeightZero", false, [](ParmsControls& c) { c.txtRockLoadHeightInter = "0"; },
     {{"Invalid rock load height", 3, -1, "txtRockLoadHeightInter"}}},
    {"InterEntryAngle60_1", false, [](ParmsControls& c) { c.txtRockFallAngleEntry = "60.1"; },
     {{"Invalid roof fall angle for entry", 3, -1, "txtRockFallAngleEntry"}}},
    {"InterCrosscutAngle60", false, [](ParmsControls& c) { c.txtRockFallAngleXcut = "60"; }, {}},
    {"InterCrosscutAngleNegative", false, [](ParmsControls& c) { c.txtRockFallAngleXcut = "-0.1"; },
     {{"Invalid roof fall angle for crosscut", 3, -1, "txtRockFallAngleXcut"}}},
    {"InterCableLengthZero", false, [](ParmsControls& c) { c.txtCableLengthSecInter = ""; },
     {{"Invalid cable length", 3, 0, "txtCableLengthSecInter"}}},
    {"InterManualCableCapacityZero", false, [](ParmsControls& c) { c.txtCableCapacitySecInter = "0"; },
     {{"Invalid cable capacity", 3, 0, "txtCableCapacitySecInter"}}},
    {"InterCableNumberZero", false, [](ParmsControls& c) { c.txtCableNumberSecInter = "0"; },
     {{"Invalid number of cable bolts", 3, 0, "txtCableNumberSecInter"}}},
    {"InterCableDiameterNotPicked", false, [](ParmsControls& c) { c.optCableCapModeSecInter = 0; },
     {{"Cable Diameter not Selected from Available Options", 3, 0, "cmbCableDiamSecInter"}}},
    {"InterCableCapacityNotPicked", false, [](ParmsControls& c) { c.optCableCapacitySecInter = 0; },
     {{"Cable Capacity not Selected from Available Options", 3, 0, "cmbCableCapacitySecInter"}}},
    {"InterTrussAngle90_5", false, [](ParmsControls& c) { c.txtTrussAngleSecInter = "90.5"; },
     {{"Invalid truss member angle", 3, 1, "txtTrussAngleSecInter"}}},
    {"InterTrussCapacityZero", false, [](ParmsControls& c) { c.txtTrussCapacitySecInter = "0"; },
     {{"Invalid truss capacity", 3, 1, "txtTrussCapacitySecInter"}}},
    {"InterTrussNumberZero", false, [](ParmsControls& c) { c.txtTrussNumberSecInter = "0"; },
     {{"Invalid number of trusses in intersection", 3, 1, "txtTrussNumberSecInter"}}},
    {"InterBoltLength10_1", false, [](ParmsControls& c) { c.txtBoltLengthSecInter = "10.1"; },
     {{"Invalid actual bolt length. Maximum length allowed is 10 (ft)", 3, 2, "txtBoltLengthSecInter"}}},
    {"InterBoltNumberZero", false, [](ParmsControls& c) { c.txtBoltNumberSecInter = "0"; },
     {{"Invalid number of bolts in intersection", 3, 2, "txtBoltNumberSecInter"}}},
    {"InterDiameterNotPicked", false, [](ParmsControls& c) { c.optBoltDiameterSecInter = 0; },
     {{"Roof bolt diameter NOT selected from available options", 3, 2, "cmbBoltDiameterSecInter"}}},
    {"InterGradeNotPicked", false, [](ParmsControls& c) { c.optBoltGradeSecInter = 0; },
     {{"Roof bolt grade NOT selected from available options", 3, 2, "cmbBoltGradeSecInter"}}},
    {"InterMetricDiameter25", true, [](ParmsControls& c) { c.txtBoltDiameterSecInter = "25"; }, {}},
    {"InterMetricDiameter25_1", true, [](ParmsControls& c) { c.txtBoltDiameterSecInter = "25.1"; },
     {{RoofBoltDiameter, 3, 2, "txtBoltDiameterSecInter"}}},
    {"InterGradeZero", false, [](ParmsControls& c) { c.txtBoltGradeSecInter = "0"; },
     {{"Invalid roof bolt grade", 3, 2, "txtBoltGradeSecInter"}}},
    {"InterStandingSupportNotPicked", false, [](ParmsControls& c) { c.optSupportTypeSecInter = 0; },
     {{"Invalid standing support specification", 3, 3, "cmbSupportTypeSecInter"}}},
    {"InterTypedStandingSupportWithoutCapacity", false, [](ParmsControls& c) { c.txtSupportCapSecInter = "0"; },
     {{"Invalid standing support capacity", 3, 3, "txtSupportCapSecInter"}}},
    {"InterStandingSupportNumberZero", false, [](ParmsControls& c) { c.txtSupportNumberSecInter = "0"; },
     {{"Invalid number of standing supports in intersection", 3, 3, "txtSupportNumberSecInter"}}},
    // Several sections, and switched-off sections.
    {"GeneralThenIntersectionCables", false,
     [](ParmsControls& c) {
         // Failures on General and on intersection cables are both reported, General first.
         c.txtCMRR = "0";
         c.txtCableNumberSecInter = "0";
     },
     {{"Invalid CMRR", 0, -1, "txtCMRR"}, {"Invalid number of cable bolts", 3, 0, "txtCableNumberSecInter"}}},
    {"OneMessagePerSectionInOrder", false,
     [](ParmsControls& c) {
         // Depth of cover and unit weight both fail here, yet only unit weight is reported, so
         // General checks unit weight before depth of cover.
         c.txtDepthofCover = "0";
         c.txtUnitWeight = "0";  // same section: only the first failure shows
         c.txtRowSpacingPrimary = "0";
         c.txtSupportRowSpacingSecEntry = "0";
         c.txtBoltNumberSecInter = "0";
     },
     {{"Invalid Unit Weight for Rock. Valid range 100-200 lbs/cf", 0, -1, "txtUnitWeight"},
      {"Invalid roof bolt row spacing", 1, -1, "txtRowSpacingPrimary"},
      {"Invalid standing support row spacing", 2, 3, "txtSupportRowSpacingSecEntry"},
      {"Invalid number of bolts in intersection", 3, 2, "txtBoltNumberSecInter"}}},
    {"IntersectionsOffPassesInvalidFields", false,
     [](ParmsControls& c) {
         // Switching intersections off with 0 removes both the zero rock load height and the zero
         // cable count from checking.
         c.chkSecondSupInter = 0;
         c.txtRockLoadHeightInter = "0";
         c.txtCableNumberSecInter = "0";
     },
     {}},
    // A box its section checks is read whole: a lone point is no number, and a number too
    // large to be stored fails, as a range error of its field with the field's own message,
    // even where no check of the section names it.
    {"LonePointInACheckedLength", false, [](ParmsControls& c) { c.txtCableLengthSecEntry = "."; },
     {{"Invalid cable length", 2, 0, "txtCableLengthSecEntry"}}},
    {"LonePointInACheckedAngle", false, [](ParmsControls& c) { c.txtRockFallAngle = "."; },
     {{"Invalid roof fall angle", 2, -1, "txtRockFallAngle"}}},
    {"TooLargeInAComboInUse", false,
     [](ParmsControls& c) {
         // Diameter mode uses the combo's own text. Too large to be stored, it fails with the
         // combo's "not Selected" message and focus, not with a general range message.
         c.optCableCapModeSecInter = 0;
         c.cmbCableDiamSecInter.ListIndex = 0;
         c.cmbCableDiamSecInter.Text = "9e38";
     },
     {{"Cable Diameter not Selected from Available Options", 3, 0, "cmbCableDiamSecInter"}}},
    // A box its section leaves alone (switched off, or hidden by the page's mode) is not
    // checked at all: the user could not reach it to mend it.
    {"LonePointInASectionSwitchedOff", false,
     [](ParmsControls& c) {
         // The lone point sits in a box of a section that is switched off, so it is never parsed.
         c.chkSecondSupEntries = 0;
         c.txtCableLengthSecEntry = ".";
     },
     {}},
    {"LonePointInASystemSwitchedOff", false,
     [](ParmsControls& c) {
         // Only the intersection cable system (slot 0) is off; its lone point is ignored while the
         // rest of the page is still checked.
         c.chkSecInter[0] = 0;
         c.txtCableLengthSecInter = ".";
     },
     {}},
    {"LonePointInACapacityBoxHiddenByTheCableMode", false,
     [](ParmsControls& c) {
         // The cable mode hides the capacity box, so a lone point in it is not read.
         c.optCableCapModeSecEntry = 0;
         c.cmbCableDiamSecEntry.ListIndex = 0;
         c.txtCableCapacitySecEntry = ".";
     },
     {}},
    {"TooLargeInASwitchedOffSection", false,
     [](ParmsControls& c) {
         c.chkPrimSupport = 0;
         // Leading space plus overflow in the primary diameter box; with primary off nothing is
         // reported.
         c.txtBoltDiameterPrimary = " 1e39";
     },
     {}},
    {"TooLargeInAHiddenCombo", false, [](ParmsControls& c) { c.cmbCableDiamSecInter.Text = "9e38"; }, {}},
    {"TooLargeMetricBoltLengthOfASystemSwitchedOff", true,
     [](ParmsControls& c) {
         // Metric bolt length overflow in entry roof bolts, with that system (slot 2) switched
         // off.
         c.chkSecEntries[2] = 0;
         c.txtBoltLengthSecEntry = "1e39";
     },
     {}},
    {"TooLargeHiddenManualGradeUnderTheTable", false,
     [](ParmsControls& c) {
         // With table selection on intersection bolts, the hidden manual grade box is not read
         // even when it overflows.
         c.optBoltOptionsSecInter = 0;
         c.txtBoltGradeSecInter = "1e39";
     },
     {}},
    {"TooLargeCapacityOfACatalogueSupportSwitchedOff", false,
     [](ParmsControls& c) {
         // Entries are off, so the overflowing catalogue support capacity never reaches any check.
         c.chkSecondSupEntries = 0;
         c.optSupportTypeSecEntry = 0;
         c.txtSupportCapSecEntry = "1e39";
     },
     {}},
    {"TooLargeReportedOnceByItsOwnCheck", false, [](ParmsControls& c) { c.txtTrussSpacingSecEntry = "1e39"; },
     {{"Invalid truss spacing", 2, 1, "txtTrussSpacingSecEntry"}}},
    {"TooLargeSupportCapacityReportedOnceOnItsList", false,
     [](ParmsControls& c) {
         // Overflowing capacity with a support picked from the list is reported once, by the
         // capacity check, with focus on the list.
         c.optSupportTypeSecEntry = 0;
         c.cmbSupportTypeSecEntry.ListIndex = 3;
         c.txtSupportCapSecEntry = "1e39";
     },
     {{"Invalid standing support capacity", 2, 3, "cmbSupportTypeSecEntry"}}},
    {"OneOverflowMessagePerSection", false,
     [](ParmsControls& c) {
         // Two overflows in the intersection trusses give one message, the first field checked.
         // The support overflow is in another part, so it reports separately.
         c.txtTrussCapacitySecInter = "1e39";
         c.txtTrussNumberSecInter = "1e40";
         c.txtSupportCapSecInter = "5e38";
     },
     {{"Invalid truss capacity", 3, 1, "txtTrussCapacitySecInter"},
      {"Invalid standing support capacity", 3, 3, "txtSupportCapSecInter"}}},
    {"OverflowWaitsBehindItsSectionsFailure", false,
     [](ParmsControls& c) {
         // The CMRR failure stops General before the overflowing entry width is reached, so the
         // overflow adds no second message.
         c.txtCMRR = "0";
         c.txtEntryWidth = "1e39";
     },
     {{"Invalid CMRR", 0, -1, "txtCMRR"}}},
    {"TooLargeCMRRFromEstimatorReportedOnce", false,
     [](ParmsControls& c) {
         // An overflowing CMRR from the estimator is reported once, with focus on the button, like
         // the zero case.
         c.txtCMRR = "1e39";
         c.txtCMRREnabled = false;
     },
     {{"Invalid CMRR", 0, -1, "cmdCMRR"}}},
};

// Parameterised fixture: each row of Cases runs as its own test.
class CheckParmsCase : public ::testing::TestWithParam<Case> {};

TEST_P(CheckParmsCase, ReportsEachFailingSectionInOrder) {
    const Case& t = GetParam();
    // CheckParms takes 1 for metric and 0 for English, matching the unit that AllValid used.
    ParmsControls c = AllValid(t.metric);
    t.change(c);
    const std::vector<ParmsFailure> failures = CheckParms(c, t.metric ? 1 : 0);
    // ASSERT rather than EXPECT, so the loop below never indexes past either vector.
    ASSERT_EQ(failures.size(), t.failures.size());
    for (std::size_t i = 0; i < failures.size(); ++i) {
        EXPECT_EQ(failures[i].Message, t.failures[i].message);
        // Every failure has the same dialog title, whatever its section.
        EXPECT_EQ(failures[i].Title, "Project Parameters: Range Error");
        EXPECT_EQ(failures[i].Page, t.failures[i].page);
        EXPECT_EQ(failures[i].SubPage, t.failures[i].subPage);
        EXPECT_EQ(failures[i].Focus, t.failures[i].focus);
    }
}

// Test names come from Case::name, so each name must be unique and a valid test identifier.
INSTANTIATE_TEST_SUITE_P(Cases, CheckParmsCase, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same valid controls with every choice of a page in one of its modes: bolts and cable
// capacities typed (AllValid), picked from their lists, or cables given by their diameter.
std::vector<ParmsControls> EveryMode(bool metric) {
    // Builds three valid starting points. In typed, every bolt and cable value is typed. In
    // listed, the same choices are picked at list index 0. In byDiameter, both cable pages take
    // their capacity from the first diameter.
    ParmsControls typed = AllValid(metric);
    ParmsControls listed = typed;
    // Setting these eight options to 0 moves the bolt diameter and grade on all three pages, and
    // both cable capacities, onto their lists.
    for (OptionIndex* option : {&listed.optBoltDiameterPrimary, &listed.optBoltGradePrimary,
                                &listed.optBoltDiameterSecEntry, &listed.optBoltGradeSecEntry,
                                &listed.optBoltDiameterSecInter, &listed.optBoltGradeSecInter,
                                &listed.optCableCapacitySecEntry, &listed.optCableCapacitySecInter})
        *option = 0;
    for (ComboBox* list : {&listed.cmbBoltDiameterPrimary, &listed.cmbBoltGradePrimary,
                           &listed.cmbBoltDiameterSecEntry, &listed.cmbBoltGradeSecEntry,
                           &listed.cmbBoltDiameterSecInter, &listed.cmbBoltGradeSecInter,
                           &listed.cmbCableCapacitySecEntry, &listed.cmbCableCapacitySecInter})
        list->ListIndex = 0;
    ParmsControls byDiameter = typed;
    // Cable mode 0 on both pages hides the capacity box and list, so only the diameter combo is
    // read there.
    byDiameter.optCableCapModeSecEntry = byDiameter.optCableCapModeSecInter = 0;
    byDiameter.cmbCableDiamSecEntry.ListIndex = byDiameter.cmbCableDiamSecInter.ListIndex = 0;
    return {typed, listed, byDiameter};
}

// Recognises the dialog's own field messages: those starting "Invalid " or containing one of the
// two "not selected" spellings used for lists.
bool IsFieldMessage(const std::string& m) {
    return m.starts_with("Invalid ") || m.find(" not Selected ") != std::string::npos ||
           m.find(" NOT selected ") != std::string::npos;
}

// Every stored field, in a mode that has it in use, refuses what cannot be stored or is not a
// number read whole, with a message of the dialog's own naming the field, on the field's page.
// Each field is in use in one mode at least, and is left alone in the others.
void ExpectEveryFieldInUseRefuses(const char* text, bool checkFocus) {
    // Runs once per unit, because ranges and in-use fields differ between English and metric.
    for (const bool metric : {false, true}) {
        // Names of the fields that some mode refused. The list starts again for each unit, so
        // every field must be in use in at least one mode of each unit.
        std::vector<std::string_view> refused;
        for (const ParmsControls& mode : EveryMode(metric)) {
            // Each stored field is spoiled on its own in a fresh copy, so any failure belongs to
            // that field alone.
            for (const NumericField& field : StoredNumericFields()) {
                ParmsControls c = mode;
                const_cast<std::string&>(field.Text(c)) = text;  // the accessor reads c, which is ours
                const std::vector<ParmsFailure> failures = CheckParms(c, metric ? 1 : 0);
                if (failures.empty()) continue;  // out of this mode
                refused.push_back(field.Name);
                // Exactly one failure: a bad field stops its section and reports nothing else.
                ASSERT_EQ(failures.size(), 1u) << field.Name << " " << text;
                EXPECT_TRUE(IsFieldMessage(failures[0].Message)) << field.Name << ": " << failures[0].Message;
                // A message containing "outside" would be a generic range message rather than the
                // dialog's wording for the field.
                EXPECT_EQ(failures[0].Message.find("outside"), std::string::npos) << field.Name;
                EXPECT_EQ(failures[0].Page, field.Page) << field.Name;
                EXPECT_EQ(failures[0].SubPage, field.SubPage) << field.Name;
                // (A General field may fail an earlier check that names another field.)
                if (checkFocus && field.Page != 0) {
                    EXPECT_EQ(failures[0].Focus, field.Name) << field.Name;
                }
            }
        }
        // After all modes, each field must have been refused at least once, so no stored field
        // escapes checking in every mode.
        for (const NumericField& field : StoredNumericFields())
            EXPECT_NE(std::find(refused.begin(), refused.end(), field.Name), refused.end())
                << field.Name << " " << text << " never refused";
    }
}

// 1e39 is too large to be stored; focus is checked as well, except on General.
TEST(CheckParmsOverflow, EveryStoredFieldInUseHasItsOwnMessage) { ExpectEveryFieldInUseRefuses("1e39", true); }

// A box is read whole: text that is only a number at its start ("1,250" is not 1) is refused
// with the box's own message, on its page, whichever section it sits in.
TEST(CheckParmsWholeNumbers, EveryStoredFieldInUseRefusesTextThatIsNotANumber) {
    // Each text starts like a number ("1,250" starts as 1, "2e" ends in a bare exponent) but is
    // not a number read whole. Focus is not compared for these texts.
    for (const char* text : {"1,250", "40(0", "5x", "2e"}) ExpectEveryFieldInUseRefuses(text, false);
}

// What a switched-off section, a switched-off support system or a page's mode leaves out of
// use is never checked, whatever its box holds.
TEST(CheckParmsLeftAlone, FieldsOutOfUseAreNotChecked) {
    // -2 is a wildcard for any sub page, because -1 already means the page's own fields.
    const auto onPage = [](int16_t page, int16_t subPage = -2) {
        return [=](const NumericField& f) { return f.Page == page && (subPage == -2 || f.SubPage == subPage); };
    };
    // Selects fields by name, for modes that hide named controls rather than whole pages.
    const auto named = [](std::vector<std::string_view> names) {
        return [=](const NumericField& f) { return std::find(names.begin(), names.end(), f.Name) != names.end(); };
    };
    // In each row, change takes some fields out of use while the controls stay valid, and
    // leftAlone picks exactly those fields.
    const struct {
        const char* name;
        std::function<void(ParmsControls&)> change;
        std::function<bool(const NumericField&)> leftAlone;
    } cases[] = {
        {"PrimaryOff", [](ParmsControls& c) { c.chkPrimSupport = 0; }, onPage(1)},
        {"EntriesOff", [](ParmsControls& c) { c.chkSecondSupEntries = 0; }, onPage(2)},
        {"IntersectionsOff", [](ParmsControls& c) { c.chkSecondSupInter = 2; }, onPage(3)},
        {"EntryCablesOff", [](ParmsControls& c) { c.chkSecEntries[0] = 0; }, onPage(2, 0)},
        {"EntryStandingSupportsOff", [](ParmsControls& c) { c.chkSecEntries[3] = 0; }, onPage(2, 3)},
        {"IntersectionTrussesOff", [](ParmsControls& c) { c.chkSecInter[1] = 0; }, onPage(3, 1)},
        {"IntersectionRoofBoltsOff", [](ParmsControls& c) { c.chkSecInter[2] = 0; }, onPage(3, 2)},
        {"BoltsFromTheTable",
         [](ParmsControls& c) { c.optBoltOptionsPrimary = c.optBoltOptionsSecEntry = c.optBoltOptionsSecInter = 0; },
         named({"cmbBoltDiameterPrimary", "txtBoltDiameterPrimary", "cmbBoltGradePrimary", "txtBoltGradePrimary",
                "cmbBoltDiameterSecEntry", "txtBoltDiameterSecEntry", "cmbBoltGradeSecEntry", "txtBoltGradeSecEntry",
                "cmbBoltDiameterSecInter", "txtBoltDiameterSecInter", "cmbBoltGradeSecInter",
                "txtBoltGradeSecInter"})},
        {"TypedBoltsAndCapacities", [](ParmsControls&) {},
         named({"cmbBoltDiameterPrimary", "cmbBoltGradePrimary", "cmbBoltDiameterSecEntry", "cmbBoltGradeSecEntry",
                "cmbBoltDiameterSecInter", "cmbBoltGradeSecInter", "cmbCableDiamSecEntry", "cmbCableCapacitySecEntry",
                "cmbCableDiamSecInter", "cmbCableCapacitySecInter"})},
        {"CablesByDiameter",
         [](ParmsControls& c) {
             c.optCableCapModeSecEntry = c.optCableCapModeSecInter = 0;
             c.cmbCableDiamSecEntry.ListIndex = c.cmbCableDiamSecInter.ListIndex = 0;
         },
         named({"cmbCableCapacitySecEntry", "txtCableCapacitySecEntry", "cmbCableCapacitySecInter",
                "txtCableCapacitySecInter"})},
    };
    // Each row is checked in both units against its own modified base.
    for (const auto& k : cases) {
        for (const bool metric : {false, true}) {
            ParmsControls base = AllValid(metric);
            k.change(base);
            // The base must pass first, otherwise a later failure could not be blamed on the
            // spoiled field.
            ASSERT_TRUE(CheckParms(base, metric ? 1 : 0).empty()) << k.name;
            int alone = 0;
            for (const NumericField& field : StoredNumericFields()) {
                if (!k.leftAlone(field)) continue;
                ++alone;
                // Eight bad texts per field: a lone point, a signed lone point, empty, overflow of
                // either sign, a bare exponent, a comma, and letters. Every one must still pass.
                for (const char* text : {".", "-.", "", "1e39", "-1e39", "2e", "1,250", "abc"}) {
                    ParmsControls c = base;
                    const_cast<std::string&>(field.Text(c)) = text;  // the accessor reads c, which is ours
                    EXPECT_TRUE(CheckParms(c, metric ? 1 : 0).empty()) << k.name << ": " << field.Name << " " << text;
                }
            }
            // Guards against a leftAlone predicate that matches no stored field, which would make
            // the row check nothing.
            EXPECT_GT(alone, 0) << k.name;
        }
    }
}

}  // namespace
