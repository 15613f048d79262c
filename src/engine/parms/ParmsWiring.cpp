#include "parms/ParmsWiring.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace Parms {

namespace {

using R = Readout;

struct Wire {
    std::string_view Control;
    bool OnChange;
    bool OnClick;
    std::array<Readout, 2> Runs;
    int Count;
};

constexpr Wire W(std::string_view control, bool change, bool click, Readout first) {
    return {control, change, click, {first, first}, 1};
}
constexpr Wire W(std::string_view control, bool change, bool click, Readout first, Readout second) {
    return {control, change, click, {first, second}, 2};
}

constexpr bool Change = true;
constexpr bool Click = true;
constexpr bool No = false;

constexpr Wire Wires[] = {
    // General page.
    W("txtCMRR", Change, No, R::GeneralSuggestions),
    W("txtDepthofCover", Change, No, R::GeneralSuggestions),
    W("txtUnitWeight", Change, No, R::SecSupportEntries, R::SecSupportInter),
    W("txtActualSpanDiagonals", Change, No, R::GeneralSuggestions, R::SecSupportInter),
    W("txtEntryWidth", Change, No, R::SecSupportEntries, R::PrimaryPSUP),
    // Primary roof bolts.
    W("txtStabilityFactor", Change, No, R::GeneralSuggestions, R::PrimaryPSUP),
    W("txtBoltLengthPrimary", Change, No, R::PrimaryPSUP),
    W("txtBoltsperRowPrimary", Change, No, R::PrimaryPSUP),
    W("txtRowSpacingPrimary", Change, No, R::PrimaryPSUP),
    W("txtBoltDiameterPrimary", Change, No, R::PrimaryPSUP),
    W("txtBoltGradePrimary", Change, No, R::PrimaryPSUP),
    W("cmbBoltDiameterPrimary", Change, Click, R::PrimaryPSUP),
    W("cmbBoltGradePrimary", Change, Click, R::PrimaryPSUP),
    W("VSFlexGridPrimary", Change, Click, R::PrimaryPSUP),
    // Secondary support in entries.
    W("txtRockLoadHeight", Change, No, R::SecSupportEntries),
    W("txtRockFallAngle", Change, No, R::SecSupportEntries),
    W("txtCableCapacitySecEntry", Change, No, R::SecSupportEntries),
    W("txtCableBoltsPerRowSecEntry", Change, No, R::SecSupportEntries),
    W("txtCableRowSpacingSecEntry", Change, No, R::SecSupportEntries),
    W("txtTrussAngleSecEntry", Change, No, R::SecSupportEntries),
    W("txtTrussCapacitySecEntry", Change, No, R::SecSupportEntries),
    W("txtTrussSpacingSecEntry", Change, No, R::SecSupportEntries),
    W("txtBoltsperRowSecEntry", Change, No, R::SecSupportEntries),
    W("txtRowSpacingSecEntry", Change, No, R::SecSupportEntries),
    W("txtBoltDiameterSecEntry", Change, No, R::SecSupportEntries),
    W("txtBoltGradeSecEntry", Change, No, R::SecSupportEntries),
    W("txtSupportCapSecEntry", Change, No, R::SecSupportEntries),
    W("txtNumberSupPerRowSecEntry", Change, No, R::SecSupportEntries),
    W("txtSupportRowSpacingSecEntry", Change, No, R::SecSupportEntries),
    W("cmbBoltDiameterSecEntry", Change, Click, R::SecSupportEntries),
    W("cmbBoltGradeSecEntry", Change, Click, R::SecSupportEntries),
    W("cmbCableDiamSecEntry", Change, Click, R::SecSupportEntries),
    W("cmbCableCapacitySecEntry", No, Click, R::SecSupportEntries),  // typing waits for the next run
    W("VSFlexGridEntry", Change, Click, R::SecSupportEntries),
    W("chkSecEntries", No, Click, R::SecSupportEntries),
    W("optBoltDiameterSecEntry", No, Click, R::SecSupportEntries),
    W("optBoltGradeSecEntry", No, Click, R::SecSupportEntries),
    W("optCableCapModeSecEntry", No, Click, R::SecSupportEntries),
    W("optCableCapacitySecEntry", No, Click, R::SecSupportEntries),
    W("optSupportTypeSecEntry", No, Click, R::SecSupportEntries),
    // Secondary support in intersections.
    W("txtRockLoadHeightInter", Change, No, R::SecSupportInter),
    W("txtRockFallAngleEntry", Change, No, R::SecSupportInter),
    W("txtRockFallAngleXcut", Change, No, R::SecSupportInter),
    W("txtCableCapacitySecInter", Change, No, R::SecSupportInter),
    W("txtCableNumberSecInter", Change, No, R::SecSupportInter),
    W("txtTrussAngleSecInter", Change, No, R::SecSupportInter),
    W("txtTrussCapacitySecInter", Change, No, R::SecSupportInter),
    W("txtTrussNumberSecInter", Change, No, R::SecSupportInter),
    W("txtBoltNumberSecInter", Change, No, R::SecSupportInter),
    W("txtBoltDiameterSecInter", Change, No, R::SecSupportInter),
    W("txtBoltGradeSecInter", Change, No, R::SecSupportInter),
    W("txtSupportCapSecInter", Change, No, R::SecSupportInter),
    W("txtSupportNumberSecInter", Change, No, R::SecSupportInter),
    W("cmbBoltDiameterSecInter", Change, Click, R::SecSupportInter),
    W("cmbBoltGradeSecInter", Change, Click, R::SecSupportInter),
    W("cmbCableDiamSecInter", Change, Click, R::SecSupportInter),
    W("cmbCableCapacitySecInter", No, Click, R::SecSupportInter),
    W("VSFlexGridInter", Change, Click, R::SecSupportInter),
    W("chkSecInter", No, Click, R::SecSupportInter),
    W("optBoltDiameterSecInter", No, Click, R::SecSupportInter),
    W("optBoltGradeSecInter", No, Click, R::SecSupportInter),
    W("optCableCapModeSecInter", No, Click, R::SecSupportInter),
    W("optCableCapacitySecInter", No, Click, R::SecSupportInter),
    W("optSupportTypeSecInter", No, Click, R::SecSupportInter),
};

}  // namespace

std::vector<Readout> ReadoutsFor(std::string_view control, ControlEvent event) {
    const auto* wire = std::find_if(std::begin(Wires), std::end(Wires),
                                    [&](const Wire& w) { return w.Control == control; });
    if (wire == std::end(Wires)) return {};
    const bool fires = event == ControlEvent::Change ? wire->OnChange : wire->OnClick;
    if (!fires) return {};
    return std::vector<Readout>(wire->Runs.begin(), wire->Runs.begin() + wire->Count);
}

void RunReadout(Readout readout, ParmsControls& c, const ReadoutContext& ctx) {
    switch (readout) {
    case Readout::GeneralSuggestions: CalcGeneralSuggestions(c, ctx); break;
    case Readout::PrimaryPSUP: CalcPrimaryPSUP(c, ctx); break;
    case Readout::SecSupportEntries: CalcSecSupportEntries(c, ctx); break;
    case Readout::SecSupportInter: CalcSecSupportInter(c, ctx); break;
    }
}

void RunReadoutsFor(std::string_view control, ControlEvent event, ParmsControls& c, const ReadoutContext& ctx) {
    if (c.Loading) return;
    for (Readout r : ReadoutsFor(control, event)) RunReadout(r, c, ctx);
}

}  // namespace Parms
