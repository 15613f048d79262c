#pragma once
// What the parameters dialog's check-box, option and combo handlers do to the controls beyond
// showing, hiding and placing widgets. The dialog's load runs them as the user's clicks do;
// which read-outs follow a change is ParmsWiring.h's.
#include <cstdint>

#include "parms/ParmsControls.h"

namespace Parms {

// CMRR typed by hand while ticked, else from the estimator button.
void chkCMRRManual_Click(ParmsControls& c);
// The analysis switches turn SSTab1 pages 1, 2 and 3 on and off.
void chkPrimSupport_Click(ParmsControls& c);
void chkSecondSupEntries_Click(ParmsControls& c);
void chkSecondSupInter_Click(ParmsControls& c);
// The support-system switches turn their inner tab pages on and off (index 0 to 3).
void chkSecEntries_Click(ParmsControls& c, int index);
void chkSecInter_Click(ParmsControls& c, int index);

// A chosen catalogue standing support puts its whole-number capacity into the capacity box;
// nothing happens while no list item is chosen. True when the capacity text changed.
bool cmbSupportTypeSecEntry_Click(ParmsControls& c);
bool cmbSupportTypeSecInter_Click(ParmsControls& c);

// Standing-support source: "Manual Input" empties the type list's text (its chosen position
// stays); "Standard Selection" on the entries page puts the chosen item's name back. A changed
// list text runs the list's change handling, so a chosen item's capacity comes into the
// capacity box (the page's read-out follows through the option's own wiring).
void optSupportTypeSecEntry_Click(ParmsControls& c);
void optSupportTypeSecInter_Click(ParmsControls& c);

// The CMRR estimator has closed: takes its answer into the General page as the dialog does.
// manualRow is true when the estimator's "Manual Setting" row was on show; result is its CMRR
// (0 for none). True when txtCMRR changed, so that the General read-out follows.
bool TakeEstimatorAnswer(ParmsControls& c, bool manualRow, int16_t result, int16_t regionSel,
                         int16_t rockTypeSel);

}  // namespace Parms
