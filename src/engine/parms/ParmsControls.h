#pragma once
// What the project parameters dialog's controls hold, as plain values. The dialog binds its
// widgets to one of these; loading, the live read-outs, validation and storing work on it
// without any window, so tests and the command-line report tool take the dialog's own path.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Parms {

// An editable drop-down combo box: the edit text and the chosen list position are separate,
// so a typed text leaves no position chosen (-1).
struct ComboBox {
    std::string Text;
    int16_t ListIndex = -1;
    std::vector<std::string> List;
    std::vector<int32_t> ItemData;  // standing-support combos only: whole-number capacities
};

// A standard bolt-type grid: row 0 is the header row ("No", "Description", "Dia.", "Grade"),
// rows 1 to the type count hold the bolt types.
struct BoltGrid {
    int32_t Row = 0;  // current row
    std::vector<std::array<std::string, 4>> Rows;

    // The text of a cell; empty outside the grid.
    const std::string& Cell(int32_t row, int col) const;
};

// Check-box values: 0 unticked, 1 ticked, 2 grayed (counts as off).
using CheckValue = int16_t;
// An option-button array's chosen index; -1 when no button is on, which reads as index 0.
using OptionIndex = int16_t;

// The index an option array reads as: the chosen one, or the first when none is on.
inline int16_t ArrayIndex(OptionIndex option) { return option < 0 ? int16_t{0} : option; }

inline const std::string NotYetShown = "---";  // captions of the result labels when created
inline const std::string NotComputable = "--";  // captions of results whose inputs are unusable

struct ParmsControls {
    // Dialog flags (the dialog's load, OK and store set them).
    bool Loading = false;
    bool OKPressed = false;
    bool ParmsChanged = false;

    // ---- General page ----
    std::string txtCMRR;
    CheckValue chkCMRRManual = 0;
    bool txtCMRREnabled = true;  // typed CMRR while the manual box is ticked
    bool cmdCMRREnabled = true;  // the estimator button otherwise
    std::string txtRegion;       // the estimator's location and rock-type indexes, never read
    std::string txtOption;
    std::string txtDepthofCover;
    std::string txtUnitWeight;
    std::string txtActualSpanDiagonals;
    std::string txtEntryWidth;
    CheckValue chkPrimSupport = 0;
    CheckValue chkSecondSupEntries = 0;
    CheckValue chkSecondSupInter = 0;
    std::string txtMessage;  // warnings box
    bool txtMessageVisible = false;

    // ---- Primary roof bolts page ----
    std::string txtStabilityFactor;
    std::string txtBoltLengthPrimary;
    std::string txtBoltsperRowPrimary;
    std::string txtRowSpacingPrimary;
    OptionIndex optBoltOptionsPrimary = 0;
    BoltGrid VSFlexGridPrimary;
    OptionIndex optBoltDiameterPrimary = 0;
    ComboBox cmbBoltDiameterPrimary;
    std::string txtBoltDiameterPrimary;
    OptionIndex optBoltGradePrimary = 0;
    ComboBox cmbBoltGradePrimary;
    std::string txtBoltGradePrimary;
    // Read-outs.
    std::string txtActualPSUP = NotYetShown;
    std::string txtSugPSUP = NotYetShown;
    std::string txtSuggestBoltLength = NotYetShown;
    std::string txtSugSumDiagonals = NotYetShown;

    // ---- Secondary support in entries ----
    std::array<CheckValue, 4> chkSecEntries{};  // 0 cable bolts, 1 trusses, 2 roof bolts, 3 standing
    std::string txtRockLoadHeight;
    std::string txtRockFallAngle;
    std::string txtCableLengthSecEntry;
    OptionIndex optCableCapModeSecEntry = 0;
    bool optCableCapModeSecEntry0Enabled = true;  // "Cable Diameter"; off in metric projects
    OptionIndex optCableCapacitySecEntry = 0;
    ComboBox cmbCableDiamSecEntry;
    ComboBox cmbCableCapacitySecEntry;
    std::string txtCableCapacitySecEntry;
    std::string txtCableBoltsPerRowSecEntry;
    std::string txtCableRowSpacingSecEntry;
    std::string txtTrussLengthMemberSecEntry;
    std::string txtTrussAngleSecEntry;
    std::string txtTrussCapacitySecEntry;
    std::string txtTrussSpacingSecEntry;
    OptionIndex optBoltOptionsSecEntry = 0;
    BoltGrid VSFlexGridEntry;
    std::string txtBoltLengthSecEntry;
    OptionIndex optBoltDiameterSecEntry = 0;
    ComboBox cmbBoltDiameterSecEntry;
    std::string txtBoltDiameterSecEntry;
    OptionIndex optBoltGradeSecEntry = 0;
    ComboBox cmbBoltGradeSecEntry;
    std::string txtBoltGradeSecEntry;
    std::string txtBoltsperRowSecEntry;
    std::string txtRowSpacingSecEntry;
    OptionIndex optSupportTypeSecEntry = 0;
    ComboBox cmbSupportTypeSecEntry;
    std::string txtSupportTypeSecEntry;
    std::string txtSupportCapSecEntry;
    std::string txtNumberSupPerRowSecEntry;
    std::string txtSupportRowSpacingSecEntry;
    // Read-outs; element i is the label numbered i + 1 (txtRockLoadEntry1 ...).
    std::array<std::string, 4> txtRockLoadEntry{NotYetShown, NotYetShown, NotYetShown, NotYetShown};
    std::array<std::string, 4> txtSupportCapEntry{NotYetShown, NotYetShown, NotYetShown, NotYetShown};
    std::array<std::string, 4> txtStabFactorEntry{NotYetShown, NotYetShown, NotYetShown, NotYetShown};

    // ---- Secondary support in intersections ----
    std::array<CheckValue, 4> chkSecInter{};
    std::string txtRockLoadHeightInter;
    std::string txtRockFallAngleEntry;
    std::string txtRockFallAngleXcut;
    std::string txtCableLengthSecInter;
    OptionIndex optCableCapModeSecInter = 0;
    bool optCableCapModeSecInter0Enabled = true;
    OptionIndex optCableCapacitySecInter = 0;
    ComboBox cmbCableDiamSecInter;
    ComboBox cmbCableCapacitySecInter;
    std::string txtCableCapacitySecInter;
    std::string txtCableNumberSecInter;
    std::string txtTrussLengthMemberSecInter;
    std::string txtTrussAngleSecInter;
    std::string txtTrussCapacitySecInter;
    std::string txtTrussNumberSecInter;
    std::string txtBoltLengthSecInter;
    std::string txtBoltNumberSecInter;
    OptionIndex optBoltOptionsSecInter = 0;
    BoltGrid VSFlexGridInter;
    OptionIndex optBoltDiameterSecInter = 0;
    ComboBox cmbBoltDiameterSecInter;
    std::string txtBoltDiameterSecInter;
    OptionIndex optBoltGradeSecInter = 0;
    ComboBox cmbBoltGradeSecInter;
    std::string txtBoltGradeSecInter;
    OptionIndex optSupportTypeSecInter = 0;
    ComboBox cmbSupportTypeSecInter;
    std::string txtSupportTypeSecInter;
    std::string txtSupportCapSecInter;
    std::string txtSupportNumberSecInter;
    std::array<std::string, 4> txtRockLoadInter{NotYetShown, NotYetShown, NotYetShown, NotYetShown};
    std::array<std::string, 4> txtSupportCapInter{NotYetShown, NotYetShown, NotYetShown, NotYetShown};
    std::array<std::string, 4> txtStabFactorInter{NotYetShown, NotYetShown, NotYetShown, NotYetShown};

    // ---- Tab controls: selected page and which pages can be selected ----
    int16_t SSTab1Tab = 0;
    int16_t SSTab2Tab = 0;
    int16_t SSTab3Tab = 0;
    std::array<bool, 4> SSTab1PageOn{true, true, true, true};
    std::array<bool, 4> SSTab2PageOn{true, true, true, true};
    std::array<bool, 4> SSTab3PageOn{true, true, true, true};
};

}  // namespace Parms
