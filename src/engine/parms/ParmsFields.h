#pragma once
// The dialog's numeric inputs that are stored into the record as 32-bit floats, with the page
// each sits on; the validation's closing overflow check walks this list.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "parms/ParmsControls.h"

namespace Parms {

// The input mode of its page that puts a field in use (ParmsModes.h): the list or the typed box
// of a bolt's diameter or grade, the cable diameter list, the listed or typed cable capacity.
// The rest are in use in every mode.
enum class FieldMode : std::int8_t {
    Always,
    BoltDiameterList,
    BoltDiameterBox,
    BoltGradeList,
    BoltGradeBox,
    CableDiameterList,
    CableCapacityList,
    CableCapacityBox,
};

struct NumericField {
    std::string_view Name;
    const std::string& (*Text)(const ParmsControls&);
    int16_t Page;     // SSTab1 page
    int16_t SubPage;  // SSTab2 or SSTab3 page, -1 for none
    FieldMode Mode = FieldMode::Always;
};

std::span<const NumericField> StoredNumericFields();

// The most characters the user may type or paste into a text box; 0 for no limit. Text put
// in by the program itself is never cut.
int MaxTextLength(std::string_view textBox);

// The text boxes whose typing and pasting are held to numbers: every stored numeric field.
bool FiltersKeystrokes(std::string_view textBox);
// Whether a text box selects its whole text when it takes the focus: all of them but the four
// intersection boxes that enter no read-out.
bool SelectsTextOnFocus(std::string_view textBox);

}  // namespace Parms
