// All ten parameter-study graphs of one project, as the results window's list computes them.
#include <benchmark/benchmark.h>

#include "SampleProjects.h"
#include "design/GraphData.h"

namespace {

void BM_AllTenGraphs(benchmark::State& state)
{
    const ProjectRecord work = SampleProjects::FullySwitchedOn();
    for (auto _ : state) {
        for (int16_t graph = 0; graph < DELK::GraphTypeCount; ++graph) {
            DELK::GraphPoints points = DELK::CalcGraphData(graph, work, 0);
            benchmark::DoNotOptimize(points.Y.data());
        }
    }
}
BENCHMARK(BM_AllTenGraphs)->Unit(benchmark::kMicrosecond);

}  // namespace
