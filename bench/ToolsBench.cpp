// The engineering tools: one cost run (model and page), one whole-project conversion, and the
// recalculation one keystroke in the unit calculator causes.
#include <benchmark/benchmark.h>

#include "SampleProjects.h"
#include "design/BoltingCost.h"
#include "messages/History.h"
#include "project/ConvertUnits.h"
#include "project/Defaults.h"
#include "project/Document.h"
#include "tools/UnitCalculator.h"

namespace {

void BM_CostRun(benchmark::State& state)
{
    Document doc;
    NullHistory history;
    DELK::FileNew(doc, DesignDefaults{}, SampleProjects::BuiltInCatalogues(), 0, 0, DELK::FileNewAtStartUp, history);
    doc.WorkParms.Cost = doc.ProjectParms.Cost;
    for (auto _ : state) {
        DELK::CalcBoltingCost(doc);
        benchmark::DoNotOptimize(doc.OutBuf[1].data());
    }
}
BENCHMARK(BM_CostRun)->Unit(benchmark::kMicrosecond);

// Every iteration converts the whole record, alternately to metric and back.
void BM_ConvertProject(benchmark::State& state)
{
    Document doc;
    doc.ProjectParms = SampleProjects::FullySwitchedOn();
    doc.ProjFileName = "/home/engineer/projects/North Mains/north-mains-development.qil";
    int16_t target = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DELK::ConvertProjectUnits(doc, target, SampleProjects::BuiltInCatalogues()));
        target = static_cast<int16_t>(1 - target);
        doc.ProjFileName.resize(64);  // keep the name from growing with every conversion
    }
}
BENCHMARK(BM_ConvertProject)->Unit(benchmark::kMicrosecond);

// The five output boxes of the load tab after one typed character.
void BM_UnitCalculatorKeystroke(benchmark::State& state)
{
    for (auto _ : state) {
        auto texts = UnitCalculator::ConvertedTexts(UnitCalculator::Load, 4, "1234.5678");
        benchmark::DoNotOptimize(texts.data());
    }
}
BENCHMARK(BM_UnitCalculatorKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace
