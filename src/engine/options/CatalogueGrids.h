#pragma once
// The options dialog's catalogue grids: English cables, metric cables and standing supports,
// edited in place through a floating edit box, with Add Row, Delete Row and Reset Default, the
// check of every cell on OK and the store into the catalogues.
#include <optional>
#include <string>
#include <vector>

#include "options/OptionsControls.h"
#include "options/OptionsFailure.h"
#include "project/Catalogues.h"

namespace Options {

// How many rows a grid's catalogue holds: 10 cables per unit system, 21 standing supports.
int GridCapacity(int grid);
// Object names: "VSFlexGridEng", "VSFlexGridMet", "VSFlexGridStand"; the edit boxes
// "txtCableEng", "txtCableMet", "txtStand".
std::string GridName(int grid);
std::string EditBoxName(int grid);
// Column widths in twips, column 0 (the row number) first.
const std::vector<int>& GridColumnWidths(int grid);
// The page a grid stands on.
int16_t GridPage(int grid);

// Header row and one row per entry of the dialog's working catalogues; any open edit is dropped.
void FillGrid(OptionsControls& c, int grid);

// Ends an open edit first (its text lands in its own cell), then appends an empty row. A grid
// already holding as many rows as its catalogue can keep is refused with a message.
std::optional<std::string> AddGridRow(CatalogueGrid& g, int grid);

// Drops an open edit without writing it, then removes the selected data rows (never the
// header row).
void DeleteGridRows(CatalogueGrid& g);

// Ends an open edit, rebuilds the grid's built-in catalogue in the working catalogues and
// refills the grid from it.
void ResetDefaultGrid(OptionsControls& c, int grid);

// Opens the edit box on the current cell with the cell's text and reduces the selection to
// that cell. The header row and the row numbers are not edited: false, nothing opened.
bool StartGridEdit(CatalogueGrid& g);

// Ends an open edit: the box's text becomes the text of the cell the edit was opened on.
void DoSetGridValue(CatalogueGrid& g);

// The first cell that cannot be stored: a number cell that is not a number a catalogue holds,
// a standing-support name of more than one line.
std::optional<OptionsFailure> CheckGrid(const CatalogueGrid& g, int grid);

// Row i + 1 into entry i of the grid's catalogue, a name as typed; the last index becomes the
// rows less one. The cables' third column is left as it is.
void SaveGrid(const CatalogueGrid& g, int grid, Catalogues& cat);

}  // namespace Options
