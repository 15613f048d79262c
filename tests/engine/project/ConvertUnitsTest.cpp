/*
 * Tests ConvertProjectUnits, which converts a Document's project record in place between English
 * (0) and metric (1). Most cases set one field, convert to the other system and back, and compare
 * exact floats. That fixes each field's rounding, and the loss a round trip leaves, e.g. 4 ft
 * becomes 1.2 m and then 3.9 ft. Other tests check which cost inputs change, what stays untouched,
 * the renamed file and cleared saved flag, and that a result beyond float range returns false and
 * leaves the document as it was.
 */
#include "project/ConvertUnits.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

#include "SampleProjects.h"

using namespace DELK;

namespace {

// A saved, non-empty English project whose file sits in a folder, so the rename test can show that
// the folder is kept.
Document EnglishProject() {
    Document doc;
    doc.ProjectParms = SampleProjects::EnglishExample();
    doc.ProjFileName = "/mines/east/Panel3.QIL";
    doc.UnitSystem = 0;
    doc.ProjSaved = FlagTrue;
    doc.ProjEmpty = FlagFalse;
    return doc;
}

}  // namespace

TEST(ConvertProjectUnits, ValuesThereAndBack) {
    const struct {
        const char* what;
        // A capture-free lambda converts to this function pointer; it returns a reference into the
        // record, so one loop can both set and read any field.
        float& (*field)(ProjectRecord&);
        float english;
        // Held as double and cast to float when compared, so 6.1 is checked against its nearest
        // float rather than a double.
        double metric;   // after the conversion to metric
        double back;     // after converting that back to English
    } cases[] = {
        {"entry width", [](ProjectRecord& r) -> float& { return r.General.EntryWidth; }, 20, 6.1, 20.0},
        {"depth of cover", [](ProjectRecord& r) -> float& { return r.General.DepthofCover; }, 400, 121.92, 400.0},
        {"primary row spacing", [](ProjectRecord& r) -> float& { return r.Primary.RowSpacingPrimary; }, 4, 1.2, 3.9},
        {"unit weight", [](ProjectRecord& r) -> float& { return r.General.UnitWeight; }, 162, 25.45, 162.02},
        {"grade 60", [](ProjectRecord& r) -> float& { return r.Primary.BoltGradePrimary; }, 60, 414, 60},
        {"grade 75", [](ProjectRecord& r) -> float& { return r.SecEntry.BoltTableGradeSecEntry; }, 75, 517, 75},
        {"grade 100", [](ProjectRecord& r) -> float& { return r.SecInter.BoltGradeStdSecInter; }, 100, 689, 100},
        {"diameter 0.625", [](ProjectRecord& r) -> float& { return r.Primary.BoltDiameterPrimary; }, 0.625f, 15.88, 0.63},
        {"diameter 0.75", [](ProjectRecord& r) -> float& { return r.SecEntry.CableDiamSecEntry; }, 0.75f, 19.05, 0.75},
        {"entry standard cable", [](ProjectRecord& r) -> float& { return r.SecEntry.CableCapacityStdSecEntry; }, 26.4f, 234.9, 26.4},
        {"intersection standard cable", [](ProjectRecord& r) -> float& { return r.SecInter.CableCapacityStdSecInter; }, 26.4f, 234.87, 26.4},
        {"entry rock load", [](ProjectRecord& r) -> float& { return r.SecEntry.RockLoadEntry; }, 10, 291.9, 10.0},
        {"intersection bolt length", [](ProjectRecord& r) -> float& { return r.SecInter.BoltLengthSecInter; }, 6, 1.8, 5.91},
        {"primary bolt length", [](ProjectRecord& r) -> float& { return r.Primary.BoltLengthPrimary; }, 6, 1.83, 6.0},
        {"stored intersection capacity", [](ProjectRecord& r) -> float& { return r.SecInter.SupportCapInter4; }, 90, 800.7, 90.0},
    };
    // Each case starts from a fresh project, so earlier conversions never carry into later cases.
    // Fields of one kind keep different decimals: the entry's standard cable goes to 234.9 but the
    // intersection's to 234.87, and the intersection bolt length goes to 1.8 (back to 5.91) while
    // the primary one goes to 1.83 (back to 6.0).
    for (const auto& c : cases) {
        Document doc = EnglishProject();
        c.field(doc.ProjectParms) = c.english;
        // ASSERT, because reading the converted value and converting back only make sense if the
        // first conversion succeeded.
        ASSERT_TRUE(ConvertProjectUnits(doc, 1, SampleProjects::BuiltInCatalogues())) << c.what;
        EXPECT_EQ(c.field(doc.ProjectParms), static_cast<float>(c.metric)) << c.what;
        ASSERT_TRUE(ConvertProjectUnits(doc, 0, SampleProjects::BuiltInCatalogues())) << c.what;
        EXPECT_EQ(c.field(doc.ProjectParms), static_cast<float>(c.back)) << c.what;
    }
}

// 590 kN becomes 66.32 tons for both standard capacities but 66.3 for the entry's own cable
// capacity, so these fields keep different decimals.
TEST(ConvertProjectUnits, MetricCapacitiesToEnglish) {
    Document doc = EnglishProject();
    doc.UnitSystem = 1;
    doc.ProjectParms.SecEntry.CableCapacityStdSecEntry = 590;
    doc.ProjectParms.SecInter.CableCapacityStdSecInter = 590;
    doc.ProjectParms.SecEntry.CableCapacitySecEntry = 590;
    ASSERT_TRUE(ConvertProjectUnits(doc, 0, SampleProjects::BuiltInCatalogues()));
    EXPECT_EQ(doc.ProjectParms.SecEntry.CableCapacityStdSecEntry, 66.32f);
    EXPECT_EQ(doc.ProjectParms.SecInter.CableCapacityStdSecInter, 66.32f);
    EXPECT_EQ(doc.ProjectParms.SecEntry.CableCapacitySecEntry, 66.3f);
}

// The cost inputs that carry a unit: lengths to one decimal as the row spacings, the clean
// production from tons to tonnes and the advance rate from tons per foot to tonnes per metre,
// also to one decimal, either way.
TEST(ConvertProjectUnits, CostInputsWithAUnitThereAndBack) {
    using Field = float CostParms::*;
    const struct {
        const char* what;
        Field field;
        int16_t from;
        float value;
        float converted;
        float back;  // that converted back to the system it came from
    } cases[] = {
        {"row spacing 4 ft", &CostParms::RowSpacing, 0, 4, 1.2f, 3.9f},
        {"row spacing 5 ft", &CostParms::RowSpacing, 0, 5, 1.5f, 4.9f},
        {"row spacing 1.2 m", &CostParms::RowSpacing, 1, 1.2f, 3.9f, 1.2f},
        {"advance 300 ft", &CostParms::AdvanceShift, 0, 300, 91.4f, 299.9f},
        {"advance 100 m", &CostParms::AdvanceShift, 1, 100, 328.1f, 100},
        {"advance rate 4 tons/ft", &CostParms::AdvanceRate, 0, 4, 11.9f, 4},
        {"advance rate 3.5 tons/ft", &CostParms::AdvanceRate, 0, 3.5f, 10.4f, 3.5f},
        {"advance rate 12 tn/m", &CostParms::AdvanceRate, 1, 12, 4, 11.9f},
        {"clean production 1200 tons", &CostParms::CleanProduction, 0, 1200, 1088.6f, 1200},
        {"clean production 1200 tn", &CostParms::CleanProduction, 1, 1200, 1322.8f, 1200},
        {"clean production 0.04 tons", &CostParms::CleanProduction, 0, 0.04f, 0, 0},
        {"clean production 0.3 tn", &CostParms::CleanProduction, 1, 0.3f, 0.3f, 0.3f},
    };
    // The small production cases show the one-decimal rounding: 0.04 tons goes to 0, and 0.3
    // tonnes goes to 0.3 tons and back to 0.3.
    for (const auto& c : cases) {
        Document doc = EnglishProject();
        doc.UnitSystem = c.from;
        doc.ProjectParms.Cost.*c.field = c.value;
        // The target is always the other system: a project starting in metric converts to 0 and
        // any other start converts to 1.
        ASSERT_TRUE(ConvertProjectUnits(doc, c.from == 1 ? 0 : 1, SampleProjects::BuiltInCatalogues())) << c.what;
        EXPECT_EQ(doc.ProjectParms.Cost.*c.field, c.converted) << c.what;
        ASSERT_TRUE(ConvertProjectUnits(doc, c.from, SampleProjects::BuiltInCatalogues())) << c.what;
        EXPECT_EQ(doc.ProjectParms.Cost.*c.field, c.back) << c.what;
    }
}

// Converting to metric changes only RowSpacing, AdvanceShift, AdvanceRate and CleanProduction
// among the cost inputs. It also leaves the CMRR, stability factors, counts, angles, bolt
// description, title, grade basis, pages and work copy untouched.
TEST(ConvertProjectUnits, LeavesCostAmountsCountsAnglesFactorsAndTextsAlone) {
    Document doc = EnglishProject();
    doc.ProjectParms.Cost = CostParms{.BoltCost = 3, .PlateCost = 1, .ResinCost = 1.5f, .BitCost = 67,
                                      .HeaderCost = 0.25f, .StrapCost = 12, .nBoltsShift = 300, .nBoltsRow = 4,
                                      .RowSpacing = 4, .nOperShift = 2, .TotalLabor = 35, .HoursShift = 8,
                                      .MaintainHrs = 2, .MaintainCost = 30000, .TranspCost = 100,
                                      .CapitalCost = 1000000, .YearsDepr = 5, .AdvanceShift = 300,
                                      .UseAdvanceCalc = 1, .AdvanceRate = 4, .CleanProduction = 1200,
                                      .UseProductionCalc = 1, .ShiftsWeek = 12, .WeeksYear = 50};
    doc.ProjectParms.SecEntry.StabFactorEntry1 = 1.7f;
    doc.ProjTitle = "Panel 3";
    doc.GradeBasis = 1;
    doc.OutBuf[1] = "page";
    const Document before = doc;
    ASSERT_TRUE(ConvertProjectUnits(doc, 1, SampleProjects::BuiltInCatalogues()));
    // All but the four inputs with a unit, which the table above converts.
    CostParms cost = doc.ProjectParms.Cost;
    for (float CostParms::*converted :
         {&CostParms::RowSpacing, &CostParms::AdvanceShift, &CostParms::AdvanceRate, &CostParms::CleanProduction}) {
        // Each of the four must really change before it is copied back; otherwise copying it back
        // could hide a field the conversion skipped.
        EXPECT_NE(cost.*converted, before.ProjectParms.Cost.*converted);
        cost.*converted = before.ProjectParms.Cost.*converted;
    }
    EXPECT_EQ(cost, before.ProjectParms.Cost);
    EXPECT_EQ(doc.ProjectParms.General.CMRR, before.ProjectParms.General.CMRR);
    EXPECT_EQ(doc.ProjectParms.Primary.StabilityFactor, before.ProjectParms.Primary.StabilityFactor);
    EXPECT_EQ(doc.ProjectParms.Primary.BoltsperRowPrimary, before.ProjectParms.Primary.BoltsperRowPrimary);
    EXPECT_EQ(doc.ProjectParms.SecEntry.RockFallAngle, before.ProjectParms.SecEntry.RockFallAngle);
    EXPECT_EQ(doc.ProjectParms.SecEntry.StabFactorEntry1, 1.7f);
    EXPECT_EQ(doc.ProjectParms.Primary.BoltTableDescPrimary, before.ProjectParms.Primary.BoltTableDescPrimary);
    EXPECT_EQ(doc.ProjTitle, "Panel 3");
    EXPECT_EQ(doc.GradeBasis, 1);
    EXPECT_EQ(doc.OutBuf, before.OutBuf);
    EXPECT_EQ(doc.WorkParms, before.WorkParms);
    EXPECT_EQ(doc.ProjEmpty, FlagFalse);
}

// The new name keeps the folder and prefixes the file: "Metric_" going to metric, then "English_"
// going back, placed in front of the earlier prefix rather than replacing it.
TEST(ConvertProjectUnits, NamesTheProjectInItsOwnFolderAndFlagsItUnsaved) {
    Document doc = EnglishProject();
    ASSERT_TRUE(ConvertProjectUnits(doc, 1, SampleProjects::BuiltInCatalogues()));
    EXPECT_EQ(doc.ProjFileName, "/mines/east/Metric_Panel3.QIL");
    EXPECT_EQ(doc.UnitSystem, 1);
    EXPECT_EQ(doc.ProjSaved, FlagFalse);
    ASSERT_TRUE(ConvertProjectUnits(doc, 0, SampleProjects::BuiltInCatalogues()));
    EXPECT_EQ(doc.ProjFileName, "/mines/east/English_Metric_Panel3.QIL");
    EXPECT_EQ(doc.UnitSystem, 0);
}

// Only the last path part takes the prefix; dots and spaces in folder names are kept. An empty
// path gives the bare prefix, and target 2, like 0, gives "English_".
TEST(ConvertProjectUnits, ConvertedNames) {
    EXPECT_EQ(ConvertedProjectName("Panel3.QIL", 1), "Metric_Panel3.QIL");
    EXPECT_EQ(ConvertedProjectName("/a b/c.d/Panel 3.qil", 0), "/a b/c.d/English_Panel 3.qil");
    EXPECT_EQ(ConvertedProjectName("/Panel3", 1), "/Metric_Panel3");
    EXPECT_EQ(ConvertedProjectName("", 2), "English_");
}

// Each case plants one value whose converted result exceeds float range or is not a number. The
// call must then return false and leave the file name, unit system and saved flag unchanged.
TEST(ConvertProjectUnits, AResultBeyondAFloatChangesNothing) {
    const struct {
        const char* what;
        void (*set)(Document&);
        int16_t target;
    } cases[] = {
        {"capacity per length to metric", [](Document& d) { d.ProjectParms.SecEntry.SupportCapEntry4 = 3e37f; }, 1},
        {"diameter to metric", [](Document& d) { d.ProjectParms.SecInter.BoltDiameterSecInter = FLT_MAX; }, 1},
        {"length to English", [](Document& d) { d.ProjectParms.General.DepthofCover = 2e38f; }, 0},
        {"not a number", [](Document& d) { d.ProjectParms.General.EntryWidth = std::numeric_limits<float>::quiet_NaN(); }, 1},
    };
    for (const auto& c : cases) {
        Document doc = EnglishProject();
        c.set(doc);
        const std::string name = doc.ProjFileName;
        const ProjectRecord record = doc.ProjectParms;
        EXPECT_FALSE(ConvertProjectUnits(doc, c.target, SampleProjects::BuiltInCatalogues())) << c.what;
        EXPECT_EQ(doc.ProjFileName, name) << c.what;
        EXPECT_EQ(doc.UnitSystem, 0) << c.what;
        EXPECT_EQ(doc.ProjSaved, FlagTrue) << c.what;
        // Everything before and after the failing field is as it was (a NaN compares unequal).
        EXPECT_TRUE(doc.ProjectParms.Primary == record.Primary) << c.what;
        EXPECT_TRUE(doc.ProjectParms.SecEntry == record.SecEntry) << c.what;
        EXPECT_TRUE(doc.ProjectParms.SecInter == record.SecInter) << c.what;
        EXPECT_EQ(doc.ProjectParms.General.DepthofCover, record.General.DepthofCover) << c.what;
        EXPECT_EQ(doc.ProjectParms.General.UnitWeight, record.General.UnitWeight) << c.what;
    }
}
