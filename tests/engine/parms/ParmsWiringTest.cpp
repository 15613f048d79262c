// Which read-outs each control's change or click runs, and the handlers' value effects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParmsTestSupport.h"
#include "parms/ParmsCaptions.h"
#include "parms/ParmsEvents.h"
#include "parms/ParmsFields.h"
#include "parms/ParmsWiring.h"

using namespace Parms;

namespace {

using R = Readout;
using E = ControlEvent;

// The four read-outs in the order ReadoutsFor must return them. Vector equality compares element
// by element, so the same four in another order fail.
const std::vector<Readout> All = {R::GeneralSuggestions, R::PrimaryPSUP, R::SecSupportEntries, R::SecSupportInter};

// Every input runs every read-out, the ones the issue of stale read-outs named among them: a
// bolt source, a diameter or grade source, typing into a cable-capacity combo, the entry width.
TEST(ParmsWiring, EveryInputRunsEveryReadoutInOpeningOrder) {
    // Each row pairs a control with the event it raises. Change events on text boxes, combos and
    // the grid sit beside Click events on option groups and check boxes, so both kinds must reach
    // the full list.
    const struct {
        const char* control;
        ControlEvent event;
    } inputs[] = {
        {"txtCMRR", E::Change},          {"txtEntryWidth", E::Change},          {"optBoltOptionsPrimary", E::Click},
        {"optBoltDiameterPrimary", E::Click}, {"optBoltGradePrimary", E::Click}, {"cmbCableCapacitySecEntry", E::Change},
        {"cmbCableCapacitySecInter", E::Change}, {"optBoltOptionsSecEntry", E::Click}, {"chkPrimSupport", E::Click},
        {"txtCableLengthSecEntry", E::Change}, {"VSFlexGridInter", E::Change},  {"chkCMRRManual", E::Click},
    };
    for (const auto& t : inputs) EXPECT_EQ(ReadoutsFor(t.control, t.event), All) << t.control;
    // A control outside the wiring, such as txtMessage, gets an empty list of read-outs rather
    // than an error.
    EXPECT_TRUE(ReadoutsFor("txtMessage", E::Change).empty());
}

// With Loading set, RunReadoutsFor leaves the read-outs at "---". Once the flag is cleared, the
// same call on the English sample controls fills them, e.g. an entry rock load of 10.0 and an
// actual PSUP of 9.9.
TEST(ParmsWiring, NothingRunsWhileLoading) {
    ParmsControls c = ParmsTest::EnglishControls();
    c.Loading = true;
    RunReadoutsFor("txtEntryWidth", E::Change, c, ParmsTest::English());
    EXPECT_EQ(c.txtRockLoadEntry[0], "---");
    EXPECT_EQ(c.txtActualPSUP, "---");
    // Repeating the exact call after clearing the flag shows that the flag alone held the values
    // back.
    c.Loading = false;
    RunReadoutsFor("txtEntryWidth", E::Change, c, ParmsTest::English());
    EXPECT_EQ(c.txtRockLoadEntry[0], "10.0");
    EXPECT_EQ(c.txtActualPSUP, "9.9");
    EXPECT_NE(c.txtSugPSUP, "---");  // every read-out follows
    EXPECT_NE(c.txtRockLoadInter[0], "---");
}

// ItemData holds capacities parallel to List. With ListIndex -1 the handler returns false and the
// typed text stays; with index 1 it returns true and writes ItemData[1], 22, as text.
TEST(ParmsEvents, ChoosingACatalogueSupportCopiesItsCapacity) {
    ParmsControls c;
    c.cmbSupportTypeSecEntry.List = {"A", "B"};
    c.cmbSupportTypeSecEntry.ItemData = {90, 22};
    c.txtSupportCapSecEntry = "typed";
    c.cmbSupportTypeSecEntry.ListIndex = -1;
    EXPECT_FALSE(cmbSupportTypeSecEntry_Click(c));
    EXPECT_EQ(c.txtSupportCapSecEntry, "typed");
    c.cmbSupportTypeSecEntry.ListIndex = 1;
    EXPECT_TRUE(cmbSupportTypeSecEntry_Click(c));
    EXPECT_EQ(c.txtSupportCapSecEntry, "22");
}

// Option value 1 empties both lists' Text while ListIndex stays 1. Setting 0 brings List[1], "B",
// back on the entries page only.
TEST(ParmsEvents, ManualSupportEmptiesTheListTextAndStandardPutsTheNameBack) {
    ParmsControls c;
    for (ComboBox* list : {&c.cmbSupportTypeSecEntry, &c.cmbSupportTypeSecInter}) {
        list->List = {"A", "B"};
        list->ListIndex = 1;
        list->Text = "B";
    }
    c.optSupportTypeSecEntry = 1;
    c.optSupportTypeSecInter = 1;
    optSupportTypeSecEntry_Click(c);
    optSupportTypeSecInter_Click(c);
    EXPECT_EQ(c.cmbSupportTypeSecEntry.Text, "");
    EXPECT_EQ(c.cmbSupportTypeSecInter.Text, "");
    c.optSupportTypeSecEntry = 0;
    c.optSupportTypeSecInter = 0;
    optSupportTypeSecEntry_Click(c);
    optSupportTypeSecInter_Click(c);
    EXPECT_EQ(c.cmbSupportTypeSecEntry.Text, "B");
    EXPECT_EQ(c.cmbSupportTypeSecInter.Text, "");  // the intersections page waits for a new pick
}

// Changing the list's text from code runs its change handling: with an item still chosen, its
// catalogue capacity comes into the capacity box, over a capacity typed meanwhile.
TEST(ParmsEvents, SupportListTextSetByTheSourceSwitchBringsTheChosenCapacity) {
    ParmsControls c;
    for (ComboBox* list : {&c.cmbSupportTypeSecEntry, &c.cmbSupportTypeSecInter}) {
        list->List = {"A", "B"};
        list->ItemData = {10, 20};
        list->ListIndex = 1;
        list->Text = "B";
    }
    // Both capacity boxes start at 12, unlike the catalogue's 20, so the later checks show the
    // value came from ItemData[1].
    c.txtSupportCapSecEntry = "12";
    c.txtSupportCapSecInter = "12";
    c.optSupportTypeSecEntry = 1;
    c.optSupportTypeSecInter = 1;
    optSupportTypeSecEntry_Click(c);
    optSupportTypeSecInter_Click(c);
    // The switch to manual empties the text, and that change runs the list's change handling with
    // index 1 still chosen, so the catalogue 20 replaces 12.
    EXPECT_EQ(c.txtSupportCapSecEntry, "20");
    EXPECT_EQ(c.txtSupportCapSecInter, "20");

    c.txtSupportCapSecEntry = "35";  // typed while the support is user-defined
    c.txtSupportCapSecInter = "35";
    c.optSupportTypeSecEntry = 0;
    c.optSupportTypeSecInter = 0;
    optSupportTypeSecEntry_Click(c);
    optSupportTypeSecInter_Click(c);
    EXPECT_EQ(c.cmbSupportTypeSecEntry.Text, "B");
    EXPECT_EQ(c.txtSupportCapSecEntry, "20");  // the name and its catalogue capacity together
    EXPECT_EQ(c.cmbSupportTypeSecInter.Text, "");
    EXPECT_EQ(c.txtSupportCapSecInter, "35");  // no text set, nothing raised

    // No item chosen: the text empties and the capacity stays.
    c.cmbSupportTypeSecEntry.ListIndex = -1;
    // "Own post" matches no item. With ListIndex -1 the switch to manual empties it, and with no
    // item chosen there is no catalogue capacity to copy, so 20 stays.
    c.cmbSupportTypeSecEntry.Text = "Own post";
    c.optSupportTypeSecEntry = 1;
    optSupportTypeSecEntry_Click(c);
    EXPECT_EQ(c.cmbSupportTypeSecEntry.Text, "");
    EXPECT_EQ(c.txtSupportCapSecEntry, "20");
}

// Each handler sets its page flag from its check box: 0 turns the page off and 1 turns it on.
TEST(ParmsEvents, SupportSystemSwitchesTurnTheirPages) {
    ParmsControls c;
    c.chkSecEntries[0] = 0;
    chkSecEntries_Click(c, 0);
    EXPECT_FALSE(c.SSTab2PageOn[0]);
    c.chkSecInter[2] = 1;
    // The page flag starts false, so the true afterwards can only come from the handler.
    c.SSTab3PageOn[2] = false;
    chkSecInter_Click(c, 2);
    EXPECT_TRUE(c.SSTab3PageOn[2]);
    c.chkSecondSupEntries = 2;  // grayed counts as off
    chkSecondSupEntries_Click(c);
    EXPECT_FALSE(c.SSTab1PageOn[2]);
}

// A CMRR of 45 is taken: the call returns true, writes CMRR, region and option as text, and leaves
// manual off. A cancel (CMRR 0) on an ordinary row returns false and changes nothing. On the
// "Manual Setting" row a cancel also returns false and keeps 45, yet it turns manual on, enables
// the text box, disables the button and still records option 6.
TEST(ParmsEvents, EstimatorAnswer) {
    ParmsControls c;
    c.txtCMRR = "50";
    c.chkCMRRManual = 0;
    chkCMRRManual_Click(c);
    EXPECT_TRUE(TakeEstimatorAnswer(c, false, 45, 1, 3));
    EXPECT_EQ(c.txtCMRR, "45");
    EXPECT_EQ(c.txtRegion, "1");
    EXPECT_EQ(c.txtOption, "3");
    EXPECT_EQ(c.chkCMRRManual, 0);

    EXPECT_FALSE(TakeEstimatorAnswer(c, false, 0, 2, 2));  // cancelled on an ordinary row
    EXPECT_EQ(c.txtCMRR, "45");
    EXPECT_EQ(c.txtRegion, "1");

    EXPECT_FALSE(TakeEstimatorAnswer(c, true, 0, 4, 6));  // "Manual Setting" row
    EXPECT_EQ(c.txtCMRR, "45");
    EXPECT_EQ(c.chkCMRRManual, 1);
    EXPECT_TRUE(c.txtCMRREnabled);
    EXPECT_FALSE(c.cmdCMRREnabled);
    EXPECT_EQ(c.txtOption, "6");
}

}  // namespace

namespace {

// Each box has its own typing limit. 0 comes back both for a known box without a limit
// (txtBoltsperRowSecEntry) and for a name outside the table (txtMessage).
TEST(ParmsFields, TypingLimits) {
    EXPECT_EQ(Parms::MaxTextLength("txtCMRR"), 7);
    EXPECT_EQ(Parms::MaxTextLength("txtTrussCapacitySecEntry"), 3);
    EXPECT_EQ(Parms::MaxTextLength("txtBoltsperRowSecEntry"), 0);
    EXPECT_EQ(Parms::MaxTextLength("txtMessage"), 0);
}

}  // namespace

namespace {

// Returns the text of the first caption whose Control matches. A missing control gives "(none)",
// so the failure message shows that the caption is missing rather than an empty string.
std::string CaptionOf(const std::vector<Parms::Caption>& captions, std::string_view control) {
    for (const Parms::Caption& c : captions)
        if (c.Control == control) return c.Text;
    return "(none)";
}

// The first argument picks English (0) or metric (1) units, and the second picks the strength
// basis: 1 gives "Ultimate", 0 gives "Yield". Indexed controls are named "name(index)". The rock
// load units differ by page: kN/m for entries and kN for intersections.
TEST(ParmsCaptions, StrengthBasisAndUnitSuffixes) {
    const auto english = Parms::OpeningCaptions(0, 1);
    EXPECT_EQ(CaptionOf(english, "fraBoltGradeSecInter"), "Roof Bolt Ultimate Grade (ksi)");
    EXPECT_EQ(CaptionOf(english, "lblDepthofCover"), "Depth of Cover (ft)");
    EXPECT_EQ(CaptionOf(english, "optCableCapModeSecEntry(1)"), "Cable Capacity (tons)");
    EXPECT_EQ(CaptionOf(english, "lblUnitWeight"), "Unit Weight of Rock (pcf)");
    const auto metric = Parms::OpeningCaptions(1, 0);
    EXPECT_EQ(CaptionOf(metric, "fraBoltGradePrimary"), "Roof Bolt Yield Grade (MPa)");
    EXPECT_EQ(CaptionOf(metric, "fraBoltDiameterSecEntry"), "Roof Bolt Diameter (mm)");
    EXPECT_EQ(CaptionOf(metric, "optCableCapModeSecInter(0)"), "Cable Diameter (mm)");
    EXPECT_EQ(CaptionOf(metric, "lblRockLoadEntry3"), "Rock Load (kN/m)");
    EXPECT_EQ(CaptionOf(metric, "lblRockLoadInter3"), "Rock Load (kN)");
}

}  // namespace

// The two properties are set separately for each box: txtBoltLengthSecInter filters keystrokes
// without selecting on focus, txtRegion selects without filtering, and txtSupportTypeSecInter does
// neither.
TEST(ParmsWiring, KeystrokeFilterAndSelectOnFocusBelongToTheirBoxes) {
    const struct {
        const char* box;
        bool filters, selects;
    } cases[] = {
        {"txtCMRR", true, true},
        {"txtStabilityFactor", true, true},
        {"txtBoltLengthPrimary", true, true},
        {"txtBoltLengthSecEntry", true, true},
        {"txtBoltLengthSecInter", true, false},
        {"txtSupportTypeSecInter", false, false},
        {"txtSupportCapSecInter", true, true},
        {"txtRegion", false, true},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(Parms::FiltersKeystrokes(k.box), k.filters) << k.box;
        EXPECT_EQ(Parms::SelectsTextOnFocus(k.box), k.selects) << k.box;
    }
}
