/*
 * Tests the bolting cost calculation and its text page. The cases cover the table from a new
 * project's cost inputs in both unit systems, single rows for zero, negative and oversized inputs,
 * the page written into the document's output buffer, the unit headings and CalculatedAdvance.
 * NewProjectCost takes its inputs from a fresh FileNew, so the expected numbers follow the
 * program's defaults. Page builds a whole expected page, and RowLine cuts one row's values out of
 * a computed page.
 */
#include "design/BoltingCost.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "RecordingHistory.h"
#include "SampleProjects.h"
#include "project/Defaults.h"

using namespace DELK;

namespace {

// The cost inputs of a new project in either unit system.
CostParms NewProjectCost(int16_t unitSystem) {
    Document doc;
    RecordingHistory history;
    // Only the cost inputs are kept. The history records whatever FileNew reports and is thrown
    // away.
    FileNew(doc, DesignDefaults{}, SampleProjects::BuiltInCatalogues(), unitSystem, 0, FileNewAtStartUp, history);
    return doc.ProjectParms.Cost;
}

// The heading lines of an English and of a metric page: per foot and ton, per metre and tonne.
constexpr const char* EnglishHeading = "OUTPUT TABLE               $/Bolt      $/ft   $/shift     $/ton";
constexpr const char* MetricHeading = "OUTPUT TABLE               $/Bolt       $/m   $/shift      $/tn";

std::string Page(const char* heading, const char* const* rows) {
    // A title line, a blank line and the column headings, then CostRowCount rows, each line ended
    // by CR LF.
    std::string page = std::string("[VORN COST CALCULATIONS]\r\n\r\n") + heading + "\r\n";
    for (int i = 0; i < CostRowCount; ++i) page += std::string(rows[i]) + "\r\n";
    return page;
}

// The values of one row as the page prints them.
std::string RowLine(const CostParms& c, int row) {
    // Always page 0 with English headings, which gives the same values as the metric page.
    const std::string page = BoltingCostPage(ComputeBoltingCost(c), 0);
    std::size_t start = 0;
    // Skipping three line ends passes the title, the blank line and the heading, so row 0 begins
    // after the third. Each further row skips one more.
    for (int line = 0; line < 3 + row; ++line) start = page.find("\r\n", start) + 2;
    // The first 23 characters are the row label. The rest is four 10-character value columns.
    return page.substr(start + 23, page.find("\r\n", start) - start - 23);
}

}  // namespace

TEST(BoltingCost, NewEnglishProjectGivesTheExampleTable) {
    const CostParms c = NewProjectCost(0);
    const BoltingCostTable t = ComputeBoltingCost(c);
    EXPECT_EQ(t.Advance, 300.0f);
    EXPECT_EQ(t.Production, 1200.0f);
    // $/ft is $/shift over the advance and $/ton is $/shift over production: 1717 / 300 = 5.72 and
    // 1717 / 1200 = 1.43.
    const char* rows[] = {
        "Consumables Cost:            5.72      5.72   1717.00      1.43",
        "Operating Labor Cost:        1.87      1.87    560.00      0.47",
        "Maintenance Cost:            0.19      0.19     55.83      0.05",
        "Transportation Cost:         0.33      0.33    100.00      0.08",
        "Machine Ownership Cost:      1.11      1.11    333.33      0.28",
        "TOTAL COST:                  9.22      9.22   2766.17      2.31",
    };
    EXPECT_EQ(BoltingCostPage(t, 0), Page(EnglishHeading, rows));
}

TEST(BoltingCost, NewMetricProjectAdvancesBoltsPerShiftOverBoltsPerRowTimesSpacing) {
    // 300 / 4 x 1.2 = 90 m per shift and 90 x 12 = 1080 of production.
    const CostParms c = NewProjectCost(1);
    const BoltingCostTable t = ComputeBoltingCost(c);
    EXPECT_FLOAT_EQ(t.Advance, 90.0f);
    EXPECT_FLOAT_EQ(t.Production, 1080.0f);
    // The same $/shift over metric advance and production: 1717 / 90 = 19.08 per metre and 1717 /
    // 1080 = 1.59 per tonne.
    const char* rows[] = {
        "Consumables Cost:            5.72     19.08   1717.00      1.59",
        "Operating Labor Cost:        1.87      6.22    560.00      0.52",
        "Maintenance Cost:            0.19      0.62     55.83      0.05",
        "Transportation Cost:         0.33      1.11    100.00      0.09",
        "Machine Ownership Cost:      1.11      3.70    333.33      0.31",
        "TOTAL COST:                  9.22     30.74   2766.17      2.56",
    };
    EXPECT_EQ(BoltingCostPage(t, 1), Page(MetricHeading, rows));
}

TEST(BoltingCost, EdgeCasesOfTheInputs) {
    const CostParms english = NewProjectCost(0);
    const struct {
        const char* what;
        void (*change)(CostParms&);
        int row;
        const char* expected;
    } cases[] = {
        {"no bolts per row", [](CostParms& c) { c.nBoltsRow = 0; }, TotalCost, "      0.00      0.00      0.00      0.00"},
        {"no bolts per shift", [](CostParms& c) { c.nBoltsShift = 0; }, Consumables, "      0.00      0.00      0.00      0.00"},
        {"no row spacing", [](CostParms& c) { c.RowSpacing = 0; }, TotalCost, "      9.22      0.00   2766.17      0.00"},
        {"negative row spacing", [](CostParms& c) { c.RowSpacing = -4; }, TotalCost, "      9.22      0.00   2766.17      0.00"},
        {"no shifts a week", [](CostParms& c) { c.ShiftsWeek = 0; }, Maintenance, "      0.00      0.00      0.00      0.00"},
        {"no shifts a week, total", [](CostParms& c) { c.ShiftsWeek = 0; }, TotalCost, "      7.92      7.92   2377.00      1.98"},
        {"no weeks a year", [](CostParms& c) { c.WeeksYear = 0; }, MachineOwnership, "      0.00      0.00      0.00      0.00"},
        {"no depreciation years", [](CostParms& c) { c.YearsDepr = 0; }, MachineOwnership, "      0.00      0.00      0.00      0.00"},
        {"no depreciation years, maintenance", [](CostParms& c) { c.YearsDepr = 0; }, Maintenance, "      0.19      0.19     55.83      0.05"},
        {"no depreciation years, total", [](CostParms& c) { c.YearsDepr = 0; }, TotalCost, "      8.11      8.11   2432.83      2.03"},
        {"typed production", [](CostParms& c) { c.UseProductionCalc = 0; c.CleanProduction = 1000; c.AdvanceRate = 0; },
         TotalCost, "      9.22      9.22   2766.17      2.77"},
        {"typed production of 0", [](CostParms& c) { c.UseProductionCalc = 0; c.CleanProduction = 0; }, TotalCost,
         "      9.22      9.22   2766.17      0.00"},
        {"calculated advance ignores the typed one", [](CostParms& c) { c.AdvanceShift = 7; }, TotalCost,
         "      9.22      9.22   2766.17      2.31"},
        {"typed advance when the box is clear", [](CostParms& c) { c.UseAdvanceCalc = 0; c.AdvanceShift = 150; },
         TotalCost, "      9.22      9.22   2766.17      4.61"},
        {"typed advance with no row spacing", [](CostParms& c) { c.UseAdvanceCalc = 0; c.RowSpacing = 0; }, TotalCost,
         "      9.22      0.00   2766.17      2.31"},
        {"values of 10 characters run together",
         [](CostParms& c) { c.CapitalCost = 1e12f; }, MachineOwnership, "1111111.001111111.00333333300.00 277777.80"},
    };
    for (const auto& c : cases) {
        CostParms cost = english;
        c.change(cost);
        EXPECT_EQ(RowLine(cost, c.row), c.expected) << c.what;
    }
}

TEST(BoltingCost, AValueBeyondAFloatPrintsAsNotComputedWithoutFailing) {
    CostParms c = NewProjectCost(0);
    c.CapitalCost = 3e38f;
    c.YearsDepr = 1e-30f;
    // 3e38 over 1e-30 years overflows a float, and every column of the row then prints -- in its
    // 10 characters.
    EXPECT_EQ(RowLine(c, MachineOwnership), "        --        --        --        --");
}

TEST(BoltingCost, WritesOnlyPageOneFromTheWorkCopy) {
    Document doc;
    doc.OutBuf = {"echo", "design", "2", "3", "4"};
    doc.WorkParms.Cost = NewProjectCost(0);
    doc.ProjectParms.Cost.nBoltsShift = 1;  // the open project is not read
    EXPECT_TRUE(CalcBoltingCost(doc));
    // Only OutBuf[1] is replaced, the other entries stay as they were, and a second run writes the
    // same page.
    EXPECT_EQ(doc.OutBuf[1], BoltingCostPage(ComputeBoltingCost(doc.WorkParms.Cost), 0));
    EXPECT_EQ(doc.OutBuf[0], "echo");
    EXPECT_EQ(doc.OutBuf[2], "2");
    const std::string first = doc.OutBuf[1];
    EXPECT_TRUE(CalcBoltingCost(doc));
    EXPECT_EQ(doc.OutBuf[1], first);
}

// The columns are per foot and per ton in an English project, per metre and per tonne in a
// metric one: the page is headed in the project's units, the values are the same.
TEST(BoltingCost, HeadingsAreInTheProjectsUnits) {
    const struct {
        int16_t unitSystem;
        const char* heading;
    } cases[] = {
        {0, EnglishHeading},
        {1, MetricHeading},
    };
    for (const auto& k : cases) {
        Document doc;
        doc.UnitSystem = k.unitSystem;
        doc.WorkParms.Cost = NewProjectCost(1);
        ASSERT_TRUE(CalcBoltingCost(doc));
        std::string expected = BoltingCostPage(ComputeBoltingCost(doc.WorkParms.Cost), 0);
        // The expected page is page 0 with its English heading swapped for the case's heading.
        expected.replace(expected.find(EnglishHeading), std::string_view(EnglishHeading).size(), k.heading);
        EXPECT_EQ(doc.OutBuf[1], expected) << k.unitSystem;
    }
}

TEST(BoltingCost, CalculatedAdvanceNeedsSpacingAndBoltsPerRow) {
    // 300 bolts a shift at spacing 4 and 4 bolts a row advance 300 / 4 x 4 = 300. A spacing of 0
    // or -4, or no bolts a row, gives no value.
    EXPECT_EQ(CalculatedAdvance(300, 4, 4), 300.0);
    EXPECT_EQ(CalculatedAdvance(300, 4, 0), std::nullopt);
    EXPECT_EQ(CalculatedAdvance(300, 0, 4), std::nullopt);
    EXPECT_EQ(CalculatedAdvance(300, -4, 4), std::nullopt);
}
