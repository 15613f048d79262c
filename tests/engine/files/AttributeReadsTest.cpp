// A save reads the extended attributes of the file it replaces with a bound: a list or value
// that keeps changing fails the save with its true reason and leaves the file as it was, one that
// changed once is read again whole, and one removed meanwhile is left out, as the file has it no
// more. Failures the program has no number of its own for are told in the system's own words.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/xattr.h>
#include <unistd.h>

#include "ForgedAttributeLists.h"
#include "MadeUpUsers.h"
#include "SaveProbes.h"
#include "TestFiles.h"
#include "files/FileFailures.h"
#include "files/FileIO.h"

namespace fs = std::filesystem;

namespace {

using ForgedAttributeLists::Change;
using SaveProbes::Attribute;
using SaveProbes::NamesIn;
using TestFiles::ReadBytes;
using TestFiles::WriteBytes;

// The outcome of a save of File in a child process while the forgery is set: its message, or
// "saved"; a child that does not end within 10 s is killed and told.
std::string SaveWhileForged(const fs::path& file, Change change, const std::string& name = {},
                            const std::string& value = {}) {
    const fs::path told = file.string() + ".told";
    const int status = MadeUpUsers::StatusInChild([&] {
        ::alarm(10);
        ForgedAttributeLists::Set(file.string(), change, name, value);
        const FileIO::WriteResult r = FileIO::WriteFileAtomically(file.string(), "new");
        ForgedAttributeLists::Stop();
        WriteBytes(told, r.ok ? "saved" : r.message);
        return 0;
    });
    if (status != 0) return "the save did not end";
    const std::string message = ReadBytes(told);
    fs::remove(told);
    return message;
}

}  // namespace

TEST(AttributeReads, ChangingListsAndValuesNeverLoopAndNeverLoseTheFile) {
    const std::string keptChanging = " was left as it is: its extended attributes kept changing while they were read";
    const struct {
        const char* what;
        Change change;
        std::string name;
        std::string value;
        bool saved;
        std::string attribute;  // user.x of the saved file
    } cases[] = {
        {"a list that grows between every two reads", Change::ListGrows, "", "", false, ""},
        {"a list that grows from empty between every two reads", Change::ListGrowsFromEmpty, "", "", false, ""},
        {"a value that grows between every two reads", Change::ValueGrows, "user.x", "", false, ""},
        {"a value that grew once from empty", Change::ValueGrowsFromEmpty, "user.x", "grown", true, "grown"},
        {"a value removed since it was listed", Change::ValueGone, "user.x", "", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestFiles::ScratchFolder dir("attributes");
        const SaveProbes::StateHome state(dir.path / "state");
        const fs::path file = dir.path / "p.qil";
        WriteBytes(file, "old");
        const std::string outcome = SaveWhileForged(file, c.change, c.name, c.value);
        if (c.saved) {
            EXPECT_EQ(outcome, "saved");
            EXPECT_EQ(ReadBytes(file), "new");
            EXPECT_EQ(Attribute(file, "user.x"), c.attribute);
        } else {
            EXPECT_EQ(outcome, "Path/File access error: " + file.string() + keptChanging);
            EXPECT_EQ(ReadBytes(file), "old");
        }
        EXPECT_EQ(NamesIn(dir.path), (std::vector<std::string>{"p.qil"})) << "no temporary stays";
    }
}

TEST(AttributeReads, EveryFailureIsToldInItsOwnWords) {
    const struct {
        int error;
        int errorNumber;
        std::string words;
    } cases[] = {
        {EIO, FileIO::DeviceIOError, "Device I/O error"},
        {ENODATA, FileIO::DeviceIOError, "No data available"},
        {EOPNOTSUPP, FileIO::DeviceIOError, "Operation not supported"},
        {EXDEV, FileIO::DeviceIOError, "Invalid cross-device link"},
        {EACCES, FileIO::PermissionDenied, "Permission denied"},
        {ENOSPC, FileIO::DiskFull, "Disk full"},
        {ENOENT, FileIO::PathNotFound, "Path not found"},
    };
    for (const auto& c : cases) {
        const FileIO::Result r = FileIO::Detail::Failure(c.error, false, "/data/p.qil");
        EXPECT_FALSE(r.ok) << c.error;
        EXPECT_EQ(r.errorNumber, c.errorNumber) << c.error;
        EXPECT_EQ(r.message, c.words + ": /data/p.qil") << c.error;
    }
}
