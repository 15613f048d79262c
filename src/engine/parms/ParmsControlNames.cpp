/*
 * Maps object names to the ParmsControls fields they bind, with one static table per control kind.
 * Each row holds a name and a capture-free accessor that returns a reference to the field. The
 * span accessors hand these tables out whole, so callers find a name by walking a span and reach
 * the field through Field. SplitElementName turns an element name such as "chkSecInter(2)" back
 * into its array name and index.
 */
#include "parms/ParmsControlNames.h"

#include <charconv>

namespace Parms {

namespace {

// One table row: the object name and the field it binds.
#define DELK_FIELD(T, name) NamedControl<T>{#name, [](ParmsControls& c) -> T& { return c.name; }}
// Here the name is passed separately and stringized as written, so DELK_ELEMENT(CheckValue,
// chkSecInter(0), chkSecInter, 0) yields "chkSecInter(0)". The index in a name need not match i:
// txtRockLoadEntry1 binds element 0.
#define DELK_ELEMENT(T, name, array, i) NamedControl<T>{#name, [](ParmsControls& c) -> T& { return c.array[i]; }}

// Every row binds one std::string text field of ParmsControls by its own member name.
const NamedControl<std::string> Texts[] = {
    DELK_FIELD(std::string, txtCMRR),
    DELK_FIELD(std::string, txtRegion),
    DELK_FIELD(std::string, txtOption),
    DELK_FIELD(std::string, txtDepthofCover),
    DELK_FIELD(std::string, txtUnitWeight),
    DELK_FIELD(std::string, txtActualSpanDiagonals),
    DELK_FIELD(std::string, txtEntryWidth),
    DELK_FIELD(std::string, txtStabilityFactor),
    DELK_FIELD(std::string, txtBoltLengthPrimary),
    DELK_FIELD(std::string, txtBoltsperRowPrimary),
    DELK_FIELD(std::string, txtRowSpacingPrimary),
    DELK_FIELD(std::string, txtBoltDiameterPrimary),
    DELK_FIELD(std::string, txtBoltGradePrimary),
    DELK_FIELD(std::string, txtRockLoadHeight),
    DELK_FIELD(std::string, txtRockFallAngle),
    DELK_FIELD(std::string, txtCableLengthSecEntry),
    DELK_FIELD(std::string, txtCableCapacitySecEntry),
    DELK_FIELD(std::string, txtCableBoltsPerRowSecEntry),
    DELK_FIELD(std::string, txtCableRowSpacingSecEntry),
    DELK_FIELD(std::string, txtTrussLengthMemberSecEntry),
    DELK_FIELD(std::string, txtTrussAngleSecEntry),
    DELK_FIELD(std::string, txtTrussCapacitySecEntry),
    DELK_FIELD(std::string, txtTrussSpacingSecEntry),
    DELK_FIELD(std::string, txtBoltLengthSecEntry),
    DELK_FIELD(std::string, txtBoltDiameterSecEntry),
    DELK_FIELD(std::string, txtBoltGradeSecEntry),
    DELK_FIELD(std::string, txtBoltsperRowSecEntry),
    DELK_FIELD(std::string, txtRowSpacingSecEntry),
    DELK_FIELD(std::string, txtSupportTypeSecEntry),
    DELK_FIELD(std::string, txtSupportCapSecEntry),
    DELK_FIELD(std::string, txtNumberSupPerRowSecEntry),
    DELK_FIELD(std::string, txtSupportRowSpacingSecEntry),
    DELK_FIELD(std::string, txtRockLoadHeightInter),
    DELK_FIELD(std::string, txtRockFallAngleEntry),
    DELK_FIELD(std::string, txtRockFallAngleXcut),
    DELK_FIELD(std::string, txtCableLengthSecInter),
    DELK_FIELD(std::string, txtCableCapacitySecInter),
    DELK_FIELD(std::string, txtCableNumberSecInter),
    DELK_FIELD(std::string, txtTrussLengthMemberSecInter),
    DELK_FIELD(std::string, txtTrussAngleSecInter),
    DELK_FIELD(std::string, txtTrussCapacitySecInter),
    DELK_FIELD(std::string, txtTrussNumberSecInter),
    DELK_FIELD(std::string, txtBoltLengthSecInter),
    DELK_FIELD(std::string, txtBoltNumberSecInter),
    DELK_FIELD(std::string, txtBoltDiameterSecInter),
    DELK_FIELD(std::string, txtBoltGradeSecInter),
    DELK_FIELD(std::string, txtSupportTypeSecInter),
    DELK_FIELD(std::string, txtSupportCapSecInter),
    DELK_FIELD(std::string, txtSupportNumberSecInter),
};

// Each four-element read-out array is listed as separate names ending 1 to 4, bound to elements 0
// to 3.
const NamedControl<std::string> Readouts[] = {
    DELK_FIELD(std::string, txtActualPSUP),
    DELK_FIELD(std::string, txtSugPSUP),
    DELK_FIELD(std::string, txtSuggestBoltLength),
    DELK_FIELD(std::string, txtSugSumDiagonals),
    DELK_ELEMENT(std::string, txtRockLoadEntry1, txtRockLoadEntry, 0),
    DELK_ELEMENT(std::string, txtRockLoadEntry2, txtRockLoadEntry, 1),
    DELK_ELEMENT(std::string, txtRockLoadEntry3, txtRockLoadEntry, 2),
    DELK_ELEMENT(std::string, txtRockLoadEntry4, txtRockLoadEntry, 3),
    DELK_ELEMENT(std::string, txtSupportCapEntry1, txtSupportCapEntry, 0),
    DELK_ELEMENT(std::string, txtSupportCapEntry2, txtSupportCapEntry, 1),
    DELK_ELEMENT(std::string, txtSupportCapEntry3, txtSupportCapEntry, 2),
    DELK_ELEMENT(std::string, txtSupportCapEntry4, txtSupportCapEntry, 3),
    DELK_ELEMENT(std::string, txtStabFactorEntry1, txtStabFactorEntry, 0),
    DELK_ELEMENT(std::string, txtStabFactorEntry2, txtStabFactorEntry, 1),
    DELK_ELEMENT(std::string, txtStabFactorEntry3, txtStabFactorEntry, 2),
    DELK_ELEMENT(std::string, txtStabFactorEntry4, txtStabFactorEntry, 3),
    DELK_ELEMENT(std::string, txtRockLoadInter1, txtRockLoadInter, 0),
    DELK_ELEMENT(std::string, txtRockLoadInter2, txtRockLoadInter, 1),
    DELK_ELEMENT(std::string, txtRockLoadInter3, txtRockLoadInter, 2),
    DELK_ELEMENT(std::string, txtRockLoadInter4, txtRockLoadInter, 3),
    DELK_ELEMENT(std::string, txtSupportCapInter1, txtSupportCapInter, 0),
    DELK_ELEMENT(std::string, txtSupportCapInter2, txtSupportCapInter, 1),
    DELK_ELEMENT(std::string, txtSupportCapInter3, txtSupportCapInter, 2),
    DELK_ELEMENT(std::string, txtSupportCapInter4, txtSupportCapInter, 3),
    DELK_ELEMENT(std::string, txtStabFactorInter1, txtStabFactorInter, 0),
    DELK_ELEMENT(std::string, txtStabFactorInter2, txtStabFactorInter, 1),
    DELK_ELEMENT(std::string, txtStabFactorInter3, txtStabFactorInter, 2),
    DELK_ELEMENT(std::string, txtStabFactorInter4, txtStabFactorInter, 3),
};

const NamedControl<ComboBox> Combos[] = {
    DELK_FIELD(ComboBox, cmbBoltDiameterPrimary),
    DELK_FIELD(ComboBox, cmbBoltGradePrimary),
    DELK_FIELD(ComboBox, cmbCableDiamSecEntry),
    DELK_FIELD(ComboBox, cmbCableCapacitySecEntry),
    DELK_FIELD(ComboBox, cmbBoltDiameterSecEntry),
    DELK_FIELD(ComboBox, cmbBoltGradeSecEntry),
    DELK_FIELD(ComboBox, cmbSupportTypeSecEntry),
    DELK_FIELD(ComboBox, cmbCableDiamSecInter),
    DELK_FIELD(ComboBox, cmbCableCapacitySecInter),
    DELK_FIELD(ComboBox, cmbBoltDiameterSecInter),
    DELK_FIELD(ComboBox, cmbBoltGradeSecInter),
    DELK_FIELD(ComboBox, cmbSupportTypeSecInter),
};

// The check-box array elements are named "name(index)" with the same index as the element, the
// form SplitElementName parses.
const NamedControl<CheckValue> Checks[] = {
    DELK_FIELD(CheckValue, chkCMRRManual),
    DELK_FIELD(CheckValue, chkPrimSupport),
    DELK_FIELD(CheckValue, chkSecondSupEntries),
    DELK_FIELD(CheckValue, chkSecondSupInter),
    DELK_ELEMENT(CheckValue, chkSecEntries(0), chkSecEntries, 0),
    DELK_ELEMENT(CheckValue, chkSecEntries(1), chkSecEntries, 1),
    DELK_ELEMENT(CheckValue, chkSecEntries(2), chkSecEntries, 2),
    DELK_ELEMENT(CheckValue, chkSecEntries(3), chkSecEntries, 3),
    DELK_ELEMENT(CheckValue, chkSecInter(0), chkSecInter, 0),
    DELK_ELEMENT(CheckValue, chkSecInter(1), chkSecInter, 1),
    DELK_ELEMENT(CheckValue, chkSecInter(2), chkSecInter, 2),
    DELK_ELEMENT(CheckValue, chkSecInter(3), chkSecInter, 3),
};

const NamedControl<OptionIndex> Options[] = {
    DELK_FIELD(OptionIndex, optBoltOptionsPrimary),
    DELK_FIELD(OptionIndex, optBoltDiameterPrimary),
    DELK_FIELD(OptionIndex, optBoltGradePrimary),
    DELK_FIELD(OptionIndex, optCableCapModeSecEntry),
    DELK_FIELD(OptionIndex, optCableCapacitySecEntry),
    DELK_FIELD(OptionIndex, optBoltOptionsSecEntry),
    DELK_FIELD(OptionIndex, optBoltDiameterSecEntry),
    DELK_FIELD(OptionIndex, optBoltGradeSecEntry),
    DELK_FIELD(OptionIndex, optSupportTypeSecEntry),
    DELK_FIELD(OptionIndex, optCableCapModeSecInter),
    DELK_FIELD(OptionIndex, optCableCapacitySecInter),
    DELK_FIELD(OptionIndex, optBoltOptionsSecInter),
    DELK_FIELD(OptionIndex, optBoltDiameterSecInter),
    DELK_FIELD(OptionIndex, optBoltGradeSecInter),
    DELK_FIELD(OptionIndex, optSupportTypeSecInter),
};

// The grids are bound by member name like the other whole-field rows.
const NamedControl<BoltGrid> Grids[] = {
    DELK_FIELD(BoltGrid, VSFlexGridPrimary),
    DELK_FIELD(BoltGrid, VSFlexGridEntry),
    DELK_FIELD(BoltGrid, VSFlexGridInter),
};

#undef DELK_ELEMENT
#undef DELK_FIELD

}  // namespace

// The spans view the static arrays, so they stay valid for the program's life and every call
// returns the same rows.
std::span<const NamedControl<std::string>> TextBoxes() { return Texts; }
std::span<const NamedControl<std::string>> ReadoutLabels() { return Readouts; }
std::span<const NamedControl<ComboBox>> ComboBoxes() { return Combos; }
std::span<const NamedControl<CheckValue>> CheckBoxes() { return Checks; }
std::span<const NamedControl<OptionIndex>> OptionArrays() { return Options; }
std::span<const NamedControl<BoltGrid>> BoltGrids() { return Grids; }

ArrayElement SplitElementName(std::string_view name) {
    // The first '(' is the split point; a name without one is returned whole with index -1.
    const auto open = name.find('(');
    // Requires at least one character between the parentheses and a closing ')' at the end: "a()"
    // is rejected because its size 3 is below open + 3 = 4.
    if (open == std::string_view::npos || name.size() < open + 3 || name.back() != ')') return {name, -1};
    int index = -1;
    const char* first = name.data() + open + 1;
    const char* last = name.data() + name.size() - 1;
    // Parses the text up to the closing parenthesis: "chkSecEntries(2)" gives index 2 with end at
    // ')', returning {"chkSecEntries", 2}.
    const auto [end, error] = std::from_chars(first, last, index);
    // Rejects "a(x)" by the parse error, "a(2x)" because parsing stops before ')', "a(-1)" by the
    // sign, and an index too large for int by the out-of-range error.
    if (error != std::errc{} || end != last || index < 0) return {name, -1};
    return {name.substr(0, open), index};
}

}  // namespace Parms
