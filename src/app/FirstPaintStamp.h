#pragma once
// The start-up stamp: one line on standard output,
//   first-paint wall_us=W cpu_us=C peak_kib=P
// W is the time since the process started, C the CPU time of all its threads so far, P its peak
// resident memory (VmHWM). The process start comes from the system (/proc/self/stat against the
// boot clock, to the kernel's clock tick); a launcher that knows it to the nanosecond passes it
// in DELK_LAUNCH_NS (CLOCK_MONOTONIC just before it forked).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace first_paint {

inline long long Nanoseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Microseconds from the process start to now, or -1 when the system does not say.
inline long long MicrosecondsSinceStart() {
    if (const char* launched = std::getenv("DELK_LAUNCH_NS"); launched && *launched)
        return (Nanoseconds(CLOCK_MONOTONIC) - std::atoll(launched)) / 1000;
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line)) return -1;
    // Field 22 (start time in clock ticks since boot) counts from the field after the name's ')'.
    const auto close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {}
    const long ticks = sysconf(_SC_CLK_TCK);
    if (ticks <= 0) return -1;
    const long long startNs = std::atoll(field.c_str()) * (1000000000LL / ticks);
    return (Nanoseconds(CLOCK_BOOTTIME) - startNs) / 1000;
}

inline long PeakKibibytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, 6, "VmHWM:") == 0) return std::atol(line.c_str() + 6);
    return -1;
}

}  // namespace first_paint

inline void PrintFirstPaintStamp() {
    const long long wall = first_paint::MicrosecondsSinceStart();
    const long long cpu = first_paint::Nanoseconds(CLOCK_PROCESS_CPUTIME_ID) / 1000;
    std::printf("first-paint wall_us=%lld cpu_us=%lld peak_kib=%ld\n", wall, cpu, first_paint::PeakKibibytes());
    std::fflush(stdout);
}
