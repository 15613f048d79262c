#pragma once
// Files for tests: whole files as bytes, to prepare a file or compare one byte for byte, and a
// scratch folder of the running test's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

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

// A folder below the temporary folder named after the topic, the running test and the process,
// empty at the start and removed with all it holds at the end (whatever the test left in it).
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& topic) : path(Name(topic))
    {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string File(const std::string& name) const { return (path / name).string(); }

    const std::filesystem::path path;

private:
    static std::filesystem::path Name(const std::string& topic)
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "delk-" + topic + "-" + info->test_suite_name() + "-" + info->name() + "-" +
                           std::to_string(::getpid());
        for (char& c : name)
            if (c == '/') c = '_';  // parameterised names hold slashes
        return std::filesystem::temp_directory_path() / name;
    }
};

}  // namespace TestFiles
