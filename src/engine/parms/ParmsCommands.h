#pragma once
// The parameters dialog's OK and Results commands without the window: validation first; OK
// then lets the close handler commit, Results computes the report pages from the controls.
#include <cstdint>
#include <string>
#include <vector>

#include "parms/ParmsControls.h"
#include "parms/ParmsValidation.h"
#include "project/Catalogues.h"
#include "project/Document.h"

namespace Parms {

// OK: the failures to show; when there are none the dialog's OKPressed is set and the dialog
// closes (CloseParms then commits).
std::vector<ParmsFailure> PressOK(ParmsControls& c, int16_t unitSystem);

struct ResultsOutcome {
    std::vector<ParmsFailure> Failures;  // validation failures; nothing else happened
    bool PagesWritten = false;           // report pages 0 and 1 are ready for the results window
    std::string Message;                 // why the pages could not be written
};

// Results: validates; when every switched-on section passes, stores the controls into the
// work copy (read-outs recomputed first) and writes report pages 0 and 1 from it. The open
// project, its saved and empty flags and the dialog's values are left as they were.
ResultsOutcome PressResults(ParmsControls& c, Document& doc, const Catalogues& cat, int16_t printModuleHeader);

}  // namespace Parms
