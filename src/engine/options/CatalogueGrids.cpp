/*
 * Shows the cable-bolt and standing-support catalogues as grids of text cells and writes them
 * back. Row 0 holds the headers and column 0 the row numbers, so data starts at row 1, column 1.
 * FillGrid loads a grid from the working catalogues. StartGridEdit opens one cell into an edit
 * buffer, and DoSetGridValue commits it. AddGridRow and DeleteGridRows change rows, and CheckGrid
 * must find no fault before SaveGrid stores the cells.
 */
#include "options/CatalogueGrids.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "options/CatalogueValues.h"
#include "text/NumberText.h"

namespace Options {
namespace {

// The fixed look of one grid. The number of headers sets the number of columns.
struct GridLayout {
    const char* name;
    const char* editBox;
    std::vector<std::string> headers;
    std::vector<int> widths;  // twips
    int16_t page;
};

const GridLayout& Layout(int grid) {
    static const GridLayout layouts[GridCount] = {
        {"VSFlexGridEng", "txtCableEng", {"No", "(in)", "(tons)"}, {400, 1000, 1000}, PageEnglish},
        {"VSFlexGridMet", "txtCableMet", {"No", "(mm)", "(kN)"}, {400, 1000, 1000}, PageMetric},
        {"VSFlexGridStand", "txtStand", {"No", "Support Type", "(tons)", "(kN)"}, {300, 4800, 600, 600}, PageSupports},
    };
    // A grid number below 0 takes the first layout; one at or past GridCount takes the last.
    return layouts[std::clamp(grid, 0, GridCount - 1)];
}

// The two lists a cable grid shows, diameter (column 1) and capacity (column 2).
template <class C>
std::pair<CatalogueList<C>, CatalogueList<C>> CableLists(C& cat, int grid) {
    // Both lists share one index field, so writing the last index through one list sets it for
    // both.
    if (grid == GridCableEng) return {Ref<C>(cat.CableDiamENG, cat.CableIndexENG), Ref<C>(cat.CableCapENG, cat.CableIndexENG)};
    return {Ref<C>(cat.CableDiamMET, cat.CableIndexMET), Ref<C>(cat.CableCapMET, cat.CableIndexMET)};
}

int Columns(int grid) { return static_cast<int>(Layout(grid).headers.size()); }

void Renumber(CatalogueGrid& g) {
    // Row numbers follow position, so they are redone after every add or delete.
    for (int r = 1; r < g.Rows(); ++r) g.Cells[static_cast<std::size_t>(r)][0] = NumberText::IntText(r);
}

std::string& CellRef(CatalogueGrid& g, int row, int col) {
    // No bounds check here; callers test row and column first.
    return g.Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

bool HasControlCharacter(const std::string& s) {
    // The unsigned cast keeps bytes of 0x80 and above out of the test; tab counts as a control
    // character.
    return std::any_of(s.begin(), s.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x20; });
}

std::string RowText(int row) { return " in row " + NumberText::IntText(row); }

// The message for a cell that cannot be stored, or nothing.
std::optional<std::string> CellFault(int grid, int col, const std::string& text) {
    if (grid == GridStand && col == 1) {
        // A name is kept as typed; a second line would break the settings file's line.
        if (HasControlCharacter(text)) return "Standing support type must be one line of text";
        return std::nullopt;
    }
    if (CatalogueNumber(text)) return std::nullopt;
    if (grid == GridStand) return col == 2 ? "Invalid standing support capacity (tons)" : "Invalid standing support capacity (kN)";
    return col == 1 ? "Invalid cable bolt diameter" : "Invalid cable bolt capacity";
}

float CellValue(const CatalogueGrid& g, int row, int col) {
    // A cell whose text gives no float is stored as 0.
    return NumberText::ToFloat(NumberText::Val(g.Cell(row, col))).value_or(0.0f);
}

}  // namespace

const std::string& CatalogueGrid::Cell(int row, int col) const {
    static const std::string empty;
    // Out-of-range cells and short rows read as an empty string, so checks and saves can read any
    // cell.
    if (row < 0 || row >= Rows() || col < 0) return empty;
    const auto& cells = Cells[static_cast<std::size_t>(row)];
    return col < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(col)] : empty;
}

int GridCapacity(int grid) {
    return grid == GridStand ? Catalogues::StandSupportCapacity : Catalogues::ListCapacity;
}

std::string GridName(int grid) { return Layout(grid).name; }
std::string EditBoxName(int grid) { return Layout(grid).editBox; }
const std::vector<int>& GridColumnWidths(int grid) { return Layout(grid).widths; }
int16_t GridPage(int grid) { return Layout(grid).page; }

void FillGrid(OptionsControls& c, int grid) {
    CatalogueGrid& g = c.Grids[static_cast<std::size_t>(std::clamp(grid, 0, GridCount - 1))];
    // An edit still open is dropped, not committed.
    g.Edit = {};
    g.Cells.assign(1, Layout(grid).headers);
    const Catalogues& cat = c.Work;
    if (grid == GridStand) {
        const int last = DELK::LastUsableIndex(cat.StandSupportIndex, Catalogues::StandSupportCapacity);
        for (int i = 0; i <= last; ++i) {
            const auto& cap = cat.StandSupportCap[static_cast<std::size_t>(i)];
            g.Cells.push_back({"", cat.StandSupportType[static_cast<std::size_t>(i)], NumberText::FloatText(cap[0]),
                               NumberText::FloatText(cap[1])});
        }
    } else {
        const auto [diameters, capacities] = CableLists(cat, grid);
        const auto d = EntryTexts(diameters);
        const auto k = EntryTexts(capacities);
        for (std::size_t i = 0; i < d.size(); ++i) g.Cells.push_back({"", d[i], k[i]});
    }
    Renumber(g);
    // Row 1, column 1 is selected even when the grid has no data row; StartGridEdit then refuses.
    g.Row = g.RowSel = 1;
    g.Col = g.ColSel = 1;
}

std::optional<std::string> AddGridRow(CatalogueGrid& g, int grid) {
    // An open edit is committed first, so its text is kept.
    DoSetGridValue(g);
    if (g.DataRows() >= GridCapacity(grid))
        return grid == GridStand ? "Maximum standing support entries have been reached. Please delete a row first"
                                 : "Maximum cable bolt entries have been reached. Please delete a row first";
    // The new row has one empty cell per column and gets its number from Renumber.
    g.Cells.emplace_back(static_cast<std::size_t>(Columns(grid)));
    Renumber(g);
    return std::nullopt;
}

void DeleteGridRows(CatalogueGrid& g) {
    // An open edit is discarded, not committed.
    g.Edit.Open = false;
    const int rowMax = std::min(std::max(g.Row, g.RowSel), g.Rows() - 1);
    const int rowMin = std::max(std::min(g.Row, g.RowSel), 1);
    // Rows go from the bottom up so the lower indices stay valid. With Row 4, RowSel 2 and four
    // data rows, rows 4, 3 and 2 go, one data row is left and Row becomes 1. With no data row,
    // nothing is erased.
    for (int r = rowMax; r >= rowMin; --r) g.Cells.erase(g.Cells.begin() + r);
    Renumber(g);
    g.Row = g.RowSel = std::max(1, std::min(rowMin, g.Rows() - 1));
    g.ColSel = g.Col;
}

void ResetDefaultGrid(OptionsControls& c, int grid) {
    // The open edit is committed even for a grid number outside the switch, which then changes
    // nothing else.
    DoSetGridValue(c.Grids[static_cast<std::size_t>(std::clamp(grid, 0, GridCount - 1))]);
    switch (grid) {
        case GridCableEng: DELK::InitCableTablesENG(c.Work); break;
        case GridCableMet: DELK::InitCableTablesMET(c.Work); break;
        case GridStand:
            DELK::InitStandSupportNames(c.Work);
            DELK::InitStandSupportCaps(c.Work);
            DELK::InitStandSupportCapsMET(c.Work);
            break;
        default: return;
    }
    FillGrid(c, grid);
}

bool StartGridEdit(CatalogueGrid& g) {
    if (g.Row < 1 || g.Row >= g.Rows() || g.Col < 1 ||
        g.Col >= static_cast<int>(g.Cells[static_cast<std::size_t>(g.Row)].size()))
        return false;
    // Editing collapses any range selection to the edited cell.
    g.RowSel = g.Row;
    g.ColSel = g.Col;
    g.Edit = {true, g.Cell(g.Row, g.Col), g.Row, g.Col};
    return true;
}

void DoSetGridValue(CatalogueGrid& g) {
    if (!g.Edit.Open) return;
    // The edit is closed before the range test, so an edit whose cell was deleted is dropped
    // quietly.
    g.Edit.Open = false;
    if (g.Edit.Row < 1 || g.Edit.Row >= g.Rows() || g.Edit.Col < 1 ||
        g.Edit.Col >= static_cast<int>(g.Cells[static_cast<std::size_t>(g.Edit.Row)].size()))
        return;
    CellRef(g, g.Edit.Row, g.Edit.Col) = g.Edit.Text;
}

std::optional<OptionsFailure> CheckGrid(const CatalogueGrid& g, int grid) {
    // Scans row by row, left to right from column 1, and the first fault wins: a bad capacity in
    // cable row 3 gives "Invalid cable bolt capacity in row 3".
    for (int row = 1; row < g.Rows(); ++row)
        for (int col = 1; col < Columns(grid); ++col)
            if (auto fault = CellFault(grid, col, g.Cell(row, col)))
                return OptionsFailure{*fault + RowText(row), GridPage(grid), GridName(grid), row, col};
    return std::nullopt;
}

void SaveGrid(const CatalogueGrid& g, int grid, Catalogues& cat) {
    // Rows past the catalogue's capacity are not stored; no data rows gives a last index of -1.
    const int count = std::min(g.DataRows(), GridCapacity(grid));
    if (grid == GridStand) {
        for (int i = 0; i < count; ++i) {
            cat.StandSupportType[static_cast<std::size_t>(i)] = g.Cell(i + 1, 1);
            // Column 2 holds tons and column 3 kN, stored in that order.
            cat.StandSupportCap[static_cast<std::size_t>(i)] = {CellValue(g, i + 1, 2), CellValue(g, i + 1, 3)};
        }
        cat.StandSupportIndex = static_cast<int16_t>(count - 1);
        return;
    }
    const auto [diameters, capacities] = CableLists(cat, grid);
    // Only the diameter list's last index is written afterwards, since the capacity list shares
    // it.
    for (int i = 0; i < count; ++i) {
        diameters.entries[i] = CellValue(g, i + 1, 1);
        capacities.entries[i] = CellValue(g, i + 1, 2);
    }
    *diameters.lastIndex = static_cast<int16_t>(count - 1);
}

}  // namespace Options
