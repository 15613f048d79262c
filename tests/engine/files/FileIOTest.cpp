#include "files/FileIO.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TestFiles.h"

namespace fs = std::filesystem;

namespace {

using TestFiles::ReadBytes;

struct TempFolder : TestFiles::ScratchFolder {
    TempFolder() : ScratchFolder("fileio") {}
};

}  // namespace

TEST(FileIO, WritesAndReadsBackBytes) {
    TempFolder dir;
    const std::string path = (dir.path / "Prüfung mit Leerzeichen.qil").string();
    const std::string bytes = std::string("line\r\n") + '\0' + "end";
    ASSERT_TRUE(FileIO::WriteFileAtomically(path, bytes).ok);
    const auto read = FileIO::ReadFile(path);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.bytes, bytes);
    // Nothing is left beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(FileIO, FailedWriteLeavesTheOldFileWhole) {
    TempFolder dir;
    const fs::path file = dir.path / "project.qil";
    TestFiles::WriteBytes(file, "old contents");
    // A target that is a folder, and one below a file, cannot be written.
    fs::create_directory(dir.path / "folder");
    const struct {
        std::string path;
        int errorNumber;
    } cases[] = {
        {(dir.path / "folder").string(), FileIO::PathFileAccessError},
        {(file / "child").string(), FileIO::PathNotFound},
        {(dir.path / "missing" / "x.qil").string(), FileIO::PathNotFound},
    };
    for (const auto& c : cases) {
        const auto r = FileIO::WriteFileAtomically(c.path, "new");
        EXPECT_FALSE(r.ok) << c.path;
        EXPECT_EQ(r.errorNumber, c.errorNumber) << c.path;
        EXPECT_NE(r.message.find(c.path), std::string::npos) << r.message;
    }
    EXPECT_EQ(ReadBytes(file), "old contents");
}

TEST(FileIO, ReadFailuresAreNumbered) {
    TempFolder dir;
    const auto missing = FileIO::ReadFile((dir.path / "nothing.qil").string());
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.errorNumber, FileIO::FileNotFound);
    EXPECT_EQ(missing.message, "File not found: " + (dir.path / "nothing.qil").string());
    const auto folder = FileIO::ReadFile(dir.path.string());
    EXPECT_FALSE(folder.ok);
    EXPECT_EQ(folder.errorNumber, FileIO::PathFileAccessError);
}

TEST(FileIO, ReplacingKeepsPermissions) {
    TempFolder dir;
    const fs::path file = dir.path / "settings.ini";
    TestFiles::WriteBytes(file, "a");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(FileIO::WriteFileAtomically(file.string(), "b").ok);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(ReadBytes(file), "b");
}

TEST(FileIO, ReadOnlyFileIsNotReplaced) {
    // A rename would go round the read-only flag; the write is refused as a direct one would be.
    TempFolder dir;
    const fs::path file = dir.path / "frozen.qil";
    TestFiles::WriteBytes(file, "kept");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    const auto r = FileIO::WriteFileAtomically(file.string(), "new");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorNumber, FileIO::PermissionDenied);
    EXPECT_EQ(r.message, "Permission denied: " + file.string());
    EXPECT_EQ(ReadBytes(file), "kept");
}
