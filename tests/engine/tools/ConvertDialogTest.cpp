#include "tools/ConvertDialog.h"

#include <gtest/gtest.h>

#include "SampleProjects.h"
#include "TestFiles.h"
#include "design/Formulas.h"
#include "messages/History.h"
#include "project/Defaults.h"
#include "project/ProjectFile.h"
#include "tools/CostDialog.h"

using namespace Convert;

TEST(ConvertDialog, OpensOnlyForASavedProjectWithData) {
    const struct {
        uint8_t empty;
        uint8_t saved;
        std::optional<std::string> refusal;
    } cases[] = {
        {FlagTrue, FlagTrue, EmptyMessage},
        {FlagTrue, FlagFalse, EmptyMessage},
        {FlagFalse, FlagFalse, UnsavedMessage},
        {FlagFalse, FlagTrue, std::nullopt},
    };
    for (const auto& c : cases) {
        Document doc;
        doc.ProjEmpty = c.empty;
        doc.ProjSaved = c.saved;
        EXPECT_EQ(RefusalMessage(doc), c.refusal);
    }
}

TEST(ConvertDialog, OffersTheOtherSystemAndReportsTheOutcome) {
    EXPECT_EQ(OfferedTarget(0), 1);
    EXPECT_EQ(OfferedTarget(1), 0);

    Document doc;
    doc.ProjectParms = SampleProjects::EnglishExample();
    doc.ProjFileName = "/p/A.QIL";
    EXPECT_EQ(PressConvert(doc, OfferedTarget(doc.UnitSystem), SampleProjects::BuiltInCatalogues()), CompletedMessage);
    EXPECT_EQ(doc.ProjFileName, "/p/Metric_A.QIL");

    doc.ProjectParms.General.DepthofCover = 3e38f;
    EXPECT_EQ(PressConvert(doc, OfferedTarget(doc.UnitSystem), SampleProjects::BuiltInCatalogues()), FailedMessage);
    EXPECT_EQ(doc.UnitSystem, 1);
    EXPECT_EQ(doc.ProjFileName, "/p/Metric_A.QIL");
}

namespace {

using Field = float& (*)(ProjectRecord&);

// A saved project of the given unit system whose cables are given by capacity.
Document SavedProject(int16_t units) {
    Document doc;
    doc.ProjectParms = SampleProjects::EnglishExample();
    doc.ProjFileName = "/p/A.QIL";
    doc.UnitSystem = units;
    doc.ProjectParms.SecEntry.CableCapModeSecEntry = 1;
    doc.ProjectParms.SecInter.CableCapModeSecInter = 1;
    return doc;
}

}  // namespace

// A value picked from a standard list converts by its factor and decimals like any other: the
// other system's list may hold no such entry, and the parameters dialog then asks for a choice.
TEST(ConvertDialog, StandardChoicesTakeTheirConvertedValues) {
    const Field primaryDiameter = [](ProjectRecord& r) -> float& { return r.Primary.BoltDiameterStdPrimary; };
    const Field entryDiameter = [](ProjectRecord& r) -> float& { return r.SecEntry.BoltDiameterStdSecEntry; };
    const Field entryGrade = [](ProjectRecord& r) -> float& { return r.SecEntry.BoltGradeStdSecEntry; };
    const Field interGrade = [](ProjectRecord& r) -> float& { return r.SecInter.BoltGradeStdSecInter; };
    const Field entryCable = [](ProjectRecord& r) -> float& { return r.SecEntry.CableCapacityStdSecEntry; };
    const Field interCable = [](ProjectRecord& r) -> float& { return r.SecInter.CableCapacityStdSecInter; };
    const Field cableDiameter = [](ProjectRecord& r) -> float& { return r.SecInter.CableDiamSecInter; };
    const struct {
        const char* what;
        Field field;
        int16_t from;
        float value;
        float converted;
    } cases[] = {
        {"0.75 in", primaryDiameter, 0, 0.75f, 19.05f},
        {"0.69 in", entryDiameter, 0, 0.69f, 17.53f},
        {"22.1 mm", primaryDiameter, 1, 22.1f, 0.87f},
        {"17.5 mm", entryDiameter, 1, 17.5f, 0.69f},
        {"90 ksi", interGrade, 0, 90, 621},
        {"100 ksi", entryGrade, 0, 100, 689},
        {"689 MPa", entryGrade, 1, 689, 100},
        {"26.4 tons, entry", entryCable, 0, 26.4f, 234.9f},
        {"26.4 tons, intersection", interCable, 0, 26.4f, 234.87f},
        {"235 kN", entryCable, 1, 235, 26.42f},
        {"0.6 in cable", cableDiameter, 0, 0.6f, 15.24f},
    };
    for (const auto& c : cases) {
        Document doc = SavedProject(c.from);
        c.field(doc.ProjectParms) = c.value;
        ASSERT_EQ(PressConvert(doc, OfferedTarget(c.from), SampleProjects::BuiltInCatalogues()), CompletedMessage)
            << c.what;
        EXPECT_EQ(c.field(doc.ProjectParms), c.converted) << c.what;
    }
}

// A metric design takes its cables by capacity whatever flag the file holds (the parameters
// dialog sets it when it opens): the English project gets that capacity, never the diameter
// the metric design did not use.
TEST(ConvertDialog, MetricCablesGoToEnglishByTheirCapacity) {
    for (const int16_t storedMode : {0, 1}) {
        for (const int16_t option : {0, 1}) {
            Document doc = SavedProject(1);
            SecEntryParms& e = doc.ProjectParms.SecEntry;
            SecInterParms& x = doc.ProjectParms.SecInter;
            e.CableCapModeSecEntry = x.CableCapModeSecInter = storedMode;
            e.CableCapacityOptSecEntry = x.CableCapacityOptSecInter = option;
            e.CableDiamSecEntry = x.CableDiamSecInter = 15.24f;
            e.CableCapacityStdSecEntry = x.CableCapacityStdSecInter = 590;
            e.CableCapacitySecEntry = x.CableCapacitySecInter = 590;
            ASSERT_EQ(PressConvert(doc, 0, SampleProjects::BuiltInCatalogues()), CompletedMessage);
            const auto what = ::testing::Message() << "mode " << storedMode << ", option " << option;
            EXPECT_EQ(e.CableCapModeSecEntry, 1) << what;
            EXPECT_EQ(x.CableCapModeSecInter, 1) << what;
            EXPECT_EQ(e.CableCapacityOptSecEntry, option) << what;
            EXPECT_EQ(x.CableCapacityOptSecInter, option) << what;
            EXPECT_EQ(e.CableCapacityStdSecEntry, 66.32f) << what;
            EXPECT_EQ(x.CableCapacityStdSecInter, 66.32f) << what;
            EXPECT_EQ(e.CableCapacitySecEntry, 66.3f) << what;
            EXPECT_EQ(x.CableCapacitySecInter, 66.3f) << what;
            EXPECT_EQ(e.CableDiamSecEntry, 0.6f) << what;
        }
    }
}

// Metric cables are given by capacity: an English cable chosen by its diameter becomes the
// capacity of that diameter's row of the English cable list, typed in, so that the metric
// design uses the same cable. A diameter of no row is converted as it stands.
TEST(ConvertDialog, AnEnglishCableByDiameterGoesToMetricAsItsRowsCapacity) {
    const struct {
        int16_t mode;
        float diameter;
        float diameterAfter;  // mm
        int16_t modeAfter;
        int16_t optionAfter;
        float typedAfter;  // the typed capacity in kN
    } cases[] = {
        {0, 0.6f, 15.24f, 1, 1, 234.9f},   // 26.4 tons
        {0, 0.7f, 17.78f, 1, 1, 317.6f},   // 35.7 tons
        {0, 0.65f, 16.51f, 0, 0, 240.2f},  // no such row: the typed 27 tons converted
        {1, 0.6f, 15.24f, 1, 0, 240.2f},   // already by capacity
    };
    for (const auto& c : cases) {
        Document doc = SavedProject(0);
        SecEntryParms& e = doc.ProjectParms.SecEntry;
        SecInterParms& x = doc.ProjectParms.SecInter;
        e.CableCapModeSecEntry = x.CableCapModeSecInter = c.mode;
        e.CableCapacityOptSecEntry = x.CableCapacityOptSecInter = 0;
        e.CableDiamSecEntry = x.CableDiamSecInter = c.diameter;
        e.CableCapacityStdSecEntry = x.CableCapacityStdSecInter = 35.7f;
        e.CableCapacitySecEntry = x.CableCapacitySecInter = 27;
        ASSERT_EQ(PressConvert(doc, 1, SampleProjects::BuiltInCatalogues()), CompletedMessage);
        const auto what = ::testing::Message() << "mode " << c.mode << ", " << c.diameterAfter << " mm";
        EXPECT_EQ(e.CableCapModeSecEntry, c.modeAfter) << what;
        EXPECT_EQ(x.CableCapModeSecInter, c.modeAfter) << what;
        EXPECT_EQ(e.CableCapacityOptSecEntry, c.optionAfter) << what;
        EXPECT_EQ(x.CableCapacityOptSecInter, c.optionAfter) << what;
        EXPECT_EQ(e.CableCapacitySecEntry, c.typedAfter) << what;
        EXPECT_EQ(x.CableCapacitySecInter, c.typedAfter) << what;
        EXPECT_EQ(e.CableDiamSecEntry, c.diameterAfter) << what;
        EXPECT_EQ(e.CableCapacityStdSecEntry, 317.6f) << what;
        EXPECT_EQ(x.CableCapacityStdSecInter, 317.6f) << what;
    }
}

// A diameter that two rows of the English cable list hold (the user's list may) is the cable of
// the last of them, the one the design reads: the metric project designs with the same cable.
TEST(ConvertDialog, AnEnglishCableOfTwoRowsGoesToMetricAsTheLastRowsCapacity) {
    Catalogues cat = SampleProjects::BuiltInCatalogues();
    ASSERT_EQ(cat.CableIndexENG, 1);
    ASSERT_EQ(cat.CableDiamENG[0], 0.6f);
    cat.CableIndexENG = 2;
    cat.CableDiamENG[2] = 0.6f;
    cat.CableCapENG[2] = 30;
    ASSERT_EQ(DELK::CableCapacityFromDiameter(0.6f, 0, cat), 30);
    Document doc = SavedProject(0);
    SecEntryParms& e = doc.ProjectParms.SecEntry;
    SecInterParms& x = doc.ProjectParms.SecInter;
    e.CableCapModeSecEntry = x.CableCapModeSecInter = 0;
    e.CableDiamSecEntry = x.CableDiamSecInter = 0.6f;
    ASSERT_EQ(PressConvert(doc, 1, cat), CompletedMessage);
    EXPECT_EQ(e.CableCapacitySecEntry, 266.9f);  // 30 tons; the first row's 26.4 would be 234.9
    EXPECT_EQ(x.CableCapacitySecInter, 266.9f);
    EXPECT_EQ(e.CableCapacityOptSecEntry, 1);
    EXPECT_EQ(x.CableCapacityOptSecInter, 1);
}

// A catalogue capacity whose converted value does not fit fails the conversion as any field does.
TEST(ConvertDialog, ACableRowBeyondAFloatFailsTheConversionAndChangesNothing) {
    Catalogues cat = SampleProjects::BuiltInCatalogues();
    cat.CableCapENG[0] = 1e38f;
    Document doc = SavedProject(0);
    doc.ProjectParms.SecEntry.CableCapModeSecEntry = 0;
    doc.ProjectParms.SecEntry.CableDiamSecEntry = cat.CableDiamENG[0];
    const ProjectRecord before = doc.ProjectParms;
    EXPECT_EQ(PressConvert(doc, 1, cat), FailedMessage);
    EXPECT_EQ(doc.ProjectParms, before);
    EXPECT_EQ(doc.UnitSystem, 0);
    EXPECT_EQ(doc.ProjFileName, "/p/A.QIL");
}

// The cost inputs go over with the rest: a new English project's 4 ft rows and 4 tons per foot
// become 1.2 m and 11.9 tonnes per metre, and its cost page is per metre and per tonne of the
// converted project's own advance (300 / 4 x 1.2 = 90 m) and production (90 x 11.9 = 1071 tn).
TEST(ConvertDialog, AConvertedProjectsCostPageIsInItsNewUnits) {
    const std::string data = DELK_TEST_DATA;
    Document doc;
    NullHistory history;
    ASSERT_TRUE(DELK::FileOpen(doc, data + "/params/english_default.qil", DesignDefaults{},
                               SampleProjects::BuiltInCatalogues(), 0, 0, history)
                    .ok);
    ASSERT_EQ(PressConvert(doc, OfferedTarget(doc.UnitSystem), SampleProjects::BuiltInCatalogues()), CompletedMessage);

    Cost::CostControls cost = Cost::OpenCostDialog(doc, history);
    const struct {
        int box;
        const char* label;
        const char* text;
    } boxes[] = {
        {Cost::txtRowSpacing, "Spacing between rows (m)", "1.2"},
        {Cost::txtAdvanceShift, "Input: Advance per shift (m)", "91.4"},
        {Cost::txtAdvanceRate, "Clean production advance rate (tn/m)", "11.9"},
        {Cost::txtCleanProduction, "Input: Clean production per shift (tn)", "1088.6"},
        {Cost::txtBoltCost, "Bolt cost ($/bolt)", "3"},
        {Cost::txtnboltsShift, "Number of bolts installed per shift", "300"},
        {Cost::txtCapitalCost, "Capital cost for machine ($)", "1000000"},
        {Cost::txtYearsDepr, "Years to depreciate", "5"},
    };
    for (const auto& b : boxes) {
        EXPECT_EQ(Cost::BoxLabel(b.box, doc.UnitSystem), b.label);
        EXPECT_EQ(cost.Text[b.box], b.text) << b.label;
    }
    EXPECT_EQ(cost.txtAdvanceShiftCalc, "90");
    EXPECT_EQ(cost.txtCleanProductionCalc, "1071");
    ASSERT_FALSE(Cost::PressResults(cost, doc));
    EXPECT_EQ(doc.OutBuf[1], TestFiles::ReadBytes(data + "/tools/english_default.converted.cost.txt"));
}
