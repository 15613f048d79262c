#pragma once
// The dialog's controls by their object names: a window binds each widget to its field through
// these tables instead of naming every field again, and tests can reach a field by the name a
// validation failure gives. Elements of control arrays are named "name(index)".
#include <span>
#include <string>
#include <string_view>

#include "parms/ParmsControls.h"

namespace Parms {

template <typename T>
struct NamedControl {
    std::string_view Name;
    T& (*Field)(ParmsControls&);
};

// Text boxes the user types into (txtRegion and txtOption included).
std::span<const NamedControl<std::string>> TextBoxes();
// Labels that show a read-out ("---" until the first run).
std::span<const NamedControl<std::string>> ReadoutLabels();
std::span<const NamedControl<ComboBox>> ComboBoxes();
// Every check box, the elements of chkSecEntries and chkSecInter included.
std::span<const NamedControl<CheckValue>> CheckBoxes();
std::span<const NamedControl<OptionIndex>> OptionArrays();
std::span<const NamedControl<BoltGrid>> BoltGrids();

// The control array's name and the element's index of "name(index)"; index -1 for a plain name.
struct ArrayElement {
    std::string_view Array;
    int Index = -1;
};
ArrayElement SplitElementName(std::string_view name);

}  // namespace Parms
