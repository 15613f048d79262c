// Saves on the shares a desktop mounts (rclone with and without a cache, sshfs with and without
// hard links): a save to a new name and a save over a file work and stay whole wherever cp and mv
// can write, a failed save leaves the file as it was and no temporary, and what a killed save
// left is known after the share is mounted again, when a file may have another inode number.
#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DesktopShares.h"
#include "FailingCalls.h"
#include "MadeUpUsers.h"
#include "SaveProbes.h"
#include "TestFiles.h"
#include "files/FileIO.h"
#include "files/SaveTemporaries.h"

namespace fs = std::filesystem;

namespace {

using DesktopShares::Eventually;
using DesktopShares::ReadOnceWritten;
using DesktopShares::ShareKind;
using SaveProbes::NamesIn;
using TestFiles::ReadBytes;
using TestFiles::WriteBytes;

using Names = std::vector<std::string>;

// A share of the test's own folder "server", mounted at "share", kept copies in "state".
class SavesOnDesktopShares : public ::testing::TestWithParam<ShareKind> {
protected:
    void SetUp() override {
        fs::create_directories(server);
        mount = DesktopShares::Mount(GetParam(), server, dir.path / "share");
        if (!mount->Why().empty()) GTEST_SKIP() << mount->Why();
    }

    fs::path OnShare(const std::string& name) const { return dir.path / "share" / name; }
    Names ServerNamesOnce(const Names& expected) const {
        return Eventually([&] { return NamesIn(server); }, expected);
    }

    const TestFiles::ScratchFolder dir{"desktop-shares"};
    const SaveProbes::StateHome state{dir.path / "state"};
    const fs::path server = dir.path / "server";
    std::unique_ptr<FuseShare> mount;
};

}  // namespace

TEST_P(SavesOnDesktopShares, SavesToANewNameAndOverAFileStayWhole) {
    const FileIO::WriteResult made = FileIO::WriteFileAtomically(OnShare("p.qil").string(), "first");
    ASSERT_TRUE(made.ok) << made.message;
    EXPECT_EQ(ReadOnceWritten(server / "p.qil", "first"), "first");

    const FileIO::WriteResult saved = FileIO::WriteFileAtomically(OnShare("p.qil").string(), "second, longer");
    ASSERT_TRUE(saved.ok) << saved.message;
    // A share may hide what it applies: the file is written where it stands (from its start
    // where the share cannot write into a file), and the history says why.
    EXPECT_TRUE(saved.inPlace);
    EXPECT_FALSE(saved.inPlaceReason.empty());
    EXPECT_EQ(ReadOnceWritten(server / "p.qil", "second, longer"), "second, longer");
    EXPECT_EQ(ReadBytes(OnShare("p.qil")), "second, longer");
    EXPECT_EQ(ServerNamesOnce({"p.qil"}), Names{"p.qil"}) << "nothing left beside it";
    EXPECT_FALSE(fs::exists(dir.path / "state/delk/kept") && !fs::is_empty(dir.path / "state/delk/kept"));

    // A name that is taken is never replaced by a save of a new file.
    EXPECT_FALSE(FileIO::WriteNewFile(OnShare("p.qil").string(), "other", 0644).ok);
    EXPECT_EQ(ReadBytes(OnShare("p.qil")), "second, longer");
}

// A save that fails (here its syncs) leaves the file as it was and no temporary on the share,
// whether it was saving over a file or to a new name.
TEST_P(SavesOnDesktopShares, AFailedSaveLeavesTheFileAsItWasAndNoTemporary) {
    const FileIO::WriteResult first = FileIO::WriteFileAtomically(OnShare("p.qil").string(), "first");
    ASSERT_TRUE(first.ok) << first.message;
    ASSERT_EQ(ReadOnceWritten(server / "p.qil", "first"), "first");
    const int status = MadeUpUsers::StatusInChild([&] {
        if (!FailingCalls::Fail(SYS_fsync, EIO)) return 2;
        const bool over = FileIO::WriteFileAtomically(OnShare("p.qil").string(), "second").ok;
        const bool fresh = FileIO::WriteFileAtomically(OnShare("q.qil").string(), "fresh").ok;
        return over || fresh ? 1 : 0;
    });
    if (status == 2) GTEST_SKIP() << "no system call can be made to fail here";
    EXPECT_EQ(status, 0) << "the saves failed";
    EXPECT_EQ(ReadBytes(OnShare("p.qil")), "first");
    EXPECT_EQ(ServerNamesOnce({"p.qil"}), Names{"p.qil"});
    EXPECT_EQ(ReadBytes(server / "p.qil"), "first");
}

// What a killed save left (a kept copy of its old content, beside the file where the share keeps
// the mode asked of it, else in the folder of kept copies; temporaries of its new content and of
// a copy beside the file) is known after the share is mounted again: the copy is told, the
// temporaries are the program's own, never told and removed by the next save.
TEST_P(SavesOnDesktopShares, WhatAKilledSaveLeftIsKnownAfterARemount) {
    WriteBytes(server / "p.qil", "old");
    const fs::path file = OnShare("p.qil");
    ASSERT_EQ(ReadOnceWritten(file, "old"), "old");
    ASSERT_TRUE(MadeUpUsers::InChild([&] {
        using FileIO::Detail::Holds;
        for (const Holds holds : {Holds::NewContent, Holds::OldContent}) {
            auto* temp = new FileIO::Detail::Temporary;  // never discarded, as by a kill
            if (FileIO::Detail::CreateTemporary(file.string(), 0600, false, *temp, holds) != 0 ||
                ::write(temp->fd, "bytes", 5) != 5 || ::fsync(temp->fd) != 0)
                return false;
        }
        return SaveProbes::KeepACopy(file)();
    }));
    const std::size_t beside = GetParam().keepsModes ? 4 : 3;
    ASSERT_EQ(Eventually([&] { return NamesIn(server).size(); }, beside), beside)
        << "the file, two temporaries and its copy where the share keeps modes";
    ASSERT_TRUE(mount->Remount()) << mount->Why();

    const FileIO::SaveLeftOvers left = FileIO::LeftOversOfInterruptedSaves(file.string());
    ASSERT_EQ(left.keptCopies.size(), 1u);
    EXPECT_EQ(ReadBytes(left.keptCopies[0]), "old");
    EXPECT_EQ(left.temporaries, Names{});
    EXPECT_EQ(left.oldContentTemporaries, Names{});
    EXPECT_EQ(left.unsureTemporaries, Names{});

    const FileIO::WriteResult saved = FileIO::WriteFileAtomically(file.string(), "new");
    ASSERT_TRUE(saved.ok) << saved.message;
    EXPECT_EQ(fs::path(left.keptCopies[0]).parent_path() == server.parent_path() / "share", GetParam().keepsModes);
    Names expected = {"p.qil"};
    if (GetParam().keepsModes) expected.insert(expected.begin(), fs::path(left.keptCopies[0]).filename().string());
    EXPECT_EQ(ServerNamesOnce(expected), expected) << "the temporaries went, the copy stays";
    EXPECT_TRUE(fs::exists(left.keptCopies[0]));
    EXPECT_EQ(ReadOnceWritten(server / "p.qil", "new"), "new");
}

INSTANTIATE_TEST_SUITE_P(Kinds, SavesOnDesktopShares, ::testing::ValuesIn(DesktopShares::Kinds),
                         [](const ::testing::TestParamInfo<ShareKind>& info) { return std::string(info.param.name); });
