/*
 * Tests the options dialog's catalogue grids: the English and metric cable bolt tables and the
 * standing support table. Each test opens the dialog on the built-in catalogues with Opened. It
 * then places a grid's current cell through the Row, Col and RowSel fields and drives the free
 * functions that edit, add, delete, reset, check and save the grid. An edit takes two steps:
 * StartGridEdit opens it on the current cell, and DoSetGridValue or another grid action ends it.
 * Row 0 holds the headers and column 0 holds the row numbers, so data rows start at 1.
 */
#include "options/CatalogueGrids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OptionsTestSupport.h"

using namespace Options;
using OptionsTest::Opened;
using OptionsTest::Texts;

namespace {

// Copies one row of cells. at() throws on a row past the end, so a missing row fails the test
// instead of reading out of range.
std::vector<std::string> Row(const CatalogueGrid& g, int row) { return g.Cells.at(static_cast<std::size_t>(row)); }

// Types text into one cell as a user would: it places the current cell, opens the edit, then
// commits it. A refused StartGridEdit returns from this helper only, and the caller carries on.
void Type(CatalogueGrid& g, int row, int col, const std::string& text) {
    g.Row = row;
    g.Col = col;
    ASSERT_TRUE(StartGridEdit(g));
    g.Edit.Text = text;
    DoSetGridValue(g);
}

TEST(CatalogueGrids, OpeningShowsTheBuiltInCatalogues) {
    OptionsControls c = Opened();
    const CatalogueGrid& eng = c.Grids[GridCableEng];
    // Rows counts the header row and DataRows does not, so these 3 rows are 2 catalogue entries.
    ASSERT_EQ(eng.Rows(), 3);
    EXPECT_EQ(Row(eng, 0), Texts({"No", "(in)", "(tons)"}));
    EXPECT_EQ(Row(eng, 1), Texts({"1", "0.6", "26.4"}));
    EXPECT_EQ(Row(eng, 2), Texts({"2", "0.7", "35.7"}));
    const CatalogueGrid& met = c.Grids[GridCableMet];
    ASSERT_EQ(met.DataRows(), 6);
    EXPECT_EQ(Row(met, 1), Texts({"1", "15.2", "235"}));
    EXPECT_EQ(Row(met, 6), Texts({"6", "28.6", "970"}));
    const CatalogueGrid& stand = c.Grids[GridStand];
    ASSERT_EQ(stand.DataRows(), 16);
    EXPECT_EQ(Row(stand, 0), Texts({"No", "Support Type", "(tons)", "(kN)"}));
    EXPECT_EQ(Row(stand, 1), Texts({"1", "4-point Hardwood Crib (8in x 8in timbers, 5' height)", "90", "800"}));
    // The second width is far larger than the others because that column holds the long support
    // type text.
    EXPECT_EQ(GridColumnWidths(GridStand), (std::vector<int>{300, 4800, 600, 600}));
}

TEST(CatalogueGrids, AnEditLandsInTheCellItWasOpenedOn) {
    OptionsControls c = Opened();
    CatalogueGrid& g = c.Grids[GridStand];
    g.Row = 3;
    g.Col = 2;
    g.RowSel = 5;
    ASSERT_TRUE(StartGridEdit(g));
    EXPECT_EQ(g.Edit.Text, "51");  // the cell's old text
    EXPECT_EQ(g.RowSel, 3);        // the selection shrinks to the cell
    g.Edit.Text = "55";
    // The commit below still writes to row 3. The edit keeps the cell it was opened on rather than
    // reading Row when it is committed.
    g.Row = 7;  // the current cell moved while the edit was open
    DoSetGridValue(g);
    EXPECT_EQ(g.Cell(3, 2), "55");
    EXPECT_EQ(g.Cell(3, 3), "453");  // editing the tons leaves the kN
    // Row 7 keeps its built-in text, which shows the commit did not follow the moved current cell.
    EXPECT_EQ(g.Cell(7, 2), "132");
    EXPECT_FALSE(g.Edit.Open);
    // Header row and row numbers are not edited.
    for (auto [row, col] : {std::pair{0, 1}, std::pair{2, 0}}) {
        // The header cell (0,1) and the row-number cell (2,0) both refuse an edit, so
        // StartGridEdit returns false.
        g.Row = row;
        g.Col = col;
        EXPECT_FALSE(StartGridEdit(g));
    }
}

TEST(CatalogueGrids, AddRowAndResetDefaultEndTheOpenEditFirst) {
    OptionsControls c = Opened();
    CatalogueGrid& g = c.Grids[GridCableEng];
    g.Row = 1;
    g.Col = 2;
    ASSERT_TRUE(StartGridEdit(g));
    g.Edit.Text = "27";
    // AddGridRow returns an optional refusal message, and an empty result means the row was added.
    // The add first commits the open edit, so "27" is stored before the new row appears.
    ASSERT_FALSE(AddGridRow(g, GridCableEng));
    EXPECT_FALSE(g.Edit.Open);
    EXPECT_EQ(g.Cell(1, 2), "27");
    // The new row gets the next number and empty value cells.
    EXPECT_EQ(Row(g, 3), Texts({"3", "", ""}));

    g.Row = 3;
    ASSERT_TRUE(StartGridEdit(g));
    g.Edit.Text = "99";
    // The reset takes the whole dialog and a grid id. It closes the open edit without storing "99"
    // and puts back the two built-in data rows, which drops the added row.
    ResetDefaultGrid(c, GridCableEng);
    EXPECT_FALSE(g.Edit.Open);
    EXPECT_EQ(g.DataRows(), 2);
    EXPECT_EQ(Row(g, 2), Texts({"2", "0.7", "35.7"}));
}

TEST(CatalogueGrids, AddRowIsRefusedAtTheCataloguesCapacity) {
    struct Case {
        int grid;
        const char* message;
    };
    const Case table[] = {
        {GridCableEng, "Maximum cable bolt entries have been reached. Please delete a row first"},
        {GridCableMet, "Maximum cable bolt entries have been reached. Please delete a row first"},
        {GridStand, "Maximum standing support entries have been reached. Please delete a row first"},
    };
    for (const Case& row : table) {
        OptionsControls c = Opened();
        CatalogueGrid& g = c.Grids[row.grid];
        while (g.DataRows() < GridCapacity(row.grid)) ASSERT_FALSE(AddGridRow(g, row.grid));
        // value_or turns an accepted add into an empty string, which then fails the comparison
        // instead of dereferencing an empty optional.
        EXPECT_EQ(AddGridRow(g, row.grid).value_or(""), row.message);
        // The refused add leaves the row count at capacity.
        EXPECT_EQ(g.DataRows(), GridCapacity(row.grid));
    }
}

TEST(CatalogueGrids, DeleteRowRemovesTheSelectedRowsAndDropsAnOpenEdit) {
    OptionsControls c = Opened();
    CatalogueGrid& g = c.Grids[GridCableMet];
    g.Row = 5;
    g.Col = 1;
    ASSERT_TRUE(StartGridEdit(g));
    g.Edit.Text = "12";
    // Row 3 with RowSel 2 selects rows 2 and 3 in reverse order. Deleting them leaves 4 of the 6
    // data rows, and the former rows 4 and 5 move up to rows 2 and 3 with new numbers.
    g.Row = 3;
    g.RowSel = 2;
    DeleteGridRows(g);
    EXPECT_FALSE(g.Edit.Open);
    ASSERT_EQ(g.DataRows(), 4);
    EXPECT_EQ(Row(g, 2), Texts({"2", "28", "635"}));
    EXPECT_EQ(Row(g, 3), Texts({"3", "31", "880"}));  // the dropped edit wrote nothing

    // A selection that starts on the header row keeps the header.
    g.Row = 0;
    // RowSel lies past the last of the 4 remaining data rows. The delete still runs to the end and
    // stops at the header row.
    g.RowSel = 10;
    DeleteGridRows(g);
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(Row(g, 0), Texts({"No", "(mm)", "(kN)"}));
}

// One typed cell and the refusal it should cause.
struct CellCase {
    int grid;
    int col;
    std::string text;
    const char* message;  // nullptr: storable
};

TEST(CatalogueGrids, CheckRefusesCellsThatCannotBeStored) {
    // Numeric columns refuse blank text, non-numeric text, trailing text, and 1e39, which is
    // beyond float range. Zero, negative values and surrounding spaces pass. The support type
    // column takes blank, long or punctuated text but refuses a line break.
    const CellCase table[] = {
        {GridCableEng, 1, "", "Invalid cable bolt diameter in row 2"},
        {GridCableEng, 1, "abc", "Invalid cable bolt diameter in row 2"},
        {GridCableEng, 1, "1e39", "Invalid cable bolt diameter in row 2"},
        {GridCableEng, 1, " 0.5 ", nullptr},
        {GridCableMet, 2, "12abc", "Invalid cable bolt capacity in row 2"},
        {GridCableMet, 2, "1e39", "Invalid cable bolt capacity in row 2"},
        {GridCableMet, 2, "-235", nullptr},
        {GridCableMet, 2, "0", nullptr},
        {GridStand, 2, "0", nullptr},
        {GridStand, 2, "-1.5", nullptr},
        {GridStand, 3, "x", "Invalid standing support capacity (kN) in row 2"},
        {GridStand, 3, "", "Invalid standing support capacity (kN) in row 2"},
        {GridStand, 1, "   ", nullptr},
        {GridStand, 1, "", nullptr},
        {GridStand, 1, std::string(1000, 'W'), nullptr},
        {GridStand, 1, "Crib\none", "Standing support type must be one line of text in row 2"},
        {GridStand, 1, "Crib = [big] ; 10' \"x\"", nullptr},
    };
    for (const CellCase& row : table) {
        // Each case opens a fresh dialog, so an earlier case's typed cell cannot cause a later
        // refusal.
        OptionsControls c = Opened();
        CatalogueGrid& g = c.Grids[row.grid];
        Type(g, 2, row.col, row.text);
        SCOPED_TRACE(GridName(row.grid) + ": '" + row.text + "'");
        // A failure carries the message, the page and control to focus, and the cell, so the
        // dialog can show the cell that is wrong.
        const auto failure = CheckGrid(g, row.grid);
        if (!row.message) {
            EXPECT_FALSE(failure);
            continue;
        }
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->Message, row.message);
        EXPECT_EQ(failure->Page, GridPage(row.grid));
        EXPECT_EQ(failure->Focus, GridName(row.grid));
        // The reported row is the grid row the text was typed in, the same number used in the
        // message.
        EXPECT_EQ(failure->Row, 2);
        EXPECT_EQ(failure->Col, row.col);
    }
}

TEST(CatalogueGrids, SaveWritesTheRowsInTheirOrderAndLeavesTheThirdCableColumn) {
    OptionsControls c = Opened();
    CatalogueGrid& eng = c.Grids[GridCableEng];
    ASSERT_FALSE(AddGridRow(eng, GridCableEng));
    // Data row 3 is the third entry, which is saved at catalogue index 2.
    Type(eng, 3, 1, "0.5");
    Type(eng, 3, 2, "20");
    CatalogueGrid& stand = c.Grids[GridStand];
    Type(stand, 1, 1, "  Timber crib  ");
    Catalogues cat = SampleProjects::BuiltInCatalogues();
    // Sets the third cable column before the save. The grid shows only diameter and capacity, so
    // SaveGrid must leave this value as it is.
    cat.CableUTSENG[2] = 7;
    SaveGrid(eng, GridCableEng, cat);
    SaveGrid(stand, GridStand, cat);
    // The stored index is the last used entry: 3 data rows give 2, and 16 standing support rows
    // give 15.
    EXPECT_EQ(cat.CableIndexENG, 2);
    EXPECT_EQ(cat.CableDiamENG[2], 0.5f);
    EXPECT_EQ(cat.CableCapENG[2], 20.0f);
    EXPECT_EQ(cat.CableUTSENG[2], 7.0f);
    EXPECT_EQ(cat.StandSupportType[0], "  Timber crib  ");  // as typed
    EXPECT_EQ(cat.StandSupportIndex, 15);

    CatalogueGrid& met = c.Grids[GridCableMet];
    met.Row = 1;
    met.RowSel = 6;
    DeleteGridRows(met);
    SaveGrid(met, GridCableMet, cat);
    // A grid with no data rows saves an index of -1.
    EXPECT_EQ(cat.CableIndexMET, -1);
}

}  // namespace
