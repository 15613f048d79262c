/*
 * Tests the options dialog from end to end: load the program state, edit every page, press OK,
 * then close. Program holds the settings, design defaults, catalogues, message titles and history
 * that the dialog reads and writes. Restart builds a Program the way start-up does from a settings
 * file, so a second Restart reads back what CloseOptions wrote. The order is LoadOptions, edits,
 * PressOK (which checks and ends an open grid edit), setting OKPressed, then CloseOptions. Closing
 * stores the edits when OKPressed is set and otherwise leaves the state and the file as they were.
 */
#include "options/OptionsDialog.h"

#include <gtest/gtest.h>

#include "OptionsTestSupport.h"
#include "TestFiles.h"
#include "options/BoltListEditing.h"
#include "options/CatalogueGrids.h"
#include "options/DefaultParmsBoxes.h"
#include "settings/GraphSettings.h"
#include "settings/IniStartup.h"

using namespace Options;

namespace {

// The program's state for the whole run, as start-up leaves it with a settings file.
struct Program {
    Settings set;
    DesignDefaults defaults;
    // Starts from the built-in catalogues, the same ones Opened uses.
    Catalogues cat = SampleProjects::BuiltInCatalogues();
    Utilities::MessageTitles titles;
    // Collects history lines so tests can compare exactly what was logged.
    RecordingHistory history;

    // Copies the program state into a fresh set of dialog controls.
    OptionsControls Open() { return LoadOptions(set, defaults, cat, titles, history); }
};

// A start of the program on the settings file at Path: built-in values, then the file.
Program Restart(const std::string& path) {
    Program p;
    GraphSettings graph;
    SettingsEnvironment env;
    // Start-up needs a data folder. The graph settings it reads are dropped because no test here
    // looks at them.
    env.DataFolder = "/tmp/";
    // Fills the settings, defaults, catalogues and history from the file at path, on top of their
    // built-in values.
    DELK::OpenSettingsFile(path, env, p.set, graph, p.defaults, p.cat, p.history);
    return p;
}

// Edits on every page, as a user would make them.
void EditEverything(OptionsControls& c) {
    // Check1 0 is stored as ShowInputScreenOnLoad 0, and optStrength 1 as DefaultSteelStrength 1.
    c.Check1 = 0;
    c.optStrength = 1;
    c.Defaults.Text[QUnitWeight] = {"150", "23.5"};
    c.Defaults.Text[QDepthofCover][0] = "650";
    // Adds 80 to the English grade list and 105 to the UTS list. This keeps both lists the same
    // length, so the new pair is saved at index 6.
    BoltListEditor& eng = c.Bolts[EditorEnglish];
    eng.txtItem = "80";
    EXPECT_FALSE(AddBolt(eng, EditorEnglish));
    ChooseBoltKind(eng, EditorEnglish, KindUTS);
    eng.txtItem = "105";
    EXPECT_FALSE(AddBolt(eng, EditorEnglish));
    CatalogueGrid& cable = c.Grids[GridCableEng];
    // Adds cable row 3 and types its diameter and capacity, which are saved at catalogue index 2.
    EXPECT_FALSE(AddGridRow(cable, GridCableEng));
    cable.Row = 3;
    for (auto [col, text] : {std::pair{1, "0.5"}, std::pair{2, "20"}}) {
        cable.Col = col;
        EXPECT_TRUE(StartGridEdit(cable));
        cable.Edit.Text = text;
        DoSetGridValue(cable);
    }
    CatalogueGrid& stand = c.Grids[GridStand];
    stand.Row = 2;
    stand.Col = 1;
    EXPECT_TRUE(StartGridEdit(stand));
    stand.Edit.Text = "Crib = [8x8] ; 5' high";
    // Left open: OK ends it.
}

TEST(OptionsDialog, LoadSetsTheTitlesLogsAndShowsTheSettings) {
    Program p;
    p.set.ShowInputScreenOnLoad = 0;
    p.set.DefaultSteelStrength = 1;
    const OptionsControls c = p.Open();
    // Loading sets the shared message titles, logs one line, and opens on the program page.
    EXPECT_EQ(p.titles.RangeErrorTitle, "Program Options: Range Error");
    EXPECT_EQ(p.history.lines, (std::vector<std::string>{"Editing DELK Options"}));
    EXPECT_EQ(c.Check1, 0);
    // ShowInputScreenOnLoad 0 clears Check1, and Check2 shows the default-constructed settings.
    EXPECT_EQ(c.Check2, 1);
    EXPECT_EQ(c.optStrength, 1);
    EXPECT_EQ(c.Tab, PageProgram);
    EXPECT_FALSE(c.OKPressed);
}

TEST(OptionsDialog, CancelChangesNothingNotEvenAfterResetDefault) {
    TestFiles::ScratchFolder folder("options");
    const std::string ini = folder.File("DELK.INI");
    Program p = Restart(ini);
    // Changes these entries from their built-in values before opening. A Cancel that stored the
    // dialog's reset grid or bolt list would then show up as a difference.
    p.cat.CableCapMET[0] = 240;  // a catalogue the user had edited
    p.cat.BoltGradeENG[0] = 45;
    const std::string before = TestFiles::ReadBytes(ini);
    const Program kept = p;

    OptionsControls c = p.Open();
    EditEverything(c);
    ResetDefaultGrid(c, GridCableMet);
    ChooseBoltKind(c.Bolts[EditorEnglish], EditorEnglish, KindGrade);
    ResetDefaultBolt(c, EditorEnglish);
    // Clears the loading line so only the closing line is compared.
    p.history.lines.clear();
    // OKPressed is never set, so closing is a Cancel.
    const auto written = CloseOptions(c, p.set, p.defaults, p.cat, ini, p.history);

    EXPECT_TRUE(written.ok);
    EXPECT_EQ(p.history.lines, (std::vector<std::string>{"Options Not Modified"}));
    EXPECT_EQ(p.defaults, kept.defaults);
    EXPECT_EQ(p.cat.CableCapMET, kept.cat.CableCapMET);
    EXPECT_EQ(p.cat.BoltGradeENG, kept.cat.BoltGradeENG);
    EXPECT_EQ(p.set.ShowInputScreenOnLoad, kept.set.ShowInputScreenOnLoad);
    // The settings file keeps every byte it had before.
    EXPECT_EQ(TestFiles::ReadBytes(ini), before);
}

TEST(OptionsDialog, ARefusedOkStoresNothing) {
    struct Case {
        const char* what;
        void (*spoil)(OptionsControls&);
        const char* message;
    };
    const Case table[] = {
        {"default", [](OptionsControls& c) { c.Defaults.Text[QEntryWidth][1] = "0"; }, "Invalid entry width"},
        {"pairing", [](OptionsControls& c) { c.Bolts[EditorEnglish].Lists[KindUTS].Items.pop_back(); },
         "The bolt grade and bolt UTS lists must hold the same number of entries, since each grade pairs with the "
         "UTS in the same place (now 7 grades and 6 UTS values)"},
        {"grid", [](OptionsControls& c) { c.Grids[GridStand].Cells[5][3] = "abc"; },
         "Invalid standing support capacity (kN) in row 5"},
    };
    for (const Case& row : table) {
        SCOPED_TRACE(row.what);
        Program p;
        const Program kept = p;
        OptionsControls c = p.Open();
        EditEverything(c);
        row.spoil(c);
        const OptionsCheck check = PressOK(c);
        ASSERT_TRUE(check.Failure);
        EXPECT_EQ(check.Failure->Message, row.message);
        // A refusal comes with no warnings.
        EXPECT_TRUE(check.Warnings.empty());
        EXPECT_FALSE(c.Grids[GridStand].Edit.Open);  // OK ended the open edit
        // The window leaves OKPressed clear; a later Cancel stores nothing.
        CloseOptions(c, p.set, p.defaults, p.cat, "/nonexistent/DELK.INI", p.history);
        // Nothing the dialog edited reached the program state.
        EXPECT_EQ(p.defaults, kept.defaults);
        EXPECT_EQ(p.cat.BoltGradeIndexENG, kept.cat.BoltGradeIndexENG);
        EXPECT_EQ(p.cat.CableIndexENG, kept.cat.CableIndexENG);
        EXPECT_EQ(p.set.DefaultSteelStrength, kept.set.DefaultSteelStrength);
    }
}

TEST(OptionsDialog, OkStoresEverythingAndTheNextStartReadsItBack) {
    TestFiles::ScratchFolder folder("options");
    const std::string ini = folder.File("DELK.INI");
    Program p = Restart(ini);
    OptionsControls c = p.Open();
    EditEverything(c);
    ResetDefaultGrid(c, GridCableMet);
    const OptionsCheck check = PressOK(c);
    // Streams the refusal message into the test output if there is one.
    ASSERT_FALSE(check.Failure) << check.Failure->Message;
    // The dialog window sets this flag once PressOK accepts. The test sets it by hand.
    c.OKPressed = true;
    p.history.lines.clear();
    const auto written = CloseOptions(c, p.set, p.defaults, p.cat, ini, p.history);
    ASSERT_TRUE(written.ok) << written.message;
    // An accepted close logs a single line naming the file it wrote.
    EXPECT_EQ(p.history.lines, (std::vector<std::string>{"Saving default settings to file: " + ini}));

    EXPECT_EQ(p.set.ShowInputScreenOnLoad, 0);
    EXPECT_EQ(p.set.DefaultSteelStrength, 1);
    EXPECT_EQ(p.defaults.DefaultENGUnitWeight, 150.0f);
    EXPECT_EQ(p.defaults.DefaultMETUnitWeight, 23.5f);
    EXPECT_EQ(p.cat.BoltGradeIndexENG, 6);
    EXPECT_EQ(p.cat.BoltGradeENG[6], 80.0f);
    EXPECT_EQ(p.cat.BoltUTSENG[6], 105.0f);
    EXPECT_EQ(p.cat.CableIndexENG, 2);
    EXPECT_EQ(p.cat.CableDiamENG[2], 0.5f);
    EXPECT_EQ(p.cat.CableCapENG[2], 20.0f);
    // The support type is stored as typed: the open edit was committed by PressOK.
    EXPECT_EQ(p.cat.StandSupportType[1], "Crib = [8x8] ; 5' high");

    // A fresh start on the same file must rebuild the state that was stored.
    const Program next = Restart(ini);
    EXPECT_EQ(next.set.ShowInputScreenOnLoad, 0);
    EXPECT_EQ(next.set.DefaultSteelStrength, 1);
    EXPECT_EQ(next.defaults, p.defaults);
    for (const Catalogues* cat : {&p.cat}) {
        EXPECT_EQ(next.cat.BoltGradeENG, cat->BoltGradeENG);
        EXPECT_EQ(next.cat.BoltUTSENG, cat->BoltUTSENG);
        EXPECT_EQ(next.cat.BoltGradeIndexENG, cat->BoltGradeIndexENG);
        EXPECT_EQ(next.cat.CableDiamENG, cat->CableDiamENG);
        EXPECT_EQ(next.cat.CableCapENG, cat->CableCapENG);
        EXPECT_EQ(next.cat.CableIndexENG, cat->CableIndexENG);
        EXPECT_EQ(next.cat.CableCapMET, cat->CableCapMET);
        EXPECT_EQ(next.cat.StandSupportType, cat->StandSupportType);
        EXPECT_EQ(next.cat.StandSupportCap, cat->StandSupportCap);
        EXPECT_EQ(next.cat.StandSupportIndex, cat->StandSupportIndex);
        EXPECT_EQ(next.cat.BoltUTSMETAUS, cat->BoltUTSMETAUS);
    }

    // The dialog opened after the restart shows what was stored.
    Program reopened = Restart(ini);
    const OptionsControls shown = reopened.Open();
    EXPECT_EQ(shown.Grids[GridStand].Cell(2, 1), "Crib = [8x8] ; 5' high");
    EXPECT_EQ(shown.Defaults.Text[QUnitWeight][1], "23.5");
    EXPECT_EQ(shown.Bolts[EditorEnglish].Lists[KindGrade].Items.back(), "80");
}

TEST(OptionsDialog, EmptiedListsAndGridsRoundTripAsEmptyCatalogues) {
    TestFiles::ScratchFolder folder("options");
    const std::string ini = folder.File("DELK.INI");
    Program p = Restart(ini);
    OptionsControls c = p.Open();
    // Empties every metric bolt list and deletes all data rows of each grid, from row 1 to the
    // last.
    for (int kind = 0; kind < KindCount; ++kind) c.Bolts[EditorMetric].Lists[kind].Items.clear();
    for (int grid = 0; grid < GridCount; ++grid) {
        CatalogueGrid& g = c.Grids[grid];
        g.Row = 1;
        g.RowSel = g.DataRows();
        DeleteGridRows(g);
    }
    // Empty lists and grids pass the check.
    ASSERT_FALSE(PressOK(c).Failure);
    c.OKPressed = true;
    ASSERT_TRUE(CloseOptions(c, p.set, p.defaults, p.cat, ini, p.history).ok);
    const Program next = Restart(ini);
    // Each empty catalogue is read back with index -1, and the standing support grid then shows
    // only its header row.
    EXPECT_EQ(next.cat.BoltGradeIndexMET, -1);
    EXPECT_EQ(next.cat.BoltDiamIndexMET, -1);
    EXPECT_EQ(next.cat.CableIndexENG, -1);
    EXPECT_EQ(next.cat.CableIndexMET, -1);
    EXPECT_EQ(next.cat.StandSupportIndex, -1);
    EXPECT_EQ(Restart(ini).Open().Grids[GridStand].Rows(), 1);
}

TEST(OptionsDialog, AFileThatCannotBeReadIsLeftAloneAndReported) {
    TestFiles::ScratchFolder folder("options");
    const std::string ini = folder.File("DELK.INI");  // a folder where the file should be
    // A folder stands where the settings file should go, so the write cannot succeed.
    std::filesystem::create_directories(ini);
    Program p;
    OptionsControls c = p.Open();
    c.OKPressed = true;
    const auto written = CloseOptions(c, p.set, p.defaults, p.cat, ini, p.history);
    // Closing reports the failure and leaves the folder in place.
    EXPECT_FALSE(written.ok);
    EXPECT_TRUE(std::filesystem::is_directory(ini));
}

}  // namespace
