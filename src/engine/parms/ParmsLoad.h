#pragma once
// Opening the parameters dialog: the lists and grids from the catalogues, the project's values
// into the controls (with the effects the controls' handlers have while the dialog loads),
// then the four read-outs once.
#include <cstdint>
#include <string>
#include <vector>

#include "messages/History.h"
#include "parms/ParmsControls.h"
#include "project/Catalogues.h"
#include "project/Document.h"

namespace Parms {

inline constexpr const char* EditingHistoryLine = "Editing Project Parameters";
inline constexpr const char* SetArrayIndexMessage = "Internal Error: SetArrayIndex. Check input/form data.";

// The last list position whose item equals the combo's edit text exactly; -1 for none.
int16_t FindComboIndex(const ComboBox& combo);

// The three standard bolt-type grids, from the English table or the metric (or Australian) one.
void FillBoltTableGrids(ParmsControls& c, const Catalogues& cat, int16_t unitSystem);
// The bolt diameter and grade combos (ultimate strengths when gradeBasis is 1) and the cable
// diameter and capacity combos of the unit system, items as plain number text.
void FillBoltLists(ParmsControls& c, const Catalogues& cat, int16_t unitSystem, int16_t gradeBasis);
// The standing-support type combos, each item carrying its whole-number capacity.
void FillSupportTypeLists(ParmsControls& c, const Catalogues& cat, int16_t unitSystem);

// Copies doc.ProjectParms into the controls field by field, as the dialog loads them, and the
// estimator's picks into doc.CMRRRegionSel and doc.CMRRRockTypeSel. An option field outside
// its buttons leaves the array with none on and adds SetArrayIndexMessage to `messages`.
// A stored bolt-table row the current table does not have opens on the first bolt type.
void LoadProjectParms(ParmsControls& c, Document& doc, std::vector<std::string>& messages);

struct ParmsOpening {
    ParmsControls Controls;
    std::vector<std::string> Messages;  // internal-error boxes to show, in order
};

// The dialog's opening: document flags, the metric cable mode (written into the record), the
// standard bolt table of this opening (metric or Australian, written into the catalogues),
// the lists and grids, the project's values, the history line and the read-outs.
ParmsOpening OpenParms(Document& doc, Catalogues& cat, History& history);

}  // namespace Parms
