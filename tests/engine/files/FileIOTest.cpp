#include "files/FileIO.h"

#include <gtest/gtest.h>

#include <csignal>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "MadeUpUsers.h"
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

// A new file in a folder that refuses it says that the folder refused, not that a file that is
// not there yet did; a save over a file there is not refused for its folder.
TEST(FileIO, NewFileInAFolderThatRefusesItSaysSo) {
    TempFolder dir;
    const fs::path file = dir.path / "new.qil";
    fs::permissions(dir.path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    const int status = MadeUpUsers::StatusInChild([&] {
        if (::geteuid() == 0 && !MadeUpUsers::Become(41003, {41003})) return 2;
        if (::geteuid() != 0 && ::access(dir.path.c_str(), W_OK) == 0) return 2;  // the owner may write it
        const auto r = FileIO::WriteFileAtomically(file.string(), "new");
        return !r.ok && r.errorNumber == FileIO::PermissionDenied &&
                       r.message == "Permission denied: " + file.string() + " (its folder refuses new files)"
                   ? 0
                   : 1;
    });
    if (status == 2) GTEST_SKIP() << "no other user to be here";
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(fs::exists(file));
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

// ---- hostile reads --------------------------------------------------------------------------

// Only regular files are read: a device, a FIFO without a writer and a pipe are refused at
// once (none of them is waited on), and so is a file larger than the limit, before any of it
// is read.
TEST(FileIO, ReadsRegularFilesOnly) {
    TempFolder dir;
    const std::string fifo = (dir.path / "fifo.qil").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const std::string pipe = "/proc/self/fd/" + std::to_string(pipeEnds[0]);
    for (const std::string& path : {std::string("/dev/zero"), std::string("/dev/null"), fifo, pipe}) {
        const auto r = FileIO::ReadFile(path);
        EXPECT_FALSE(r.ok) << path;
        EXPECT_EQ(r.errorNumber, FileIO::PathFileAccessError) << path;
        EXPECT_EQ(r.message, "Path/File access error: " + path + " is not a regular file");
        EXPECT_TRUE(r.bytes.empty());
    }
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);

    // A link to a regular file is followed.
    TestFiles::WriteBytes(dir.path / "real.qil", "content");
    fs::create_symlink(dir.path / "real.qil", dir.path / "link.qil");
    EXPECT_EQ(FileIO::ReadFile((dir.path / "link.qil").string()).bytes, "content");
}

TEST(FileIO, FileOverTheLimitIsRefusedUnread) {
    TempFolder dir;
    const fs::path big = dir.path / "big.qil";
    TestFiles::WriteBytes(big, "DELK_105\r\n");
    fs::resize_file(big, FileIO::MaxReadBytes + 1);  // sparse: no disk is used
    bool headLookedAt = false;
    FileIO::ReadOptions options;
    options.acceptHead = [&](std::string_view) { return headLookedAt = true; };
    const auto r = FileIO::ReadFile(big.string(), options);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(headLookedAt);
    EXPECT_EQ(r.errorNumber, FileIO::PathFileAccessError);
    EXPECT_EQ(r.message, "Path/File access error: " + big.string() +
                             " is larger than 64 MB, the largest file of its kind the program reads");

    fs::resize_file(big, FileIO::MaxReadBytes);
    EXPECT_TRUE(FileIO::ReadFile(big.string()).ok) << "the limit itself is allowed";

    FileIO::ReadOptions small;
    small.limit = 1024;
    TestFiles::WriteBytes(big, std::string(1025, 'x'));
    EXPECT_NE(FileIO::ReadFile(big.string(), small).message.find("larger than 1 KB"), std::string::npos);
}

// The head check sees the start of the file before the rest is read, and can stop the read.
TEST(FileIO, HeadIsCheckedBeforeReadingOn) {
    TempFolder dir;
    const fs::path file = dir.path / "long.qil";
    const std::string bytes = "TAG\r\n" + std::string(3 * FileIO::HeadBytes, 'x');
    TestFiles::WriteBytes(file, bytes);
    std::vector<std::size_t> heads;
    FileIO::ReadOptions accept;
    accept.acceptHead = [&](std::string_view head) {
        heads.push_back(head.size());
        return head.substr(0, 3) == "TAG";
    };
    const auto whole = FileIO::ReadFile(file.string(), accept);
    EXPECT_TRUE(whole.ok);
    EXPECT_EQ(whole.bytes, bytes);
    EXPECT_EQ(heads, std::vector<std::size_t>{FileIO::HeadBytes});

    TestFiles::WriteBytes(file, "OTHER\r\n" + std::string(3 * FileIO::HeadBytes, 'x'));
    const auto refused = FileIO::ReadFile(file.string(), accept);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.headRefused);
    EXPECT_EQ(refused.errorNumber, 0);
    EXPECT_EQ(refused.bytes.size(), FileIO::HeadBytes) << "nothing past the head was read";

    TestFiles::WriteBytes(file, "");
    heads.clear();
    EXPECT_FALSE(FileIO::ReadFile(file.string(), accept).ok);
    EXPECT_EQ(heads, std::vector<std::size_t>{0}) << "an empty file is shown to the check too";
}

// A read holds the file in a buffer of its own size (and the byte that tells a file that
// grew): a project of many megabytes must not take twice its size while it is read.
TEST(FileIO, ReadTakesNoMoreRoomThanTheFile) {
    TempFolder dir;
    const fs::path file = dir.path / "sized.qil";
    FileIO::ReadOptions headChecked;
    headChecked.acceptHead = [](std::string_view) { return true; };
    for (const std::size_t size : {std::size_t{40}, FileIO::HeadBytes - 1, FileIO::HeadBytes, FileIO::HeadBytes + 1,
                                   5 * FileIO::HeadBytes + 3}) {
        const std::string bytes(size, 'x');
        TestFiles::WriteBytes(file, bytes);
        for (const FileIO::ReadOptions& options : {FileIO::ReadOptions{}, headChecked}) {
            const auto read = FileIO::ReadFile(file.string(), options);
            ASSERT_TRUE(read.ok);
            EXPECT_EQ(read.bytes, bytes);
            EXPECT_LE(read.bytes.capacity(), size + 64) << size << " bytes";
        }
    }
}

// The process's resident memory in kilobytes.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// The whole pages given back leave the process's memory and read as zeros; the bytes around
// them, in pages shared with what is kept, stay as they were.
TEST(FileIO, ReleasedPagesLeaveMemory) {
    const std::size_t size = 8u << 20;
    std::string bytes(size, 'x');
    const long before = ResidentKilobytes();
    FileIO::ReleasePages(bytes.data() + 100, size - 200);
    EXPECT_GE(before - ResidentKilobytes(), 7 * 1024);
    EXPECT_EQ(bytes.substr(0, 100), std::string(100, 'x'));
    EXPECT_EQ(bytes.substr(size - 100), std::string(100, 'x'));
    EXPECT_EQ(bytes[size / 2], '\0');
    bytes[size / 2] = 'y';  // the buffer is still the string's own
    EXPECT_EQ(bytes[size / 2], 'y');
}

// ---- save targets ---------------------------------------------------------------------------

// A save through a symbolic link updates the file the link names; the link stays a link.
TEST(FileIO, SaveWritesThroughSymbolicLinks) {
    TempFolder dir;
    fs::create_directory(dir.path / "real");
    const fs::path real = dir.path / "real" / "project.qil";
    TestFiles::WriteBytes(real, "old");
    const fs::path link = dir.path / "link.qil";
    const fs::path chain = dir.path / "chain.qil";
    fs::create_symlink("real/project.qil", link);  // relative to the link's folder
    fs::create_symlink(link, chain);
    ASSERT_TRUE(FileIO::WriteFileAtomically(chain.string(), "new").ok);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(chain));
    EXPECT_EQ(ReadBytes(real), "new");

    // A link to a file not there yet creates that file.
    const fs::path dangling = dir.path / "dangling.qil";
    fs::create_symlink(dir.path / "real" / "later.qil", dangling);
    ASSERT_TRUE(FileIO::WriteFileAtomically(dangling.string(), "made").ok);
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(ReadBytes(dir.path / "real" / "later.qil"), "made");

    // A loop of links is an error, not a hang.
    fs::create_symlink(dir.path / "loop-b", dir.path / "loop-a");
    fs::create_symlink(dir.path / "loop-a", dir.path / "loop-b");
    EXPECT_FALSE(FileIO::WriteFileAtomically((dir.path / "loop-a").string(), "x").ok);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path / "real"), fs::directory_iterator()), 2);
}

// A FIFO or a device at the target is refused and left as it is.
TEST(FileIO, SaveRefusesTargetsThatAreNotRegularFiles) {
    TempFolder dir;
    const std::string fifo = (dir.path / "fifo.qil").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path linkToFifo = dir.path / "to-fifo.qil";
    fs::create_symlink(fifo, linkToFifo);
    for (const std::string& target : {fifo, linkToFifo.string(), std::string("/dev/null")}) {
        const auto r = FileIO::WriteFileAtomically(target, "new");
        EXPECT_FALSE(r.ok) << target;
        EXPECT_EQ(r.errorNumber, FileIO::PathFileAccessError) << target;
        EXPECT_EQ(r.message, "Path/File access error: " + target + " is not a regular file");
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 2);
}

// A text the program's own read of that kind of file would refuse is not written at all.
TEST(FileIO, SaveLargerThanTheReadLimitIsRefusedBeforeAnythingIsTouched) {
    TempFolder dir;
    const fs::path file = dir.path / "settings.ini";
    TestFiles::WriteBytes(file, "old");
    const struct {
        std::size_t size;
        std::size_t limit;
        bool written;
        std::string limitText;
    } cases[] = {
        {1024 * 1024, 1024 * 1024, true, ""},
        {1024 * 1024 + 1, 1024 * 1024, false, "larger than 1 MB,"},
        {64 * 1024 + 1, 64 * 1024, false, "larger than 64 KB,"},
    };
    for (const auto& c : cases) {
        TestFiles::WriteBytes(file, "old");
        const auto r = FileIO::WriteFileAtomically(file.string(), std::string(c.size, 'x'), c.limit);
        EXPECT_EQ(r.ok, c.written) << c.size;
        EXPECT_EQ(ReadBytes(file).size(), c.written ? c.size : 3u) << c.size;
        if (!c.written) {
            EXPECT_EQ(r.errorNumber, FileIO::PathFileAccessError);
            EXPECT_NE(r.message.find(c.limitText), std::string::npos) << r.message;
            EXPECT_NE(r.message.find(file.string()), std::string::npos) << r.message;
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
    }
    // The default limit is the project file reader's.
    EXPECT_FALSE(FileIO::WriteFileAtomically((dir.path / "big.qil").string(),
                                             std::string(FileIO::MaxReadBytes + 1, 'x')).ok);
    EXPECT_FALSE(fs::exists(dir.path / "big.qil"));
}

// The stamp of a write, and of the bytes read, is that of the content now under the name, and
// it changes when the content does.
TEST(FileIO, StampsTellAChangedFile) {
    TempFolder dir;
    const std::string file = (dir.path / "project.qil").string();
    const auto written = FileIO::WriteFileAtomically(file, "first");
    ASSERT_TRUE(written.stamp.known);
    EXPECT_EQ(written.stamp, FileIO::StampOf(file));
    const auto read = FileIO::StampOfBytes(FileIO::ReadFile(file).bytes);
    EXPECT_EQ(read, written.stamp);
    EXPECT_EQ(read.size, 5u);

    TestFiles::WriteBytes(file, "other");
    EXPECT_NE(FileIO::StampOf(file), written.stamp);
    EXPECT_EQ(FileIO::WriteFileAtomically(file, "first").stamp, written.stamp) << "the same content again";
    EXPECT_FALSE(FileIO::StampOf((dir.path / "missing").string()).known);
}

// A file read in blocks is stamped as its bytes are whole, at any size; one changed byte
// anywhere, or one more, is another stamp.
TEST(FileIO, StampOfAFileIsThatOfItsBytes) {
    TempFolder dir;
    const std::string file = (dir.path / "project.qil").string();
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{240}, std::size_t{65536},
                                   std::size_t{65537}, std::size_t{300000}}) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + (i * 7) % 26);
        TestFiles::WriteBytes(file, bytes);
        const FileIO::FileStamp stamp = FileIO::StampOfBytes(bytes);
        EXPECT_EQ(FileIO::StampOf(file), stamp) << size;
        EXPECT_EQ(stamp.size, size);
        if (size == 0) continue;
        for (const std::size_t at : {std::size_t{0}, size / 2, size - 1}) {
            std::string changed = bytes;
            changed[at] = static_cast<char>(changed[at] ^ 1);
            EXPECT_NE(FileIO::StampOfBytes(changed), stamp) << size << " at " << at;
        }
        EXPECT_NE(FileIO::StampOfBytes(bytes + '\0'), stamp) << size;
    }
}

// ---- temporary files ------------------------------------------------------------------------

// A save killed at any moment leaves the old or the new file whole, and once the next save of
// the file ran, nothing else beside it.
TEST(FileIO, KilledSaveLeavesNoTemporaryFile) {
    TempFolder dir;
    const fs::path file = dir.path / "project.qil";
    const std::string oldBytes(4 * 1024 * 1024, 'o');
    const std::string newBytes(4 * 1024 * 1024, 'n');
    TestFiles::WriteBytes(file, oldBytes);
    for (int run = 0; run < 20; ++run) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) FileIO::WriteFileAtomically(file.string(), run % 2 ? newBytes : oldBytes);
        }
        ::usleep(static_cast<useconds_t>(1000 + run * 1500));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string bytes = ReadBytes(file);
        EXPECT_TRUE(bytes == oldBytes || bytes == newBytes) << "run " << run;

        ASSERT_TRUE(FileIO::WriteFileAtomically(file.string(), bytes).ok);
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path)) names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"project.qil"}) << "run " << run;
    }
}

// A save of a hard-linked file is written in place: killed at any moment, it leaves the old or
// the new content under both names, or, killed while it wrote, a copy of the old content whole
// beside them. Nothing is lost.
TEST(FileIO, KilledSaveOfAHardLinkedFileLosesNothing) {
    TempFolder dir;
    const fs::path file = dir.path / "project.qil";
    const fs::path twin = dir.path / "twin.qil";
    const std::string original(4 * 1024 * 1024, 'o');
    const std::string first(4 * 1024 * 1024, 'a');
    const std::string second(3 * 1024 * 1024, 'b');
    for (int run = 0; run < 20; ++run) {
        for (const auto& entry : fs::directory_iterator(dir.path)) fs::remove(entry.path());
        TestFiles::WriteBytes(file, original);
        fs::create_hard_link(file, twin);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saved again and again by the name whose file is linked, with the other content each time.
            for (int i = 0;; ++i) FileIO::WriteFileAtomically(file.string(), i % 2 ? second : first);
        }
        ::usleep(static_cast<useconds_t>(1000 + run * 1500));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string bytes = ReadBytes(file);
        EXPECT_EQ(ReadBytes(twin), bytes) << "run " << run << ": one file under both names";
        const bool whole = bytes == original || bytes == first || bytes == second;
        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator(dir.path)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(".~delk-kept-", 0) == 0) kept.push_back(ReadBytes(entry.path()));
        }
        if (!whole) {
            ASSERT_EQ(kept.size(), 1u) << "run " << run;
            EXPECT_TRUE(kept[0] == original || kept[0] == first || kept[0] == second) << "run " << run;
        }
    }
}
