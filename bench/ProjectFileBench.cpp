// The project file's text work on large inputs: the description re-flow and the whole file
// written and read back in memory. Each is a user action (a save, an open, a results run).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/FileIO.h"
#include "messages/History.h"
#include "project/Catalogues.h"
#include "project/Defaults.h"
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

// ---- opening a project with a large description ------------------------------------------

// Peak resident memory (VmHWM) and resident memory now (VmRSS), in bytes.
long long StatusBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, length, field) == 0) return std::atoll(line.c_str() + length) * 1024;
    return -1;
}

// Starts a new peak: the heap hands what earlier iterations freed back to the system, then the
// kernel sets VmHWM back to VmRSS.
void ResetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A saved project whose description holds `megabytes` MB of 58-character lines.
std::string LargeDescriptionProject(long megabytes) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("delk-bench-description-" + std::to_string(megabytes) + ".qil"))
            .string();
    Document doc;
    Catalogues cat;
    DELK::InitCatalogues(cat);
    NullHistory history;
    DELK::FileNew(doc, DesignDefaults{}, cat, 0, 0, DELK::FileNewFromMenu, history);
    doc.ProjTitle = "Panel 7 north mains";
    const std::string line = "Roof: gray shale under a thin coal rider, no water seen.\r\n";
    const std::size_t lines = static_cast<std::size_t>(megabytes) * 1000000 / line.size();
    doc.ProjDescription.reserve(lines * line.size());
    for (std::size_t i = 0; i < lines; ++i) doc.ProjDescription += line;
    doc.ProjDescription.resize(doc.ProjDescription.size() - 2);
    std::ofstream(path, std::ios::binary) << DELK::ProjectFileText(doc);
    return path;
}

// The open as the main window's File, Open does it, beside reading the same file into memory
// (the floor) in the same iteration. Counters: the open's peak memory as a multiple of the
// file's size, its time per byte (flat when the time is linear) and its time over the floor's.
void BM_OpenLargeDescription(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::string path = LargeDescriptionProject(state.range(0));
    const double fileBytes = static_cast<double>(std::filesystem::file_size(path));
    Catalogues cat;
    DELK::InitCatalogues(cat);
    NullHistory history;
    Clock::duration openTime{}, readTime{};
    double worstPeak = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            const FileIO::ReadResult read = FileIO::ReadFile(path);
            benchmark::DoNotOptimize(read.bytes.data());
        }
        const auto middle = Clock::now();
        {
            Document doc;
            ResetPeak();
            const long long before = StatusBytes("VmRSS:");
            const DELK::ProjectFileResult opened =
                DELK::FileOpen(doc, path, DesignDefaults{}, cat, 0, 0, history);
            worstPeak = std::max(worstPeak, static_cast<double>(StatusBytes("VmHWM:") - before));
            if (!opened.ok) state.SkipWithError("the project did not open");
            benchmark::DoNotOptimize(doc.ProjDescription.data());
        }
        const auto end = Clock::now();
        readTime += middle - start;
        openTime += end - middle;
    }
    state.counters["peak_x_file"] = worstPeak / fileBytes;
    state.counters["ns_per_byte"] =
        std::chrono::duration<double, std::nano>(openTime).count() / static_cast<double>(state.iterations()) / fileBytes;
    state.counters["x_read"] = static_cast<double>(openTime.count()) / static_cast<double>(readTime.count());
    std::filesystem::remove(path);
}
BENCHMARK(BM_OpenLargeDescription)->Arg(5)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
