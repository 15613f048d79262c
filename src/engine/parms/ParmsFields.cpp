/*
 * Holds the constant table of numeric fields that are stored as floats. Each row gives a field's
 * name, an accessor for its current text, its SSTab1 page, its inner page and the input mode that
 * puts it in use. The validation walks this table through StoredNumericFields, and
 * FiltersKeystrokes reuses it, so one added row makes a field both overflow-checked and
 * number-filtered. MaxTextLength and SelectsTextOnFocus keep their own name lists, so a new box
 * needs entries there too. Every lookup compares exact names; an unknown name gets no length
 * limit, no filtering and whole-text selection.
 */
#include "parms/ParmsFields.h"

#include <algorithm>
#include <array>

namespace Parms {

namespace {

// One accessor per field keeps the table a constant array of plain pointers.
#define DELK_TEXT(name) [](const ParmsControls& c) -> const std::string& { return c.name; }
// Both macros expand to capture-free lambdas, which convert to the plain function pointer Text
// holds. The combo form reads the edit text rather than the list position, so a typed value
// missing from the list is still checked. The returned reference points into the ParmsControls
// passed in.
#define DELK_COMBO(name) [](const ParmsControls& c) -> const std::string& { return c.name.Text; }

// The page is 0 for General, 1 for primary bolts, 2 for entries and 3 for intersections. The
// sub-page is the support-system index used by chkSecEntries and chkSecInter (0 cables, 1 trusses,
// 2 roof bolts, 3 standing), or -1 for the page's shared inputs. For example,
// txtTrussAngleSecEntry (2, 1) belongs to the entries truss system. Typed standing-support names
// have no row, so they are neither overflow-checked nor number-filtered.
constexpr NumericField Fields[] = {
    {"txtCMRR", DELK_TEXT(txtCMRR), 0, -1},
    {"txtDepthofCover", DELK_TEXT(txtDepthofCover), 0, -1},
    {"txtUnitWeight", DELK_TEXT(txtUnitWeight), 0, -1},
    {"txtActualSpanDiagonals", DELK_TEXT(txtActualSpanDiagonals), 0, -1},
    {"txtEntryWidth", DELK_TEXT(txtEntryWidth), 0, -1},
    {"txtStabilityFactor", DELK_TEXT(txtStabilityFactor), 1, -1},
    {"txtBoltLengthPrimary", DELK_TEXT(txtBoltLengthPrimary), 1, -1},
    {"txtBoltsperRowPrimary", DELK_TEXT(txtBoltsperRowPrimary), 1, -1},
    {"txtRowSpacingPrimary", DELK_TEXT(txtRowSpacingPrimary), 1, -1},
    {"cmbBoltDiameterPrimary", DELK_COMBO(cmbBoltDiameterPrimary), 1, -1, FieldMode::BoltDiameterList},
    {"txtBoltDiameterPrimary", DELK_TEXT(txtBoltDiameterPrimary), 1, -1, FieldMode::BoltDiameterBox},
    {"cmbBoltGradePrimary", DELK_COMBO(cmbBoltGradePrimary), 1, -1, FieldMode::BoltGradeList},
    {"txtBoltGradePrimary", DELK_TEXT(txtBoltGradePrimary), 1, -1, FieldMode::BoltGradeBox},
    {"txtRockLoadHeight", DELK_TEXT(txtRockLoadHeight), 2, -1},
    {"txtRockFallAngle", DELK_TEXT(txtRockFallAngle), 2, -1},
    {"txtCableLengthSecEntry", DELK_TEXT(txtCableLengthSecEntry), 2, 0},
    {"cmbCableDiamSecEntry", DELK_COMBO(cmbCableDiamSecEntry), 2, 0, FieldMode::CableDiameterList},
    {"cmbCableCapacitySecEntry", DELK_COMBO(cmbCableCapacitySecEntry), 2, 0, FieldMode::CableCapacityList},
    {"txtCableCapacitySecEntry", DELK_TEXT(txtCableCapacitySecEntry), 2, 0, FieldMode::CableCapacityBox},
    {"txtCableBoltsPerRowSecEntry", DELK_TEXT(txtCableBoltsPerRowSecEntry), 2, 0},
    {"txtCableRowSpacingSecEntry", DELK_TEXT(txtCableRowSpacingSecEntry), 2, 0},
    {"txtTrussLengthMemberSecEntry", DELK_TEXT(txtTrussLengthMemberSecEntry), 2, 1},
    {"txtTrussAngleSecEntry", DELK_TEXT(txtTrussAngleSecEntry), 2, 1},
    {"txtTrussCapacitySecEntry", DELK_TEXT(txtTrussCapacitySecEntry), 2, 1},
    {"txtTrussSpacingSecEntry", DELK_TEXT(txtTrussSpacingSecEntry), 2, 1},
    {"txtBoltLengthSecEntry", DELK_TEXT(txtBoltLengthSecEntry), 2, 2},
    {"cmbBoltDiameterSecEntry", DELK_COMBO(cmbBoltDiameterSecEntry), 2, 2, FieldMode::BoltDiameterList},
    {"txtBoltDiameterSecEntry", DELK_TEXT(txtBoltDiameterSecEntry), 2, 2, FieldMode::BoltDiameterBox},
    {"cmbBoltGradeSecEntry", DELK_COMBO(cmbBoltGradeSecEntry), 2, 2, FieldMode::BoltGradeList},
    {"txtBoltGradeSecEntry", DELK_TEXT(txtBoltGradeSecEntry), 2, 2, FieldMode::BoltGradeBox},
    {"txtBoltsperRowSecEntry", DELK_TEXT(txtBoltsperRowSecEntry), 2, 2},
    {"txtRowSpacingSecEntry", DELK_TEXT(txtRowSpacingSecEntry), 2, 2},
    {"txtSupportCapSecEntry", DELK_TEXT(txtSupportCapSecEntry), 2, 3},
    {"txtNumberSupPerRowSecEntry", DELK_TEXT(txtNumberSupPerRowSecEntry), 2, 3},
    {"txtSupportRowSpacingSecEntry", DELK_TEXT(txtSupportRowSpacingSecEntry), 2, 3},
    {"txtRockLoadHeightInter", DELK_TEXT(txtRockLoadHeightInter), 3, -1},
    {"txtRockFallAngleEntry", DELK_TEXT(txtRockFallAngleEntry), 3, -1},
    {"txtRockFallAngleXcut", DELK_TEXT(txtRockFallAngleXcut), 3, -1},
    {"txtCableLengthSecInter", DELK_TEXT(txtCableLengthSecInter), 3, 0},
    {"cmbCableDiamSecInter", DELK_COMBO(cmbCableDiamSecInter), 3, 0, FieldMode::CableDiameterList},
    {"cmbCableCapacitySecInter", DELK_COMBO(cmbCableCapacitySecInter), 3, 0, FieldMode::CableCapacityList},
    {"txtCableCapacitySecInter", DELK_TEXT(txtCableCapacitySecInter), 3, 0, FieldMode::CableCapacityBox},
    {"txtCableNumberSecInter", DELK_TEXT(txtCableNumberSecInter), 3, 0},
    {"txtTrussLengthMemberSecInter", DELK_TEXT(txtTrussLengthMemberSecInter), 3, 1},
    {"txtTrussAngleSecInter", DELK_TEXT(txtTrussAngleSecInter), 3, 1},
    {"txtTrussCapacitySecInter", DELK_TEXT(txtTrussCapacitySecInter), 3, 1},
    {"txtTrussNumberSecInter", DELK_TEXT(txtTrussNumberSecInter), 3, 1},
    {"txtBoltLengthSecInter", DELK_TEXT(txtBoltLengthSecInter), 3, 2},
    {"txtBoltNumberSecInter", DELK_TEXT(txtBoltNumberSecInter), 3, 2},
    {"cmbBoltDiameterSecInter", DELK_COMBO(cmbBoltDiameterSecInter), 3, 2, FieldMode::BoltDiameterList},
    {"txtBoltDiameterSecInter", DELK_TEXT(txtBoltDiameterSecInter), 3, 2, FieldMode::BoltDiameterBox},
    {"cmbBoltGradeSecInter", DELK_COMBO(cmbBoltGradeSecInter), 3, 2, FieldMode::BoltGradeList},
    {"txtBoltGradeSecInter", DELK_TEXT(txtBoltGradeSecInter), 3, 2, FieldMode::BoltGradeBox},
    {"txtSupportCapSecInter", DELK_TEXT(txtSupportCapSecInter), 3, 3},
    {"txtSupportNumberSecInter", DELK_TEXT(txtSupportNumberSecInter), 3, 3},
};

#undef DELK_TEXT
#undef DELK_COMBO

}  // namespace

// Returns a view of the static table, valid for the program's whole run, with rows in table order
// and pages ascending.
std::span<const NumericField> StoredNumericFields() { return Fields; }

// Each call runs a linear search of two fixed name lists. txtCMRR gives 7, txtBoltsperRowPrimary
// gives 3, and txtTrussAngleSecEntry, found in neither list, gives 0 for no limit.
int MaxTextLength(std::string_view textBox) {
    // The declared sizes equal the name counts (25 here, 7 below), so keep them in step when
    // adding or removing names.
    static constexpr std::array<std::string_view, 25> Seven{
        "txtActualSpanDiagonals", "txtBoltDiameterPrimary", "txtBoltGradePrimary", "txtBoltLengthPrimary",
        "txtBoltLengthSecEntry", "txtBoltLengthSecInter", "txtCMRR", "txtCableLengthSecEntry",
        "txtCableLengthSecInter", "txtCableRowSpacingSecEntry", "txtDepthofCover", "txtEntryWidth",
        "txtRockLoadHeight", "txtRockLoadHeightInter", "txtRowSpacingPrimary", "txtRowSpacingSecEntry",
        "txtStabilityFactor", "txtSupportRowSpacingSecEntry", "txtSupportTypeSecEntry", "txtSupportTypeSecInter",
        "txtTrussLengthMemberSecEntry", "txtTrussLengthMemberSecInter", "txtTrussNumberSecInter",
        "txtTrussSpacingSecEntry", "txtUnitWeight"};
    // These boxes, mostly counts per row or in total, are limited to three characters.
    static constexpr std::array<std::string_view, 7> Three{
        "txtBoltsperRowPrimary", "txtCableBoltsPerRowSecEntry", "txtCableNumberSecInter",
        "txtNumberSupPerRowSecEntry", "txtSupportNumberSecInter", "txtTrussCapacitySecEntry",
        "txtTrussCapacitySecInter"};
    // The seven-character list is searched first, so a name entered in both lists would get 7.
    if (std::find(Seven.begin(), Seven.end(), textBox) != Seven.end()) return 7;
    if (std::find(Three.begin(), Three.end(), textBox) != Three.end()) return 3;
    return 0;
}

bool FiltersKeystrokes(std::string_view textBox) {
    const auto fields = StoredNumericFields();
    // Exact-name membership in the stored-field table; its cmb names also return true here.
    return std::any_of(fields.begin(), fields.end(), [&](const NumericField& f) { return f.Name == textBox; });
}

bool SelectsTextOnFocus(std::string_view textBox) {
    static constexpr std::array<std::string_view, 4> Unselected{"txtCableLengthSecInter", "txtTrussLengthMemberSecInter",
                                                                "txtBoltLengthSecInter", "txtSupportTypeSecInter"};
    // Inverted lookup: true for every name outside the four listed, including names that no
    // control has.
    return std::find(Unselected.begin(), Unselected.end(), textBox) == Unselected.end();
}

}  // namespace Parms
