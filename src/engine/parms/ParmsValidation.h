#pragma once
// The parameters dialog's validation on OK and Results: every section that is switched on is
// checked, each failing section gives one failure naming its message, page and field.
#include <cstdint>
#include <string>
#include <vector>

#include "parms/ParmsControls.h"

namespace Parms {

inline const std::string RangeErrorTitle = "Project Parameters: Range Error";

struct ParmsFailure {
    std::string Message;
    std::string Title = RangeErrorTitle;
    int16_t Page = 0;      // SSTab1 page
    int16_t SubPage = -1;  // SSTab2 (entries) or SSTab3 (intersections) page; -1 leaves it
    std::string Focus;     // object name of the control that takes the focus
};

// The failures in the order the dialog shows them; empty when every switched-on section
// passes. A number too large to be stored (as a 32-bit float), or a text that is not a whole
// number, fails as a range error of its field with that field's own message, for every field
// the checks judge. A field they leave alone (its section or support system switched off, or
// hidden by its page's input mode) is never checked: it is stored as its text reads, and a
// number too large for it as 0.
std::vector<ParmsFailure> CheckParms(const ParmsControls& c, int16_t unitSystem);

}  // namespace Parms
