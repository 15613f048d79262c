// One results run of a project with every analysis and every secondary system switched on:
// both report pages rebuilt and the project restored.
#include <benchmark/benchmark.h>

#include "SampleProjects.h"
#include "design/ResultsRun.h"
#include "project/Catalogues.h"
#include "project/Document.h"

namespace {

void BM_ResultsRun(benchmark::State& state)
{
    const Catalogues& catalogues = SampleProjects::BuiltInCatalogues();
    Document doc;
    doc.ProjectParms = SampleProjects::FullySwitchedOn();
    doc.ProjFileName = "/home/engineer/projects/North Mains/north-mains-development.qil";
    doc.ProjTitle = "North Mains";
    doc.ProjDescription = "Main North development, 3 entries on 80 ft centres.\r\n"
                          "Roof: gray shale under a thin coal rider; no water.";
    const ProjectRecord work = doc.ProjectParms;
    for (auto _ : state) {
        const DELK::ResultsRunOutcome outcome = DELK::RunResults(doc, work, catalogues, 1);
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(doc.OutBuf[1].data());
    }
}
BENCHMARK(BM_ResultsRun)->Unit(benchmark::kMicrosecond);

}  // namespace
