// One results run of a project with every analysis and every secondary system switched on:
// both report pages rebuilt and the project restored. Beside it, its floor in the same run:
// building the same two page texts line by line from lines made beforehand. The run's
// counters give its time as a multiple of that floor.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "SampleProjects.h"
#include "design/ResultsRun.h"
#include "project/Catalogues.h"
#include "project/Document.h"

namespace {

Document FullySwitchedOnDocument()
{
    Document doc;
    doc.ProjectParms = SampleProjects::FullySwitchedOn();
    doc.ProjFileName = "/home/engineer/projects/North Mains/north-mains-development.qil";
    doc.ProjTitle = "North Mains";
    doc.ProjDescription = "Main North development, 3 entries on 80 ft centres.\r\n"
                          "Roof: gray shale under a thin coal rider; no water.";
    return doc;
}

// A page cut into its lines, each with its CR LF.
std::vector<std::string> Lines(const std::string& page)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < page.size();) {
        const std::size_t end = page.find("\r\n", at);
        const std::size_t next = end == std::string::npos ? page.size() : end + 2;
        lines.push_back(page.substr(at, next - at));
        at = next;
    }
    return lines;
}

void BM_ResultsRun(benchmark::State& state)
{
    const Catalogues& catalogues = SampleProjects::BuiltInCatalogues();
    Document doc = FullySwitchedOnDocument();
    const ProjectRecord work = doc.ProjectParms;
    for (auto _ : state) {
        const DELK::ResultsRunOutcome outcome = DELK::RunResults(doc, work, catalogues, 1);
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(doc.OutBuf[1].data());
    }
}
BENCHMARK(BM_ResultsRun)->Unit(benchmark::kMicrosecond);

// The run and its floor timed turn about in every iteration, so both see the same machine.
void BM_ResultsRunAgainstFloor(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const Catalogues& catalogues = SampleProjects::BuiltInCatalogues();
    Document doc = FullySwitchedOnDocument();
    const ProjectRecord work = doc.ProjectParms;
    DELK::RunResults(doc, work, catalogues, 1);
    const std::vector<std::string> pages[2] = {Lines(doc.OutBuf[0]), Lines(doc.OutBuf[1])};
    Clock::duration runTime{}, floorTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        std::string built[2];
        for (int page = 0; page < 2; ++page)
            for (const std::string& line : pages[page]) built[page] += line;
        benchmark::DoNotOptimize(built[0].data());
        benchmark::DoNotOptimize(built[1].data());
        const auto middle = Clock::now();
        const DELK::ResultsRunOutcome outcome = DELK::RunResults(doc, work, catalogues, 1);
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(doc.OutBuf[1].data());
        const auto end = Clock::now();
        floorTime += middle - start;
        runTime += end - middle;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["run_us"] = std::chrono::duration<double, std::micro>(runTime).count() / iterations;
    state.counters["floor_us"] = std::chrono::duration<double, std::micro>(floorTime).count() / iterations;
    state.counters["ratio"] = static_cast<double>(runTime.count()) / static_cast<double>(floorTime.count());
}
BENCHMARK(BM_ResultsRunAgainstFloor)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
