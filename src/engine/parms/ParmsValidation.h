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
// passes. A number too large to be stored (as a 32-bit float) fails as a range error of its
// field with that field's own message: inside a checked section through the field's check, and
// for any other stored field through a closing check, so that storing can never overflow.
std::vector<ParmsFailure> CheckParms(const ParmsControls& c, int16_t unitSystem);

}  // namespace Parms
