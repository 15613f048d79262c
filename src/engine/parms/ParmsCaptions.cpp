/*
 * Builds the caption list for the parameters dialog's opening from two static tables.
 * OpeningCaptions first gives the three bolt-grade frames a caption chosen by the strength basis.
 * It then gives each row of the suffixed table its base caption followed by the unit label of its
 * kind for the given unit system. The result is 50 captions in all, in table order.
 */
#include "parms/ParmsCaptions.h"

#include "text/UnitLabels.h"

namespace Parms {

namespace {

// One row: the control's object name, its caption without units, and the UnitLabels kind whose
// label is appended for the current unit system.
struct Designed {
    std::string_view Control;
    std::string_view Caption;
    int Kind;
};

// Several controls share a caption, such as the four Rock Load read-outs, and an option-array
// element appears as "name(index)", so each row names exactly one control.
constexpr Designed Suffixed[] = {
    {"lblDepthofCover", "Depth of Cover", UnitLabels::Length},
    {"lblActualSumofDiagonals", "Sum of the Diagonals", UnitLabels::Length},
    {"lblEntryWidth", "Entry Width", UnitLabels::Length},
    {"lblSugSumDiagonals", "Suggested Intersection Sum of the diagonals", UnitLabels::Length},
    {"lblSuggestBoltLength", "Suggested Minimum Roof Bolt Length", UnitLabels::Length},
    {"lblBoltLengthPrimary", "Actual Roof Bolt Length", UnitLabels::Length},
    {"lblRowSpacingPrimary", "Roof Bolt Row Spacing", UnitLabels::Length},
    {"lblRockLoadHeight", "Rock Load Height", UnitLabels::Length},
    {"lblCableLengthSecEntry", "Cable Bolt Length", UnitLabels::Length},
    {"lblCableRowSpacingSecEntry", "Cable Bolt Row Spacing", UnitLabels::Length},
    {"lblTrussLengthMemberSecEntry", "Length of Angled Member", UnitLabels::Length},
    {"lblTrussSpacingSecEntry", "Truss Spacing", UnitLabels::Length},
    {"lblBoltLengthSecEntry", "Roof Bolt Length", UnitLabels::Length},
    {"lblRowSpacingSecEntry", "Roof Bolt Row Spacing", UnitLabels::Length},
    {"lblSupportRowSpacingSecEntry", "Row Spacing", UnitLabels::Length},
    {"lblRockLoadHeightInter", "Rock Load Height", UnitLabels::Length},
    {"lblCableLengthSecInter", "Cable Bolt Length", UnitLabels::Length},
    {"lblTrussLengthMemberSecInter", "Length of Angled Member", UnitLabels::Length},
    {"lblBoltLengthSecInter", "Roof Bolt Length", UnitLabels::Length},
    {"lblUnitWeight", "Unit Weight of Rock", UnitLabels::UnitWeight},
    {"fraBoltDiameterPrimary", "Roof Bolt Diameter", UnitLabels::Diameter},
    {"fraBoltDiameterSecEntry", "Roof Bolt Diameter", UnitLabels::Diameter},
    {"fraBoltDiameterSecInter", "Roof Bolt Diameter", UnitLabels::Diameter},
    {"optCableCapModeSecEntry(0)", "Cable Diameter", UnitLabels::Diameter},
    {"optCableCapModeSecInter(0)", "Cable Diameter", UnitLabels::Diameter},
    {"optCableCapModeSecEntry(1)", "Cable Capacity", UnitLabels::Capacity},
    {"optCableCapModeSecInter(1)", "Cable Capacity", UnitLabels::Capacity},
    {"lblTrussCapacitySecEntry", "Truss Capacity", UnitLabels::Capacity},
    {"lblSupportCapSecEntry", "Support Capacity", UnitLabels::Capacity},
    {"lblRockLoadInter1", "Rock Load", UnitLabels::Capacity},
    {"lblRockLoadInter2", "Rock Load", UnitLabels::Capacity},
    {"lblRockLoadInter3", "Rock Load", UnitLabels::Capacity},
    {"lblRockLoadInter4", "Rock Load", UnitLabels::Capacity},
    {"lblSupportCapInter1", "Support Capacity", UnitLabels::Capacity},
    {"lblSupportCapInter2", "Support Capacity", UnitLabels::Capacity},
    {"lblSupportCapInter3", "Support Capacity", UnitLabels::Capacity},
    {"lblSupportCapInter4", "Support Capacity", UnitLabels::Capacity},
    {"lblTrussCapacitySecInter", "Truss Capacity", UnitLabels::Capacity},
    {"lblSupportCapSecInter", "Support Capacity", UnitLabels::Capacity},
    {"lblRockLoadEntry1", "Rock Load", UnitLabels::LoadPerLength},
    {"lblRockLoadEntry2", "Rock Load", UnitLabels::LoadPerLength},
    {"lblRockLoadEntry3", "Rock Load", UnitLabels::LoadPerLength},
    {"lblRockLoadEntry4", "Rock Load", UnitLabels::LoadPerLength},
    {"lblSupportCapEntry1", "Support Capacity", UnitLabels::LoadPerLength},
    {"lblSupportCapEntry2", "Support Capacity", UnitLabels::LoadPerLength},
    {"lblSupportCapEntry3", "Support Capacity", UnitLabels::LoadPerLength},
    {"lblSupportCapEntry4", "Support Capacity", UnitLabels::LoadPerLength},
};

// These frames take the grade caption built in OpeningCaptions rather than a fixed one.
constexpr std::string_view GradeFrames[] = {"fraBoltGradePrimary", "fraBoltGradeSecEntry", "fraBoltGradeSecInter"};

}  // namespace

std::vector<Caption> OpeningCaptions(int16_t unitSystem, int16_t gradeBasis) {
    std::vector<Caption> captions;
    // Only 1 selects the ultimate caption; any other basis, -1 included, gives the yield caption.
    const std::string grade = gradeBasis == 1 ? "Roof Bolt Ultimate Grade" : "Roof Bolt Yield Grade";
    for (std::string_view frame : GradeFrames)
        captions.push_back({frame, grade + UnitLabels::UnitLabel(unitSystem, UnitLabels::Strength)});
    for (const Designed& d : Suffixed)
        captions.push_back({d.Control, std::string(d.Caption) + UnitLabels::UnitLabel(unitSystem, d.Kind)});
    return captions;
}

}  // namespace Parms
