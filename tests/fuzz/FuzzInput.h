#pragma once
// Shared steps of the fuzz targets: an input as a file on disk (the readers read only regular
// files), and a check that stops the run with a message when a property does not hold.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace Fuzz {

// A path of this process's own in the temporary folder.
inline std::string ScratchPath(const std::string& name) {
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/delk-fuzz-" + std::to_string(::getpid()) + "-" + name;
}

inline std::string WriteInput(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = ScratchPath(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

// A property that must hold; a failure aborts, which the fuzzer reports with the input.
inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
}

}  // namespace Fuzz
