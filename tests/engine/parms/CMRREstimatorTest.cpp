// The CMRR estimator's model: its tables, the row on show, and what it hands back on closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingHistory.h"
#include "parms/CMRREstimator.h"

using namespace CMRREst;

namespace {

// A catalogue holding only the region names and rock type tables the estimator reads.
Catalogues RockTypes() {
    Catalogues cat;
    DELK::InitRegionNames(cat);
    DELK::InitRockTypes(cat);
    return cat;
}

// A document whose stored region and rock type choice are set, as an earlier OK would leave them.
Document Preselected(int16_t location, int16_t row) {
    Document doc;
    doc.CMRRRegionSel = location;
    doc.CMRRRockTypeSel = row;
    return doc;
}

TEST(CMRREstimator, TablesHaveTheirRowsAndEndWithUnknownAndManualSetting) {
    const Catalogues cat = RockTypes();
    const struct {
        int16_t location;
        int16_t rows;
        TableRow first;
    } cases[] = {
        {0, 8, {"1", "Claystone", "35"}},
        {1, 8, {"1", "Thick Claystone", "40"}},
        {2, 8, {"1", "Thick Claystone", "40"}},
        {3, 8, {"1", "Thick Claystone", "35"}},
        {4, 7, {"1", "Carbonaceous Mudstone", "40"}},
        {5, 7, {"1", "Mudstone/Claystone", "35"}},
    };
    // Six locations, 0 to 5, with 8 or 7 rows each. Each table ends with "Unknown" then "Manual
    // Setting", and column 0 numbers the rows from 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        EXPECT_EQ(RowCount(c.location), c.rows);
        const std::vector<TableRow> table = Table(cat, c.location);
        ASSERT_EQ(table.size(), static_cast<std::size_t>(c.rows));
        EXPECT_EQ(table.front(), c.first);
        EXPECT_EQ(table[c.rows - 2][1], "Unknown");
        EXPECT_EQ(table[c.rows - 1][1], "Manual Setting");
        EXPECT_EQ(table[c.rows - 1][0], std::to_string(c.rows));
    }
    // RowCount gives 0 for a location outside 0 to 5, and Table gives an empty list.
    EXPECT_EQ(RowCount(-1), 0);
    EXPECT_EQ(RowCount(6), 0);
    EXPECT_TRUE(Table(cat, 6).empty());
}

TEST(CMRREstimator, OpensOnThePreselectedLocationAndRow) {
    const Catalogues cat = RockTypes();
    const struct {
        int16_t location, row;
        const char* cmrr;
        int16_t manualRow;
    } cases[] = {
        {4, 6, "45", 1},  // Utah, "Manual Setting"
        {1, 5, "65", 0},  // Central Appalachia, "Massive Sandstone"
        {0, 7, "38", 1},
        {3, 0, "35", 0},
        {5, 5, "35", 0},  // Other Western, "Unknown"
    };
    // ManualRow is 1 exactly when the row is a table's last row: row 6 of Utah's 7 rows or row 7
    // of location 0's 8 rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.location) + "/" + std::to_string(c.row));
        RecordingHistory history;
        const EstimatorState s = Open(Preselected(c.location, c.row), cat, history);
        EXPECT_EQ(s.Location, c.location);
        EXPECT_EQ(OpeningLocation(Preselected(c.location, c.row)), c.location);
        EXPECT_EQ(s.Row, c.row);
        EXPECT_EQ(s.Rows, RowCount(c.location));
        EXPECT_EQ(s.txtCMRR, c.cmrr);
        EXPECT_EQ(s.ManualRow, c.manualRow);
        EXPECT_FALSE(s.OKPressed);
        // A stored choice inside the tables logs nothing.
        EXPECT_TRUE(history.lines.empty());
    }
}

TEST(CMRREstimator, AStoredPickOutsideTheTablesOpensOnAFirstRowAndSaysSo) {
    const Catalogues cat = RockTypes();
    const struct {
        int16_t location, row;
        int16_t openLocation;
        const char* line;
    } cases[] = {
        {4, 7, 4, "CMRR Estimator: stored rock type row 7 is not in the table of Utah; showing its first row"},
        {5, 100, 5, "CMRR Estimator: stored rock type row 100 is not in the table of Other Western; showing its first row"},
        {2, -1, 2, "CMRR Estimator: stored rock type row -1 is not in the table of Southern Appalachia; showing its first row"},
        {6, 3, 0, "CMRR Estimator: stored location 6 is unknown; showing the first location"},
        {-32768, 0, 0, "CMRR Estimator: stored location -32768 is unknown; showing the first location"},
    };
    // A row outside the table opens on row 0 of the same location, and an unknown location opens
    // on location 0. Each logs one line naming the stored value.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        RecordingHistory history;
        const EstimatorState s = Open(Preselected(c.location, c.row), cat, history);
        EXPECT_EQ(s.Location, c.openLocation);
        EXPECT_EQ(OpeningLocation(Preselected(c.location, c.row)), c.openLocation);
        EXPECT_EQ(s.Row, 0);
        // The CMRR text comes from the first row of the location that is shown.
        EXPECT_EQ(s.txtCMRR, cat.RockTypeCMRR[c.openLocation][0]);
        EXPECT_EQ(s.ManualRow, 0);
        EXPECT_EQ(history.lines, std::vector<std::string>{c.line});
    }
}

TEST(CMRREstimator, ALocationClickKeepsTheRowWhileTheTableHasIt) {
    const Catalogues cat = RockTypes();
    const struct {
        int16_t fromLocation, fromRow, toLocation, row;
        const char* cmrr;
        int16_t manualRow;
    } cases[] = {
        {0, 3, 1, 3, "50", 0},  // same row, other table
        {0, 7, 4, 6, "45", 1},  // 8 rows to 7: the last row stays the manual row
        {1, 6, 4, 6, "45", 1},  // "Unknown" of an 8-row table is Utah's manual row
        {4, 6, 0, 6, "38", 0},  // 7 rows to 8: row 6 is now "Unknown"
        {2, 2, 2, 2, "50", 0},  // the same location again
    };
    // The row index is kept when the new table has it, otherwise the last row is taken. ManualRow
    // is recomputed from the new table, so row 6 is manual in a 7-row table but "Unknown" in an
    // 8-row one.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fromLocation) + "->" + std::to_string(c.toLocation));
        RecordingHistory history;
        EstimatorState s = Open(Preselected(c.fromLocation, c.fromRow), cat, history);
        ChooseLocation(s, cat, c.toLocation);
        EXPECT_EQ(s.Location, c.toLocation);
        EXPECT_EQ(s.Row, c.row);
        EXPECT_EQ(s.txtCMRR, c.cmrr);
        EXPECT_EQ(s.ManualRow, c.manualRow);
    }
}

TEST(CMRREstimator, ARowClickShowsItsCMRRAndIgnoresRowsOutsideTheTable) {
    const Catalogues cat = RockTypes();
    RecordingHistory history;
    EstimatorState s = Open(Preselected(1, 0), cat, history);
    // Row 7 is the last of location 1's 8 rows, so it is the manual row.
    ChooseRow(s, cat, 7);
    EXPECT_EQ(s.txtCMRR, "45");
    EXPECT_EQ(s.ManualRow, 1);
    // Row 2 shows the same CMRR text, so only ManualRow shows the change.
    ChooseRow(s, cat, 2);
    EXPECT_EQ(s.txtCMRR, "45");
    EXPECT_EQ(s.ManualRow, 0);
    // Rows -1 and 8 are outside the 8-row table and leave the row at 2.
    for (int16_t outside : {int16_t{-1}, int16_t{8}}) {
        ChooseRow(s, cat, outside);
        EXPECT_EQ(s.Row, 2);
    }
    ChooseLocation(s, cat, 6);  // no such button: nothing changes
    EXPECT_EQ(s.Location, 1);
}

TEST(CMRREstimator, OKHandsBackTheChoiceAndMarksTheProjectChanged) {
    const Catalogues cat = RockTypes();
    const struct {
        int16_t location, row;
        int16_t result, manualRow;
    } cases[] = {
        {1, 5, 65, 0},  // "Massive Sandstone" of Central Appalachia
        {4, 6, 45, 1},  // "Manual Setting" hands back its tabulated CMRR too
        {3, 4, 50, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.location) + "/" + std::to_string(c.row));
        RecordingHistory history;
        // Each case starts from location 0, row 0 and reaches its choice by clicks.
        Document doc = Preselected(0, 0);
        EstimatorState s = Open(doc, cat, history);
        ChooseLocation(s, cat, c.location);
        ChooseRow(s, cat, c.row);
        s.OKPressed = true;
        // With OKPressed set, closing copies the CMRR value, location, row and manual flag into
        // the document. It also marks the project unsaved and not empty, and logs ModifiedLine.
        Close(s, doc, history);
        EXPECT_EQ(doc.CMRREstResult, c.result);
        EXPECT_EQ(doc.CMRRRegionSel, c.location);
        EXPECT_EQ(doc.CMRRRockTypeSel, c.row);
        EXPECT_EQ(doc.CMRRManualRow, c.manualRow);
        EXPECT_EQ(doc.ProjSaved, FlagFalse);
        EXPECT_EQ(doc.ProjEmpty, FlagFalse);
        EXPECT_EQ(history.lines, std::vector<std::string>{ModifiedLine});
    }
}

TEST(CMRREstimator, CancelHandsNothingBack) {
    const Catalogues cat = RockTypes();
    RecordingHistory history;
    Document doc = Preselected(2, 3);
    doc.CMRREstResult = 0;
    doc.CMRRManualRow = 1;  // left from an earlier OK on a manual row
    EstimatorState s = Open(doc, cat, history);
    ChooseLocation(s, cat, 4);
    ChooseRow(s, cat, 6);  // "Manual Setting"
    // OKPressed is left clear, so this close is a Cancel.
    Close(s, doc, history);
    EXPECT_EQ(doc.CMRREstResult, 0);
    // Cancel keeps the result and the stored choice, but CMRRManualRow is cleared even though it
    // was 1 before opening.
    EXPECT_EQ(doc.CMRRManualRow, 0);
    EXPECT_EQ(doc.CMRRRegionSel, 2);
    EXPECT_EQ(doc.CMRRRockTypeSel, 3);
    // The project flags keep the values the default-constructed document had, and NotModifiedLine
    // is logged.
    EXPECT_EQ(doc.ProjSaved, FlagTrue);
    EXPECT_EQ(doc.ProjEmpty, FlagTrue);
    EXPECT_EQ(history.lines, std::vector<std::string>{NotModifiedLine});
}

}  // namespace
