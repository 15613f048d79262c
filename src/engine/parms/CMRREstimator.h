#pragma once
// The CMRR estimator's model: the coalfield location and rock-type row on show, the CMRR of
// that row, and what the window hands back to the parameters dialog when it closes. The window
// only shows this state and passes its clicks in.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "messages/History.h"
#include "project/Catalogues.h"
#include "project/Document.h"

namespace CMRREst {

// One line of the rock-type table: row number (1, 2, ...), rock type, its CMRR as text.
using TableRow = std::array<std::string, 3>;

// History lines of the estimator.
inline constexpr const char* ModifiedLine = "CMRR Form Modified";
inline constexpr const char* NotModifiedLine = "CMRR Form Not Modified";

struct EstimatorState {
    int16_t Location = 0;     // the chosen optLocation, 0 to 5
    int16_t Row = 0;          // the grid's current row
    int16_t Rows = 0;         // rows of the chosen location's table
    std::string txtCMRR;      // the CMRR of the current row, as the table holds it
    int16_t ManualRow = 0;    // 1 while the current row is the table's last ("Manual Setting")
    bool OKPressed = false;
};

// Rows of a location's table: 8 for the Appalachian and Illinois locations (0 to 3), 7 for
// Utah and Other Western (4 and 5); 0 for a location outside 0 to 5.
int16_t RowCount(int16_t location);

// The rock-type table of a location, one TableRow per row.
std::vector<TableRow> Table(const Catalogues& cat, int16_t location);

// Opens on doc.CMRRRegionSel and doc.CMRRRockTypeSel. A stored location outside 0 to 5, or
// a row outside the location's rows (both only from an altered project file), opens on the
// first location or the location's first row, with a history line saying so.
EstimatorState Open(const Document& doc, const Catalogues& cat, History& history);

// The location Open opens on.
int16_t OpeningLocation(const Document& doc);

// A click on a location button: the table of that location, the current row kept while the
// table still has it, else moved to the table's last row, as a grid that loses rows does.
void ChooseLocation(EstimatorState& s, const Catalogues& cat, int16_t location);

// A click on a table row; a row outside the table is ignored.
void ChooseRow(EstimatorState& s, const Catalogues& cat, int16_t row);

// The caption of the current row's CMRR and whether it is the "Manual Setting" row.
void ShowSelectedCMRR(EstimatorState& s, const Catalogues& cat);

// The window closes. After OK: the chosen CMRR (to the nearest whole number), location, row
// and manual-row flag go into doc, the project counts as changed, "CMRR Form Modified" is
// logged. After Cancel or the close box nothing is handed back: the location, row and result
// stay as they were, CMRRManualRow is 0, and "CMRR Form Not Modified" is logged.
void Close(const EstimatorState& s, Document& doc, History& history);

}  // namespace CMRREst
