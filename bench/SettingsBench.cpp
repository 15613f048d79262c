// The settings file is read on the way to the main window's first paint: opening an existing
// file of this build (the common start) and writing a first one must each stay a small part of
// the start-up (a few hundred microseconds at most).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "SettingsStartState.h"

namespace {

namespace fs = std::filesystem;

using StartState = SettingsStartState<NullHistory>;

fs::path BenchFolder() {
    const fs::path folder = fs::temp_directory_path() / ("delk-settings-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
}

void BM_OpenExistingSettingsFile(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    const std::string ini = (folder / "DELK.INI").string();
    StartState(folder).Open(ini);  // the first start writes it
    for (auto _ : state) {
        StartState start(folder);
        benchmark::DoNotOptimize(start.Open(ini).outcome);
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_OpenExistingSettingsFile)->Unit(benchmark::kMicrosecond);

void BM_WriteFirstSettingsFile(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    const std::string ini = (folder / "DELK.INI").string();
    for (auto _ : state) {
        fs::remove(ini);
        StartState start(folder);
        benchmark::DoNotOptimize(start.Open(ini).outcome);
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_WriteFirstSettingsFile)->Unit(benchmark::kMicrosecond);

}  // namespace
