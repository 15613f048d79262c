#pragma once
// Which live read-outs a control's change or click runs, in order: every input runs all four,
// so that no read-out is left stale by an input it reads. While the dialog loads nothing runs (the caller checks
// ParmsControls::Loading; RunReadoutsFor does it itself).
#include <string_view>
#include <vector>

#include "parms/ParmsControls.h"
#include "parms/ParmsReadouts.h"

namespace Parms {

enum class Readout { GeneralSuggestions, PrimaryPSUP, SecSupportEntries, SecSupportInter };

enum class ControlEvent {
    Change,  // a text box's or combo box's text changed
    Click,   // a list item, check box, option button or grid row was chosen; a grid cell changed
};

// The read-outs the control's handler runs, in order; empty for the warnings box, which is
// a read-out itself. Control arrays (chkSecEntries, ...) are named without an index.
std::vector<Readout> ReadoutsFor(std::string_view control, ControlEvent event);

void RunReadout(Readout readout, ParmsControls& c, const ReadoutContext& ctx);

// The handler's read-outs for this control, unless the dialog is loading.
void RunReadoutsFor(std::string_view control, ControlEvent event, ParmsControls& c, const ReadoutContext& ctx);

}  // namespace Parms
