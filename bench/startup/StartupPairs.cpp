// Runs two programs in alternating pairs and compares their start-up to the first paint.
// Each program prints one "first-paint wall_us=W cpu_us=C peak_kib=P" line (FirstPaintStamp.h)
// and quits. The pairs alternate which program goes first, so neither gains from the order; the
// ratios are taken pair by pair and summarised by their median and spread.
//   startup-pairs PAIRS FLOOR PROGRAM
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Converted from the stamp line: microseconds become milliseconds and KiB become MiB, so
// wall_us=123456 is read as 123.456 ms and peak_kib=20480 as 20 MiB.
struct Stamp {
    double wallMs = 0, cpuMs = 0, peakMiB = 0;
};

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts the program, hands it its launch instant and reads its stamp line.
bool Run(const char* program, Stamp& stamp) {
    int out[2];
    if (pipe(out) != 0) return false;
    // The launch instant is taken before the fork, so the fork and the exec count as part of the
    // child's start-up.
    const std::string launched = std::to_string(MonotonicNs());
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        // Only stdout is read; the child's stderr goes to /dev/null.
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) dup2(quiet, STDERR_FILENO);
        // Both pipe ends are closed after the dup, so the parent's read only waits on the child's
        // own stdout.
        close(out[0]);
        close(out[1]);
        setenv("DELK_LAUNCH_NS", launched.c_str(), 1);
        execl(program, program, static_cast<char*>(nullptr));
        // Reached only if the exec fails; no stamp is printed, so Run returns false.
        _exit(127);
    }
    // The parent must drop its write end, or the read loop below would never see end of file.
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    long long wall = -1, cpu = -1;
    long peak = -1;
    // The stamp line may come after other output; text before it is skipped.
    const auto at = text.find("first-paint ");
    if (at == std::string::npos ||
        std::sscanf(text.c_str() + at, "first-paint wall_us=%lld cpu_us=%lld peak_kib=%ld", &wall, &cpu, &peak) != 3)
        return false;
    stamp = {wall / 1000.0, cpu / 1000.0, peak / 1024.0};
    // The stamp is stored even when the child exits nonzero or by a signal, but the run still
    // counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Interpolates linearly between sorted neighbours: with {1,2,3,4} and q=0.5, at=1.5, so the result
// is 2+(3-2)*0.5=2.5. The vector must be non-empty, which main ensures by keeping at least one
// pair.
double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const auto low = static_cast<size_t>(at);
    const size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

void Report(const char* name, const std::vector<double>& floor, const std::vector<double>& program,
            const char* unit, double target) {
    std::vector<double> ratios;
    // Pair i of both vectors came from the same pair, so a floor of 100 ms against a program of
    // 110 ms gives 1.10; above 1 means the program was slower.
    for (size_t i = 0; i < floor.size(); ++i) ratios.push_back(program[i] / floor[i]);
    const double median = Quantile(ratios, 0.5);
    std::printf("%-12s %9.1f %9.1f %s   ratio median %.3f  quartiles %.3f-%.3f  range %.3f-%.3f  target <= %.2f %s\n",
                name, Quantile(floor, 0.5), Quantile(program, 0.5), unit, median, Quantile(ratios, 0.25),
                Quantile(ratios, 0.75), Quantile(ratios, 0.0), Quantile(ratios, 1.0), target,
                median <= target ? "met" : "NOT MET");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PAIRS FLOOR PROGRAM\n", argv[0]);
        return 2;
    }
    // A non-numeric or zero PAIRS gives one pair.
    const int pairs = std::max(1, std::atoi(argv[1]));
    const char* floorProgram = argv[2];
    const char* program = argv[3];
    Stamp a, b;
    if (!Run(floorProgram, a) || !Run(program, b)) {  // warm-up pair, not counted
        std::fprintf(stderr, "a program did not print its first-paint stamp\n");
        return 1;
    }
    std::vector<double> floorWall, floorCpu, floorPeak, wall, cpu, peak;
    for (int i = 0; i < pairs; ++i) {
        Stamp f, p;
        // Even pairs start the floor first and odd pairs start the program first; if the first run
        // fails, the second is skipped.
        const bool ok = (i % 2 == 0) ? Run(floorProgram, f) && Run(program, p) : Run(program, p) && Run(floorProgram, f);
        if (!ok) {
            std::fprintf(stderr, "pair %d failed\n", i);
            return 1;
        }
        floorWall.push_back(f.wallMs), floorCpu.push_back(f.cpuMs), floorPeak.push_back(f.peakMiB);
        wall.push_back(p.wallMs), cpu.push_back(p.cpuMs), peak.push_back(p.peakMiB);
    }
    std::printf("start-up to the first paint, %d alternating pairs (medians; ratios program/floor per pair)\n", pairs);
    std::printf("%-12s %9s %9s\n", "", "floor", "program");
    // Only the median ratio is checked against the target; the quartiles and the range are
    // reported for context.
    Report("wall", floorWall, wall, "ms ", 1.15);
    Report("CPU", floorCpu, cpu, "ms ", 1.20);
    Report("peak memory", floorPeak, peak, "MiB", 1.15);
    return 0;
}
