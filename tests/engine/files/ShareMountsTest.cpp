// The shares the save tests write on: rclone and sshfs mounts of a folder of the test's own,
// with and without hard links. Each writes through to the folder below, offers hard links as
// said, keeps nothing of its own in that folder, and mounts again on Remount (where sshfs
// numbers files anew in the order they are looked up, and rclone by their names).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DesktopShares.h"
#include "TestFiles.h"

namespace fs = std::filesystem;

namespace {

using TestFiles::ReadBytes;
using TestFiles::WriteBytes;

using DesktopShares::InodeOf;
using DesktopShares::Kinds;
using DesktopShares::Mount;
using DesktopShares::ReadOnceWritten;
using DesktopShares::ShareKind;

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ShareMounts : public ::testing::TestWithParam<ShareKind> {};

}  // namespace

TEST_P(ShareMounts, WriteThroughToTheFolderBelowAndOfferHardLinksAsSaid) {
    const TestFiles::ScratchFolder dir("share-mounts");
    const fs::path server = dir.path / "server";
    fs::create_directories(server);
    const auto share = Mount(GetParam(), server, dir.path / "share");
    if (!share->Why().empty()) GTEST_SKIP() << share->Why();

    const std::string content = "DELK_105\r\nwritten through the share\r\n";
    WriteBytes(dir.path / "share" / "p.qil", content);
    EXPECT_EQ(ReadOnceWritten(server / "p.qil", content), content);

    errno = 0;
    const bool linked = ::link((dir.path / "share" / "p.qil").c_str(), (dir.path / "share" / "twin.qil").c_str()) == 0;
    EXPECT_EQ(linked, GetParam().linkWorks) << std::strerror(errno);
    if (!GetParam().linkWorks) {
        EXPECT_TRUE(errno == EPERM || errno == EIO) << std::strerror(errno);
    }

    // The mount's configuration, keys and cache are beside it, never in the folder it shares.
    std::vector<std::string> expected = {"p.qil"};
    if (linked) expected.push_back("twin.qil");
    EXPECT_EQ(NamesIn(server), expected);
}

TEST_P(ShareMounts, MountAgainWithTheFilesKeptAndNumberedAsTheShareDoes) {
    const TestFiles::ScratchFolder dir("share-mounts");
    const fs::path server = dir.path / "server";
    fs::create_directories(server);
    WriteBytes(server / "a.qil", "a");
    WriteBytes(server / "b.qil", "b");
    const auto share = Mount(GetParam(), server, dir.path / "share");
    if (!share->Why().empty()) GTEST_SKIP() << share->Why();

    const fs::path a = dir.path / "share" / "a.qil";
    const fs::path b = dir.path / "share" / "b.qil";
    const ino_t before = InodeOf(a);
    ASSERT_NE(InodeOf(b), 0u);
    ASSERT_TRUE(share->Remount()) << share->Why();
    ASSERT_NE(InodeOf(b), 0u);  // looked up first this time
    const ino_t after = InodeOf(a);

    EXPECT_EQ(ReadBytes(a), "a");
    EXPECT_EQ(ReadBytes(b), "b");
    ASSERT_NE(before, 0u);
    EXPECT_EQ(after != before, GetParam().renumbered) << "a.qil: inode " << before << ", then " << after;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShareMounts, ::testing::ValuesIn(Kinds),
                         [](const ::testing::TestParamInfo<ShareKind>& info) { return std::string(info.param.name); });
