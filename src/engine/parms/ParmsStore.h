#pragma once
// The parameters dialog's controls into a record: the project on OK, the work copy on Results.
#include "messages/History.h"
#include "parms/ParmsControls.h"
#include "project/Catalogues.h"
#include "project/Document.h"
#include "project/ProjectRecord.h"

namespace Parms {

inline constexpr const char* ModifiedHistoryLine = "Project Parameters Modified";
inline constexpr const char* NotModifiedHistoryLine = "Project Parameters Not Modified";

// Copies every input control into parts General to SecInter of `target`, in the project's
// units: numbers as the leading number of their text, the CMRR to the nearest whole number
// (halves to even), the grid's row and cells, every source of a choice, the estimator's picks
// from regionSel and rockTypeSel, and the stored results from the read-out captions ("--" and
// "---" give 0) at the precision shown. The Cost part is left alone.
void TransferControls(const ParmsControls& c, int16_t regionSel, int16_t rockTypeSel, ProjectRecord& target);

// The work copy for a results run. The entry and intersection read-outs are first recomputed
// from the controls, so the stored results always match the values being stored.
void SaveWorkParms(ParmsControls& c, Document& doc, const Catalogues& cat);

// The commit on OK: as SaveWorkParms into doc.ProjectParms, then the project is unsaved and
// not empty, and the dialog's ParmsChanged is set.
void StoreProjectParms(ParmsControls& c, Document& doc, const Catalogues& cat);

// The dialog's close handler: commits when OK was pressed (and flags the project as holding
// data), logs whether the parameters were modified, and clears InputFormOpen.
void CloseParms(ParmsControls& c, Document& doc, const Catalogues& cat, History& history);

}  // namespace Parms
