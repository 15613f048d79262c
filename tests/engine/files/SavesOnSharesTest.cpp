// Saves on shares: a file system that is not known to show every ACL it applies (FUSE, NFS, SMB,
// any kind not known here) may apply one to a file that shows none, and sshfs shows one name
// for every file: there a save writes the file where it stands, so that it keeps its inode, its
// names and whatever its server applies. What such a save leaves when it is cut short is told
// when the file is next opened, or removed by the next save where it is provably the program's.
#include "files/FileIO.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <linux/magic.h>
#include <string>
#include <sys/stat.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <thread>
#include <vector>

#include "AclBytes.h"
#include "BindfsMount.h"
#include "FailingCalls.h"
#include "ForgedFileSystems.h"
#include "MadeUpUsers.h"
#include "SaveProbes.h"
#include "TestFiles.h"
#include "UnwritableFolders.h"
#include "files/FileStamp.h"
#include "files/SaveTemporaries.h"

namespace fs = std::filesystem;

namespace {

using SaveProbes::Attribute;
using SaveProbes::NamesIn;
using TestFiles::ReadBytes;
using TestFiles::WriteBytes;

constexpr char AccessAcl[] = "system.posix_acl_access";
constexpr char DefaultAcl[] = "system.posix_acl_default";
constexpr uid_t Reader = 44005;
constexpr uid_t Writer = 44006;

ino_t InodeOf(const fs::path& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The ACL of the share: one user reads, another writes, the group reads.
std::string SharedAcl() {
    using namespace AclBytes;
    return Of({{UserObj, RW}, {User, R, Reader}, {User, RW, Writer}, {GroupObj, R}, {Mask, RW}, {Other, None}});
}

bool GiveAttribute(const fs::path& path, const char* name, const std::string& value) {
    return ::setxattr(path.c_str(), name, value.data(), value.size(), 0) == 0;
}

}  // namespace

// What the history says of a save, by the kind of file system the program is told it is on.
TEST(SavesOnShares, KindsThatMayHideAnAclAreWrittenWhereTheyStand) {
    const std::string hardLink = "it has 1 other name (hard link)";
    const struct {
        const char* what;
        unsigned long kind;  // 0: fstatfs fails
        bool linked;
        bool withAcl;
        std::string reason;  // empty: renamed into place
    } cases[] = {
        {"ext4", EXT4_SUPER_MAGIC, false, false, ""},
        {"tmpfs", TMPFS_MAGIC, false, false, ""},
        {"FUSE", FUSE_SUPER_MAGIC, false, false, "its file system (FUSE) may apply an ACL that it does not show"},
        {"NFS", NFS_SUPER_MAGIC, false, false, "its file system (NFS) may apply an ACL that it does not show"},
        {"SMB", SMB2_SUPER_MAGIC, false, false, "its file system (SMB) may apply an ACL that it does not show"},
        {"unknown", 0x12345678, false, false,
         "its file system (type 0x12345678) may apply an ACL that it does not show"},
        {"not told", 0, false, false,
         "its file system (of a kind that cannot be told) may apply an ACL that it does not show"},
        // Both reasons hold; the history gives the first, which the user can see.
        {"FUSE, hard-linked", FUSE_SUPER_MAGIC, true, false, hardLink},
        // A file that shows its ACL keeps its inode all the same, as cp leaves it on a share.
        {"FUSE, an ACL shown", FUSE_SUPER_MAGIC, false, true,
         "its file system (FUSE) may keep more of it than a new file could take on"},
        {"NFS, an ACL shown", NFS_SUPER_MAGIC, false, true,
         "its file system (NFS) may keep more of it than a new file could take on"},
        {"ext4, an ACL shown", EXT4_SUPER_MAGIC, false, true, ""},
    };
    for (const auto& c : cases) {
        TestFiles::ScratchFolder dir("shares");
        const SaveProbes::StateHome state(dir.path / "state");  // kept copies stay in the test's folder
        const fs::path file = dir.path / "p.qil";
        WriteBytes(file, "old");
        if (c.linked) fs::create_hard_link(file, dir.path / "q.qil");
        if (c.withAcl && !GiveAttribute(file, AccessAcl, SharedAcl()))
            GTEST_SKIP() << "this file system keeps no ACL: " << std::strerror(errno);
        const ino_t before = InodeOf(file);
        const int saved = SaveProbes::SaveInChild(
            file,
            [&] {
                if (c.kind)
                    ForgedFileSystems::Show(c.kind);
                else
                    ForgedFileSystems::Fail(EIO);
                return true;
            },
            c.reason);
        EXPECT_EQ(saved, 0) << c.what;
        EXPECT_EQ(ReadBytes(file), "new") << c.what;
        EXPECT_EQ(InodeOf(file) == before, !c.reason.empty()) << c.what;
        if (c.withAcl) {
            EXPECT_EQ(Attribute(file, AccessAcl), SharedAcl()) << c.what;
        }
        EXPECT_EQ(NamesIn(dir.path).size(), c.linked ? 2u : 1u) << c.what << ": nothing left beside it";
    }
}

// On a real FUSE mount of the test's own folder, which shows no ACL: a file with an ACL keeps
// it, a file without one gets none from its folder's default ACL, a hard-linked file stays one
// file; seen from the folder below, as the server sees it.
TEST(SavesOnShares, FilesOnAFuseMountKeepWhatTheServerApplies) {
    TestFiles::ScratchFolder dir("fuse");
    const SaveProbes::StateHome state(dir.path / "state");  // kept copies stay in the test's folder
    const fs::path server = dir.path / "server";
    fs::create_directories(server / "with-default");
    const fs::path withAcl = server / "acl.qil";
    const fs::path plain = server / "with-default/plain.qil";
    const fs::path linked = server / "linked.qil";
    for (const fs::path& file : {withAcl, plain, linked}) WriteBytes(file, "old");
    fs::create_hard_link(linked, server / "other-name.qil");
    using namespace AclBytes;
    if (!GiveAttribute(withAcl, AccessAcl, SharedAcl()) ||
        !GiveAttribute(server / "with-default", DefaultAcl,
                       Of({{UserObj, RW}, {User, R, Reader}, {GroupObj, R}, {Mask, R}, {Other, None}})))
        GTEST_SKIP() << "this file system keeps no ACL: " << std::strerror(errno);
    const BindfsMount mount(server, dir.path / "share");
    if (!mount.Why().empty()) GTEST_SKIP() << mount.Why();

    const struct {
        fs::path file;
        std::string reason;
    } cases[] = {
        {withAcl, "its file system (FUSE) may apply an ACL that it does not show"},
        {plain, "its file system (FUSE) may apply an ACL that it does not show"},
        {linked, "it has 1 other name (hard link)"},
    };
    for (const auto& c : cases) {
        const fs::path onShare = dir.path / "share" / fs::relative(c.file, server);
        const ino_t inode = InodeOf(c.file);
        const std::string acl = Attribute(c.file, AccessAcl);
        const FileIO::WriteResult r = FileIO::WriteFileAtomically(onShare.string(), "new");
        EXPECT_TRUE(r.ok) << c.file << ": " << r.message;
        EXPECT_TRUE(r.inPlace) << c.file;
        EXPECT_EQ(r.inPlaceReason, c.reason) << c.file;
        EXPECT_EQ(ReadBytes(c.file), "new") << c.file;
        EXPECT_EQ(InodeOf(c.file), inode) << c.file;
        EXPECT_EQ(Attribute(c.file, AccessAcl), acl) << c.file;
    }
    EXPECT_EQ(ReadBytes(server / "other-name.qil"), "new");
    EXPECT_EQ(NamesIn(server), (std::vector<std::string>{"acl.qil", "linked.qil", "other-name.qil", "with-default"}));
    EXPECT_EQ(NamesIn(server / "with-default"), std::vector<std::string>{"plain.qil"});

    // A save killed after its temporary was made on the share (which has no rename that keeps a
    // name free) left it under its proving name: opening does not tell of it, the next save
    // removes it.
    const fs::path onShare = dir.path / "share/acl.qil";
    ASSERT_TRUE(MadeUpUsers::InChild([&] {
        auto* temp = new FileIO::Detail::Temporary;  // never discarded, as by a kill
        return FileIO::Detail::CreateTemporary(onShare.string(), 0600, true, *temp) == 0 && !temp->name.empty();
    }));
    // The share lets go of the name it hid the first under (libfuse keeps an open file's
    // removed name until it is closed) and of the link count it held for it within a second.
    const auto told = [&] { return FileIO::LeftOversOfInterruptedSaves(onShare.string()).temporaries; };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while ((NamesIn(server).size() != 5 || !told().empty()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(NamesIn(server).size(), 5u) << "the killed save left its temporary";
    EXPECT_EQ(told(), std::vector<std::string>{});
    EXPECT_TRUE(FileIO::WriteFileAtomically(onShare.string(), "newer").ok);
    EXPECT_EQ(NamesIn(server).size(), 4u) << "the next save removed it";
}

// Where the file system has no rename that keeps a name free, a killed save's temporary gets
// its proving name all the same: opening does not tell of it, and the next save removes it.
TEST(SavesOnShares, TemporariesGetTheirProvingNameWithoutTheNoReplaceRename) {
    for (const int error : {EINVAL, ENOSYS}) {
        TestFiles::ScratchFolder dir("shares");
        const SaveProbes::StateHome state(dir.path / "state");  // kept copies stay in the test's folder
        const fs::path file = dir.path / "p.qil";
        WriteBytes(file, "old");
        const int status = MadeUpUsers::StatusInChild([&] {
            if (!FailingCalls::Fail(SYS_renameat2, error)) return 2;
            auto* temp = new FileIO::Detail::Temporary;  // never discarded, as by a kill
            return FileIO::Detail::CreateTemporary(file.string(), 0600, false, *temp) == 0 ? 0 : 1;
        });
        if (status == 2) GTEST_SKIP() << "no system call can be made to fail here";
        ASSERT_EQ(status, 0) << error;
        ASSERT_EQ(NamesIn(dir.path).size(), 2u) << error;
        EXPECT_EQ(FileIO::LeftOversOfInterruptedSaves(file.string()).temporaries, std::vector<std::string>{})
            << error;
        ASSERT_TRUE(FileIO::WriteFileAtomically(file.string(), "new").ok) << error;
        EXPECT_EQ(NamesIn(dir.path), std::vector<std::string>{"p.qil"}) << error;
    }
}

// Where a folder takes no unnamed file (a FUSE share), a save killed between making its
// temporary and giving it its mark leaves it empty under a name of chance: removing it loses
// nothing, so the next save does, and opening does not tell of it. One with content stays.
TEST(SavesOnShares, EmptyTemporariesKilledBeforeTheirMarkAreRemoved) {
    TestFiles::ScratchFolder dir("shares");
    const SaveProbes::StateHome state(dir.path / "state");  // kept copies stay in the test's folder
    const fs::path file = dir.path / "p.qil";
    WriteBytes(file, "old");
    const std::string prefix = FileIO::SaveTemporaryPrefix(file.string());
    WriteBytes(prefix + "Ab12Cd", "");
    WriteBytes(prefix + "Ef34Gh", "notes");
    EXPECT_EQ(FileIO::LeftOversOfInterruptedSaves(file.string()).unsureTemporaries,
              std::vector<std::string>{prefix + "Ef34Gh"});
    ASSERT_TRUE(FileIO::WriteFileAtomically(file.string(), "new").ok);
    EXPECT_EQ(NamesIn(dir.path), (std::vector<std::string>{fs::path(prefix + "Ef34Gh").filename().string(), "p.qil"}));
}

// A copy a killed save kept beside its file is told when the file is opened by that name, also
// where the file now has another inode (a share that numbers its files anew after a remount),
// and also where the copy's name is cut.
TEST(SavesOnShares, CopiesBesideTheFileAreToldWhateverItsInode) {
    for (const std::string& name : {std::string("p.qil"), std::string(240, 'n') + ".qil"}) {
        TestFiles::ScratchFolder dir("shares");
        const SaveProbes::StateHome state(dir.path / "state");  // kept copies stay in the test's folder
        const fs::path file = dir.path / name;
        WriteBytes(file, "old");
        ASSERT_TRUE(MadeUpUsers::InChild(SaveProbes::KeepACopy(file))) << name.size();
        const ino_t inode = InodeOf(file);
        const fs::path other = dir.path / "torn";
        WriteBytes(other, "torn");
        fs::rename(other, file);
        ASSERT_NE(InodeOf(file), inode);
        const auto copies = FileIO::LeftOversOfInterruptedSaves(file.string()).keptCopies;
        ASSERT_EQ(copies.size(), 1u) << name.size();
        EXPECT_EQ(ReadBytes(copies[0]), "old") << name.size();
    }
}

// A copy in the folder of kept copies (its file's folder was not this user's to write) is told
// when the file is opened by its name again after the file got another inode, as on a share
// mounted anew.
TEST(SavesOnShares, CopiesInTheKeptFolderAreToldWhateverTheFilesInode) {
    TestFiles::ScratchFolder dir("shares");
    const SaveProbes::StateHome state(dir.path / "state");
    const fs::path folder = dir.path / "shared";
    fs::create_directories(folder);
    const fs::path file = folder / "p.qil";
    WriteBytes(file, "old");
    {
        const UnwritableFolder unwritable(folder, UnwritableFolder::FileKept::Writable, file);
        if (!unwritable.skipReason.empty()) GTEST_SKIP() << unwritable.skipReason;
        ASSERT_TRUE(MadeUpUsers::InChild(SaveProbes::KeepACopy(file)));
    }
    ASSERT_EQ(NamesIn(folder), std::vector<std::string>{"p.qil"}) << "the copy is not beside the file";
    const ino_t inode = InodeOf(file);
    WriteBytes(folder / "torn", "torn");
    fs::rename(folder / "torn", file);
    ASSERT_NE(InodeOf(file), inode);
    const auto copies = FileIO::LeftOversOfInterruptedSaves(file.string()).keptCopies;
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(fs::path(copies[0]).parent_path(), dir.path / "state/delk/kept");
    EXPECT_EQ(ReadBytes(copies[0]), "old");
}

// A copy is told only for its own file: not for a file whose name another's extends
// ("p.qil2") or ends ("0badcafe-p.qil"), even where an earlier version's copy of the latter
// (named without a mark) looks like a marked copy of the first. A file named as p.qil's copies
// are marked ("fb04a5e3-p.qil", never saved) is told none of p.qil's, nor is one named after
// the mark of p.qil's name and inode, which earlier versions gave.
TEST(SavesOnShares, CopiesAreToldOnlyForTheirOwnFile) {
    TestFiles::ScratchFolder dir("shares");
    const SaveProbes::StateHome state(dir.path / "state");
    const std::vector<std::string> files = {"p.qil", "p.qil2", "0badcafe-p.qil"};
    for (const std::string& name : files) WriteBytes(dir.path / name, "old " + name);
    WriteBytes(dir.path / ".~delk-kept-Ab12Cd-0badcafe-p.qil", "old 0badcafe-p.qil");
    for (const char* name : {"p.qil", "p.qil2"})
        ASSERT_TRUE(MadeUpUsers::InChild(SaveProbes::KeepACopy(dir.path / name))) << name;
    for (const std::string& name : files) {
        const auto copies = FileIO::LeftOversOfInterruptedSaves((dir.path / name).string()).keptCopies;
        ASSERT_EQ(copies.size(), 1u) << name;
        EXPECT_EQ(ReadBytes(copies[0]), "old " + name);
    }

    // A file named "<mark>-p.qil" after the mark of p.qil's name (which the copy above carries),
    // or of its name and inode (which an earlier version's copies carry): p.qil's copies are not
    // its own, though they read like an earlier version's unmarked copies of it.
    const auto hexOf = [](const std::string& what) {
        FileIO::ContentHash hash;
        hash.Add(what);
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(hash.Value() & 0xffffffffu));
        return std::string(hex);
    };
    const std::string byInode = hexOf("p.qil/" + std::to_string(InodeOf(dir.path / "p.qil")));
    WriteBytes(dir.path / (".~delk-kept-Zz9Yy8-" + byInode + "-p.qil"), "old p.qil");
    EXPECT_EQ(FileIO::LeftOversOfInterruptedSaves((dir.path / "p.qil").string()).keptCopies.size(), 2u);
    for (const std::string& name : {hexOf("p.qil") + "-p.qil", byInode + "-p.qil"}) {
        WriteBytes(dir.path / name, "never saved");
        EXPECT_EQ(FileIO::LeftOversOfInterruptedSaves((dir.path / name).string()).keptCopies,
                  std::vector<std::string>{})
            << name;
    }
}

// Where the share has neither the rename that keeps a name free nor hard links (an SFTP server
// without the hard-link extension, rclone, WebDAV), a save to a new name, a save in place and
// the naming of its copy work all the same, and a name that is taken is never replaced.
TEST(SavesOnShares, SavesWorkWithoutTheNoReplaceRenameAndWithoutLinks) {
    TestFiles::ScratchFolder dir("shares");
    const SaveProbes::StateHome state(dir.path / "state");
    const fs::path file = dir.path / "p.qil";
    WriteBytes(file, "old");
    WriteBytes(dir.path / "from", "from");
    WriteBytes(dir.path / "taken", "taken");
    const int status = MadeUpUsers::StatusInChild([&] {
        if (!FailingCalls::Fail(SYS_renameat2, EINVAL) || !FailingCalls::Fail(SYS_link, EPERM) ||
            !FailingCalls::Fail(SYS_linkat, EPERM))
            return 2;
        ForgedFileSystems::Show(FUSE_SUPER_MAGIC);  // written in place, its copy named beside it
        const FileIO::WriteResult over = FileIO::WriteFileAtomically(file.string(), "new");
        if (!over.ok || !over.inPlace) return 3;
        if (!FileIO::WriteFileAtomically((dir.path / "q.qil").string(), "fresh").ok) return 4;
        if (FileIO::WriteNewFile((dir.path / "q.qil").string(), "again", 0644).ok) return 5;
        if (FileIO::Detail::RenameToFreeName((dir.path / "from").string(), (dir.path / "taken").string()) != EEXIST)
            return 6;
        return 0;
    });
    if (status == 2) GTEST_SKIP() << "no system call can be made to fail here";
    ASSERT_EQ(status, 0);
    EXPECT_EQ(NamesIn(dir.path), (std::vector<std::string>{"from", "p.qil", "q.qil", "taken"}));
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(ReadBytes(dir.path / "q.qil"), "fresh");
    EXPECT_EQ(ReadBytes(dir.path / "taken"), "taken");
}

// The temporaries a killed save left with their content, of the new content or of a copy of the
// old, are the program's own whatever inode they have now (a share mounted anew): never told,
// removed by the next save, a save to a new name included. So are the names a kill left between
// the link and the removal of a naming (one file under two names) and an empty file under two
// earlier-version names. A file of the user's under a temporary's name is never removed.
TEST(SavesOnShares, KilledSavesTemporariesAreRemovedWhateverTheirInode) {
    using FileIO::Detail::Holds;
    for (const std::string& saved : {std::string("p.qil"), std::string("new.qil")}) {
        SCOPED_TRACE(saved);
        TestFiles::ScratchFolder dir("shares");
        const SaveProbes::StateHome state(dir.path / "state");
        const fs::path file = dir.path / saved;
        if (saved == "p.qil") WriteBytes(file, "old");
        std::vector<std::string> temporaries;
        for (const Holds holds : {Holds::NewContent, Holds::OldContent})
            temporaries.push_back(FileIO::Detail::MarkedName(file.string(), holds));
        for (const std::string& temporary : temporaries) {
            WriteBytes(dir.path / "written", "content");  // as a killed save wrote it, numbered anew
            fs::rename(dir.path / "written", temporary);
        }
        // A kill between the link and the removal of a naming: the file under a taken name too.
        const std::string twice = FileIO::Detail::MarkedName(file.string(), Holds::NewContent);
        WriteBytes(twice, "content");
        fs::create_hard_link(twice, dir.path / "kept-by-the-user");
        const std::string prefix = FileIO::SaveTemporaryPrefix(file.string());
        WriteBytes(prefix + "Ab12Cd", "");
        fs::create_hard_link(prefix + "Ab12Cd", prefix + "Ef34Gh");
        WriteBytes(prefix + "Zz9Yx8Ww7Vv6", "the user's");  // no mark of the program's

        const FileIO::SaveLeftOvers left = FileIO::LeftOversOfInterruptedSaves(file.string());
        EXPECT_EQ(left.temporaries, std::vector<std::string>{});
        EXPECT_EQ(left.oldContentTemporaries, std::vector<std::string>{});
        EXPECT_EQ(left.unsureTemporaries, std::vector<std::string>{prefix + "Zz9Yx8Ww7Vv6"});
        ASSERT_TRUE(FileIO::WriteFileAtomically(file.string(), "new").ok);
        EXPECT_EQ(NamesIn(dir.path), (std::vector<std::string>{fs::path(prefix + "Zz9Yx8Ww7Vv6").filename().string(),
                                                               "kept-by-the-user", saved}));
        EXPECT_EQ(ReadBytes(dir.path / "kept-by-the-user"), "content");
        EXPECT_EQ(ReadBytes(file), "new");
    }
}

// On a share that may hide an ACL the file is written in place, and it is not opened for writing
// before the copy of its old content is kept (a WebDAV client uploads a file again whenever it
// was open for writing): where no copy can be made, the save fails with the file never open for
// writing, as it was.
TEST(SavesOnShares, NothingOpensTheFileForWritingBeforeItsCopyIsKept) {
    TestFiles::ScratchFolder dir("shares");
    const SaveProbes::StateHome state(dir.path / "state");
    const fs::path file = dir.path / "p.qil";
    WriteBytes(file, "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, file.c_str(), IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB), 0);
    const int status = MadeUpUsers::StatusInChild([&] {
        constexpr std::uint32_t TmpFile = 020000000;  // O_TMPFILE without O_DIRECTORY
        if (!FailingCalls::Fail(SYS_openat, EACCES, 2, O_CREAT) || !FailingCalls::Fail(SYS_openat, EACCES, 2, TmpFile))
            return 2;
        ForgedFileSystems::Show(FUSE_SUPER_MAGIC);
        return FileIO::WriteFileAtomically(file.string(), "new").ok ? 1 : 0;
    });
    if (status == 2) GTEST_SKIP() << "no system call can be made to fail here";
    EXPECT_EQ(status, 0) << "no copy could be made: the save fails";
    char events[4096];
    EXPECT_LT(::read(watch, events, sizeof events), 0) << "the file was opened for writing or changed";
    ::close(watch);
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A share may check what a reader read against its server as the reader is let go of, which the
// kernel does only after the close has returned (rclone does, and took an upload of the saved
// file running meanwhile for a corrupted one, and removed the file): the old content is read
// through a file let go of before the file is opened for writing, and the file holding the
// save's lock, never read, is let go of last. As the file sees it: opened (the lock, then the
// reader: one event), read, closed, opened, written, closed written, closed.
TEST(SavesOnShares, WhatASaveReadIsLetGoOfBeforeTheFileIsWritten) {
    TestFiles::ScratchFolder dir("shares");
    const SaveProbes::StateHome state(dir.path / "state");
    const fs::path file = dir.path / "p.qil";
    WriteBytes(file, "old content");
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, file.c_str(),
                                  IN_OPEN | IN_ACCESS | IN_MODIFY | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE),
              0);
    const int status = MadeUpUsers::StatusInChild([&] {
        ForgedFileSystems::Show(FUSE_SUPER_MAGIC);
        const FileIO::WriteResult r = FileIO::WriteFileAtomically(file.string(), "new");
        return r.ok && r.inPlace ? 0 : 1;
    });
    EXPECT_EQ(status, 0);

    std::string seen;  // a letter for each event; like events in a row come as one
    alignas(inotify_event) char events[16384];
    for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;)
        for (char* at = events; at < events + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            const char letter = event->mask & IN_OPEN          ? 'O'
                                : event->mask & IN_ACCESS      ? 'R'
                                : event->mask & IN_MODIFY      ? 'W'
                                : event->mask & IN_CLOSE_WRITE ? 'C'
                                                               : 'c';
            if (seen.empty() || letter != seen.back()) seen += letter;
            at += sizeof(inotify_event) + event->len;
        }
    ::close(watch);
    EXPECT_EQ(seen, "ORcOWCc");
    EXPECT_EQ(ReadBytes(file), "new");
}

// Where the file cannot be opened for writing into (gvfs, rclone without a cache): on a share it
// is opened as cp opens it, cut to nothing, and written from its start, so it stays the same
// file under every name; on a local file system the save fails, the file as it was. Where the
// share refuses that open too, it is the server's refusal: the save fails, nothing changed.
TEST(SavesOnShares, AFileNoOneMayWriteIntoIsWrittenFromItsStartOnlyOnAShare) {
    const struct {
        const char* what;
        unsigned long kind;  // 0: the kernel's own answer
        bool linked;
        int truncatingOpen;  // what an open that cuts the file answers
        bool saved;
    } cases[] = {
        {"on FUSE", FUSE_SUPER_MAGIC, false, 0, true},
        {"on FUSE, hard-linked", FUSE_SUPER_MAGIC, true, 0, true},
        {"on FUSE, refused by the server", FUSE_SUPER_MAGIC, false, EACCES, false},
        {"local, hard-linked", 0, true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestFiles::ScratchFolder dir("shares");
        const SaveProbes::StateHome state(dir.path / "state");
        const fs::path file = dir.path / "p.qil";
        WriteBytes(file, "old content");
        if (c.linked) fs::create_hard_link(file, dir.path / "twin.qil");
        const ino_t before = InodeOf(file);
        const int status = MadeUpUsers::StatusInChild([&] {
            if (!FailingCalls::Fail(SYS_openat, EOPNOTSUPP, 2, O_WRONLY, O_TRUNC)) return 2;
            if (c.truncatingOpen && !FailingCalls::Fail(SYS_openat, c.truncatingOpen, 2, O_WRONLY | O_TRUNC)) return 2;
            if (c.kind) ForgedFileSystems::Show(c.kind);
            const FileIO::WriteResult r = FileIO::WriteFileAtomically(file.string(), "new");
            if (!r.ok) return r.message == (c.truncatingOpen ? "Permission denied: " : "Operation not supported: ") + file.string() ? 3 : 4;
            return r.inPlace && !r.inPlaceReason.empty() ? 0 : 1;
        });
        if (status == 2) GTEST_SKIP() << "no system call can be made to fail here";
        EXPECT_EQ(status, c.saved ? 0 : 3);
        EXPECT_EQ(ReadBytes(file), c.saved ? "new" : "old content");
        EXPECT_EQ(InodeOf(file), before);
        if (c.linked) {
            EXPECT_EQ(ReadBytes(dir.path / "twin.qil"), c.saved ? "new" : "old content") << "one file under both names";
        }
        EXPECT_EQ(NamesIn(dir.path).size(), c.linked ? 2u : 1u) << "nothing left beside it";
        EXPECT_FALSE(fs::exists(dir.path / "state/delk/kept") && !fs::is_empty(dir.path / "state/delk/kept"));
    }
}
