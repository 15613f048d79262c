/*
 * Checks the catalogues that SampleProjects::BuiltInCatalogues returns and the DELK fill routines
 * that reset them. It covers the bolt and cable value lists against their last indexes, the
 * standing supports in tons and kN, the English and metric bolt-type rows, and the CMRR regions
 * with their rock-type table. The reset tests edit a copy, rerun the Init routines, and check two
 * things: built-in slots come back, and entries past the built-in last index stay as edited. Each
 * index here is a last index, one less than the count of values it covers, and LastUsableIndex
 * clamps such an index into a list's capacity.
 */
#include "project/Catalogues.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SampleProjects.h"

namespace {

using SampleProjects::BuiltInCatalogues;

// values points into whichever catalogue list the case names, so one loop serves every list;
// lastIndex is the catalogue's own last index, compared against the expected count minus one.
struct ListCase {
    const char* name;
    const float* values;
    int16_t lastIndex;
    std::vector<float> expected;
};

TEST(Catalogues, BuiltInListsAndLastIndexes) {
    const Catalogues c = BuiltInCatalogues();
    // The three English cable columns share CableIndexENG and the three metric ones share
    // CableIndexMET. In the English set the capacity and UTS columns hold the same values, 26.4
    // and 35.7.
    const ListCase cases[] = {
        {"BoltGradeENG", c.BoltGradeENG.data(), c.BoltGradeIndexENG, {40, 55, 60, 75, 90, 100}},
        {"BoltUTSENG", c.BoltUTSENG.data(), c.BoltUTSIndexENG, {70, 85, 90, 100, 116, 125}},
        {"BoltDiamENG", c.BoltDiamENG.data(), c.BoltDiamIndexENG,
         {0.625f, 0.75f, 0.875f, 0.688f, 0.804f}},
        {"BoltGradeMET", c.BoltGradeMET.data(), c.BoltGradeIndexMET,
         {280, 390, 420, 520, 620, 690}},
        {"BoltUTSMET", c.BoltUTSMET.data(), c.BoltUTSIndexMET, {480, 590, 620, 690, 800, 860}},
        {"BoltDiamMET", c.BoltDiamMET.data(), c.BoltDiamIndexMET,
         {15.88f, 19, 22.22f, 17.48f, 20.42f}},
        {"BoltUTSMETAUS", c.BoltUTSMETAUS.data(), c.BoltUTSIndexMETAUS, {840, 440}},
        {"BoltDiamMETAUS", c.BoltDiamMETAUS.data(), c.BoltDiamIndexMETAUS, {21.7f, 21.7f}},
        {"CableCapENG", c.CableCapENG.data(), c.CableIndexENG, {26.4f, 35.7f}},
        {"CableUTSENG", c.CableUTSENG.data(), c.CableIndexENG, {26.4f, 35.7f}},
        {"CableDiamENG", c.CableDiamENG.data(), c.CableIndexENG, {0.6f, 0.7f}},
        {"CableCapMET", c.CableCapMET.data(), c.CableIndexMET, {235, 590, 620, 635, 880, 970}},
        {"CableDiamMET", c.CableDiamMET.data(), c.CableIndexMET,
         {15.2f, 21.8f, 31, 28, 31, 28.6f}},
    };
    for (const ListCase& lc : cases) {
        SCOPED_TRACE(lc.name);
        // With a last index of 5 there must be six expected values; the ASSERT ends the case
        // before the loop compares a list whose length disagrees with its index.
        ASSERT_EQ(lc.lastIndex + 1, static_cast<int>(lc.expected.size()));
        for (std::size_t i = 0; i < lc.expected.size(); ++i) EXPECT_EQ(lc.values[i], lc.expected[i]);
    }
    EXPECT_EQ(c.CableUTSMET, Catalogues::List{});  // no built-in values
}

// Sixteen rows at indexes 0 to 15: column 0 of StandSupportCap is tons and column 1 is kN as whole
// numbers, e.g. 90 tons with 800 kN for the first crib.
TEST(Catalogues, StandingSupportsWithWholeKilonewtons) {
    const Catalogues c = BuiltInCatalogues();
    struct Row {
        const char* name;
        float tons;
        float kN;
    };
    const Row rows[] = {
        {"4-point Hardwood Crib (8in x 8in timbers, 5' height)", 90, 800},
        {"4-point Hardwood Crib (8in x 8in timbers, 7' height)", 74, 658},
        {"4-point Hardwood Crib (6in x 6in timbers, 5' height)", 51, 453},
        {"4-point Hardwood Crib (6in x 6in timbers, 7' height)", 42, 373},
        {"9-point Hardwood Crib (6in x 6in timbers, 7' height)", 94, 836},
        {"Link-N-Lock (24in)", 92, 818},
        {"Link-N-Lock (36in)", 132, 1174},
        {"Wood Post (6in)", 22, 195},
        {"Wood Post (8in)", 66, 587},
        {"55-ton ACS Jack", 55, 489},
        {"100-ton ACS Jack", 100, 889},
        {"Propsetter (10in)", 72, 640},
        {"Pumpable Crib (24in)", 135, 1201},
        {"Pumpable Crib (30in)", 202, 1797},
        {"CAN (24in)", 95, 845},
        {"Concrete Crib (24in x 24in)", 525, 4670},
    };
    // The last index is checked first, so the row loop only reads rows the catalogue counts as in
    // use.
    ASSERT_EQ(c.StandSupportIndex, 15);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c.StandSupportType[i], rows[i].name);
        EXPECT_EQ(c.StandSupportCap[i][0], rows[i].tons);
        EXPECT_EQ(c.StandSupportCap[i][1], rows[i].kN);
    }
}

TEST(Catalogues, StandardBoltTypes) {
    Catalogues c = BuiltInCatalogues();
    // Both unit sets hold ten rows; each row's description is the same in both, and only the
    // diameter and grade texts differ.
    EXPECT_EQ(c.BoltTypeCountENG, 10);
    EXPECT_EQ(c.BoltTypeCountMET, 10);
    struct Row {
        const char* description;
        const char* inches;
        const char* ksi;
        const char* mm;
        const char* MPa;
    };
    // Each row gives the description, then the diameter and grade as text: inches and ksi for
    // English, mm and MPa for metric. They are compared as strings, so every decimal of the text
    // must match.
    const Row rows[] = {
        {"#5 smooth - grade 55", "0.625", "55", "15.9", "379.2"},
        {"#5 rebar - grade 60", "0.625", "60", "15.9", "413.7"},
        {"#5 rebar - grade 75", "0.625", "75", "15.9", "517.1"},
        {"#6 special rebar - grade 75", "0.677", "75", "17.2", "517.1"},
        {"#6 rebar - grade 40", "0.75", "40", "19.1", "275.8"},
        {"#6 rebar - grade 60", "0.75", "60", "19.1", "413.7"},
        {"#6 smooth - grade 75", "0.75", "75", "19.1", "517.1"},
        {"#7 special rebar - grade 75", "0.804", "75", "20.4", "517.1"},
        {"#7 rebar - grade 40", "0.875", "40", "22.3", "275.8"},  // as users have saved it
        {"#7 rebar - grade 60", "0.875", "60", "22.3", "413.7"},
    };
    for (std::size_t r = 0; r < std::size(rows); ++r) {
        SCOPED_TRACE(r);
        // Building whole three-string rows lets each row compare in one check, and a failure shows
        // the full row.
        const std::array<std::string, 3> english{rows[r].description, rows[r].inches, rows[r].ksi};
        const std::array<std::string, 3> metric{rows[r].description, rows[r].mm, rows[r].MPa};
        EXPECT_EQ(c.BoltTypeENG[r], english);
        EXPECT_EQ(c.BoltTypeMET[r], metric);
    }

    // The Australian set takes two rows; the rows behind it keep their metric texts.
    DELK::InitBoltTypesAUS(c);
    EXPECT_EQ(c.BoltTypeCountMET, 2);
    EXPECT_EQ(c.BoltTypeMET[0], (std::array<std::string, 3>{"Bolt 1", "21.7", "840"}));
    EXPECT_EQ(c.BoltTypeMET[1], (std::array<std::string, 3>{"Bolt 2", "21.7", "440"}));
    EXPECT_EQ(c.BoltTypeMET[2][1], "15.9");
    // InitBoltTypesMET puts the count back to 10 and rewrites row 0, so switching from the
    // Australian set to the metric one restores the standard rows.
    DELK::InitBoltTypesMET(c);
    EXPECT_EQ(c.BoltTypeCountMET, 10);
    EXPECT_EQ(c.BoltTypeMET[0][0], "#5 smooth - grade 55");
}

// CMRRRegionName gives six regions in a fixed order, and a region's position there is the first
// index into RockTypeName and RockTypeCMRR; the CMRR values are held as text.
TEST(Catalogues, RegionsAndRockTypes) {
    const Catalogues c = BuiltInCatalogues();
    const std::array<std::string, 6> regions{"Northern Appalachia", "Central Appalachia",
                                             "Southern Appalachia", "Illinois Basin", "Utah",
                                             "Other Western"};
    EXPECT_EQ(c.CMRRRegionName, regions);

    struct Cell {
        int region, row;
        const char* name;
        const char* cmrr;
    };
    const Cell cells[] = {
        {0, 0, "Claystone", "35"},
        {0, 5, "Limestone", "55"},
        {1, 2, "Stackrock (laminated sandstone/shale)", "45"},
        {2, 1, "Shale/Coal", "45"},
        {3, 4, "Thin Limestone (1-2ft)", "50"},
        {3, 5, "Thick Limestone (>4 ft)", "65"},
        {4, 0, "Carbonaceous Mudstone", "40"},
        {5, 0, "Mudstone/Claystone", "35"},
    };
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.name);
        EXPECT_EQ(c.RockTypeName[cell.region][cell.row], cell.name);
        EXPECT_EQ(c.RockTypeCMRR[cell.region][cell.row], cell.cmrr);
    }

    // Every list ends with "Unknown" and "Manual Setting" at the location's default CMRR.
    const int lastRow[] = {7, 7, 7, 7, 6, 6};
    const char* defaultCMRR[] = {"38", "45", "45", "35", "45", "35"};
    for (int region = 0; region < 6; ++region) {
        SCOPED_TRACE(region);
        const int last = lastRow[region];
        EXPECT_EQ(c.RockTypeName[region][last - 1], "Unknown");
        EXPECT_EQ(c.RockTypeName[region][last], "Manual Setting");
        EXPECT_EQ(c.RockTypeCMRR[region][last - 1], defaultCMRR[region]);
        EXPECT_EQ(c.RockTypeCMRR[region][last], defaultCMRR[region]);
        if (last == 6) {
            EXPECT_EQ(c.RockTypeName[region][7], "");
        }
    }
}

// The whole estimator table, cell by cell: a name or value moved to a neighbouring row shows.
TEST(Catalogues, EveryRockTypeAndItsCMRR) {
    // Each Column lists one region's rows top to bottom as name and CMRR pairs; the empty pairs at
    // the end of regions 4 and 5 check that row 7 stays blank.
    const Catalogues c = BuiltInCatalogues();
    using Column = std::array<std::pair<const char*, const char*>, Catalogues::RockTypeRows>;
    const std::array<Column, Catalogues::RegionCount> table{{
        {{{"Claystone", "35"}, {"Coal/Claystone", "38"}, {"Shale", "40"}, {"Siltstone", "45"},
          {"Sandstone", "55"}, {"Limestone", "55"}, {"Unknown", "38"}, {"Manual Setting", "38"}}},
        {{{"Thick Claystone", "40"}, {"Thick Shale", "45"},
          {"Stackrock (laminated sandstone/shale)", "45"}, {"Siltstone", "50"},
          {"Bedded Sandstone", "55"}, {"Massive Sandstone", "65"}, {"Unknown", "45"},
          {"Manual Setting", "45"}}},
        {{{"Thick Claystone", "40"}, {"Shale/Coal", "45"}, {"Shale", "50"}, {"Siltstone", "50"},
          {"Bedded Sandstone", "55"}, {"Massive Sandstone", "65"}, {"Unknown", "45"},
          {"Manual Setting", "45"}}},
        {{{"Thick Claystone", "35"}, {"Gray Shale", "38"}, {"Black Shale", "40"},
          {"Siltstone/Sandstone", "45"}, {"Thin Limestone (1-2ft)", "50"},
          {"Thick Limestone (>4 ft)", "65"}, {"Unknown", "35"}, {"Manual Setting", "35"}}},
        {{{"Carbonaceous Mudstone", "40"}, {"Thick Shale", "45"}, {"Siltstone", "55"},
          {"Bedded Sandstone", "55"}, {"Massive Sandstone", "65"}, {"Unknown", "45"},
          {"Manual Setting", "45"}, {"", ""}}},
        {{{"Mudstone/Claystone", "35"}, {"Thick Shale", "45"}, {"Siltstone", "55"},
          {"Bedded Sandstone", "55"}, {"Massive Sandstone", "65"}, {"Unknown", "35"},
          {"Manual Setting", "35"}, {"", ""}}},
    }};
    for (int region = 0; region < Catalogues::RegionCount; ++region) {
        for (int row = 0; row < Catalogues::RockTypeRows; ++row) {
            // The trace names the location and row, so a value that has moved to a neighbouring
            // cell is reported at its exact cell.
            SCOPED_TRACE(testing::Message() << "location " << region << " row " << row);
            EXPECT_EQ(c.RockTypeName[region][row], table[region][row].first);
            EXPECT_EQ(c.RockTypeCMRR[region][row], table[region][row].second);
        }
    }
}

// The English cable reset restores all three columns, the third one included.
TEST(Catalogues, EnglishCableResetRestoresEveryColumn) {
    // One cell is changed in each English cable column and the index is dropped to 0. The reset
    // must restore index 1 and all three columns, which the capacity, UTS and diameter checks
    // cover one each.
    Catalogues c = BuiltInCatalogues();
    c.CableCapENG[0] = 1;
    c.CableUTSENG[1] = 2;
    c.CableDiamENG[1] = 3;
    c.CableIndexENG = 0;
    DELK::InitCableTablesENG(c);
    EXPECT_EQ(c.CableIndexENG, 1);
    EXPECT_EQ(c.CableCapENG[0], 26.4f);
    EXPECT_EQ(c.CableUTSENG[1], 35.7f);
    EXPECT_EQ(c.CableDiamENG[1], 0.7f);
}

// The options dialog's reset buttons rerun the fill routines over edited catalogues.
TEST(Catalogues, ResetRestoresBuiltInsAndLeavesEntriesBeyondTheLastIndex) {
    // The edits reach both built-in slots (BoltGradeENG[0], StandSupportCap[0]) and slots past the
    // built-in last index (BoltGradeENG[7], BoltDiamMET[9], CableCapMET[8], support row 18). Each
    // last index is raised to include them, except the Australian UTS index, which is lowered to
    // 0.
    Catalogues c = BuiltInCatalogues();
    c.BoltGradeENG[0] = 33;
    c.BoltGradeENG[7] = 123;
    c.BoltGradeIndexENG = 7;
    c.BoltDiamMET[9] = 99;
    c.BoltDiamIndexMET = 9;
    c.BoltUTSMETAUS[1] = 1;
    c.BoltUTSIndexMETAUS = 0;
    c.CableCapMET[8] = 1000;
    c.CableUTSMET[0] = 5;
    c.CableIndexMET = 8;
    c.StandSupportType[18] = "My Crib";
    c.StandSupportCap[18] = {10, 88};
    c.StandSupportCap[0] = {1, 2};
    c.StandSupportIndex = 18;

    // Each routine resets only its own table. Setting each last index back to the built-in count
    // puts the edited tail out of use without erasing it.
    DELK::InitBoltTablesENG(c);
    DELK::InitBoltTablesMET(c);
    DELK::InitCableTablesENG(c);
    DELK::InitCableTablesMET(c);
    DELK::InitStandSupportNames(c);
    DELK::InitStandSupportCaps(c);
    DELK::InitStandSupportCapsMET(c);

    EXPECT_EQ(c.BoltGradeENG[0], 40);
    EXPECT_EQ(c.BoltGradeIndexENG, 5);
    // Slot 7 lies past the restored last index of 5, so it keeps the user's 123.
    EXPECT_EQ(c.BoltGradeENG[7], 123);
    EXPECT_EQ(c.BoltDiamIndexMET, 4);
    EXPECT_EQ(c.BoltDiamMET[9], 99);
    // The Australian UTS list regains 440 in slot 1, and its last index goes back from 0 to 1.
    EXPECT_EQ(c.BoltUTSMETAUS[1], 440);
    EXPECT_EQ(c.BoltUTSIndexMETAUS, 1);
    EXPECT_EQ(c.CableIndexMET, 5);
    EXPECT_EQ(c.CableCapMET[8], 1000);
    EXPECT_EQ(c.CableUTSMET[0], 5);  // the metric cable reset leaves the third column alone
    EXPECT_EQ(c.StandSupportIndex, 15);
    EXPECT_EQ(c.StandSupportType[18], "My Crib");
    EXPECT_EQ(c.StandSupportCap[18][1], 88);
    // The support row edited to {1, 2} returns to 90 tons and 800 kN.
    EXPECT_EQ(c.StandSupportCap[0][0], 90);
    EXPECT_EQ(c.StandSupportCap[0][1], 800);
}

// The tons of row 0 are edited to 10, yet InitStandSupportCapsMET still writes 800 kN, so the
// metric capacities are not derived from the edited tons column.
TEST(Catalogues, MetricStandSupportCapacitiesComeFromTheBuiltInTons) {
    Catalogues c = BuiltInCatalogues();
    c.StandSupportCap[0][0] = 10;  // edited in the options dialog
    DELK::InitStandSupportCapsMET(c);
    EXPECT_EQ(c.StandSupportCap[0][1], 800);
}

// LastUsableIndex keeps a last index within -1 to capacity-1. With capacity 10, an index of 10
// gives 9; with capacity 2, an index of 32000 gives 1; any negative index gives -1, which means no
// entries in use.
TEST(Catalogues, LastUsableIndexStaysInsideTheList) {
    struct Case {
        int16_t lastIndex;
        int capacity;
        int expected;
    };
    const Case cases[] = {{5, 10, 5}, {9, 10, 9}, {10, 10, 9}, {32000, 2, 1}, {-1, 10, -1},
                          {-300, 10, -1}};
    for (const Case& cs : cases)
        EXPECT_EQ(DELK::LastUsableIndex(cs.lastIndex, cs.capacity), cs.expected) << cs.lastIndex;
}

}  // namespace
