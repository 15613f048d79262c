/*
 * Drives the cost dialog the way a user would: open it on a new project, type into boxes, set
 * checks, press OK or Results, then close. OpenCostDialog fills the box texts from the project's
 * cost inputs and marks the document as editing cost. BoxChanged recomputes the calculated advance
 * and production after each edit. PressOK and PressResults validate the boxes and name the first
 * refused one. CloseCostDialog either commits the boxes to the project record or leaves it as it
 * was, and writes a history line saying which.
 */
#include "tools/CostDialog.h"

#include <gtest/gtest.h>

#include "RecordingHistory.h"
#include "SampleProjects.h"
#include "design/BoltingCost.h"
#include "project/Defaults.h"

using namespace Cost;

namespace {

// Builds a fresh project in the given unit system from default settings and the built-in
// catalogues, as at start-up; the history lines it writes are discarded with the local recorder.
Document NewProject(int16_t unitSystem) {
    Document doc;
    RecordingHistory history;
    DELK::FileNew(doc, DesignDefaults{}, SampleProjects::BuiltInCatalogues(), unitSystem, 0, DELK::FileNewAtStartUp,
                  history);
    return doc;
}

// Sets the text first and only then runs BoxChanged for that box, so the calculated boxes are
// recomputed from the new text.
void Type(CostControls& c, int box, const char* text) {
    c.Text[box] = text;
    BoxChanged(c, box);
}

}  // namespace

TEST(CostDialog, OpensWithTheProjectsCostsAndTheCalculatedBoxes) {
    const struct {
        int16_t unitSystem;
        const char* rowSpacing;
        const char* advance;
        const char* production;
        const char* rowSpacingLabel;
        const char* rateLabel;
        const char* productionLabel;
    } cases[] = {
        {0, "4", "300", "1200", "Spacing between rows (ft)", "Clean production advance rate (tons/ft)",
         "Calculated clean production per shift (tons)"},
        {1, "1.2", "90", "1080", "Spacing between rows (m)", "Clean production advance rate (tn/m)",
         "Calculated clean production per shift (tn)"},
    };
    for (const auto& k : cases) {
        Document doc = NewProject(k.unitSystem);
        RecordingHistory history;
        const CostControls c = OpenCostDialog(doc, history);
        EXPECT_EQ(c.Text[txtRowSpacing], k.rowSpacing);
        EXPECT_EQ(c.Text[txtCapitalCost], "1000000");
        EXPECT_EQ(c.Text[txtResinCost], "1.5");
        EXPECT_EQ(c.chkAdvance, 1);
        EXPECT_EQ(c.chkProduction, 1);
        // The calculated advance is bolts per shift over bolts per row, times row spacing;
        // production is advance times the advance rate. For English, 300 = 300 / 4 x 4 ft and 1200
        // = 300 x 4 tons/ft; for metric, 1080 = 90 x 12.
        EXPECT_EQ(c.txtAdvanceShiftCalc, k.advance);
        EXPECT_EQ(c.txtCleanProductionCalc, k.production);
        EXPECT_EQ(BoxLabel(txtRowSpacing, k.unitSystem), k.rowSpacingLabel);
        EXPECT_EQ(BoxLabel(txtAdvanceRate, k.unitSystem), k.rateLabel);
        EXPECT_EQ(ProductionCalcLabel(k.unitSystem), k.productionLabel);
        // Opening sets InputFormOpen to -1, and closing sets it back to 0.
        EXPECT_EQ(doc.InputFormOpen, -1);
        EXPECT_EQ(doc.InputKind, InputKindCost);
        EXPECT_EQ(history.lines, std::vector<std::string>{"Editing Project Parameters"});
    }
}

TEST(CostDialog, CalculatedBoxesFollowTheTypedValues) {
    Document doc = NewProject(0);
    RecordingHistory history;
    CostControls c = OpenCostDialog(doc, history);
    // The advance becomes 300 / 5 x 4 ft = 240, and production follows at 240 x 4 = 960.
    Type(c, txtnBoltsRow, "5");
    EXPECT_EQ(c.txtAdvanceShiftCalc, "240");
    EXPECT_EQ(c.txtCleanProductionCalc, "960");
    Type(c, txtnBoltsRow, "3");
    EXPECT_EQ(c.txtAdvanceShiftCalc, "400");
    // Only production moves here: 400 x 2.5 = 1000.
    Type(c, txtAdvanceRate, "2.5");
    EXPECT_EQ(c.txtCleanProductionCalc, "1000");
    // No spacing, or no bolts per row: the advance keeps its last value.
    Type(c, txtRowSpacing, "0");
    EXPECT_EQ(c.txtAdvanceShiftCalc, "400");
    Type(c, txtRowSpacing, "");
    Type(c, txtnBoltsRow, "0");
    EXPECT_EQ(c.txtAdvanceShiftCalc, "400");
    EXPECT_EQ(c.txtCleanProductionCalc, "1000");
}

TEST(CostDialog, ClearingTheAdvanceBoxTakesTheTypedAdvance) {
    Document doc = NewProject(0);
    RecordingHistory history;
    CostControls c = OpenCostDialog(doc, history);
    // A typed advance is ignored while chkAdvance is set, because production still uses the
    // calculated advance.
    Type(c, txtAdvanceShift, "150");
    EXPECT_EQ(c.txtCleanProductionCalc, "1200");  // still the calculated 300
    c.chkAdvance = 0;
    // With the check cleared, production switches to the typed 150: 150 x 4 = 600. Later typing
    // then feeds it, as in 100 x 4 = 400.
    AdvanceCheckChanged(c);
    EXPECT_EQ(c.txtCleanProductionCalc, "600");
    Type(c, txtAdvanceShift, "100");
    EXPECT_EQ(c.txtCleanProductionCalc, "400");
    c.chkAdvance = 1;
    // Setting the check again brings back the calculated 300 x 4 = 1200.
    AdvanceCheckChanged(c);
    EXPECT_EQ(c.txtCleanProductionCalc, "1200");
}

TEST(CostDialog, ValidationStopsAtTheFirstRefusedBoxInRecordOrder) {
    const struct {
        std::vector<std::pair<int, const char*>> typed;
        int box;  // -1: passes
        const char* message;
    } cases[] = {
        {{{txtHoursShift, "-1"}}, txtHoursShift, "Invalid hours per shift"},
        {{{txtHoursShift, "-1"}, {txtBoltCost, "-1"}}, txtBoltCost, "Invalid cost per bolt"},
        {{{txtWeeksYear, "-0.5"}}, txtWeeksYear, "Invalid number of weeks per year"},
        {{{txtAdvanceShift, "-3"}, {txtAdvanceRate, "-1"}}, txtAdvanceShift, "Invalid advance per shift"},
        {{{txtStrapCost, "1e39"}}, txtStrapCost, "Invalid strap/mesh cost"},
        {{{txtRowSpacing, "0"}, {txtResinCost, ""}, {txtPlateCost, "-0"}}, -1, ""},
        // A box is read whole: text that is not a number is refused, not read as its start.
        {{{txtBitCost, "abc"}}, txtBitCost, "Invalid cost per bit"},
        {{{txtnBoltsRow, "1,250"}, {txtCapitalCost, "40(0"}}, txtnBoltsRow, "Invalid number of bolts per row"},
    };
    // Boxes are checked in the record's field order, not the order they were typed. With both
    // hours per shift and bolt cost refused, bolt cost is reported because it comes first. Zero,
    // an empty box and -0 all pass.
    for (const auto& k : cases) {
        Document doc = NewProject(0);
        RecordingHistory history;
        CostControls c = OpenCostDialog(doc, history);
        for (const auto& [box, text] : k.typed) Type(c, box, text);
        // An empty result means OK went through and OKPressed is set; otherwise the result carries
        // the refused box and its message.
        const auto failure = PressOK(c);
        if (k.box < 0) {
            EXPECT_FALSE(failure);
            EXPECT_TRUE(c.OKPressed);
        } else {
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->Box, k.box);
            EXPECT_EQ(failure->Message, k.message);
            EXPECT_FALSE(c.OKPressed);
            // Results runs the same validation and stops at the same box.
            EXPECT_EQ(PressResults(c, doc)->Box, k.box);
        }
    }
}

TEST(CostDialog, ResultsThenCancelLeavesTheProjectAsItWas) {
    Document doc = NewProject(0);
    doc.ProjSaved = FlagTrue;
    doc.OutBuf[0] = "echo";
    const ProjectRecord before = doc.ProjectParms;
    RecordingHistory history;
    CostControls c = OpenCostDialog(doc, history);
    Type(c, txtBoltCost, "4");
    // Results copies the boxes into WorkParms only. It writes the cost page built from them into
    // OutBuf[1] and sets MaxOutPage to 1, leaving OutBuf[0] and ProjectParms untouched.
    ASSERT_FALSE(PressResults(c, doc));
    EXPECT_EQ(doc.WorkParms.Cost.BoltCost, 4.0f);
    EXPECT_EQ(doc.OutBuf[1], DELK::BoltingCostPage(DELK::ComputeBoltingCost(doc.WorkParms.Cost), 0));
    EXPECT_EQ(doc.OutBuf[0], "echo");
    EXPECT_EQ(doc.MaxOutPage, 1);
    EXPECT_EQ(doc.InputKind, InputKindCost);
    // Closing without OK keeps the record and the saved flag and logs "Not Modified", yet
    // WorkParms still holds the typed bolt cost.
    CloseCostDialog(c, doc, history);
    EXPECT_EQ(doc.ProjectParms, before);
    EXPECT_EQ(doc.ProjSaved, FlagTrue);
    EXPECT_EQ(doc.InputFormOpen, 0);
    EXPECT_EQ(history.lines.back(), "Project Parameters Not Modified");
    EXPECT_EQ(doc.WorkParms.Cost.BoltCost, 4.0f);
}

TEST(CostDialog, OKCommitsTheBoxesEvenWhenNothingChanged) {
    Document doc = NewProject(1);
    doc.ProjSaved = FlagTrue;
    RecordingHistory history;
    CostControls c = OpenCostDialog(doc, history);
    const CostParms loaded = doc.ProjectParms.Cost;
    // OK with untouched boxes still counts as an edit. After closing, the project is unsaved, not
    // empty and holding data, although its cost record compares equal to the loaded one.
    ASSERT_FALSE(PressOK(c));
    CloseCostDialog(c, doc, history);
    EXPECT_EQ(doc.ProjectParms.Cost, loaded);
    EXPECT_EQ(doc.ProjSaved, FlagFalse);
    EXPECT_EQ(doc.ProjEmpty, FlagFalse);
    EXPECT_EQ(doc.ProjHasData, FlagTrue);
    EXPECT_EQ(history.lines.back(), "Project Parameters Modified");

    CostControls edited = OpenCostDialog(doc, history);
    Type(edited, txtnOperShift, "3");
    // The check is set directly, with no handler call, and PressOK still carries it into
    // UseProductionCalc as 0.
    edited.chkProduction = 0;
    ASSERT_FALSE(PressOK(edited));
    CloseCostDialog(edited, doc, history);
    EXPECT_EQ(doc.ProjectParms.Cost.nOperShift, 3.0f);
    EXPECT_EQ(doc.ProjectParms.Cost.UseProductionCalc, 0);
}
