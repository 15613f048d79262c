// Saves keep the file what it was: its owner, group, mode, ACL and extended attributes, every
// name it has, and the files beside it that are not the program's own.
#include "files/FileIO.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <sched.h>
#include <string>
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utime.h>
#include <vector>

#include "AclBytes.h"
#include "FailingCalls.h"
#include "MadeUpUsers.h"
#include "SaveProbes.h"
#include "TestFiles.h"
#include "files/KeptCopy.h"
#include "files/SaveTemporaries.h"

namespace fs = std::filesystem;

namespace {

using SaveProbes::Attribute;
using SaveProbes::KeepACopy;
using SaveProbes::NamesIn;
using SaveProbes::SaveInChild;
using SaveProbes::StateHome;
using TestFiles::ReadBytes;
using TestFiles::WriteBytes;

struct TempFolder : TestFiles::ScratchFolder {
    TempFolder() : ScratchFolder("filesave") {}
};

// Ids of users and groups that need no account: the kernel takes any number.
constexpr uid_t OwnerA = 41001;
constexpr uid_t UserB = 41002;
constexpr uid_t Someone = 41003;
constexpr gid_t Shared = 41010;

bool IsRoot() { return ::geteuid() == 0; }

using MadeUpUsers::InChild;
using MadeUpUsers::RunAs;

struct Ownership {
    uid_t user;
    gid_t group;
    mode_t mode;
    nlink_t links;
    bool operator==(const Ownership&) const = default;
};

Ownership OwnershipOf(const fs::path& file) {
    struct stat st {};
    ::stat(file.c_str(), &st);
    return {st.st_uid, st.st_gid, st.st_mode & 07777, st.st_nlink};
}

// A POSIX access ACL: owner rw, Someone rw, group r, mask rw, others none.
std::string AclWithSomeone() {
    using namespace AclBytes;
    return Of({{UserObj, RW}, {User, RW, Someone}, {GroupObj, R}, {Mask, RW}, {Other, None}});
}

bool Readable(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (fd >= 0) ::close(fd);
    return fd >= 0;
}

}  // namespace

// ---- the user's own files beside the saved one ----------------------------------------------

// Files that merely look like temporaries stay, even under a temporary's name: a note, one name of
// a hard-linked file, a temporary of another file. Only a left-over temporary that this program
// made for this file, owned by this user, with no other name and held by no save, is removed.
TEST(FileSave, RemovesOnlyItsOwnLeftOverTemporaries) {
    TempFolder dir;
    const fs::path file = dir.path / "p.qil";
    WriteBytes(file, "old");
    const std::string prefix = FileIO::SaveTemporaryPrefix(file.string());
    const std::vector<std::string> users = {".~p.qil.backup", ".~p.qil.Ab12Cd", "p.qil~",
                                            fs::path(prefix + "Zz9Yx8").filename().string()};
    for (const auto& name : users) WriteBytes(dir.path / name, "notes");
    WriteBytes(dir.path / "data.bin", "data");
    fs::create_hard_link(dir.path / "data.bin", prefix + "Ab12Cd");
    const std::string otherFiles = FileIO::SaveTemporaryPrefix((dir.path / "other.qil").string()) + "Zz9Yx8";
    WriteBytes(otherFiles, "left by a killed save of another file");
    std::vector<std::string> before = NamesIn(dir.path);

    // A save killed after its temporary got its name, before the rename.
    const pid_t child = ::fork();
    if (child == 0) {
        FileIO::Detail::Temporary temp;
        const bool named = FileIO::Detail::CreateTemporary(file.string(), 0600, true, temp) == 0 &&
                           ::write(temp.fd, "new", 3) == 3 &&
                           (!temp.name.empty() || FileIO::Detail::NameTemporary(file.string(), temp) == 0);
        ::_exit(named ? 0 : 1);  // no clean-up, as a kill
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(NamesIn(dir.path).size(), before.size() + 1) << "the killed save left its temporary";

    ASSERT_TRUE(FileIO::WriteFileAtomically(file.string(), "new").ok);
    for (const auto& name : users) EXPECT_EQ(ReadBytes(dir.path / name), "notes") << name;
    EXPECT_EQ(ReadBytes(prefix + "Ab12Cd"), "data");
    EXPECT_EQ(NamesIn(dir.path), before);
    EXPECT_EQ(ReadBytes(file), "new");
    // What looks like a temporary of this file but is not provably one is told when it is opened,
    // as what an earlier version's name says of it: new content, or a copy of the old.
    std::vector<std::string> told = FileIO::LeftOversOfInterruptedSaves(file.string()).unsureTemporaries;
    std::sort(told.begin(), told.end());
    EXPECT_EQ(told, (std::vector<std::string>{prefix + "Ab12Cd", prefix + "Zz9Yx8"}));
}

// ---- what the file is -----------------------------------------------------------------------

// The superuser's save keeps the owner and group of a user's file.
TEST(FileSave, KeepsOwnerAndGroupWhenTheSuperuserSaves) {
    if (!IsRoot()) GTEST_SKIP() << "needs root to give the file another owner";
    TempFolder dir;
    const fs::path file = dir.path / "team.qil";
    WriteBytes(file, "old");
    ASSERT_EQ(::chown(file.c_str(), OwnerA, Shared), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    const auto r = FileIO::WriteFileAtomically(file.string(), "new");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(OwnershipOf(file), (Ownership{OwnerA, Shared, 0640, 1}));
}

// A member of the file's group saves another user's group-writable file in a group-writable
// folder: the file stays its owner's, in its group, with its mode.
TEST(FileSave, AnotherUsersFileStaysTheirs) {
    if (!IsRoot()) GTEST_SKIP() << "needs root to act as two users";
    TempFolder dir;
    const fs::path folder = dir.path / "team";
    fs::create_directory(folder);
    ASSERT_EQ(::chown(folder.c_str(), OwnerA, Shared), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 02775), 0);
    ASSERT_EQ(::chmod(dir.path.c_str(), 0755), 0);
    const fs::path file = folder / "team.qil";
    WriteBytes(file, "written by A");
    ASSERT_EQ(::chown(file.c_str(), OwnerA, Shared), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0660), 0);

    EXPECT_TRUE(RunAs(UserB, {Shared}, [&] { return FileIO::WriteFileAtomically(file.string(), "saved by B").ok; }));
    EXPECT_EQ(ReadBytes(file), "saved by B");
    EXPECT_EQ(OwnershipOf(file), (Ownership{OwnerA, Shared, 0660, 1}));
    EXPECT_TRUE(RunAs(OwnerA, {Shared}, [&] { return FileIO::ReadFile(file.string()).ok; })) << "A reads it still";
}

// ACL entries and extended attributes stay as they were, whether the save renames or not.
TEST(FileSave, KeepsAclEntriesAndExtendedAttributes) {
    TempFolder dir;
    const fs::path file = dir.path / "project.qil";
    WriteBytes(file, "old");
    const std::string acl = AclWithSomeone();
    if (::setxattr(file.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
        GTEST_SKIP() << "this file system keeps no ACL: " << std::strerror(errno);
    if (::setxattr(file.c_str(), "user.reviewed", "yes", 3, 0) != 0)
        GTEST_SKIP() << "this file system keeps no user attributes: " << std::strerror(errno);
    const Ownership before = OwnershipOf(file);
    const std::string aclBefore = Attribute(file, "system.posix_acl_access");

    const auto r = FileIO::WriteFileAtomically(file.string(), "new");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(Attribute(file, "system.posix_acl_access"), aclBefore);
    EXPECT_EQ(Attribute(file, "user.reviewed"), "yes");
    EXPECT_EQ(OwnershipOf(file), before) << "the mask is not widened";
}

// A hard-linked file is written where it stands: every name holds the new content and it stays
// one file.
TEST(FileSave, EveryNameOfAHardLinkedFileGetsTheNewContent) {
    TempFolder dir;
    const fs::path file = dir.path / "project.qil";
    const fs::path twin = dir.path / "twin.qil";
    WriteBytes(file, "old content that is longer");
    fs::create_hard_link(file, twin);
    const auto r = FileIO::WriteFileAtomically(file.string(), "new");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(r.inPlace);
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(ReadBytes(twin), "new");
    EXPECT_EQ(fs::hard_link_count(file), 2u);
    EXPECT_EQ(NamesIn(dir.path), (std::vector<std::string>{"project.qil", "twin.qil"})) << "no copy left";
}

// A write in place that fails part-way (here the file size limit of the process) puts the old
// content back and leaves no copy behind.
TEST(FileSave, FailedWriteInPlacePutsTheOldContentBack) {
    TempFolder dir;
    const fs::path file = dir.path / "project.qil";
    WriteBytes(file, "old content");
    fs::create_hard_link(file, dir.path / "twin.qil");
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        const auto r = FileIO::WriteFileAtomically(file.string(), std::string(100000, 'n'));
        ::_exit(!r.ok && r.errorNumber == FileIO::DiskFull ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save fails with Disk full";
    EXPECT_EQ(ReadBytes(file), "old content");
    EXPECT_EQ(NamesIn(dir.path), (std::vector<std::string>{"project.qil", "twin.qil"}));
}

// The owner's save, and the superuser's, keep the set-user-id and set-group-id bits, renamed or
// written in place (a write by anyone but the superuser clears them).
TEST(FileSave, OwnersSaveKeepsSetIdBits) {
    TempFolder dir;
    const bool root = IsRoot();
    if (root) {
        ASSERT_EQ(::chown(dir.path.c_str(), OwnerA, Shared), 0);
    }
    for (const bool bySuperuser : {false, true}) {
        if (bySuperuser && !root) continue;
        for (const mode_t mode : {04644, 02674, 06774}) {
            for (const bool linked : {false, true}) {
                const std::string name = "setid-" + std::to_string(mode) + (linked ? "-linked" : "") +
                                         (bySuperuser ? "-root" : "") + ".qil";
                const fs::path file = dir.path / name;
                WriteBytes(file, "old");
                if (linked) fs::create_hard_link(file, file.string() + ".twin");
                if (root) {
                    ASSERT_EQ(::chown(file.c_str(), OwnerA, Shared), 0);
                }
                ASSERT_EQ(::chmod(file.c_str(), mode), 0);
                const auto save = [&] { return FileIO::WriteFileAtomically(file.string(), "new").ok; };
                EXPECT_TRUE(root && !bySuperuser ? RunAs(OwnerA, {Shared}, save) : save());
                EXPECT_EQ(ReadBytes(file), "new");
                EXPECT_EQ(OwnershipOf(file).mode, mode)
                    << std::oct << mode << (linked ? " written in place" : " renamed")
                    << (bySuperuser ? " by root" : "");
            }
        }
    }
}

// Two saves over one name of a hard-linked file, the second started up to 2 ms after the first:
// the file ends as one version whose save succeeded, whole, under both names.
TEST(FileSave, TwoSavesAtOnceLeaveOneWholeVersion) {
    TempFolder dir;
    const fs::path file = dir.path / "p.qil";
    const fs::path twin = dir.path / "q.qil";
    const std::string versions[2] = {std::string(3 << 20, 'a'), std::string(1 << 20, 'b')};
    for (int round = 0; round < 40; ++round) {
        fs::remove(twin);
        WriteBytes(file, "old");
        fs::create_hard_link(file, twin);
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        pid_t savers[2];
        for (int s = 0; s < 2; ++s) {
            savers[s] = ::fork();
            if (savers[s] == 0) {
                char go = 0;
                if (::read(start[0], &go, 1) != 1) ::_exit(2);
                if (s == 1) ::usleep(static_cast<useconds_t>(round % 10 * 200));
                ::_exit(FileIO::WriteFileAtomically(file.string(), versions[s]).ok ? 0 : 1);
            }
        }
        EXPECT_EQ(::write(start[1], "go", 2), 2);
        ::close(start[0]);
        ::close(start[1]);
        bool ok[2];
        for (int s = 0; s < 2; ++s) {
            int status = 0;
            ::waitpid(savers[s], &status, 0);
            ok[s] = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        const std::string now = ReadBytes(file);
        EXPECT_TRUE((ok[0] && now == versions[0]) || (ok[1] && now == versions[1]))
            << "round " << round << ": " << now.size() << " bytes, starting '" << now.substr(0, 1) << "', ending "
            << static_cast<int>(now.empty() ? -1 : now.back()) << "; saves ok: " << ok[0] << ok[1];
        EXPECT_TRUE(ReadBytes(twin) == now) << "round " << round;
        EXPECT_EQ(NamesIn(dir.path), (std::vector<std::string>{"p.qil", "q.qil"})) << "round " << round;
    }
}

// A program holding a lease on the file is told as such, and the file is left as it was.
TEST(FileSave, LeaseOfAnotherProgramIsToldAsSuch) {
    TempFolder dir;
    const fs::path file = dir.path / "held.qil";
    WriteBytes(file, "old");
    fs::create_hard_link(file, dir.path / "twin.qil");
    const int held = ::open(file.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    const auto oldAction = std::signal(SIGIO, SIG_IGN);  // the kernel asks the holder to let go
    if (::fcntl(held, F_SETLEASE, F_RDLCK) != 0) {
        std::signal(SIGIO, oldAction);
        ::close(held);
        GTEST_SKIP() << "no lease can be taken here: " << std::strerror(errno);
    }
    const auto r = FileIO::WriteFileAtomically(file.string(), "new");
    ::fcntl(held, F_SETLEASE, F_UNLCK);
    ::close(held);
    std::signal(SIGIO, oldAction);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("lease"), std::string::npos) << r.message;
    EXPECT_EQ(ReadBytes(file), "old");
}

// The copy a killed save in place kept is found again when the file is opened: beside it, or in
// the folder of kept copies where the file's folder was not the saver's to write, and there only
// for the file of that folder, not for one of the same name elsewhere.
TEST(FileSave, KeptCopiesAreFoundForTheirFileOnly) {
    TempFolder dir;
    const StateHome state(dir.path / "state");
    fs::create_directories(dir.path / "mine");
    fs::create_directories(dir.path / "shut");
    fs::create_directories(dir.path / "elsewhere");
    for (const char* folder : {"mine", "shut", "elsewhere"}) WriteBytes(dir.path / folder / "p.qil", "old");
    if (IsRoot()) {
        ASSERT_EQ(::chown((dir.path / "mine").c_str(), UserB, UserB), 0);
        ASSERT_EQ(::chown((dir.path / "mine" / "p.qil").c_str(), UserB, UserB), 0);
    }
    ::chmod((dir.path / "shut" / "p.qil").c_str(), 0666);
    ::chmod((dir.path / "shut").c_str(), 0555);
    ::chmod(dir.path.c_str(), 0777);
    for (const char* folder : {"mine", "shut"}) {
        const fs::path file = dir.path / folder / "p.qil";
        EXPECT_TRUE(IsRoot() ? RunAs(UserB, {}, KeepACopy(file)) : InChild(KeepACopy(file))) << folder;
    }
    std::vector<std::string> copies;
    for (const char* folder : {"mine", "shut", "elsewhere"}) {
        const auto left = FileIO::LeftOversOfInterruptedSaves((dir.path / folder / "p.qil").string());
        EXPECT_TRUE(left.temporaries.empty()) << folder;
        EXPECT_EQ(left.keptCopies.size(), std::string(folder) == "elsewhere" ? 0u : 1u) << folder;
        for (const auto& copy : left.keptCopies) {
            EXPECT_EQ(ReadBytes(copy), "old") << copy;
            copies.push_back(fs::path(copy).parent_path().filename().string());
        }
    }
    EXPECT_EQ(copies, (std::vector<std::string>{"mine", "kept"})) << "beside the file, and in the kept copies";
    ::chmod((dir.path / "shut").c_str(), 0755);
}

// A save killed while it copies the old content aside (here by the file size limit of the
// process, which the copy meets part-way) never leaves a part of it under a kept copy's name,
// beside the file or in the folder of kept copies; the next save leaves nothing of it. Both
// where the folder takes an unnamed file and where it does not (its O_TMPFILE open made to
// fail): the copy is then a named temporary until it is whole.
TEST(FileSave, CopyKilledPartWayIsNeverAKeptCopy) {
    TempFolder dir;
    const fs::path state = dir.path / "state";
    const StateHome stateHome(state);
    ::chmod(dir.path.c_str(), 0777);
    const std::string old = std::string(100000, 'o');
    // Written in place as it has two names; as its folder is not the saver's to write.
    const auto prepare = [&](const std::string& folder) {
        const fs::path file = dir.path / folder / "p.qil";
        fs::create_directories(file.parent_path());
        ::chmod(file.parent_path().c_str(), 0777);
        fs::remove(file.parent_path() / "twin.qil");
        WriteBytes(file, old);
        if (folder == "linked") fs::create_hard_link(file, file.parent_path() / "twin.qil");
        ::chmod(file.c_str(), 0666);
        if (folder == "shut") ::chmod(file.parent_path().c_str(), 0555);
        return file;
    };
    const auto save = [](const fs::path& file, bool killed) {
        return [file, killed] {
            if (killed) {
                const rlimit small{16384, 16384};
                ::setrlimit(RLIMIT_FSIZE, &small);  // SIGXFSZ ends the process there
            }
            return FileIO::WriteFileAtomically(file.string(), "new").ok;
        };
    };
    for (const bool unnamed : {true, false}) {
        for (const std::string folder : {"linked", "shut"}) {
            const std::string what = folder + (unnamed ? "" : ", no unnamed files");
            const fs::path file = prepare(folder);
            const pid_t child = ::fork();
            if (child == 0) {
                if (IsRoot() && (::setgid(UserB) != 0 || ::setuid(UserB) != 0)) ::_exit(2);
                if (!unnamed && !FailingCalls::Fail(SYS_openat, EOPNOTSUPP, 2, O_TMPFILE)) ::_exit(3);
                ::_exit(save(file, true)() ? 0 : 1);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << what << ": status " << status;
            EXPECT_EQ(ReadBytes(file), old) << what;
            EXPECT_EQ(FileIO::LeftOversOfInterruptedSaves(file.string()).keptCopies, std::vector<std::string>{})
                << what;
            const auto named = [&] {
                std::vector<std::string> names;
                for (const fs::path& place : {file.parent_path(), state / "delk/kept"}) {
                    if (!fs::exists(place)) continue;
                    for (const auto& name : NamesIn(place))
                        if (name.rfind(".~delk-", 0) == 0) names.push_back(name);
                }
                return names;
            };
            EXPECT_TRUE(unnamed || !named().empty()) << what << ": the killed copy left no temporary";
            for (const auto& name : named()) EXPECT_EQ(name.rfind(".~delk-kept-", 0), std::string::npos) << what;
            EXPECT_TRUE(IsRoot() ? RunAs(UserB, {}, save(file, false)) : InChild(save(file, false))) << what;
            EXPECT_EQ(ReadBytes(file), "new") << what;
            EXPECT_EQ(named(), std::vector<std::string>{}) << what << ": left after the next save";
        }
    }
    ::chmod((dir.path / "shut").c_str(), 0755);
}

// The copy of the old content is as readable as the file and no more: it takes the file's ACL,
// not the one a folder's default ACL gives a new file.
TEST(FileSave, KeptCopyTakesTheFilesAcl) {
    TempFolder dir;
    const std::string acl = AclWithSomeone();
    const struct {
        const char* name;
        bool fileAcl;
        bool folderDefaultAcl;
    } cases[] = {
        {"file that another user reads through its ACL", true, false},
        {"file in a folder whose default ACL names another user", false, true},
        {"file with an ACL in such a folder", true, true},
    };
    for (const auto& c : cases) {
        const fs::path folder = dir.path / c.name;
        fs::create_directory(folder);
        if (c.folderDefaultAcl &&
            ::setxattr(folder.c_str(), "system.posix_acl_default", acl.data(), acl.size(), 0) != 0)
            GTEST_SKIP() << "this file system keeps no ACL: " << std::strerror(errno);
        const fs::path file = folder / "p.qil";
        WriteBytes(file, "old");
        ::removexattr(file.c_str(), "system.posix_acl_access");  // the one the folder gave
        ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
        if (c.fileAcl && ::setxattr(file.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
            GTEST_SKIP() << "this file system keeps no ACL: " << std::strerror(errno);

        ASSERT_TRUE(InChild(KeepACopy(file))) << c.name;
        const auto copies = FileIO::LeftOversOfInterruptedSaves(file.string()).keptCopies;
        ASSERT_EQ(copies.size(), 1u) << c.name;
        EXPECT_EQ(Attribute(copies[0], "system.posix_acl_access"), Attribute(file, "system.posix_acl_access"))
            << c.name;
        EXPECT_EQ(OwnershipOf(copies[0]).mode, OwnershipOf(file).mode) << c.name;
        if (IsRoot()) {
            const fs::path copy = copies[0];
            const bool readsTheFile = RunAs(Someone, {}, [&] { return Readable(file); });
            EXPECT_EQ(RunAs(Someone, {}, [&] { return Readable(copy); }), readsTheFile)
                << c.name << ": the user the ACL names";
        }
    }
}

// Where the copy cannot be given the file's ACL (the call that gives it fails), it keeps the mode
// it was made with, its owner's alone: the file's mode without its ACL would let the file's
// group do what the mask allows, more than the ACL lets it.
TEST(FileSave, KeptCopyWithoutTheFilesAclIsItsOwnersAlone) {
    TempFolder dir;
    const std::string acl = AclWithSomeone();
    for (const int error : {EPERM, EIO, ENOSPC, EDQUOT}) {
        const fs::path folder = dir.path / std::to_string(error);
        fs::create_directory(folder);
        const fs::path file = folder / "p.qil";
        WriteBytes(file, "old");
        ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
        if (::setxattr(file.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
            GTEST_SKIP() << "this file system keeps no ACL: " << std::strerror(errno);
        const pid_t child = ::fork();
        if (child == 0) {
            if (!FailingCalls::Fail(SYS_fsetxattr, error)) ::_exit(2);
            ::_exit(KeepACopy(file)() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 2) GTEST_SKIP() << "no system call can be made to fail here";
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << std::strerror(error) << ": no copy";
        const auto copies = FileIO::LeftOversOfInterruptedSaves(file.string()).keptCopies;
        ASSERT_EQ(copies.size(), 1u) << std::strerror(error);
        EXPECT_EQ(ReadBytes(copies[0]), "old") << std::strerror(error);
        EXPECT_EQ(OwnershipOf(copies[0]).mode, 0600u) << std::strerror(error);
        EXPECT_EQ(Attribute(copies[0], "system.posix_acl_access"), "") << std::strerror(error);
    }
}

// A saver outside the file's group cannot give the copy that group. Those who may read the file
// read the copy all the same (the file's owner and group through entries naming them), and no
// one else may read or write it.
TEST(FileSave, KeptCopyOfASaverOutsideTheGroupIsReadAsTheFile) {
    if (!IsRoot()) GTEST_SKIP() << "needs root to act as several users";
    using namespace AclBytes;
    constexpr gid_t Named = 41011;
    const struct Person {
        char letter;
        uid_t user;
        std::vector<gid_t> groups;
    } people[] = {
        {'A', OwnerA, {OwnerA}},           // the file's owner
        {'B', UserB, {UserB}},             // the saver in rows that name one
        {'C', Someone, {Someone}},         // named by the file's ACL
        {'D', 41004, {41004, Shared}},     // in the file's group
        {'E', 41005, {OwnerA, UserB}},     // in the groups of the savers
        {'N', 41006, {41006, Named}},      // in a group the ACL names
        {'Z', 41007, {41007}},             // anyone else
    };
    const struct {
        const char* name;
        uid_t saver;
        mode_t mode;
        std::string acl;  // none where empty
        const char* fileReaders;
        const char* copyReaders;
        mode_t copyMode;
    } cases[] = {
        {"ACL naming users", UserB, 0600,
         Of({{UserObj, RW}, {User, RW, UserB}, {User, R, Someone}, {GroupObj, None}, {Mask, RW}, {Other, None}}),
         "ABC", "ABC", 0660},
        {"ACL naming a group", UserB, 0640,
         Of({{UserObj, RW}, {User, RW, UserB}, {GroupObj, R}, {Group, R, Named}, {Mask, RW}, {Other, None}}),
         "ABDN", "ABDN", 0660},
        {"ACL shutting the saver's group out", UserB, 0644,
         Of({{UserObj, RW}, {User, RW, UserB}, {GroupObj, R}, {Group, None, UserB}, {Mask, RW}, {Other, R}}),
         "ABCDNZ", "ABCDNZ", 0664},
        {"no ACL, saved by its owner", OwnerA, 0640, "", "AD", "AD", 0640},
    };
    TempFolder dir;
    for (const auto& c : cases) {
        const fs::path folder = dir.path / c.name;
        fs::create_directory(folder);
        ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
        const fs::path file = folder / "p.qil";
        WriteBytes(file, "old");
        ASSERT_EQ(::chown(file.c_str(), OwnerA, Shared), 0);
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        if (!c.acl.empty() && ::setxattr(file.c_str(), "system.posix_acl_access", c.acl.data(), c.acl.size(), 0) != 0)
            GTEST_SKIP() << "this file system keeps no ACL: " << std::strerror(errno);

        ASSERT_TRUE(RunAs(c.saver, {c.saver}, KeepACopy(file))) << c.name;
        const auto copies = FileIO::LeftOversOfInterruptedSaves(file.string()).keptCopies;
        ASSERT_EQ(copies.size(), 1u) << c.name;
        const fs::path copy = copies[0];
        EXPECT_EQ(OwnershipOf(copy).mode, c.copyMode) << c.name << std::oct << ": mode " << c.copyMode;
        for (const Person& p : people) {
            const auto may = [&](const fs::path& path, int how) {
                return RunAs(p.user, p.groups, [&] {
                    const int fd = ::open(path.c_str(), how);
                    if (fd >= 0) ::close(fd);
                    return fd >= 0;
                });
            };
            const std::string who = std::string(c.name) + ": " + p.letter;
            EXPECT_EQ(may(file, O_RDONLY), std::strchr(c.fileReaders, p.letter) != nullptr) << who << " reads the file";
            EXPECT_EQ(may(copy, O_RDONLY), std::strchr(c.copyReaders, p.letter) != nullptr) << who << " reads the copy";
            EXPECT_TRUE(!may(copy, O_WRONLY) || may(file, O_WRONLY)) << who << " writes the copy, not the file";
        }
    }
}

// A copy is told for the file it was made from only: not for a file whose name agrees with its
// file's name up to where a copy's name is cut. A copy named as before copies carried a mark of
// their file is still told.
TEST(FileSave, KeptCopiesAreToldForTheFileTheyWereMadeFrom) {
    TempFolder dir;
    const fs::path state = dir.path / "state";
    const StateHome stateHome(state);
    fs::create_directories(state / "delk/kept");
    const std::string common(240, 'n');
    const fs::path first = dir.path / (common + "-1.qil");
    const fs::path second = dir.path / (common + "-2.qil");
    WriteBytes(first, "old 1");
    WriteBytes(second, "old 2");
    ASSERT_TRUE(InChild(KeepACopy(first)));
    const auto firsts = FileIO::LeftOversOfInterruptedSaves(first.string()).keptCopies;
    ASSERT_EQ(firsts.size(), 1u);
    EXPECT_EQ(ReadBytes(firsts[0]), "old 1");
    EXPECT_EQ(FileIO::LeftOversOfInterruptedSaves(second.string()).keptCopies, std::vector<std::string>{})
        << "the second file has no copy";

    // Named as before: beside the file, and in the folder of kept copies with a mark of the file's folder.
    const fs::path short1 = dir.path / "p.qil";
    WriteBytes(short1, "torn");
    WriteBytes(dir.path / "q.qil", "whole");
    FileIO::ContentHash folderMark;
    folderMark.Add(fs::canonical(dir.path).string());
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(folderMark.Value() & 0xffffffffu));
    const std::vector<std::string> earlier = {
        (dir.path / ".~delk-kept-Ab12Cd-p.qil").string(),
        (state / "delk/kept" / (".~delk-kept-Ef34Gh-" + std::string(hex) + "-p.qil")).string()};
    for (const auto& copy : earlier) WriteBytes(copy, "old");
    EXPECT_EQ(FileIO::LeftOversOfInterruptedSaves(short1.string()).keptCopies, earlier);
    EXPECT_EQ(FileIO::LeftOversOfInterruptedSaves((dir.path / "q.qil").string()).keptCopies,
              std::vector<std::string>{});
}

// ---- new files and the umask ----------------------------------------------------------------

TEST(FileSave, NewFilesFollowTheUmask) {
    TempFolder dir;
    const struct {
        mode_t umask;
        mode_t mode;
    } cases[] = {{077, 0600}, {022, 0644}, {002, 0664}};
    for (const auto& c : cases) {
        const mode_t old = ::umask(c.umask);
        const fs::path file = dir.path / ("new-" + std::to_string(c.umask) + ".qil");
        const auto r = FileIO::WriteFileAtomically(file.string(), "new");
        ::umask(old);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(OwnershipOf(file).mode, c.mode) << "umask " << c.umask;
    }
}

// A new file never replaces one that is there, and is no more open than asked.
TEST(FileSave, NewFileWritesOnlyAFreeName) {
    TempFolder dir;
    const fs::path file = dir.path / "DELK.INI.bak";
    const auto made = FileIO::WriteNewFile(file.string(), "first", 0600);
    ASSERT_TRUE(made.ok) << made.message;
    EXPECT_EQ(OwnershipOf(file).mode, 0600u);
    const auto again = FileIO::WriteNewFile(file.string(), "second", 0600);
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(ReadBytes(file), "first");
    EXPECT_EQ(NamesIn(dir.path), std::vector<std::string>{"DELK.INI.bak"});
}

// ---- files the user may write ---------------------------------------------------------------

TEST(FileSave, WritableFilesAreSavedWhereTheFolderIsNotTheUsers) {
    if (!IsRoot()) GTEST_SKIP() << "needs root to act as another user";
    TempFolder dir;
    ASSERT_EQ(::chmod(dir.path.c_str(), 0755), 0);
    // A file of B's in a folder B may not write.
    const fs::path locked = dir.path / "locked";
    fs::create_directory(locked);
    ASSERT_EQ(::chmod(locked.c_str(), 0755), 0);
    const fs::path own = locked / "own.qil";
    WriteBytes(own, "old");
    ASSERT_EQ(::chown(own.c_str(), UserB, UserB), 0);
    // Another user's 0666 file in a sticky folder.
    const fs::path sticky = dir.path / "sticky";
    fs::create_directory(sticky);
    ASSERT_EQ(::chmod(sticky.c_str(), 01777), 0);
    const fs::path others = sticky / "others.qil";
    WriteBytes(others, "old");
    ASSERT_EQ(::chown(others.c_str(), OwnerA, OwnerA), 0);
    ASSERT_EQ(::chmod(others.c_str(), 0666), 0);
    // Copies of the old content that cannot lie beside the file go to the user's own folder.
    const fs::path home = dir.path / "home";
    fs::create_directory(home);
    ASSERT_EQ(::chown(home.c_str(), UserB, UserB), 0);

    for (const fs::path& file : {own, others}) {
        const Ownership before = OwnershipOf(file);
        std::string message;
        EXPECT_TRUE(RunAs(UserB, {}, [&] {
            ::setenv("HOME", home.c_str(), 1);
            ::unsetenv("XDG_STATE_HOME");
            return FileIO::WriteFileAtomically(file.string(), "new").ok;
        })) << file;
        EXPECT_EQ(ReadBytes(file), "new") << file;
        EXPECT_EQ(OwnershipOf(file), before) << file;
    }
    EXPECT_EQ(NamesIn(sticky), std::vector<std::string>{"others.qil"});
    EXPECT_TRUE(fs::is_empty(home / ".local/state/delk/kept")) << "the copies were kept there, and removed";
}

// Where the ACL calls answer "not supported" on a file system that may keep ACLs it does not
// show (a network share, FUSE), a new file could neither take on the file's ACL nor shed its
// folder's: the file is written where it stands and keeps its own, and the history says why.
TEST(FileSave, FileWhoseAclCannotBeSeenIsWrittenWhereItStands) {
    TempFolder dir;
    const fs::path file = dir.path / "p.qil";
    WriteBytes(file, "old");
    const std::string acl = AclWithSomeone();
    if (::setxattr(file.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
        GTEST_SKIP() << "this file system keeps no ACL: " << std::strerror(errno);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    const int saved = SaveInChild(
        file, [] { return FailingCalls::FailAttributeCalls(EOPNOTSUPP); }, "its file system does not show its ACL");
    if (saved == 2) GTEST_SKIP() << "no system call can be made to fail here";
    EXPECT_EQ(saved, 0);
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(Attribute(file, "system.posix_acl_access"), acl);
    EXPECT_EQ(NamesIn(dir.path), std::vector<std::string>{"p.qil"}) << "the copy of the old content was removed";
}

// A file system known to keep no ACL of any kind (ramfs) answers "not supported" too: its files
// are renamed into place as before.
TEST(FileSave, FileOnAFileSystemWithoutAclsIsRenamedIntoPlace) {
    if (!IsRoot()) GTEST_SKIP() << "needs root to mount";
    TempFolder dir;
    const fs::path ram = dir.path / "ram";
    fs::create_directory(ram);
    const fs::path file = ram / "p.qil";
    const int saved = SaveInChild(file, [&] {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("delk-test", ram.c_str(), "ramfs", 0, "mode=0755") != 0)
            return false;
        WriteBytes(file, "old");
        return true;
    }, {});
    if (saved == 2) GTEST_SKIP() << "no ramfs can be mounted here";
    EXPECT_EQ(saved, 0);
}

TEST(FileSave, BindMountedFileIsSaved) {
    if (!IsRoot()) GTEST_SKIP() << "needs root to mount";
    TempFolder dir;
    const fs::path source = dir.path / "source.qil";
    const fs::path mounted = dir.path / "mounted.qil";
    WriteBytes(source, "old");
    WriteBytes(mounted, "");
    const pid_t child = ::fork();
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(source.c_str(), mounted.c_str(), nullptr, MS_BIND, nullptr) != 0)
            ::_exit(2);
        ::_exit(FileIO::WriteFileAtomically(mounted.string(), "new").ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2) GTEST_SKIP() << "no bind mount here";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadBytes(source), "new");
}

// ---- names and the system -------------------------------------------------------------------

TEST(FileSave, NamesUpToTheLongestTheSystemTakesAreSaved) {
    TempFolder dir;
    for (const std::size_t length : {std::size_t{246}, std::size_t{247}, std::size_t{255}}) {
        const fs::path file = dir.path / (std::string(length - 4, 'n') + ".qil");
        for (const char* bytes : {"first", "second"}) {
            const auto r = FileIO::WriteFileAtomically(file.string(), bytes);
            EXPECT_TRUE(r.ok) << length << ": " << r.message;
            EXPECT_EQ(ReadBytes(file), bytes) << length;
        }
    }
}

TEST(FileSave, LoopOfLinksIsToldAsSuch) {
    TempFolder dir;
    fs::create_symlink(dir.path / "loop-b", dir.path / "loop-a");
    fs::create_symlink(dir.path / "loop-a", dir.path / "loop-b");
    const std::string loop = (dir.path / "loop-a").string();
    for (const auto& message : {FileIO::WriteFileAtomically(loop, "x").message, FileIO::ReadFile(loop).message}) {
        EXPECT_NE(message.find("loop of symbolic links"), std::string::npos) << message;
        EXPECT_NE(message.find(loop), std::string::npos) << message;
    }
}

// Without /proc, as a user who may not name an unnamed file otherwise, saves still work, and
// saves running at once on one folder never remove each other's temporaries. (Two saves that
// make one new file at once are another matter: the second refuses to replace the first's.)
TEST(FileSave, SavesWorkWithoutProcAndSideBySide) {
    if (!IsRoot()) GTEST_SKIP() << "needs root to unmount /proc in a namespace of its own";
    TempFolder dir;
    ASSERT_EQ(::chown(dir.path.c_str(), UserB, UserB), 0);
    for (const char* name : {"p0.qil", "p1.qil"}) {
        WriteBytes(dir.path / name, "first");
        ASSERT_EQ(::chown((dir.path / name).c_str(), UserB, UserB), 0);
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::umount2("/proc", MNT_DETACH) != 0)
            ::_exit(2);
        if (::setgid(UserB) != 0 || ::setuid(UserB) != 0) ::_exit(3);
        std::vector<pid_t> savers;
        for (int s = 0; s < 4; ++s) {
            const pid_t saver = ::fork();
            if (saver == 0) {
                const std::string file = (dir.path / ("p" + std::to_string(s % 2) + ".qil")).string();
                for (int i = 0; i < 150; ++i) {
                    const auto r = FileIO::WriteFileAtomically(file, std::string(1000 + i, 'a' + s));
                    if (!r.ok) {
                        std::fprintf(stderr, "save %d of saver %d: %s\n", i, s, r.message.c_str());
                        ::_exit(1);
                    }
                }
                ::_exit(0);
            }
            savers.push_back(saver);
        }
        int failed = 0;
        for (const pid_t saver : savers) {
            int status = 0;
            ::waitpid(saver, &status, 0);
            failed += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        ::_exit(failed ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot unmount /proc here";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(NamesIn(dir.path), (std::vector<std::string>{"p0.qil", "p1.qil"}));
}

// ---- what was read or written last ----------------------------------------------------------

// A stamp tells a change of content, however the file's time of change was left, and only that.
TEST(FileSave, StampsCompareContent) {
    TempFolder dir;
    const fs::path file = dir.path / "project.qil";
    const auto written = FileIO::WriteFileAtomically(file.string(), "first");
    ASSERT_TRUE(written.ok);
    struct stat st {};
    ::stat(file.c_str(), &st);

    // Same size, time of change put back.
    WriteBytes(file, "other");
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    EXPECT_NE(FileIO::StampOf(file.string()), written.stamp);

    // Touched only, or the same bytes written again: no change.
    WriteBytes(file, "first");
    ASSERT_EQ(::utime(file.c_str(), nullptr), 0);
    EXPECT_EQ(FileIO::StampOf(file.string()), written.stamp);
    EXPECT_EQ(FileIO::StampOfBytes(FileIO::ReadFile(file.string()).bytes), written.stamp);
}
