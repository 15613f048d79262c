// The parameters dialog's live read-outs run on every keystroke: each must stay far below
// the 50 ms a user action may take (aim: well under 100 microseconds).
#include <benchmark/benchmark.h>

#include "parms/ParmsLoad.h"
#include "parms/ParmsReadouts.h"
#include "parms/ParmsValidation.h"
#include "project/Catalogues.h"
#include "project/Defaults.h"
#include "project/Document.h"

namespace {

// Holds a document set up as a new project, with catalogues and the dialog's controls, for one
// unit system.
struct OpenDialog {
    Document doc;
    Catalogues cat;
    Parms::ParmsControls controls;

    explicit OpenDialog(int16_t unitSystem) {
        DELK::InitCatalogues(cat);
        NullHistory history;
        DELK::FileNew(doc, DesignDefaults{}, cat, unitSystem, 0, DELK::FileNewFromMenu, history);
        // Every system on, so that each read-out does all its work.
        doc.ProjectParms.SecEntry.SecEntriesSys = {1, 1, 1, 1};
        doc.ProjectParms.SecInter.SecInterSys = {1, 1, 1, 1};
        // The systems are switched on after FileNew and before OpenParms, so the controls that
        // OpenParms returns carry them.
        controls = Parms::OpenParms(doc, cat, history).Controls;
    }
    Parms::ReadoutContext Context() const { return {doc.UnitSystem, doc.GradeBasis, cat}; }
};

template <void (*Readout)(Parms::ParmsControls&, const Parms::ReadoutContext&)>
void BM_Readout(benchmark::State& state) {
    // state.range(0) is the unit system, from Arg(0) or Arg(1), so each read-out is timed once per
    // unit system.
    OpenDialog dialog(static_cast<int16_t>(state.range(0)));
    const Parms::ReadoutContext ctx = dialog.Context();
    for (auto _ : state) {
        Readout(dialog.controls, ctx);
        // Whichever read-out runs, DoNotOptimize on txtSugPSUP keeps the call and its writes from
        // being dropped.
        benchmark::DoNotOptimize(dialog.controls.txtSugPSUP.data());
    }
}

BENCHMARK(BM_Readout<Parms::CalcGeneralSuggestions>)->Name("CalcGeneralSuggestions")->Arg(0)->Arg(1);
BENCHMARK(BM_Readout<Parms::CalcPrimaryPSUP>)->Name("CalcPrimaryPSUP")->Arg(0)->Arg(1);
BENCHMARK(BM_Readout<Parms::CalcSecSupportEntries>)->Name("CalcSecSupportEntries")->Arg(0)->Arg(1);
BENCHMARK(BM_Readout<Parms::CalcSecSupportInter>)->Name("CalcSecSupportInter")->Arg(0)->Arg(1);

void BM_CheckParms(benchmark::State& state) {
    OpenDialog dialog(0);
    // Checks the controls of the unit-system 0 dialog only.
    for (auto _ : state) benchmark::DoNotOptimize(Parms::CheckParms(dialog.controls, 0));
}
BENCHMARK(BM_CheckParms);

void BM_OpenParms(benchmark::State& state) {
    OpenDialog dialog(0);
    NullHistory history;
    // Each iteration builds the controls again from the unchanged document; dialog.controls is not
    // replaced.
    for (auto _ : state) benchmark::DoNotOptimize(Parms::OpenParms(dialog.doc, dialog.cat, history));
}
BENCHMARK(BM_OpenParms);

}  // namespace
