// The project file's text work on large inputs: the description re-flow and the whole file
// written and read back in memory. Each is a user action (a save, an open, a results run).
#include <benchmark/benchmark.h>

#include <string>

#include "project/Document.h"
#include "project/ProjectDescription.h"
#include "project/ProjectFile.h"

namespace {

// A description of `characters` characters on one line, a blank after every sixth letter.
std::string OneLongLine(std::size_t characters) {
    std::string text;
    text.reserve(characters);
    for (std::size_t i = 0; i < characters; ++i) text += (i % 7 == 6) ? ' ' : 'x';
    return text;
}

void BM_ReformatDescriptionOneLongLine(benchmark::State& state) {
    const std::string description = OneLongLine(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string copy = description;
        Utilities::ReformatDescription(copy);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_ReformatDescriptionOneLongLine)->Arg(1000)->Arg(100000)->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

void BM_ProjectFileText(benchmark::State& state) {
    Document doc;
    doc.ProjTitle = "Panel 7 north mains";
    doc.ProjDescription = OneLongLine(1000);
    for (auto _ : state) benchmark::DoNotOptimize(DELK::ProjectFileText(doc));
}
BENCHMARK(BM_ProjectFileText)->Unit(benchmark::kMicrosecond);

}  // namespace
