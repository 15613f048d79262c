#include "project/ConvertUnits.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

#include "SampleProjects.h"

using namespace DELK;

namespace {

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
        float& (*field)(ProjectRecord&);
        float english;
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
    for (const auto& c : cases) {
        Document doc = EnglishProject();
        c.field(doc.ProjectParms) = c.english;
        ASSERT_TRUE(ConvertProjectUnits(doc, 1)) << c.what;
        EXPECT_EQ(c.field(doc.ProjectParms), static_cast<float>(c.metric)) << c.what;
        ASSERT_TRUE(ConvertProjectUnits(doc, 0)) << c.what;
        EXPECT_EQ(c.field(doc.ProjectParms), static_cast<float>(c.back)) << c.what;
    }
}

TEST(ConvertProjectUnits, MetricCapacitiesToEnglish) {
    Document doc = EnglishProject();
    doc.UnitSystem = 1;
    doc.ProjectParms.SecEntry.CableCapacityStdSecEntry = 590;
    doc.ProjectParms.SecInter.CableCapacityStdSecInter = 590;
    doc.ProjectParms.SecEntry.CableCapacitySecEntry = 590;
    ASSERT_TRUE(ConvertProjectUnits(doc, 0));
    EXPECT_EQ(doc.ProjectParms.SecEntry.CableCapacityStdSecEntry, 66.32f);
    EXPECT_EQ(doc.ProjectParms.SecInter.CableCapacityStdSecInter, 66.32f);
    EXPECT_EQ(doc.ProjectParms.SecEntry.CableCapacitySecEntry, 66.3f);
}

TEST(ConvertProjectUnits, LeavesCostCountsAnglesFactorsAndTextsAlone) {
    Document doc = EnglishProject();
    doc.ProjectParms.Cost.RowSpacing = 4;
    doc.ProjectParms.Cost.AdvanceShift = 300;
    doc.ProjectParms.SecEntry.StabFactorEntry1 = 1.7f;
    doc.ProjTitle = "Panel 3";
    doc.GradeBasis = 1;
    doc.OutBuf[1] = "page";
    const Document before = doc;
    ASSERT_TRUE(ConvertProjectUnits(doc, 1));
    EXPECT_EQ(doc.ProjectParms.Cost, before.ProjectParms.Cost);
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

TEST(ConvertProjectUnits, NamesTheProjectInItsOwnFolderAndFlagsItUnsaved) {
    Document doc = EnglishProject();
    ASSERT_TRUE(ConvertProjectUnits(doc, 1));
    EXPECT_EQ(doc.ProjFileName, "/mines/east/Metric_Panel3.QIL");
    EXPECT_EQ(doc.UnitSystem, 1);
    EXPECT_EQ(doc.ProjSaved, FlagFalse);
    ASSERT_TRUE(ConvertProjectUnits(doc, 0));
    EXPECT_EQ(doc.ProjFileName, "/mines/east/English_Metric_Panel3.QIL");
    EXPECT_EQ(doc.UnitSystem, 0);
}

TEST(ConvertProjectUnits, ConvertedNames) {
    EXPECT_EQ(ConvertedProjectName("Panel3.QIL", 1), "Metric_Panel3.QIL");
    EXPECT_EQ(ConvertedProjectName("/a b/c.d/Panel 3.qil", 0), "/a b/c.d/English_Panel 3.qil");
    EXPECT_EQ(ConvertedProjectName("/Panel3", 1), "/Metric_Panel3");
    EXPECT_EQ(ConvertedProjectName("", 2), "English_");
}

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
        EXPECT_FALSE(ConvertProjectUnits(doc, c.target)) << c.what;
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

// A choice from a standard list stays the same catalogue item in the other unit system's list;
// one that list does not hold keeps its converted value, for the user to choose.
TEST(MatchCatalogueChoices, KeepsTheSameCatalogueItemOrTheConvertedValue) {
    using Field = float& (*)(ProjectRecord&);
    const Field entryCable = [](ProjectRecord& r) -> float& { return r.SecEntry.CableCapacityStdSecEntry; };
    const Field interCable = [](ProjectRecord& r) -> float& { return r.SecInter.CableCapacityStdSecInter; };
    const Field primaryDiameter = [](ProjectRecord& r) -> float& { return r.Primary.BoltDiameterStdPrimary; };
    const Field typedDiameter = [](ProjectRecord& r) -> float& { return r.Primary.BoltDiameterPrimary; };
    const Field entryGrade = [](ProjectRecord& r) -> float& { return r.SecEntry.BoltGradeStdSecEntry; };
    const Field cableDiameter = [](ProjectRecord& r) -> float& { return r.SecInter.CableDiamSecInter; };
    const struct {
        const char* what;
        Field field;
        int16_t from;
        int16_t gradeBasis;
        float value;
        float converted;
    } cases[] = {
        {"26.4 tons is the 235 kN cable", entryCable, 0, 0, 26.4f, 235},
        {"intersection cable too", interCable, 0, 0, 26.4f, 235},
        {"35.7 tons has no metric cable", entryCable, 0, 0, 35.7f, 317.6f},
        {"235 kN is the 26.4 ton cable", entryCable, 1, 0, 235, 26.4f},
        {"590 kN has no English cable", interCable, 1, 0, 590, 66.32f},
        {"0.75 in is the 19 mm bolt", primaryDiameter, 0, 0, 0.75f, 19},
        {"15.88 mm is the 0.625 in bolt", primaryDiameter, 1, 0, 15.88f, 0.625f},
        {"a typed diameter is converted only", typedDiameter, 0, 0, 0.75f, 19.05f},
        {"grade 100 is 690 MPa", entryGrade, 0, 0, 100, 690},
        {"grade 60 (413.7 MPa) is not the 420 MPa grade", entryGrade, 0, 0, 60, 414},
        {"ultimate 116 ksi is 800 MPa", entryGrade, 0, 1, 116, 800},
        {"15.2 mm is the 0.6 in cable", cableDiameter, 1, 0, 15.2f, 0.6f},
    };
    const Catalogues& cat = SampleProjects::BuiltInCatalogues();
    for (const auto& c : cases) {
        Document doc = EnglishProject();
        doc.UnitSystem = c.from;
        doc.GradeBasis = c.gradeBasis;
        doc.ProjectParms.SecEntry.CableCapModeSecEntry = 1;  // cables by capacity
        doc.ProjectParms.SecInter.CableCapModeSecInter = 1;
        c.field(doc.ProjectParms) = c.value;
        const ProjectRecord before = doc.ProjectParms;
        ASSERT_TRUE(ConvertProjectUnits(doc, c.from == 0 ? 1 : 0)) << c.what;
        MatchCatalogueChoices(doc, before, cat);
        EXPECT_EQ(c.field(doc.ProjectParms), c.converted) << c.what;
    }
}

// Metric cables are given by capacity: an English cable chosen by diameter keeps its catalogue
// row's capacity.
TEST(MatchCatalogueChoices, AnEnglishCableByDiameterIsItsRowsCapacityInMetric) {
    const struct {
        float diameter;
        float capacity;  // metric standard capacity after the conversion
    } cases[] = {{0.6f, 235}, {0.7f, 317.6f}};
    for (const auto& c : cases) {
        Document doc = EnglishProject();
        SecEntryParms& e = doc.ProjectParms.SecEntry;
        e.CableCapModeSecEntry = 0;
        e.CableCapacityOptSecEntry = 1;
        e.CableDiamSecEntry = c.diameter;
        e.CableCapacityStdSecEntry = 1;
        const ProjectRecord before = doc.ProjectParms;
        ASSERT_TRUE(ConvertProjectUnits(doc, 1));
        MatchCatalogueChoices(doc, before, SampleProjects::BuiltInCatalogues());
        EXPECT_EQ(doc.ProjectParms.SecEntry.CableCapModeSecEntry, 1) << c.diameter;
        EXPECT_EQ(doc.ProjectParms.SecEntry.CableCapacityOptSecEntry, 0) << c.diameter;
        EXPECT_EQ(doc.ProjectParms.SecEntry.CableCapacityStdSecEntry, c.capacity) << c.diameter;
    }
}
