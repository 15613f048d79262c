#include "parms/ParmsWiring.h"

#include <algorithm>
#include <iterator>

namespace Parms {

namespace {

// Controls that feed no read-out: the warnings box is one itself.
constexpr std::string_view FeedsNothing[] = {"", "txtMessage"};

}  // namespace

std::vector<Readout> ReadoutsFor(std::string_view control, ControlEvent /*event*/) {
    if (std::find(std::begin(FeedsNothing), std::end(FeedsNothing), control) != std::end(FeedsNothing)) return {};
    // The read-outs read many controls each (the entry width feeds the suggestions, the primary
    // page and the entries; a bolt source decides which boxes count): all four run, in the
    // opening's order, so that every read-out shows what its inputs give at every moment.
    return {Readout::GeneralSuggestions, Readout::PrimaryPSUP, Readout::SecSupportEntries, Readout::SecSupportInter};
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
