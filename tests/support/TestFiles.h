#pragma once
// Whole files as bytes, for tests that prepare a file or compare one byte for byte.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace TestFiles {

// The file's bytes as they stand; empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the file with these bytes, no line ends changed.
inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace TestFiles
