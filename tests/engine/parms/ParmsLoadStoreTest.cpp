// Opening the parameters dialog on a project and storing it back: what comes back unchanged,
// what the dialog changes on purpose, and the lists, grids and switches the opening sets up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParmsTestSupport.h"
#include "RecordingHistory.h"
#include "SampleProjects.h"
#include "parms/ParmsLoad.h"
#include "parms/ParmsStore.h"
#include "parms/ParmsWiring.h"
#include "project/Document.h"

using namespace Parms;
using SampleProjects::DialogExample;

namespace {

// OpenParms also changes the document, so a test reads both the opened document and the returned
// controls and messages.
struct Opened {
    Document doc;
    Catalogues cat = SampleProjects::BuiltInCatalogues();
    RecordingHistory history;
    ParmsOpening opening;
};

void Open(Opened& o) { o.opening = OpenParms(o.doc, o.cat, o.history); }

// The fields the dialog fills from its read-outs, as the opening's read-outs show them.
void ExpectStoredResultsFromCaptions(const ProjectRecord& stored, const ParmsControls& c) {
    // Each expected value is std::stof of the read-out's caption, so a stored result carries only
    // the precision its caption shows.
    EXPECT_EQ(stored.SecEntry.RockLoadEntry, std::stof(c.txtRockLoadEntry[0]));
    EXPECT_EQ(stored.SecEntry.SupportCapEntry3, std::stof(c.txtSupportCapEntry[2]));
    EXPECT_EQ(stored.SecEntry.StabFactorEntry3, std::stof(c.txtStabFactorEntry[2]));
    EXPECT_EQ(stored.SecInter.RockLoadInter, std::stof(c.txtRockLoadInter[0]));
    EXPECT_EQ(stored.SecInter.SupportCapInter4, std::stof(c.txtSupportCapInter[3]));
}

// Three stale values are seeded on purpose: the primary table diameter becomes the grid row's
// 0.75, the entry rock load of 99 becomes its caption's 10.0, and the intersection capacity of 25
// becomes the catalogue's 22. Every other field must come back equal to DialogExample.
TEST(ParmsRoundTrip, EnglishProjectComesBackExceptWhereTheDialogDecides) {
    Opened o;
    o.doc.ProjectParms = DialogExample();
    // Stale table picks and results that the dialog replaces.
    o.doc.ProjectParms.Primary.BoltTableDiamPrimary = 0.5f;
    o.doc.ProjectParms.SecEntry.RockLoadEntry = 99;
    o.doc.ProjectParms.SecInter.SupportCapSecInter = 25;  // catalogue says 22
    Open(o);
    ASSERT_TRUE(o.opening.Messages.empty());

    ProjectRecord stored = o.doc.ProjectParms;
    // The CMRR region and rock type reach the record from the document's selections, which the
    // opening set, not from the controls.
    TransferControls(o.opening.Controls, o.doc.CMRRRegionSel, o.doc.CMRRRockTypeSel, stored);

    ProjectRecord expected = DialogExample();
    expected.Primary.BoltTableDiamPrimary = 0.75f;  // from the grid's row 7
    expected.SecInter.SupportCapSecInter = 22;      // the catalogue's whole-number capacity
    // Stored results are the read-outs' captions.
    const ParmsControls& c = o.opening.Controls;
    ExpectStoredResultsFromCaptions(stored, c);
    EXPECT_EQ(c.txtRockLoadEntry[0], "10.0");
    EXPECT_EQ(c.txtRockLoadInter[0], "183");
    // The read-out results were checked against their captions above, so they are copied into the
    // expected record rather than compared with the sample's values.
    auto copyResults = [&](ProjectRecord& into) {
        into.SecEntry.RockLoadEntry = stored.SecEntry.RockLoadEntry;
        into.SecEntry.SupportCapEntry1 = stored.SecEntry.SupportCapEntry1;
        into.SecEntry.SupportCapEntry2 = stored.SecEntry.SupportCapEntry2;
        into.SecEntry.SupportCapEntry3 = stored.SecEntry.SupportCapEntry3;
        into.SecEntry.SupportCapEntry4 = stored.SecEntry.SupportCapEntry4;
        into.SecEntry.StabFactorEntry1 = stored.SecEntry.StabFactorEntry1;
        into.SecEntry.StabFactorEntry2 = stored.SecEntry.StabFactorEntry2;
        into.SecEntry.StabFactorEntry3 = stored.SecEntry.StabFactorEntry3;
        into.SecEntry.StabFactorEntry4 = stored.SecEntry.StabFactorEntry4;
        into.SecInter.RockLoadInter = stored.SecInter.RockLoadInter;
        into.SecInter.SupportCapInter1 = stored.SecInter.SupportCapInter1;
        into.SecInter.SupportCapInter2 = stored.SecInter.SupportCapInter2;
        into.SecInter.SupportCapInter3 = stored.SecInter.SupportCapInter3;
        into.SecInter.SupportCapInter4 = stored.SecInter.SupportCapInter4;
        into.SecInter.StabFactorInter1 = stored.SecInter.StabFactorInter1;
        into.SecInter.StabFactorInter2 = stored.SecInter.StabFactorInter2;
        into.SecInter.StabFactorInter3 = stored.SecInter.StabFactorInter3;
        into.SecInter.StabFactorInter4 = stored.SecInter.StabFactorInter4;
    };
    copyResults(expected);
    EXPECT_EQ(stored.General, expected.General);
    EXPECT_EQ(stored.Primary, expected.Primary);
    EXPECT_EQ(stored.SecEntry, expected.SecEntry);
    EXPECT_EQ(stored.SecInter, expected.SecInter);
    EXPECT_EQ(stored.Cost, expected.Cost);
}

// In a metric project the opening itself switches both stored cable modes from 0 to 1 and disables
// the mode-0 buttons, yet ProjSaved stays true. A capacity of 235 selects item 0. The diameter 31
// is listed twice and selects the later item, as FindComboIndex takes the last match. Storing
// keeps mode 1 and 31.
TEST(ParmsRoundTrip, MetricProjectGivesItsCablesByCapacity) {
    Opened o;
    o.doc.UnitSystem = 1;
    o.doc.ProjSaved = FlagTrue;
    ProjectRecord r = DialogExample();
    r.General.UnitWeight = 25;
    r.SecEntry.CableCapModeSecEntry = 0;
    r.SecInter.CableCapModeSecInter = 0;
    r.SecEntry.CableCapacityStdSecEntry = 235;
    r.SecInter.CableDiamSecInter = 31;
    o.doc.ProjectParms = r;
    Open(o);
    EXPECT_EQ(o.doc.ProjectParms.SecEntry.CableCapModeSecEntry, 1);
    EXPECT_EQ(o.doc.ProjectParms.SecInter.CableCapModeSecInter, 1);
    EXPECT_EQ(o.doc.ProjSaved, FlagTrue);
    const ParmsControls& c = o.opening.Controls;
    EXPECT_EQ(c.optCableCapModeSecEntry, 1);
    EXPECT_FALSE(c.optCableCapModeSecEntry0Enabled);
    EXPECT_FALSE(c.optCableCapModeSecInter0Enabled);
    EXPECT_EQ(c.cmbCableCapacitySecEntry.ListIndex, 0);
    EXPECT_EQ(c.cmbCableDiamSecInter.ListIndex, 4);  // 31 mm is listed twice: the later item

    ProjectRecord stored;
    TransferControls(c, o.doc.CMRRRegionSel, o.doc.CMRRRockTypeSel, stored);
    EXPECT_EQ(stored.SecEntry.CableCapModeSecEntry, 1);
    EXPECT_EQ(stored.SecInter.CableCapModeSecInter, 1);
    EXPECT_EQ(stored.SecInter.CableDiamSecInter, 31.0f);
}

TEST(ParmsStore, TypedCMRRGoesToTheNearestEvenWholeNumber) {
    const struct {
        const char* typed;
        int16_t stored;
    } cases[] = {{"45.5", 46}, {"46.5", 46}, {"45.4", 45}, {"", 0}, {"12abc", 12}};
    for (const auto& t : cases) {
        ParmsControls c = ParmsTest::EnglishControls();
        c.txtCMRR = t.typed;
        ProjectRecord stored;
        TransferControls(c, 0, 0, stored);
        EXPECT_EQ(stored.General.CMRR, t.stored) << t.typed;
    }
}

// Each box stores its leading number: empty gives 0, "12abc" gives 12 and "1,5" gives 1. The "--"
// and "---" placeholder captions read 0 and overwrite the seeded 5. The region and rock type come
// from the two arguments, 4 and 6.
TEST(ParmsStore, NumbersAreTheLeadingNumberOfTheText) {
    ParmsControls c = ParmsTest::EnglishControls();
    c.txtDepthofCover = "";
    c.txtUnitWeight = "12abc";
    c.txtEntryWidth = "1,5";
    c.txtRockLoadEntry[0] = "--";
    c.txtSupportCapInter[1] = "---";
    c.txtStabFactorEntry[3] = "1.66";
    ProjectRecord stored;
    stored.SecInter.SupportCapInter2 = 5;
    TransferControls(c, 4, 6, stored);
    EXPECT_EQ(stored.General.DepthofCover, 0.0f);
    EXPECT_EQ(stored.General.UnitWeight, 12.0f);
    EXPECT_EQ(stored.General.EntryWidth, 1.0f);
    EXPECT_EQ(stored.SecEntry.RockLoadEntry, 0.0f);
    EXPECT_EQ(stored.SecInter.SupportCapInter2, 0.0f);
    EXPECT_EQ(stored.SecEntry.StabFactorEntry4, 1.66f);
    EXPECT_EQ(stored.General.CMRRRegion, 4);
    EXPECT_EQ(stored.General.CMRRRockType, 6);
}

// Boxes the validation leaves alone (a section switched off) reach the record as they read: a
// lone point or a bare exponent is its leading number, and what no float can hold is 0.
TEST(ParmsStore, BoxesLeftUncheckedStoreTheirLeadingNumber) {
    const struct {
        const char* typed;
        float stored;
    } cases[] = {{".", 0.0f}, {"-.", 0.0f}, {"2e", 2.0f}, {"16.", 16.0f}, {"1e39", 0.0f}, {"-1e39", 0.0f}};
    for (const auto& t : cases) {
        ParmsControls c = ParmsTest::EnglishControls();
        c.txtCableLengthSecEntry = t.typed;
        ProjectRecord stored;
        // The seeded 7 shows that the box's value replaces the field even when it reads as 0.
        stored.SecEntry.CableLengthSecEntry = 7;
        TransferControls(c, 0, 0, stored);
        EXPECT_EQ(stored.SecEntry.CableLengthSecEntry, t.stored) << t.typed;
    }
}

// Option 1 takes the typed name, even when it is empty and the combo holds a catalogue name.
// Option 0 takes the combo's text and ignores the typed "Typed".
TEST(ParmsStore, StandingSupportNameComesFromTheChosenSource) {
    ParmsControls c = ParmsTest::EnglishControls();
    c.cmbSupportTypeSecEntry.Text = "Wood Post (6in)";
    c.txtSupportTypeSecEntry = "";
    c.optSupportTypeSecEntry = 1;
    c.cmbSupportTypeSecInter.Text = "Wood Post (8in)";
    c.txtSupportTypeSecInter = "Typed";
    c.optSupportTypeSecInter = 0;
    ProjectRecord stored;
    TransferControls(c, 0, 0, stored);
    EXPECT_EQ(stored.SecEntry.SupportTypeSecEntry, "");
    EXPECT_EQ(stored.SecInter.SupportTypeSecInter, "Wood Post (8in)");
}

// SaveWorkParms recomputes the read-outs before writing WorkParms. The "--" captions give rock
// load 10, and the capacity 26.4 typed into the combo gives a support capacity of 211. The caption
// itself is refreshed to "211".
TEST(ParmsStore, StaleReadOutsAreRecomputedBeforeStoring) {
    Opened o;
    o.doc.ProjectParms = DialogExample();
    Open(o);
    ParmsControls& c = o.opening.Controls;
    // A listed cable capacity typed into its combo starts no read-out: the caption is stale.
    c.cmbCableCapacitySecInter.Text = "26.4";
    c.optCableCapModeSecInter = 1;
    c.txtRockLoadEntry.fill("--");
    SaveWorkParms(c, o.doc, o.cat);
    EXPECT_EQ(o.doc.WorkParms.SecEntry.RockLoadEntry, 10.0f);
    EXPECT_EQ(o.doc.WorkParms.SecInter.SupportCapInter1, 211.0f);
    EXPECT_EQ(c.txtSupportCapInter[0], "211");
}

// Only WorkParms receives the typed depth. The project record, its saved flag and the dialog's
// changed flag stay as they were.
TEST(ParmsStore, SaveWorkParmsLeavesTheProjectAndItsFlagsAlone) {
    Opened o;
    o.doc.ProjectParms = DialogExample();
    Open(o);
    const ProjectRecord before = o.doc.ProjectParms;
    o.opening.Controls.txtDepthofCover = "500";
    SaveWorkParms(o.opening.Controls, o.doc, o.cat);
    EXPECT_EQ(o.doc.WorkParms.General.DepthofCover, 500.0f);
    EXPECT_EQ(o.doc.ProjectParms, before);
    EXPECT_EQ(o.doc.ProjSaved, FlagTrue);
    EXPECT_FALSE(o.opening.Controls.ParmsChanged);
}

// Both paths clear InputFormOpen, which the opening set to -1, and log one closing line after the
// opening's. OK commits the typed depth and marks the project modified. Cancel leaves the record,
// and the saved and empty flags of the fresh document, as they were.
TEST(ParmsClose, OKCommitsAndCancelDoesNot) {
    for (const bool ok : {true, false}) {
        Opened o;
        o.doc.ProjectParms = DialogExample();
        Open(o);
        const ProjectRecord before = o.doc.ProjectParms;
        o.opening.Controls.txtDepthofCover = "500";
        o.opening.Controls.OKPressed = ok;
        CloseParms(o.opening.Controls, o.doc, o.cat, o.history);
        EXPECT_EQ(o.doc.InputFormOpen, 0);
        ASSERT_EQ(o.history.lines.size(), 2u);
        EXPECT_EQ(o.history.lines[0], "Editing Project Parameters");
        if (ok) {
            EXPECT_EQ(o.doc.ProjectParms.General.DepthofCover, 500.0f);
            EXPECT_EQ(o.doc.ProjSaved, FlagFalse);
            EXPECT_EQ(o.doc.ProjEmpty, FlagFalse);
            EXPECT_EQ(o.doc.ProjHasData, FlagTrue);
            EXPECT_EQ(o.history.lines[1], "Project Parameters Modified");
        } else {
            EXPECT_EQ(o.doc.ProjectParms, before);
            EXPECT_EQ(o.doc.ProjSaved, FlagTrue);
            EXPECT_EQ(o.doc.ProjEmpty, FlagTrue);
            EXPECT_EQ(o.doc.ProjHasData, FlagFalse);
            EXPECT_EQ(o.history.lines[1], "Project Parameters Not Modified");
        }
    }
}

// ---- Opening ----

TEST(ParmsOpening, SetsDocumentStateAndLogsOnce) {
    // The opening marks the form open with -1, sets InputKind to 1, and sets the CMRR selections
    // (2 and 3 for this sample). It logs exactly once and returns with Loading cleared, so later
    // events act on the controls.
    Opened o;
    o.doc.ProjectParms = DialogExample();
    Open(o);
    EXPECT_EQ(o.doc.InputFormOpen, -1);
    EXPECT_EQ(o.doc.InputKind, 1);
    EXPECT_EQ(o.doc.CMRRRegionSel, 2);
    EXPECT_EQ(o.doc.CMRRRockTypeSel, 3);
    EXPECT_EQ(o.history.lines, std::vector<std::string>{"Editing Project Parameters"});
    EXPECT_FALSE(o.opening.Controls.Loading);
    EXPECT_FALSE(o.opening.Controls.OKPressed);
}

// The combo text is the stored value written out, and the index comes from an exact text match.
// 0.7 is not listed, so its text stays "0.7" with index -1. The lists keep catalogue order, not
// numeric order.
TEST(ParmsOpening, CombosFindTheirStoredValueByText) {
    Opened o;
    o.doc.ProjectParms = DialogExample();
    o.doc.ProjectParms.SecInter.BoltDiameterStdSecInter = 0.7f;  // not in the list
    Open(o);
    const ParmsControls& c = o.opening.Controls;
    EXPECT_EQ(c.cmbBoltDiameterPrimary.Text, "0.75");
    EXPECT_EQ(c.cmbBoltDiameterPrimary.ListIndex, 1);
    EXPECT_EQ(c.cmbBoltGradePrimary.ListIndex, 2);  // 60 among 40, 55, 60, 75, 90, 100
    EXPECT_EQ(c.cmbBoltDiameterSecInter.Text, "0.7");
    EXPECT_EQ(c.cmbBoltDiameterSecInter.ListIndex, -1);
    EXPECT_EQ(c.cmbCableDiamSecInter.ListIndex, 1);
    EXPECT_EQ(c.cmbCableCapacitySecEntry.ListIndex, 0);
    EXPECT_EQ(c.cmbCableCapacitySecEntry.List, (std::vector<std::string>{"26.4", "35.7"}));
    EXPECT_EQ(c.cmbBoltDiameterPrimary.List,
              (std::vector<std::string>{"0.625", "0.75", "0.875", "0.688", "0.804"}));
}

// The grade list depends only on the strength basis: basis 1 lists the higher grades.
TEST(ParmsOpening, GradeListsFollowTheStrengthBasis) {
    for (const int16_t basis : {0, 1}) {
        Opened o;
        o.doc.GradeBasis = basis;
        o.doc.ProjectParms = DialogExample();
        Open(o);
        const auto expected = basis ? std::vector<std::string>{"70", "85", "90", "100", "116", "125"}
                                    : std::vector<std::string>{"40", "55", "60", "75", "90", "100"};
        EXPECT_EQ(o.opening.Controls.cmbBoltGradeSecEntry.List, expected);
    }
}

// Option 0 looks the name up in the catalogue with letter case counting. A match selects item 7
// and shows the catalogue's capacity in the project's units (22 English, 195 metric) instead of
// the stored 25. No match puts the name in the combo text, with index -1, and shows the stored
// capacity.
TEST(ParmsOpening, StandingSupportsByCatalogueOrByTypedName) {
    const struct {
        int16_t unitSystem;
        int16_t option;
        const char* name;
        float storedCapacity;
        const char* comboText;
        int16_t listIndex;
        const char* capacityText;
    } cases[] = {
        {0, 0, "Wood Post (6in)", 25, "Wood Post (6in)", 7, "22"},
        {1, 0, "Wood Post (6in)", 25, "Wood Post (6in)", 7, "195"},
        {0, 0, "Unknown prop", 33.5f, "Unknown prop", -1, "33.5"},
        {0, 0, "wood post (6in)", 25, "wood post (6in)", -1, "25"},  // letter case counts
    };
    for (const auto& t : cases) {
        Opened o;
        o.doc.UnitSystem = t.unitSystem;
        o.doc.ProjectParms = DialogExample();
        o.doc.ProjectParms.SecEntry.SupportTypeOptSecEntry = t.option;
        o.doc.ProjectParms.SecEntry.SupportTypeSecEntry = t.name;
        o.doc.ProjectParms.SecEntry.SupportCapSecEntry = t.storedCapacity;
        Open(o);
        const ParmsControls& c = o.opening.Controls;
        EXPECT_EQ(c.cmbSupportTypeSecEntry.Text, t.comboText) << t.name;
        EXPECT_EQ(c.cmbSupportTypeSecEntry.ListIndex, t.listIndex) << t.name;
        EXPECT_EQ(c.txtSupportCapSecEntry, t.capacityText) << t.name;
    }
}

// The sample keeps its entry support as a typed name, so the text box gets the name and its stored
// capacity, and the combo text stays empty.
TEST(ParmsOpening, TypedStandingSupportKeepsItsNameAndCapacity) {
    Opened o;
    o.doc.ProjectParms = DialogExample();
    Open(o);
    const ParmsControls& c = o.opening.Controls;
    EXPECT_EQ(c.txtSupportTypeSecEntry, "Steel prop");
    EXPECT_EQ(c.txtSupportCapSecEntry, "40");
    EXPECT_EQ(c.cmbSupportTypeSecEntry.Text, "");
}

// The catalogue lookup takes the first match, 7, not the copy at 9, unlike FindComboIndex, which
// takes the last match.
TEST(ParmsOpening, SameNameTwiceInTheCatalogueSelectsTheFirst) {
    Opened o;
    o.cat.StandSupportType[9] = o.cat.StandSupportType[7];
    o.doc.ProjectParms = DialogExample();
    o.doc.ProjectParms.SecInter.SupportTypeSecInter = o.cat.StandSupportType[7];
    Open(o);
    EXPECT_EQ(o.opening.Controls.cmbSupportTypeSecInter.ListIndex, 7);
}

// With the Australian table, the entry grid holds a header plus two rows. The primary's stored row
// lies beyond them, so the grid opens on row 1. Without that table, the intersection grid holds 11
// rows, row 0 being the header.
TEST(ParmsOpening, BoltTableOfTheOpening) {
    Opened o;
    o.doc.UnitSystem = 1;
    o.doc.UseAUSTable = 1;
    o.doc.ProjectParms = DialogExample();  // table rows 6, 2 and 9: beyond the two Australian rows
    Open(o);
    const ParmsControls& c = o.opening.Controls;
    ASSERT_EQ(c.VSFlexGridEntry.Rows.size(), 3u);
    EXPECT_EQ(c.VSFlexGridEntry.Rows[0][2], "Dia.");
    EXPECT_EQ(c.VSFlexGridEntry.Rows[2][0], "2");
    EXPECT_EQ(c.VSFlexGridEntry.Rows[2][3], "440");
    EXPECT_EQ(c.VSFlexGridPrimary.Row, 1);  // a row the table lacks opens on the first type

    Opened again;
    again.cat = o.cat;
    again.doc.UnitSystem = 1;
    again.doc.ProjectParms = DialogExample();
    Open(again);
    ASSERT_EQ(again.opening.Controls.VSFlexGridInter.Rows.size(), 11u);
    EXPECT_EQ(again.opening.Controls.VSFlexGridInter.Rows[5][2], "19.1");
    EXPECT_EQ(again.opening.Controls.VSFlexGridInter.Row, 10);
}

// The switches decide which tab pages are on, and SSTab3 stays fully on. With CMRRManual at 0 the
// CMRR box is disabled and its calculate button enabled. Read-outs are still computed for sections
// that are off.
TEST(ParmsOpening, SwitchesTurnPagesOnAndTheCMRRSourceOver) {
    Opened o;
    o.doc.ProjectParms = DialogExample();
    o.doc.ProjectParms.General.PrimSupport = 0;
    o.doc.ProjectParms.General.CMRRManual = 0;
    o.doc.ProjectParms.SecEntry.SecEntriesSys = {0, 1, 0, 0};
    o.doc.ProjectParms.General.SecondSupInter = 0;
    Open(o);
    const ParmsControls& c = o.opening.Controls;
    EXPECT_EQ(c.SSTab1PageOn, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(c.SSTab2PageOn, (std::array<bool, 4>{true, true, false, false}));
    EXPECT_EQ(c.SSTab3PageOn, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(c.SSTab1Tab, 0);
    EXPECT_FALSE(c.txtCMRREnabled);
    EXPECT_TRUE(c.cmdCMRREnabled);
    EXPECT_EQ(c.txtActualPSUP, "9.9");  // computed although the primary analysis is off
}

// A stored option of 5 has no button, so the opening adds one internal-error message and leaves
// the option at -1. Storing then writes 0.
TEST(ParmsOpening, OptionOutsideItsButtonsLeavesNoneOn) {
    Opened o;
    o.doc.ProjectParms = DialogExample();
    o.doc.ProjectParms.Primary.BoltGradeOptPrimary = 5;
    Open(o);
    EXPECT_EQ(o.opening.Messages,
              std::vector<std::string>{"Internal Error: SetArrayIndex. Check input/form data."});
    EXPECT_EQ(o.opening.Controls.optBoltGradePrimary, -1);
    ProjectRecord stored;
    TransferControls(o.opening.Controls, 0, 0, stored);
    EXPECT_EQ(stored.Primary.BoltGradeOptPrimary, 0);  // no button on reads as the first
}

// Read-outs are computed after all controls are filled. A support capacity whose system is off
// keeps the "---" placeholder, while the system that is on gets a number.
TEST(ParmsOpening, ReadOutsRunOnceAfterTheControlsAreFilled) {
    Opened o;
    o.doc.ProjectParms = DialogExample();
    o.doc.ProjectParms.SecInter.SecInterSys = {0, 0, 1, 0};
    Open(o);
    const ParmsControls& c = o.opening.Controls;
    EXPECT_EQ(c.txtSugSumDiagonals, "63.2");
    EXPECT_EQ(c.txtSugPSUP, "9.1");
    EXPECT_EQ(c.txtRockLoadInter[3], "183");
    EXPECT_EQ(c.txtSupportCapInter[0], "---");  // off: never computed
    EXPECT_NE(c.txtSupportCapInter[2], "---");
}

// ---- Events that change values ----

TEST(ParmsEvents, FindComboIndexTakesTheLastExactMatch) {
    ComboBox combo;
    combo.List = {"10", "20", "30", "40", "20"};
    combo.Text = "20";
    EXPECT_EQ(FindComboIndex(combo), 4);
    combo.Text = "20.0";
    EXPECT_EQ(FindComboIndex(combo), -1);
    combo.List.clear();
    combo.Text = "20";
    EXPECT_EQ(FindComboIndex(combo), -1);
}

}  // namespace
