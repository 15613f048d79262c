// One results run of a project with every analysis and every secondary system switched on:
// both report pages rebuilt and the project restored. Beside it, two floors in the same run:
// building the same two page texts line by line from lines made beforehand, and building them
// from their fixed texts with every number on them formatted from its value (std::to_chars,
// the standard library's fastest formatter). The run's counters give its time as a multiple
// of each floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string>
#include <string_view>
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

// A page as its fixed texts and the numbers between them: each number with its value, its
// decimals and the whole-number digits it shows (0 for ".5", 2 for "05").
struct PagePart {
    std::string text;  // a fixed text, when this part is no number
    bool number = false;
    double value = 0;
    int decimals = 0;
    int wholeDigits = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::vector<PagePart> PageParts(std::string_view page)
{
    std::vector<PagePart> parts;
    std::string text;
    for (std::size_t i = 0; i < page.size();) {
        const bool minus = page[i] == '-' && i + 1 < page.size() && IsDigit(page[i + 1]);
        const std::size_t start = i + (minus ? 1 : 0);
        const bool pointFirst = page[start] == '.' && start + 1 < page.size() && IsDigit(page[start + 1]);
        if (!IsDigit(page[start]) && !pointFirst) {
            text += page[i++];
            continue;
        }
        std::size_t j = start;
        while (j < page.size() && IsDigit(page[j])) ++j;
        PagePart part;
        part.number = true;
        part.wholeDigits = static_cast<int>(j - start);
        if (j + 1 < page.size() && page[j] == '.' && IsDigit(page[j + 1])) {
            const std::size_t point = j++;
            while (j < page.size() && IsDigit(page[j])) ++j;
            part.decimals = static_cast<int>(j - point - 1);
        }
        std::from_chars(page.data() + i + (minus ? 1 : 0), page.data() + j, part.value);
        if (minus) part.value = -part.value;
        if (!text.empty()) parts.push_back({std::move(text)});
        text.clear();
        parts.push_back(part);
        i = j;
    }
    if (!text.empty()) parts.push_back({std::move(text)});
    return parts;
}

// The page built from its parts, each number formatted from its value.
void BuildPage(const std::vector<PagePart>& parts, std::string& page)
{
    page.reserve(8192);
    for (const PagePart& part : parts) {
        if (!part.number) {
            page += part.text;
            continue;
        }
        char digits[64];
        const char* end = std::to_chars(digits, digits + sizeof digits, part.value, std::chars_format::fixed,
                                        part.decimals).ptr;
        const char* begin = digits;
        if (*begin == '-') page += *begin++;
        const int whole = static_cast<int>(std::find(begin, end, '.') - begin);
        if (whole < part.wholeDigits) page.append(static_cast<std::size_t>(part.wholeDigits - whole), '0');
        if (part.wholeDigits == 0 && *begin == '0') ++begin;  // ".5"
        page.append(begin, end);
    }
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

// The run and its floors timed turn about in every iteration, so all see the same machine.
void BM_ResultsRunAgainstFloor(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const Catalogues& catalogues = SampleProjects::BuiltInCatalogues();
    Document doc = FullySwitchedOnDocument();
    const ProjectRecord work = doc.ProjectParms;
    DELK::RunResults(doc, work, catalogues, 1);
    const std::vector<std::string> pages[2] = {Lines(doc.OutBuf[0]), Lines(doc.OutBuf[1])};
    const std::vector<PagePart> parts[2] = {PageParts(doc.OutBuf[0]), PageParts(doc.OutBuf[1])};
    for (int page = 0; page < 2; ++page) {
        std::string built;
        BuildPage(parts[page], built);
        if (built != doc.OutBuf[page]) state.SkipWithError("the formatted floor builds another page");
    }
    Clock::duration runTime{}, floorTime{}, formattedTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        std::string built[2];
        for (int page = 0; page < 2; ++page)
            for (const std::string& line : pages[page]) built[page] += line;
        benchmark::DoNotOptimize(built[0].data());
        benchmark::DoNotOptimize(built[1].data());
        const auto floorEnd = Clock::now();
        std::string formatted[2];
        for (int page = 0; page < 2; ++page) BuildPage(parts[page], formatted[page]);
        benchmark::DoNotOptimize(formatted[0].data());
        benchmark::DoNotOptimize(formatted[1].data());
        const auto middle = Clock::now();
        const DELK::ResultsRunOutcome outcome = DELK::RunResults(doc, work, catalogues, 1);
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(doc.OutBuf[1].data());
        const auto end = Clock::now();
        floorTime += floorEnd - start;
        formattedTime += middle - floorEnd;
        runTime += end - middle;
    }
    const double iterations = static_cast<double>(state.iterations());
    const auto micros = [iterations](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / iterations;
    };
    state.counters["run_us"] = micros(runTime);
    state.counters["floor_us"] = micros(floorTime);
    state.counters["ratio"] = static_cast<double>(runTime.count()) / static_cast<double>(floorTime.count());
    state.counters["formatted_floor_us"] = micros(formattedTime);
    state.counters["ratio_formatted"] = static_cast<double>(runTime.count()) / static_cast<double>(formattedTime.count());
    int numbers = 0;
    for (const auto& page : parts)
        for (const PagePart& part : page) numbers += part.number;
    state.counters["numbers"] = numbers;
}
BENCHMARK(BM_ResultsRunAgainstFloor)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
