/*
 * Checks DELK::FileNew, which resets a Document to a new project. Each input field of ProjectParms
 * must come out at its design default for the chosen unit system. The six bolt grade fields
 * instead take the yield or ultimate strength picked by the grade basis. A table of field getters
 * with English and metric expected values drives the parameterised test, and DirtyDocument
 * supplies a document whose options, system selectors, texts, pages and file flags start away from
 * those values, so any field FileNew skips shows up. Further tests check what FileNew must leave
 * alone, how each caller argument treats the file name and units, that the supplied DesignDefaults
 * and Catalogues are read, and that each call logs one history line.
 */
#include "project/Defaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RecordingHistory.h"
#include "SampleProjects.h"

namespace {

using SampleProjects::BuiltInCatalogues;

// One row of the expected new-project state: a name for SCOPED_TRACE, a getter that reads one
// field and widens it to float so integer and float fields compare alike, and the expected value
// for English units (0) or metric units (any nonzero).
struct FieldDefault {
    const char* name;
    std::function<float(const ProjectRecord&)> get;
    float english;
    float metric;
};

// Every input field of a new project with the built-in design defaults and yield grades.
const std::vector<FieldDefault>& NewProjectTable() {
    using R = const ProjectRecord&;
    // Built once as a function-local static and returned by reference, so every parameterised run
    // walks the same rows. Integer fields go through float(), which holds these small values
    // exactly. For the BoltGrade rows without Opt, IsStrengthField replaces both columns with the
    // case's strength, so their 75 and 520 match only the yield cases.
    static const std::vector<FieldDefault> table{
        {"CMRR", [](R r) { return float(r.General.CMRR); }, 45, 45},
        {"DepthofCover", [](R r) { return r.General.DepthofCover; }, 400, 150},
        {"UnitWeight", [](R r) { return r.General.UnitWeight; }, 162, 25},
        {"ActualSpanDiagonals", [](R r) { return r.General.ActualSpanDiagonals; }, 60, 20},
        {"EntryWidth", [](R r) { return r.General.EntryWidth; }, 20, 6.2f},
        {"PrimSupport", [](R r) { return float(r.General.PrimSupport); }, 1, 1},
        {"SecondSupEntries", [](R r) { return float(r.General.SecondSupEntries); }, 1, 1},
        {"SecondSupInter", [](R r) { return float(r.General.SecondSupInter); }, 1, 1},
        {"StabilityFactor", [](R r) { return r.Primary.StabilityFactor; }, 1, 1},
        {"BoltLengthPrimary", [](R r) { return r.Primary.BoltLengthPrimary; }, 6, 2},
        {"BoltOptionsPrimary", [](R r) { return float(r.Primary.BoltOptionsPrimary); }, 0, 0},
        {"BoltTableRowPrimary", [](R r) { return float(r.Primary.BoltTableRowPrimary); }, 0, 0},
        {"BoltDiameterOptPrimary", [](R r) { return float(r.Primary.BoltDiameterOptPrimary); }, 0, 0},
        {"BoltDiameterStdPrimary", [](R r) { return r.Primary.BoltDiameterStdPrimary; }, 0.75f, 20},
        {"BoltDiameterPrimary", [](R r) { return r.Primary.BoltDiameterPrimary; }, 0.75f, 20},
        {"BoltGradeOptPrimary", [](R r) { return float(r.Primary.BoltGradeOptPrimary); }, 0, 0},
        {"BoltGradeStdPrimary", [](R r) { return r.Primary.BoltGradeStdPrimary; }, 75, 520},
        {"BoltGradePrimary", [](R r) { return r.Primary.BoltGradePrimary; }, 75, 520},
        {"BoltsperRowPrimary", [](R r) { return r.Primary.BoltsperRowPrimary; }, 4, 4},
        {"RowSpacingPrimary", [](R r) { return r.Primary.RowSpacingPrimary; }, 4, 1.2f},

        {"RockLoadHeight", [](R r) { return r.SecEntry.RockLoadHeight; }, 8, 3},
        {"RockFallAngle", [](R r) { return r.SecEntry.RockFallAngle; }, 30, 30},
        {"SecEntriesSys(0)", [](R r) { return float(r.SecEntry.SecEntriesSys[0]); }, 1, 1},
        {"SecEntriesSys(1)", [](R r) { return float(r.SecEntry.SecEntriesSys[1]); }, 0, 0},
        {"SecEntriesSys(2)", [](R r) { return float(r.SecEntry.SecEntriesSys[2]); }, 0, 0},
        {"SecEntriesSys(3)", [](R r) { return float(r.SecEntry.SecEntriesSys[3]); }, 0, 0},
        {"CableLengthSecEntry", [](R r) { return r.SecEntry.CableLengthSecEntry; }, 10, 3},
        {"CableCapModeSecEntry", [](R r) { return float(r.SecEntry.CableCapModeSecEntry); }, 0, 0},
        {"CableCapacityOptSecEntry", [](R r) { return float(r.SecEntry.CableCapacityOptSecEntry); }, 0, 0},
        {"CableDiamSecEntry", [](R r) { return r.SecEntry.CableDiamSecEntry; }, 0.6f, 21.8f},
        {"CableCapacityStdSecEntry", [](R r) { return r.SecEntry.CableCapacityStdSecEntry; }, 27, 590},
        {"CableCapacitySecEntry", [](R r) { return r.SecEntry.CableCapacitySecEntry; }, 27, 590},
        {"CableBoltsPerRowSecEntry", [](R r) { return r.SecEntry.CableBoltsPerRowSecEntry; }, 2, 4},
        {"CableRowSpacingSecEntry", [](R r) { return r.SecEntry.CableRowSpacingSecEntry; }, 5, 5},
        {"TrussLengthMemberSecEntry", [](R r) { return r.SecEntry.TrussLengthMemberSecEntry; }, 8, 2.7f},
        {"TrussAngleSecEntry", [](R r) { return r.SecEntry.TrussAngleSecEntry; }, 45, 45},
        {"TrussCapacitySecEntry", [](R r) { return r.SecEntry.TrussCapacitySecEntry; }, 30, 300},
        {"TrussSpacingSecEntry", [](R r) { return r.SecEntry.TrussSpacingSecEntry; }, 4, 4},
        {"BoltLengthSecEntry", [](R r) { return r.SecEntry.BoltLengthSecEntry; }, 6, 2},
        {"BoltOptionsSecEntry", [](R r) { return float(r.SecEntry.BoltOptionsSecEntry); }, 0, 0},
        {"BoltTableRowSecEntry", [](R r) { return float(r.SecEntry.BoltTableRowSecEntry); }, 0, 0},
        {"BoltDiameterOptSecEntry", [](R r) { return float(r.SecEntry.BoltDiameterOptSecEntry); }, 0, 0},
        {"BoltDiameterStdSecEntry", [](R r) { return r.SecEntry.BoltDiameterStdSecEntry; }, 0.75f, 20},
        {"BoltDiameterSecEntry", [](R r) { return r.SecEntry.BoltDiameterSecEntry; }, 0.75f, 20},
        {"BoltGradeOptSecEntry", [](R r) { return float(r.SecEntry.BoltGradeOptSecEntry); }, 0, 0},
        {"BoltGradeStdSecEntry", [](R r) { return r.SecEntry.BoltGradeStdSecEntry; }, 75, 520},
        {"BoltGradeSecEntry", [](R r) { return r.SecEntry.BoltGradeSecEntry; }, 75, 520},
        {"BoltsperRowSecEntry", [](R r) { return r.SecEntry.BoltsperRowSecEntry; }, 4, 4},
        {"RowSpacingSecEntry", [](R r) { return r.SecEntry.RowSpacingSecEntry; }, 4, 1.2f},
        {"SupportTypeOptSecEntry", [](R r) { return float(r.SecEntry.SupportTypeOptSecEntry); }, 0, 0},
        {"SupportCapSecEntry", [](R r) { return r.SecEntry.SupportCapSecEntry; }, 50, 500},
        {"NumberSupPerRowSecEntry", [](R r) { return r.SecEntry.NumberSupPerRowSecEntry; }, 2, 2},
        {"SupportRowSpacingSecEntry", [](R r) { return r.SecEntry.SupportRowSpacingSecEntry; }, 8, 3},

        {"RockLoadHeightInter", [](R r) { return r.SecInter.RockLoadHeightInter; }, 8, 3},
        {"RockFallAngleEntry", [](R r) { return r.SecInter.RockFallAngleEntry; }, 30, 30},
        {"RockFallAngleXcut", [](R r) { return r.SecInter.RockFallAngleXcut; }, 30, 30},
        {"SecInterSys(0)", [](R r) { return float(r.SecInter.SecInterSys[0]); }, 1, 1},
        {"SecInterSys(1)", [](R r) { return float(r.SecInter.SecInterSys[1]); }, 0, 0},
        {"SecInterSys(2)", [](R r) { return float(r.SecInter.SecInterSys[2]); }, 0, 0},
        {"SecInterSys(3)", [](R r) { return float(r.SecInter.SecInterSys[3]); }, 0, 0},
        {"CableLengthSecInter", [](R r) { return r.SecInter.CableLengthSecInter; }, 10, 3},
        {"CableCapModeSecInter", [](R r) { return float(r.SecInter.CableCapModeSecInter); }, 0, 0},
        {"CableCapacityOptSecInter", [](R r) { return float(r.SecInter.CableCapacityOptSecInter); }, 0, 0},
        {"CableDiamSecInter", [](R r) { return r.SecInter.CableDiamSecInter; }, 0.6f, 21.8f},
        {"CableCapacityStdSecInter", [](R r) { return r.SecInter.CableCapacityStdSecInter; }, 27, 590},
        {"CableCapacitySecInter", [](R r) { return r.SecInter.CableCapacitySecInter; }, 27, 590},
        {"CableNumberSecInter", [](R r) { return r.SecInter.CableNumberSecInter; }, 10, 4},
        {"TrussLengthMemberSecInter", [](R r) { return r.SecInter.TrussLengthMemberSecInter; }, 8, 2.7f},
        {"TrussAngleSecInter", [](R r) { return r.SecInter.TrussAngleSecInter; }, 45, 45},
        {"TrussCapacitySecInter", [](R r) { return r.SecInter.TrussCapacitySecInter; }, 30, 300},
        {"TrussNumberSecInter", [](R r) { return r.SecInter.TrussNumberSecInter; }, 4, 4},
        {"BoltLengthSecInter", [](R r) { return r.SecInter.BoltLengthSecInter; }, 6, 2},
        {"BoltOptionsSecInter", [](R r) { return float(r.SecInter.BoltOptionsSecInter); }, 0, 0},
        {"BoltTableRowSecInter", [](R r) { return float(r.SecInter.BoltTableRowSecInter); }, 0, 0},
        {"BoltDiameterOptSecInter", [](R r) { return float(r.SecInter.BoltDiameterOptSecInter); }, 0, 0},
        {"BoltDiameterStdSecInter", [](R r) { return r.SecInter.BoltDiameterStdSecInter; }, 0.75f, 20},
        {"BoltDiameterSecInter", [](R r) { return r.SecInter.BoltDiameterSecInter; }, 0.75f, 20},
        {"BoltGradeOptSecInter", [](R r) { return float(r.SecInter.BoltGradeOptSecInter); }, 0, 0},
        {"BoltGradeStdSecInter", [](R r) { return r.SecInter.BoltGradeStdSecInter; }, 75, 520},
        {"BoltGradeSecInter", [](R r) { return r.SecInter.BoltGradeSecInter; }, 75, 520},
        {"BoltNumberSecInter", [](R r) { return r.SecInter.BoltNumberSecInter; }, 10, 10},
        {"SupportTypeOptSecInter", [](R r) { return float(r.SecInter.SupportTypeOptSecInter); }, 0, 0},
        {"SupportCapSecInter", [](R r) { return r.SecInter.SupportCapSecInter; }, 50, 500},
        {"SupportNumberSecInter", [](R r) { return r.SecInter.SupportNumberSecInter; }, 4, 4},

        {"BoltCost", [](R r) { return r.Cost.BoltCost; }, 3, 3},
        {"PlateCost", [](R r) { return r.Cost.PlateCost; }, 1, 1},
        {"ResinCost", [](R r) { return r.Cost.ResinCost; }, 1.5f, 1.5f},
        {"BitCost", [](R r) { return r.Cost.BitCost; }, 67, 67},
        {"HeaderCost", [](R r) { return r.Cost.HeaderCost; }, 0, 0},
        {"StrapCost", [](R r) { return r.Cost.StrapCost; }, 0, 0},
        {"nBoltsShift", [](R r) { return r.Cost.nBoltsShift; }, 300, 300},
        {"nBoltsRow", [](R r) { return r.Cost.nBoltsRow; }, 4, 4},
        {"RowSpacing", [](R r) { return r.Cost.RowSpacing; }, 4, 1.2f},
        {"nOperShift", [](R r) { return r.Cost.nOperShift; }, 2, 2},
        {"TotalLabor", [](R r) { return r.Cost.TotalLabor; }, 35, 35},
        {"HoursShift", [](R r) { return r.Cost.HoursShift; }, 8, 8},
        {"MaintainHrs", [](R r) { return r.Cost.MaintainHrs; }, 2, 2},
        {"MaintainCost", [](R r) { return r.Cost.MaintainCost; }, 30000, 30000},
        {"TranspCost", [](R r) { return r.Cost.TranspCost; }, 100, 100},
        {"CapitalCost", [](R r) { return r.Cost.CapitalCost; }, 1000000, 1000000},
        {"YearsDepr", [](R r) { return r.Cost.YearsDepr; }, 5, 5},
        {"AdvanceShift", [](R r) { return r.Cost.AdvanceShift; }, 300, 100},
        {"UseAdvanceCalc", [](R r) { return float(r.Cost.UseAdvanceCalc); }, 1, 1},
        {"AdvanceRate", [](R r) { return r.Cost.AdvanceRate; }, 4, 12},
        {"CleanProduction", [](R r) { return r.Cost.CleanProduction; }, 1200, 1200},
        {"UseProductionCalc", [](R r) { return float(r.Cost.UseProductionCalc); }, 1, 1},
        {"ShiftsWeek", [](R r) { return r.Cost.ShiftsWeek; }, 12, 12},
        {"WeeksYear", [](R r) { return r.Cost.WeeksYear; }, 50, 50},
    };
    return table;
}

// Picks the six grade fields whose expected value depends on the grade basis as well as the units.
// A name must contain BoltGrade and not Opt, so BoltGradeStdPrimary and BoltGradeSecInter match,
// while BoltGradeOptPrimary falls back to the table columns.
bool IsStrengthField(const std::string& name) {
    return name.find("BoltGrade") != std::string::npos && name.find("Opt") == std::string::npos;
}

// A project whose every field differs from the defaults, so that FileNew must set each one.
Document DirtyDocument() {
    // Starts from a default-constructed Document; fields with a nonzero default are not set here
    // and keep whatever Document gives them.
    Document doc;
    // The fields whose default is 0 start elsewhere, so that a field left out shows.
    ProjectRecord& p = doc.ProjectParms;
    // Every zero-default option is set to 1 through a pointer in one loop, so FileNew must write
    // each of them back to 0 for the table to match.
    for (int16_t* option :
         {&p.Primary.BoltOptionsPrimary, &p.Primary.BoltTableRowPrimary,
          &p.Primary.BoltDiameterOptPrimary, &p.Primary.BoltGradeOptPrimary,
          &p.SecEntry.BoltOptionsSecEntry, &p.SecEntry.BoltTableRowSecEntry,
          &p.SecEntry.BoltDiameterOptSecEntry, &p.SecEntry.BoltGradeOptSecEntry,
          &p.SecInter.BoltOptionsSecInter, &p.SecInter.BoltTableRowSecInter,
          &p.SecInter.BoltDiameterOptSecInter, &p.SecInter.BoltGradeOptSecInter,
          &p.SecEntry.CableCapModeSecEntry, &p.SecEntry.CableCapacityOptSecEntry,
          &p.SecInter.CableCapModeSecInter, &p.SecInter.CableCapacityOptSecInter,
          &p.SecEntry.SupportTypeOptSecEntry, &p.SecInter.SupportTypeOptSecInter})
        *option = 1;
    // The selectors are the mirror image of the default {1,0,0,0}, so FileNew has to rewrite all
    // four slots, not only the first.
    p.SecEntry.SecEntriesSys = {0, 1, 1, 1};
    p.SecInter.SecInterSys = {0, 1, 1, 1};
    // These two costs default to 0 like the options, so they start at 9.
    p.Cost.HeaderCost = 9;
    p.Cost.StrapCost = 9;
    // Gives FileNew a stale text to replace, so the later comparison with StandSupportType[0]
    // tests an actual assignment.
    p.SecEntry.SupportTypeSecEntry = "old support";
    // Each page gets its own text: the main test expects page 0 to keep it and pages 1 through
    // OutPageCount - 1 to be emptied.
    for (int page = 0; page < OutPageCount; ++page) doc.OutBuf[page] = "page " + std::to_string(page);
    // File state is set away from a new project. FileNew is expected to rename to Untitled (except
    // before an open), set ProjSaved and ProjEmpty to 255, ProjHasData to 0 and ProjFileMode to 1,
    // and clear the title and description. It must keep PrevProjFileName, FileVersion and
    // UseAUSTable.
    doc.ProjFileName = "/mine/old.qil";
    doc.PrevProjFileName = "/mine/older.qil";
    doc.ProjTitle = "Old title";
    doc.ProjDescription = "Old\r\ndescription";
    doc.ProjSaved = FlagFalse;
    doc.ProjEmpty = FlagFalse;
    doc.ProjHasData = FlagTrue;
    doc.ProjFileMode = 7;
    doc.FileVersion = 103;
    doc.UseAUSTable = 1;
    return doc;
}

// One parameter set: the units and grade basis passed to FileNew, and the value every strength
// field must then hold. That value depends on both inputs, so it cannot come from the table's two
// columns.
struct NewProjectCase {
    int16_t units;
    int16_t basis;
    float strength;
};

class NewProject : public testing::TestWithParam<NewProjectCase> {};

// Runs FileNew from the menu on a dirty document with built-in defaults and catalogues. It then
// checks that units and basis are stored, every table field matches, and the file state, pages and
// history are reset.
TEST_P(NewProject, FillsEveryInputFieldWithTheDefaultOfItsUnitSystem) {
    const NewProjectCase& pc = GetParam();
    const Catalogues catalogues = BuiltInCatalogues();
    Document doc = DirtyDocument();
    RecordingHistory history;
    DELK::FileNew(doc, DesignDefaults{}, catalogues, pc.units, pc.basis, DELK::FileNewFromMenu,
                  history);

    EXPECT_EQ(doc.UnitSystem, pc.units);
    EXPECT_EQ(doc.GradeBasis, pc.basis);
    // Any nonzero units value counts as metric, which the Units2Basis0 case relies on.
    const bool metric = pc.units != 0;
    for (const FieldDefault& f : NewProjectTable()) {
        SCOPED_TRACE(f.name);
        // Example: for {1, 1, 690}, BoltGradePrimary must be 690, while BoltLengthPrimary takes
        // the metric column, 2.
        const float expected =
            IsStrengthField(f.name) ? pc.strength : (metric ? f.metric : f.english);
        EXPECT_EQ(f.get(doc.ProjectParms), expected);
    }
    // Both support type texts come from the first catalogue entry, whatever the unit system.
    EXPECT_EQ(doc.ProjectParms.SecEntry.SupportTypeSecEntry, catalogues.StandSupportType[0]);
    EXPECT_EQ(doc.ProjectParms.SecInter.SupportTypeSecInter, catalogues.StandSupportType[0]);

    EXPECT_EQ(doc.ProjFileName, "Untitled");
    // The flags are compared with the numbers FileNew leaves, not through FlagTrue or FlagFalse.
    EXPECT_EQ(doc.ProjSaved, 255);
    EXPECT_EQ(doc.ProjEmpty, 255);
    EXPECT_EQ(doc.ProjHasData, 0);
    EXPECT_EQ(doc.ProjFileMode, 1);
    EXPECT_EQ(doc.OutBuf[0], "page 0");
    // Streaming the page number names which later page kept its text.
    for (int page = 1; page < OutPageCount; ++page) EXPECT_EQ(doc.OutBuf[page], "") << page;
    EXPECT_EQ(doc.ProjTitle, "");
    EXPECT_EQ(doc.ProjDescription, "");
    // Exactly one line is expected, so FileNew must neither log per field nor log twice.
    EXPECT_EQ(history.lines,
              std::vector<std::string>{"File initialized. Use Edit-Project Parameters to enter data"});
}

// Five cases cover both bases in each unit system, plus units 2, which must behave as metric yield
// with 520. The generator gives names such as Units1Basis0, which stay unique across the five
// cases.
INSTANTIATE_TEST_SUITE_P(UnitsAndStrengthBasis, NewProject,
                         testing::Values(NewProjectCase{0, 0, 75}, NewProjectCase{0, 1, 100},
                                         NewProjectCase{1, 0, 520}, NewProjectCase{1, 1, 690},
                                         NewProjectCase{2, 0, 520}),  // any nonzero is metric
                         [](const testing::TestParamInfo<NewProjectCase>& info) {
                             return "Units" + std::to_string(info.param.units) + "Basis" +
                                    std::to_string(info.param.basis);
                         });

// Sets fields outside the defaults table (CMRR picks, bolt table picks, stored rock loads,
// capacities and stability factors) and one WorkParms field. It then checks that FileNew leaves
// each of them, and the version, table choice and previous file name, as they were.
TEST(NewProjectFields, LeavesPicksStoredResultsAndFileStateAlone) {
    Document doc = DirtyDocument();
    // p stays bound to doc.ProjectParms across the call, so the checks below read the values after
    // FileNew.
    ProjectRecord& p = doc.ProjectParms;
    p.General.CMRRRegion = 3;
    p.General.CMRRRockType = 5;
    p.General.CMRRManual = 1;
    p.Primary.BoltTableDiamPrimary = 0.804f;
    p.Primary.BoltTableGradePrimary = 75;
    p.Primary.BoltTableDescPrimary = "#7 special rebar - grade 75";
    p.SecEntry.BoltTableDescSecEntry = "entry pick";
    p.SecEntry.BoltTableGradeSecEntry = 60;
    p.SecInter.BoltTableDiamSecInter = 0.875f;
    p.SecEntry.RockLoadEntry = 9.97f;
    p.SecEntry.SupportCapEntry1 = 11;
    p.SecEntry.StabFactorEntry4 = 1.5f;
    p.SecInter.RockLoadInter = 183;
    p.SecInter.StabFactorInter3 = 2.5f;
    doc.WorkParms.General.CMRR = 77;
    // Copied after the WorkParms change, so the whole-struct comparison fails if FileNew resets or
    // overwrites WorkParms.
    const Document before = doc;

    NullHistory history;
    DELK::FileNew(doc, DesignDefaults{}, BuiltInCatalogues(), 0, 0, DELK::FileNewFromMenu, history);

    EXPECT_EQ(p.General.CMRRRegion, 3);
    EXPECT_EQ(p.General.CMRRRockType, 5);
    EXPECT_EQ(p.General.CMRRManual, 1);
    EXPECT_EQ(p.Primary.BoltTableDiamPrimary, 0.804f);
    EXPECT_EQ(p.Primary.BoltTableGradePrimary, 75);
    EXPECT_EQ(p.Primary.BoltTableDescPrimary, "#7 special rebar - grade 75");
    EXPECT_EQ(p.SecEntry.BoltTableDescSecEntry, "entry pick");
    EXPECT_EQ(p.SecEntry.BoltTableGradeSecEntry, 60);
    EXPECT_EQ(p.SecInter.BoltTableDiamSecInter, 0.875f);
    EXPECT_EQ(p.SecEntry.RockLoadEntry, 9.97f);
    EXPECT_EQ(p.SecEntry.SupportCapEntry1, 11);
    EXPECT_EQ(p.SecEntry.StabFactorEntry4, 1.5f);
    EXPECT_EQ(p.SecInter.RockLoadInter, 183);
    EXPECT_EQ(p.SecInter.StabFactorInter3, 2.5f);
    EXPECT_EQ(doc.WorkParms, before.WorkParms);
    EXPECT_EQ(doc.UseAUSTable, 1);
    EXPECT_EQ(doc.FileVersion, 103);
    EXPECT_EQ(doc.PrevProjFileName, "/mine/older.qil");
}

// Calls FileNew with units 1 and basis 1 under each caller argument and checks which arguments
// rename the file and which apply the requested units.
TEST(NewProjectFields, CallersArgumentPairs) {
    struct Case {
        const char* caller;
        DELK::FileNewArgs args;
        const char* fileName;
        int16_t units;
        int16_t basis;
    };
    // The settings ask for metric ultimate strengths; the document was English yield.
    const Case cases[] = {
        {"start-up", DELK::FileNewAtStartUp, "Untitled", 1, 1},
        {"File, New", DELK::FileNewFromMenu, "Untitled", 1, 1},
        {"open", DELK::FileNewBeforeOpen, "/mine/old.qil", 1, 1},
        {"description dialog", DELK::FileNewAfterUnitChange, "Untitled", 0, 0},
    };
    // From the menu and at start-up, the file becomes Untitled and 1 and 1 apply. Before an open,
    // the path is kept. After a unit change, the requested 1 and 1 do not take effect and the
    // document stays at 0 and 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caller);
        Document doc = DirtyDocument();
        NullHistory history;
        DELK::FileNew(doc, DesignDefaults{}, BuiltInCatalogues(), 1, 1, c.args, history);
        EXPECT_EQ(doc.ProjFileName, c.fileName);
        EXPECT_EQ(doc.UnitSystem, c.units);
        EXPECT_EQ(doc.GradeBasis, c.basis);
        // Basis equals units in every case, so the grade is 690 for metric ultimate and 75 for
        // English yield.
        EXPECT_EQ(doc.ProjectParms.Primary.BoltGradePrimary, c.units ? 690 : 75);
    }
    // An open of a project still called "Untitled" keeps that name too.
    Document doc;
    NullHistory history;
    DELK::FileNew(doc, DesignDefaults{}, BuiltInCatalogues(), 0, 0, DELK::FileNewBeforeOpen, history);
    EXPECT_EQ(doc.ProjFileName, "Untitled");
}

// Changes a few design defaults and the first catalogue support type, then runs a metric yield
// FileNew. This shows each value is read from the arguments, while neighbouring fields stay at
// fixed constants.
TEST(NewProjectFields, ReadsTheCurrentDesignDefaults) {
    DesignDefaults defaults;
    defaults.DefaultCMRR = 60;
    defaults.DefaultNumberBoltsPerRow = 5;
    defaults.DefaultMETEntryWidth = 5.5f;
    defaults.DefaultMETboltDiameter = 22;
    defaults.DefaultMETrowSpacing = 1.5f;
    Catalogues catalogues = BuiltInCatalogues();
    catalogues.StandSupportType[0] = "Edited crib";
    Document doc;
    NullHistory history;
    DELK::FileNew(doc, defaults, catalogues, 1, 0, DELK::FileNewFromMenu, history);
    const ProjectRecord& p = doc.ProjectParms;
    EXPECT_EQ(p.General.CMRR, 60);
    EXPECT_EQ(p.General.EntryWidth, 5.5f);
    EXPECT_EQ(p.Primary.BoltsperRowPrimary, 5);
    EXPECT_EQ(p.SecEntry.BoltsperRowSecEntry, 4);   // a constant, not the default count
    // The bolts-per-row default does not reach BoltNumberSecInter either, which stays 10.
    EXPECT_EQ(p.SecInter.BoltNumberSecInter, 10);
    // Follows DefaultMETboltDiameter, 22, not the built-in 20.
    EXPECT_EQ(p.SecInter.BoltDiameterSecInter, 22);
    EXPECT_EQ(p.SecEntry.RowSpacingSecEntry, 1.5f);
    // Stays 5 even though the metric row spacing default is now 1.5.
    EXPECT_EQ(p.SecEntry.CableRowSpacingSecEntry, 5);
    // Taken from the supplied catalogues, not the built-in ones.
    EXPECT_EQ(p.SecEntry.SupportTypeSecEntry, "Edited crib");
}

// Every design default set to a value of its own, so that a field fed from the wrong default
// (or a constant fed from a default) shows, in both unit systems and on both strength bases.
TEST(NewProjectFields, EveryDesignDefaultFeedsItsOwnFields) {
    // Each ENG and MET member differs from its partner and from the built-in table, for example
    // depth of cover 401 and 151 against 400 and 150.
    DesignDefaults d;
    d.DefaultCMRR = 51;
    d.DefaultENGDepthofCover = 401;
    d.DefaultMETDepthofCover = 151;
    d.DefaultENGUnitWeight = 163;
    d.DefaultMETUnitWeight = 26;
    d.DefaultStabilityFactor = 1.25f;
    d.DefaultENGActualBoltLength = 6.5f;
    d.DefaultMETActualBoltLength = 2.25f;
    d.DefaultENGboltDiameter = 0.875f;
    d.DefaultMETboltDiameter = 22;
    d.DefaultENGBoltGrade = 60;
    d.DefaultMETBoltGrade = 420;
    d.DefaultENGBoltUTS = 90;
    d.DefaultMETBoltUTS = 620;
    d.DefaultNumberBoltsPerRow = 5;
    d.DefaultENGrowSpacing = 4.5f;
    d.DefaultMETrowSpacing = 1.4f;
    d.DefaultENGActualInterSpan = 61;
    d.DefaultMETActualInterSpan = 21;
    d.DefaultENGEntryWidth = 19;
    d.DefaultMETEntryWidth = 5.8f;

    using R = const ProjectRecord&;
    // A plain function pointer suffices because the getters capture nothing, and captureless
    // lambdas convert to it.
    struct Field {
        const char* name;
        float (*get)(R);
        float english, metric;
    };
    // Bolt length and diameter defaults feed all three sections. The row spacing default feeds the
    // primary and entry fields, and bolts per row feeds only the primary one.
    const Field fromDefaults[] = {
        {"CMRR", [](R r) { return float(r.General.CMRR); }, 51, 51},
        {"DepthofCover", [](R r) { return r.General.DepthofCover; }, 401, 151},
        {"UnitWeight", [](R r) { return r.General.UnitWeight; }, 163, 26},
        {"ActualSpanDiagonals", [](R r) { return r.General.ActualSpanDiagonals; }, 61, 21},
        {"EntryWidth", [](R r) { return r.General.EntryWidth; }, 19, 5.8f},
        {"StabilityFactor", [](R r) { return r.Primary.StabilityFactor; }, 1.25f, 1.25f},
        {"BoltLengthPrimary", [](R r) { return r.Primary.BoltLengthPrimary; }, 6.5f, 2.25f},
        {"BoltLengthSecEntry", [](R r) { return r.SecEntry.BoltLengthSecEntry; }, 6.5f, 2.25f},
        {"BoltLengthSecInter", [](R r) { return r.SecInter.BoltLengthSecInter; }, 6.5f, 2.25f},
        {"BoltDiameterStdPrimary", [](R r) { return r.Primary.BoltDiameterStdPrimary; }, 0.875f, 22},
        {"BoltDiameterPrimary", [](R r) { return r.Primary.BoltDiameterPrimary; }, 0.875f, 22},
        {"BoltDiameterStdSecEntry", [](R r) { return r.SecEntry.BoltDiameterStdSecEntry; }, 0.875f, 22},
        {"BoltDiameterSecEntry", [](R r) { return r.SecEntry.BoltDiameterSecEntry; }, 0.875f, 22},
        {"BoltDiameterStdSecInter", [](R r) { return r.SecInter.BoltDiameterStdSecInter; }, 0.875f, 22},
        {"BoltDiameterSecInter", [](R r) { return r.SecInter.BoltDiameterSecInter; }, 0.875f, 22},
        {"BoltsperRowPrimary", [](R r) { return r.Primary.BoltsperRowPrimary; }, 5, 5},
        {"RowSpacingPrimary", [](R r) { return r.Primary.RowSpacingPrimary; }, 4.5f, 1.4f},
        {"RowSpacingSecEntry", [](R r) { return r.SecEntry.RowSpacingSecEntry; }, 4.5f, 1.4f},
        // Constants that a default must not reach.
        {"BoltsperRowSecEntry", [](R r) { return r.SecEntry.BoltsperRowSecEntry; }, 4, 4},
        {"BoltNumberSecInter", [](R r) { return r.SecInter.BoltNumberSecInter; }, 10, 10},
        {"CableRowSpacingSecEntry", [](R r) { return r.SecEntry.CableRowSpacingSecEntry; }, 5, 5},
        {"TrussSpacingSecEntry", [](R r) { return r.SecEntry.TrussSpacingSecEntry; }, 4, 4},
        {"SupportRowSpacingSecEntry", [](R r) { return r.SecEntry.SupportRowSpacingSecEntry; }, 8, 3},
        {"Cost.RowSpacing", [](R r) { return r.Cost.RowSpacing; }, 4, 1.2f},
        {"Cost.nBoltsRow", [](R r) { return r.Cost.nBoltsRow; }, 4, 4},
    };
    // The six strength fields share one expected value per run, so they are kept apart from the
    // units-only table.
    float (*const strengths[])(R) = {
        [](R r) { return r.Primary.BoltGradeStdPrimary; },
        [](R r) { return r.Primary.BoltGradePrimary; },
        [](R r) { return r.SecEntry.BoltGradeStdSecEntry; },
        [](R r) { return r.SecEntry.BoltGradeSecEntry; },
        [](R r) { return r.SecInter.BoltGradeStdSecInter; },
        [](R r) { return r.SecInter.BoltGradeSecInter; },
    };
    const Catalogues catalogues = BuiltInCatalogues();
    // The braced int values convert to int16_t. Four runs cover each units and basis pair, each on
    // a fresh dirty document.
    for (int16_t units : {0, 1}) {
        for (int16_t basis : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "units " << units << " basis " << basis);
            Document doc = DirtyDocument();
            NullHistory history;
            DELK::FileNew(doc, d, catalogues, units, basis, DELK::FileNewFromMenu, history);
            for (const Field& f : fromDefaults) {
                SCOPED_TRACE(f.name);
                EXPECT_EQ(f.get(doc.ProjectParms), units ? f.metric : f.english);
            }
            // Basis 1 selects the ultimate strength and basis 0 the yield grade. For example,
            // units 1 with basis 0 expects DefaultMETBoltGrade, 420, and units 0 with basis 1
            // expects DefaultENGBoltUTS, 90.
            const float strength = units ? (basis ? 620.0f : 420.0f) : (basis ? 90.0f : 60.0f);
            // Failures name the field by its index in strengths, 0 being BoltGradeStdPrimary.
            for (std::size_t i = 0; i < std::size(strengths); ++i)
                EXPECT_EQ(strengths[i](doc.ProjectParms), strength) << "strength field " << i;
        }
    }
}

// The start-up and menu calls each log once, so two calls leave exactly two lines.
TEST(NewProjectFields, HistoryLineOncePerCall) {
    Document doc;
    RecordingHistory history;
    const Catalogues catalogues = BuiltInCatalogues();
    DELK::FileNew(doc, DesignDefaults{}, catalogues, 0, 0, DELK::FileNewAtStartUp, history);
    DELK::FileNew(doc, DesignDefaults{}, catalogues, 0, 0, DELK::FileNewFromMenu, history);
    EXPECT_EQ(history.lines.size(), 2u);
}

}  // namespace
