#pragma once
// What the options dialog's controls hold, as plain values: the program options, the default
// parameter boxes, the three bolt-list editors and the three catalogue grids. The dialog binds
// its widgets to one of these; loading, editing, checking and storing work on it without any
// window. Nothing here reaches the settings, the defaults or the catalogues before OK.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "project/Catalogues.h"

namespace Options {

// Check-box values: 0 clear, 1 ticked.
using CheckValue = int16_t;
// An option-button array's chosen index; -1 when no button is on.
using OptionIndex = int16_t;

// Pages of the dialog's tab control.
enum Page : int16_t { PageProgram = 0, PageEnglish = 1, PageMetric = 2, PageSupports = 3 };

// ---- Default parameters: one box per unit system (0 English on page 1, 1 metric on page 2).
enum Quantity : int {
    QCMRR,
    QDepthofCover,
    QUnitWeight,
    QEntryWidth,
    QActualSpan,
    QStabilityFactor,
    QActualBoltLength,
    QBoltDiameter,
    QBoltGrade,
    QBoltUTS,
    QBoltsperRow,
    QRowSpacing,
    QuantityCount
};

struct DefaultBoxes {
    std::array<std::array<std::string, 2>, QuantityCount> Text;     // the boxes
    std::array<std::array<std::string, 2>, QuantityCount> Caption;  // their labels, with suffix
};

// ---- Bolt lists. Editors 0 English, 1 metric, 2 Australian; kinds 0 grade, 1 UTS, 2 diameter.
enum BoltEditor : int { EditorEnglish = 0, EditorMetric = 1, EditorAustralian = 2, EditorCount = 3 };
enum BoltKind : int { KindGrade = 0, KindUTS = 1, KindDiameter = 2, KindCount = 3 };

// A single-selection list box that is not sorted.
struct ListBox {
    std::vector<std::string> Items;
    int ListIndex = -1;  // the selected entry, -1 for none
    bool Enabled = true;
};

struct BoltListEditor {
    std::array<ListBox, KindCount> Lists;  // by kind; the Australian editor has no grade list
    OptionIndex Kind = -1;                 // the chosen kind option
    std::string txtItem;                   // the new-value box
};

// ---- Catalogue grids: 0 English cables, 1 metric cables, 2 standing supports.
enum GridId : int { GridCableEng = 0, GridCableMet = 1, GridStand = 2, GridCount = 3 };

// The floating edit box of a grid: open while visible; it remembers the cell it was opened on,
// so that its text always lands in that cell and never in whatever cell is current later.
struct CellEditor {
    bool Open = false;
    std::string Text;
    int Row = 0;
    int Col = 0;
};

// Row 0 is the header row; data row r shows catalogue entry r - 1. Column 0 numbers the rows.
struct CatalogueGrid {
    std::vector<std::vector<std::string>> Cells;
    int Row = 1, Col = 1;        // current cell
    int RowSel = 1, ColSel = 1;  // end of the selection
    CellEditor Edit;

    int Rows() const { return static_cast<int>(Cells.size()); }
    int DataRows() const { return Rows() > 0 ? Rows() - 1 : 0; }
    // The text of a cell; empty outside the grid.
    const std::string& Cell(int row, int col) const;
};

struct OptionsControls {
    bool OKPressed = false;
    int16_t Tab = PageProgram;

    // Page 0: program options.
    CheckValue Check1 = 0;     // ShowInputScreenOnLoad
    CheckValue Check2 = 0;     // ViewChildWindow
    CheckValue Check3 = 0;     // PrintModuleHeader
    CheckValue chkOffice = 0;  // AskOfficeInstall
    OptionIndex optStrength = -1;  // DefaultSteelStrength

    DefaultBoxes Defaults;
    std::array<BoltListEditor, EditorCount> Bolts;
    std::array<CatalogueGrid, GridCount> Grids;

    // The catalogues as the dialog's Reset Default buttons rebuilt them; the lists and grids
    // are refilled from here, and only OK copies anything into the program's catalogues.
    Catalogues Work;
};

}  // namespace Options
