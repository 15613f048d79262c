// The source-file viewer on a 100 MB file: what it reads for the view (the first megabyte) must
// come well within the second a user waits; the copy for the external viewer goes through the
// whole file and is measured beside it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/TextFileView.h"

namespace {

// A text file of about Megabytes MB of 100-character lines, made once per size.
std::string LargeFile(int megabytes) {
    const auto path = std::filesystem::temp_directory_path() / ("delk-bench-view-" + std::to_string(megabytes) + ".txt");
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) != static_cast<std::uintmax_t>(megabytes) * 1024 * 1024) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        const std::string line = std::string(99, 'x') + "\n";
        const std::size_t total = static_cast<std::size_t>(megabytes) * 1024 * 1024;
        for (std::size_t written = 0; written < total; written += line.size())
            out.write(line.data(), static_cast<std::streamsize>(std::min(line.size(), total - written)));
    }
    return path.string();
}

void BM_ReadForViewing(benchmark::State& state) {
    const std::string path = LargeFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto view = TextFileView::ReadForViewing(path);
        benchmark::DoNotOptimize(view.bytes.data());
    }
}
BENCHMARK(BM_ReadForViewing)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_CopyTextFile(benchmark::State& state) {
    const std::string path = LargeFile(static_cast<int>(state.range(0)));
    const std::string copy = path + ".copy";
    for (auto _ : state) benchmark::DoNotOptimize(TextFileView::CopyTextFile(path, copy).status);
    std::filesystem::remove(copy);
}
BENCHMARK(BM_CopyTextFile)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
