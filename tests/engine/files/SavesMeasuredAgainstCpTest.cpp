// Saves on real shares measured against cp on the same share, every result read on the server
// (the folder below the mount): what cp may not write, a save may not either, and it says the
// server's reason; what cp leaves of a file (inode, owner, group, mode, ACL), a save leaves; a
// failure cp hears (many shares tell a failed upload only when the file is closed), a save
// reports, with nothing of its own left on the server and the old content whole; and no copy of
// the old content is ever readable by others, also where a save is killed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "AclBytes.h"
#include "DesktopShares.h"
#include "MadeUpUsers.h"
#include "RcloneMount.h"
#include "SaveProbes.h"
#include "SmallTmpfs.h"
#include "SshfsMount.h"
#include "TestFiles.h"
#include "UnwritableFolders.h"
#include "files/FileFailures.h"
#include "files/FileIO.h"

namespace fs = std::filesystem;

namespace {

using DesktopShares::Eventually;
using DesktopShares::ReadOnceWritten;
using SaveProbes::Attribute;
using SaveProbes::NamesIn;
using TestFiles::ReadBytes;
using TestFiles::WriteBytes;

using Names = std::vector<std::string>;

constexpr char AccessAcl[] = "system.posix_acl_access";
constexpr uid_t Stranger = 23456;  // owns files on the server, logs in nowhere
constexpr gid_t StrangersGroup = 23457;

// What the server keeps of a file, read on the server.
struct Kept {
    ino_t inode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    std::string acl;
    bool operator==(const Kept&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Kept& k) {
    return out << "inode " << k.inode << ", owner " << k.owner << ", group " << k.group << ", mode " << std::oct
               << k.mode << std::dec << ", ACL of " << k.acl.size() << " bytes";
}

Kept KeptOf(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return {};
    return {st.st_ino, st.st_uid, st.st_gid, static_cast<mode_t>(st.st_mode & 07777), Attribute(file, AccessAcl)};
}

// The same without the inode: what a twin file is compared by.
Kept RightsOf(const fs::path& file) {
    Kept k = KeptOf(file);
    k.inode = 0;
    return k;
}

bool MakeFile(const fs::path& file, const std::string& bytes, uid_t owner, gid_t group, mode_t mode,
              const std::string& acl = {}) {
    WriteBytes(file, bytes);
    return ::chown(file.c_str(), owner, group) == 0 && ::chmod(file.c_str(), mode) == 0 &&
           (acl.empty() || ::setxattr(file.c_str(), AccessAcl, acl.data(), acl.size(), 0) == 0);
}

// The names in a folder, none where there is no folder.
Names NamesInIfAny(const fs::path& dir) { return fs::is_directory(dir) ? NamesIn(dir) : Names{}; }

// The names in the server folder once they are Expected, or as they stand after 10 s: sshfs lets
// go of a file a moment after its close has returned, and a file removed while it still holds it
// stays, hidden, until then.
Names ServerNamesOnce(const fs::path& server, const Names& expected) {
    return Eventually([&] { return NamesIn(server); }, expected);
}

Names Without(Names names, const std::string& name) {
    std::erase(names, name);
    return names;
}

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// The temporaries and copies of the program's own among Names.
Names OwnFiles(const Names& names) {
    Names own;
    for (const std::string& name : names)
        if (StartsWith(name, ".~delk-")) own.push_back(name);
    return own;
}

// The names in Server of temporaries of a save of File (the file's name on the share).
Names TemporariesOf(const fs::path& server, const fs::path& file) {
    const std::string prefix = fs::path(FileIO::SaveTemporaryPrefix(file.string())).filename().string();
    Names temporaries;
    for (const std::string& name : NamesIn(server))
        if (StartsWith(name, prefix)) temporaries.push_back(name);
    return temporaries;
}

// What a save said.
struct Told {
    bool ok = false;
    int errorNumber = -1;
    std::string message;
};

Told Save(const fs::path& file, const std::string& bytes) {
    const FileIO::WriteResult r = FileIO::WriteFileAtomically(file.string(), bytes);
    return {r.ok, r.errorNumber, r.message};
}

// A save as User (in Group) in a child process, its result read back through a pipe.
Told SaveAs(uid_t user, gid_t group, const fs::path& file, const std::string& bytes) {
    int ends[2];
    if (::pipe(ends) != 0) return {false, -1, "no pipe"};
    const int status = MadeUpUsers::StatusInChild([&] {
        ::close(ends[0]);
        if (!MadeUpUsers::Become(user, {group})) return 2;
        const Told told = Save(file, bytes);
        const std::string report =
            std::to_string(told.ok) + " " + std::to_string(told.errorNumber) + " " + told.message;
        return ::write(ends[1], report.data(), report.size()) == static_cast<ssize_t>(report.size()) ? 0 : 3;
    });
    ::close(ends[1]);
    std::string report;
    char block[4096];
    for (ssize_t n; (n = ::read(ends[0], block, sizeof block)) > 0;) report.append(block, static_cast<std::size_t>(n));
    ::close(ends[0]);
    if (status != 0)
        return {false, -1, "the save as user " + std::to_string(user) + " did not run: " + std::to_string(status)};
    Told told;
    const std::size_t first = report.find(' ');
    const std::size_t second = report.find(' ', first + 1);
    told.ok = report.substr(0, first) == "1";
    told.errorNumber = std::stoi(report.substr(first + 1, second - first - 1));
    told.message = report.substr(second + 1);
    return told;
}

// What cp did copying Source over Target: its exit status and what it said.
struct CpRun {
    int status = -1;
    std::string said;
};

// Runs /bin/cp as User (in Group) in a child process; as this process's user where User is it.
CpRun CpAs(uid_t user, gid_t group, const fs::path& source, const fs::path& target, const fs::path& log) {
    CpRun run;
    run.status = MadeUpUsers::StatusInChild([&] {
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (out >= 0) ::dup2(out, STDERR_FILENO);
        if (user != ::geteuid() && !MadeUpUsers::Become(user, {group})) return 126;
        ::execl("/bin/cp", "cp", source.c_str(), target.c_str(), static_cast<char*>(nullptr));
        return 127;
    });
    run.said = ReadBytes(log);
    return run;
}

// The failure a save reports for the system error cp was told (the system's words end the first
// line of cp's message that has them); ok where cp was told none.
FileIO::Result FailureCpWasTold(const CpRun& run, const fs::path& path) {
    std::istringstream lines(run.said);
    for (std::string line; std::getline(lines, line);)
        for (int error = 1; error < 256; ++error)
            if (const char* words = ::strerrordesc_np(error); words && line.ends_with(std::string(": ") + words))
                return FileIO::Detail::Failure(error, false, path.string());
    return {};
}

CpRun Cp(const fs::path& source, const fs::path& target, const fs::path& log) {
    return CpAs(::geteuid(), ::getegid(), source, target, log);
}

std::ostream& operator<<(std::ostream& out, const CpRun& run) {
    return out << "cp exit status " << run.status << ": " << run.said;
}

// The server user's account (its files on the server are its own): "nobody" where there is one.
bool ServerUser(uid_t& user, gid_t& group) {
    const passwd* account = ::getpwnam("nobody");
    if (account == nullptr) return false;
    user = account->pw_uid;
    group = account->pw_gid;
    return true;
}

struct SshfsLinks {
    const char* name;
    SshfsMount::HardLinks links;
};
const SshfsLinks BothSshfs[] = {{"sshfs", SshfsMount::HardLinks::Offered},
                                {"sshfs without hard links", SshfsMount::HardLinks::Disabled}};

struct RcloneCache {
    const char* name;
    RcloneMount::Cache cache;
};
const RcloneCache BothRclone[] = {{"rclone without a cache", RcloneMount::Cache::None},
                                  {"rclone caching writes", RcloneMount::Cache::Writes}};

// rclone as the desktop tests mount it: a closed file is uploaded at once.
std::unique_ptr<RcloneMount> MountRclone(const fs::path& server, const fs::path& share, RcloneMount::Cache cache) {
    return std::make_unique<RcloneMount>(server, share, cache, std::vector<std::string>{"--vfs-write-back", "0s"});
}

// A share's server folder owned by the server user, with that user's folder of kept copies,
// to be mounted with an SFTP server run as that user.
class ServedByAnotherUser {
public:
    explicit ServedByAnotherUser(const TestFiles::ScratchFolder& dir)
        : server(dir.path / "server"), state(dir.path / "state") {
        if (::geteuid() != 0) {
            why = "the server's user and the files of others need the superuser";
            return;
        }
        if (!ServerUser(user, group)) {
            why = "there is no account \"nobody\" to run the SFTP server as";
            return;
        }
        fs::create_directories(server);
        fs::create_directories(state);
        if (::chown(server.c_str(), user, group) != 0 || ::chown(state.c_str(), user, group) != 0)
            why = std::string("the server's folder cannot be given to its user: ") + std::strerror(errno);
    }

    const fs::path server;
    const fs::path state;
    uid_t user = 0;
    gid_t group = 0;
    std::string why;
};

}  // namespace

// A file of another user (0644: the server user may read it, not write it) is refused by the
// server, with and without hard links: the save fails with the server's reason and leaves the
// file as it was and nothing of its own, on the server or in the kept copies, as cp fails.
TEST(SavesMeasuredAgainstCp, AnotherUsersFileOnSshfsIsRefusedAsCpIsRefused) {
    for (const SshfsLinks& kind : BothSshfs) {
        SCOPED_TRACE(kind.name);
        const TestFiles::ScratchFolder dir{"measured"};
        const SaveProbes::StateHome stateHome{dir.path / "state"};
        const ServedByAnotherUser served(dir);
        if (!served.why.empty()) GTEST_SKIP() << served.why;
        const fs::path onServer = served.server / "theirs.qil";
        ASSERT_TRUE(MakeFile(onServer, "old", Stranger, StrangersGroup, 0644));
        const Kept before = KeptOf(onServer);
        WriteBytes(dir.path / "new.qil", "new content");
        const SshfsServedAs mount(served.server, dir.path / "share", served.user, served.group, kind.links);
        if (!mount.Why().empty()) GTEST_SKIP() << mount.Why();
        const fs::path onShare = dir.path / "share/theirs.qil";
        ASSERT_EQ(ReadBytes(onShare), "old") << "the server user reads it";

        const Told saved = SaveAs(served.user, served.group, onShare, "new content");
        EXPECT_FALSE(saved.ok);
        EXPECT_EQ(saved.errorNumber, FileIO::PermissionDenied);
        EXPECT_EQ(saved.message, "Permission denied: " + onShare.string());
        EXPECT_EQ(ReadBytes(onServer), "old");
        EXPECT_EQ(KeptOf(onServer), before);
        EXPECT_EQ(ServerNamesOnce(served.server, {"theirs.qil"}), Names{"theirs.qil"}) << "nothing left beside it";
        EXPECT_EQ(NamesInIfAny(served.state / "delk/kept"), Names{}) << "no copy kept";

        const CpRun cp = CpAs(served.user, served.group, dir.path / "new.qil", onShare, dir.path / "cp.log");
        EXPECT_NE(cp.status, 0) << cp;
        EXPECT_EQ(ReadBytes(onServer), "old");
        EXPECT_EQ(KeptOf(onServer), before);
    }
}

// The server user's own file (0640, and an ACL entry for another user, which sshfs does not
// show) is saved, and keeps on the server what cp keeps of a twin with the same attributes:
// its inode, owner, group, mode and ACL, with the new content.
TEST(SavesMeasuredAgainstCp, TheServerUsersOwnFileOnSshfsKeepsWhatCpKeeps) {
    using namespace AclBytes;
    const std::string acl = Of({{UserObj, RW}, {User, R, Stranger}, {GroupObj, R}, {Mask, R}, {Other, None}});
    for (const SshfsLinks& kind : BothSshfs) {
        SCOPED_TRACE(kind.name);
        const TestFiles::ScratchFolder dir{"measured"};
        const SaveProbes::StateHome stateHome{dir.path / "state"};
        const ServedByAnotherUser served(dir);
        if (!served.why.empty()) GTEST_SKIP() << served.why;
        const fs::path file = served.server / "mine.qil";
        const fs::path twin = served.server / "twin.qil";
        for (const fs::path& f : {file, twin})
            if (!MakeFile(f, "old", served.user, served.group, 0640, acl))
                GTEST_SKIP() << "the server's file system keeps no ACL: " << std::strerror(errno);
        const Kept fileBefore = KeptOf(file);
        const Kept twinBefore = KeptOf(twin);
        ASSERT_EQ(RightsOf(file), RightsOf(twin));
        WriteBytes(dir.path / "new.qil", "new content");
        const SshfsServedAs mount(served.server, dir.path / "share", served.user, served.group, kind.links);
        if (!mount.Why().empty()) GTEST_SKIP() << mount.Why();

        const Told saved = SaveAs(served.user, served.group, dir.path / "share/mine.qil", "new content");
        ASSERT_TRUE(saved.ok) << saved.message;
        const CpRun cp = CpAs(served.user, served.group, dir.path / "new.qil", dir.path / "share/twin.qil",
                              dir.path / "cp.log");
        ASSERT_EQ(cp.status, 0) << cp;

        EXPECT_EQ(ReadBytes(file), "new content");
        EXPECT_EQ(ReadBytes(twin), "new content");
        EXPECT_EQ(KeptOf(twin).inode, twinBefore.inode) << "cp writes the file where it stands";
        EXPECT_EQ(KeptOf(file).inode, fileBefore.inode);
        EXPECT_EQ(RightsOf(file), RightsOf(twin)) << "owner, group, mode and ACL as cp leaves them";
        EXPECT_EQ(Attribute(file, AccessAcl), acl);
        EXPECT_EQ(ServerNamesOnce(served.server, {"mine.qil", "twin.qil"}), (Names{"mine.qil", "twin.qil"}))
            << "nothing left beside it";
        EXPECT_EQ(NamesInIfAny(served.state / "delk/kept"), Names{});
    }
}

// On rclone, which runs as the superuser here and so refuses no one, a saved file keeps on the
// server what cp keeps of a twin: inode, owner, group, mode (0600, 0640) and ACL, with or
// without a cache.
TEST(SavesMeasuredAgainstCp, AFileOnRcloneKeepsWhatCpKeeps) {
    if (::geteuid() != 0) GTEST_SKIP() << "files of another owner need the superuser";
    using namespace AclBytes;
    const struct {
        const char* what;
        mode_t mode;
        std::string acl;
    } files[] = {
        {"0600", 0600, ""},
        {"0640", 0640, ""},
        {"0640 with an ACL", 0640, Of({{UserObj, RW}, {User, R, Stranger}, {GroupObj, R}, {Mask, R}, {Other, None}})},
    };
    for (const RcloneCache& kind : BothRclone) {
        SCOPED_TRACE(kind.name);
        const TestFiles::ScratchFolder dir{"measured"};
        const SaveProbes::StateHome stateHome{dir.path / "state"};
        const fs::path server = dir.path / "server";
        fs::create_directories(server);
        Names all;
        for (const auto& f : files) {
            for (const std::string& name : {std::string(f.what) + ".qil", std::string(f.what) + "-twin.qil"}) {
                if (!MakeFile(server / name, "old", Stranger, StrangersGroup, f.mode, f.acl))
                    GTEST_SKIP() << "the server's file system keeps no ACL: " << std::strerror(errno);
                all.push_back(name);
            }
        }
        std::sort(all.begin(), all.end());
        WriteBytes(dir.path / "new.qil", "new content");
        const auto mount = MountRclone(server, dir.path / "share", kind.cache);
        if (!mount->Why().empty()) GTEST_SKIP() << mount->Why();

        for (const auto& f : files) {
            SCOPED_TRACE(f.what);
            const fs::path file = server / (std::string(f.what) + ".qil");
            const fs::path twin = server / (std::string(f.what) + "-twin.qil");
            const Kept fileBefore = KeptOf(file);
            const Kept twinBefore = KeptOf(twin);
            const Told saved = Save(dir.path / "share" / file.filename(), "new content");
            EXPECT_TRUE(saved.ok) << saved.message;
            const CpRun cp = Cp(dir.path / "new.qil", dir.path / "share" / twin.filename(), dir.path / "cp.log");
            EXPECT_EQ(cp.status, 0) << cp;
            ASSERT_EQ(ReadOnceWritten(file, "new content"), "new content");
            ASSERT_EQ(ReadOnceWritten(twin, "new content"), "new content");
            EXPECT_EQ(RightsOf(file), RightsOf(twin)) << "owner, group, mode and ACL as cp leaves them";
            EXPECT_EQ(RightsOf(file).owner, Stranger);
            EXPECT_EQ(Attribute(file, AccessAcl), f.acl);
            EXPECT_EQ(KeptOf(file).inode == fileBefore.inode, KeptOf(twin).inode == twinBefore.inode)
                << "the inode kept where cp keeps it";
        }
        EXPECT_EQ(Eventually([&] { return NamesIn(server); }, all), all) << "nothing left beside them";
        EXPECT_EQ(Eventually([&] { return NamesInIfAny(dir.path / "state/delk/kept"); }, Names{}), Names{});
    }
}

// Many saves on rclone caching writes, each beside cp over a twin: every file the saves wrote
// holds the new content on the server as every twin does. rclone checks what it uploaded after
// the close against the file on the server, and removes the file where they differ; a read of
// the file that ends while the upload runs can make them differ, now and then (about one save in
// a hundred here), so the saves are many.
TEST(SavesMeasuredAgainstCp, ManySavesOnRcloneLoseNoFileWhereCpLosesNone) {
    constexpr int Files = 300;
    const TestFiles::ScratchFolder dir{"measured"};
    const SaveProbes::StateHome stateHome{dir.path / "state"};
    const fs::path server = dir.path / "server";
    fs::create_directories(server);
    const auto name = [](int i, const char* suffix) { return "p" + std::to_string(i) + suffix; };
    for (int i = 0; i < Files; ++i)
        for (const char* suffix : {".qil", "-twin.qil"}) WriteBytes(server / name(i, suffix), "old");
    WriteBytes(dir.path / "new.qil", "new content");
    const auto mount = MountRclone(server, dir.path / "share", RcloneMount::Cache::Writes);
    if (!mount->Why().empty()) GTEST_SKIP() << mount->Why();

    int failed = 0;
    for (int i = 0; i < Files; ++i) {
        const Told saved = Save(dir.path / "share" / name(i, ".qil"), "new content");
        if (!saved.ok && ++failed <= 3) ADD_FAILURE() << saved.message;
        const CpRun cp = Cp(dir.path / "new.qil", dir.path / "share" / name(i, "-twin.qil"), dir.path / "cp.log");
        EXPECT_EQ(cp.status, 0) << cp;
    }
    EXPECT_EQ(failed, 0) << "saves failed";
    const auto notNew = [&](const char* suffix) {
        Names names;
        for (int i = 0; i < Files; ++i)
            if (ReadBytes(server / name(i, suffix)) != "new content") names.push_back(name(i, suffix));
        return names;
    };
    const Names lostByCp = Eventually([&] { return notNew("-twin.qil"); }, Names{});
    const Names lostBySaves = Eventually([&] { return notNew(".qil"); }, Names{});
    EXPECT_EQ(lostBySaves, Names{}) << lostBySaves.size() << " of " << Files << " saved files not new on the server ("
                                    << (lostBySaves.empty() || fs::exists(server / lostBySaves[0]) ? "there" : "gone")
                                    << "), of cp's twins " << lostByCp.size();
}

// rclone without a cache lets a file be opened for writing into and refuses the first write: the
// save cuts the file through that same handle, opening the file for writing once, as cp does. A
// second handle opened while the refused one is still being let go of (a close only starts that)
// is cut with it, and rclone then uploads the refused one, empty, over the saved file: now and
// then the file was empty or gone on the server after a save that said done.
TEST(SavesMeasuredAgainstCp, ASaveOnRcloneWithoutACacheOpensTheFileForWritingOnceAsCpDoes) {
    const TestFiles::ScratchFolder dir{"measured"};
    const SaveProbes::StateHome stateHome{dir.path / "state"};
    const fs::path server = dir.path / "server";
    fs::create_directories(server);
    for (const char* name : {"p.qil", "twin.qil"}) WriteBytes(server / name, "old");
    WriteBytes(dir.path / "new.qil", "new content");
    const fs::path share = dir.path / "share";
    const RcloneMount mount(server, share, RcloneMount::Cache::None, {"--vfs-write-back", "0s", "-vv"});
    if (!mount.Why().empty()) GTEST_SKIP() << mount.Why();

    const Told saved = Save(share / "p.qil", "new content");
    ASSERT_TRUE(saved.ok) << saved.message;
    const CpRun cp = Cp(dir.path / "new.qil", share / "twin.qil", dir.path / "cp.log");
    ASSERT_EQ(cp.status, 0) << cp;
    EXPECT_EQ(ReadOnceWritten(server / "p.qil", "new content"), "new content");
    EXPECT_EQ(ReadOnceWritten(server / "twin.qil", "new content"), "new content");

    // rclone's log names each open: "p.qil: Open: flags=OpenWriteOnly+OpenNonblock".
    const std::string log = ReadBytes(share.string() + ".rclone/log");
    const auto writeOpens = [&](const std::string& name) {
        const std::string open = " " + name + ": Open: flags=OpenWriteOnly";
        int count = 0;
        for (std::size_t at = log.find(open); at != std::string::npos; at = log.find(open, at + 1)) ++count;
        return count;
    };
    if (writeOpens("twin.qil") == 0) GTEST_SKIP() << "this rclone does not log its opens so";
    EXPECT_EQ(writeOpens("p.qil"), writeOpens("twin.qil"));
}

// A full server, told by rclone only when the file is closed: a save to a new name fails, and
// neither that name nor a temporary of the save is on the server; a save over a small file fails
// with the file whole on the server. So where cp hears of it: without a cache it does; caching
// writes, rclone uploads once the close has returned, cp hears nothing and neither need the save.
TEST(SavesMeasuredAgainstCp, AFullShareFailsTheSaveWhereCpFails) {
    const std::string bytes(30000, 'n');  // more than is free; rclone sends it whole at the close
    for (const RcloneCache& kind : BothRclone) {
        SCOPED_TRACE(kind.name);
        const TestFiles::ScratchFolder dir{"measured"};
        const SaveProbes::StateHome stateHome{dir.path / "state"};
        const fs::path server = dir.path / "server";
        SmallTmpfs disk(server, 64 * 1024);
        if (!disk.Why().empty()) GTEST_SKIP() << disk.Why();
        WriteBytes(server / "over.qil", "old");
        WriteBytes(server / "over-twin.qil", "old");
        ASSERT_TRUE(disk.FillLeaving("filler", 12 * 1024));
        ASSERT_LT(disk.FreeBytes() + 2 * 4096, bytes.size()) << "not even with both small files gone";
        WriteBytes(dir.path / "new.qil", bytes);
        const auto mount = MountRclone(server, dir.path / "share", kind.cache);
        if (!mount->Why().empty()) GTEST_SKIP() << mount->Why();
        const fs::path share = dir.path / "share";

        const CpRun cpNew = Cp(dir.path / "new.qil", share / "new-cp.qil", dir.path / "cp-new.log");
        const CpRun cpOver = Cp(dir.path / "new.qil", share / "over-twin.qil", dir.path / "cp-over.log");
        if (kind.cache == RcloneMount::Cache::None) {
            EXPECT_NE(cpNew.status, 0) << cpNew;
            EXPECT_NE(cpOver.status, 0) << cpOver;
        }

        const Told fresh = Save(share / "p.qil", bytes);
        if (cpNew.status != 0) {
            EXPECT_FALSE(fresh.ok);
            // rclone tells a failed upload as an input/output error: the save gives cp's reason.
            EXPECT_EQ(fresh.message, FailureCpWasTold(cpNew, share / "p.qil").message) << cpNew;
            EXPECT_FALSE(fs::exists(server / "p.qil")) << "no file of that name on the server";
            // rclone made the temporary on its server before the upload failed and renamed it in
            // its own memory only: at most an empty one stays, which the next save removes.
            for (const std::string& left : TemporariesOf(server, share / "p.qil"))
                EXPECT_EQ(fs::file_size(server / left), 0u) << left << " holds what the save wrote";
        }
        const Told over = Save(share / "over.qil", bytes);
        if (cpOver.status != 0) {
            EXPECT_FALSE(over.ok);
            EXPECT_EQ(over.message, FailureCpWasTold(cpOver, share / "over.qil").message)
                << cpOver << " (nothing said of a kept copy: the old content went back)";
            EXPECT_EQ(ReadOnceWritten(server / "over.qil", "old"), "old") << "the old content whole on the server";
            EXPECT_EQ(Eventually([&] { return TemporariesOf(server, share / "over.qil"); }, Names{}), Names{});
            EXPECT_EQ(NamesInIfAny(dir.path / "state/delk/kept"), Names{}) << "no copy left once it went back";
        }
        // With room again, and the share mounted anew so that it sees what its server holds, the
        // next save of the name leaves nothing of the saves' own. (Caching writes, rclone keeps
        // trying the uploads cp was never told of, on a schedule of its own.)
        if (cpNew.status == 0) continue;
        fs::remove(server / "filler");
        ASSERT_TRUE(mount->Remount()) << mount->Why();
        EXPECT_TRUE(Save(share / "p.qil", "small").ok);
        EXPECT_EQ(Eventually([&] { return OwnFiles(NamesIn(server)); }, Names{}), Names{})
            << "nothing of the saves' own on the server";
    }
}

// A folder the server refuses (a read-only mount there) fails a save to a new name, rclone
// telling it at the close, as cp fails, and nothing is on the server.
TEST(SavesMeasuredAgainstCp, AFolderTheServerRefusesFailsTheSaveWhereCpFails) {
    for (const RcloneCache& kind : BothRclone) {
        SCOPED_TRACE(kind.name);
        const TestFiles::ScratchFolder dir{"measured"};
        const SaveProbes::StateHome stateHome{dir.path / "state"};
        const fs::path server = dir.path / "server";
        fs::create_directories(server / "locked");
        WriteBytes(dir.path / "new.qil", "new content");
        const UnwritableFolder locked(server / "locked", UnwritableFolder::FileKept::ReadOnly);
        if (!locked.skipReason.empty()) GTEST_SKIP() << locked.skipReason;
        const auto mount = MountRclone(server, dir.path / "share", kind.cache);
        if (!mount->Why().empty()) GTEST_SKIP() << mount->Why();
        const fs::path share = dir.path / "share/locked";

        const CpRun cp = Cp(dir.path / "new.qil", share / "cp.qil", dir.path / "cp.log");
        if (kind.cache == RcloneMount::Cache::None) {
            EXPECT_NE(cp.status, 0) << cp;
        }
        const Told saved = Save(share / "p.qil", "new content");
        if (cp.status != 0) {
            EXPECT_FALSE(saved.ok);
            EXPECT_EQ(saved.message, FailureCpWasTold(cp, share / "p.qil").message) << cp;
        }
        EXPECT_EQ(NamesIn(server / "locked"), Names{}) << "nothing on the server";
    }
}

// A write the server refuses part way (its disk fills after the first bytes went out) fails the
// save with the reason cp gives writing over a twin, and the file on the server holds its old
// content again, with no copy or temporary left beside it or in the kept copies.
TEST(SavesMeasuredAgainstCp, AWriteRefusedPartWayLeavesTheOldContentOnTheServer) {
    const std::string old = "old content\n";
    const std::string bytes(256 * 1024, 'n');  // far more than is free, and sent in parts
    for (const SshfsLinks& kind : BothSshfs) {
        SCOPED_TRACE(kind.name);
        const TestFiles::ScratchFolder dir{"measured"};
        const SaveProbes::StateHome stateHome{dir.path / "state"};
        const fs::path server = dir.path / "server";
        SmallTmpfs disk(server, 64 * 1024);
        if (!disk.Why().empty()) GTEST_SKIP() << disk.Why();
        WriteBytes(server / "p.qil", old);
        WriteBytes(server / "twin.qil", old);
        ASSERT_TRUE(disk.FillLeaving("filler", 24 * 1024)) << "room for a copy of the old content";
        WriteBytes(dir.path / "new.qil", bytes);
        const SshfsMount mount(server, dir.path / "share", kind.links);
        if (!mount.Why().empty()) GTEST_SKIP() << mount.Why();
        const fs::path onShare = dir.path / "share/p.qil";

        const Told saved = Save(onShare, bytes);
        const CpRun cp = Cp(dir.path / "new.qil", dir.path / "share/twin.qil", dir.path / "cp.log");
        EXPECT_NE(cp.status, 0) << cp;
        EXPECT_FALSE(saved.ok);
        // The SFTP server tells a full disk as a failure of no kind, which sshfs gives as an
        // input/output error: the save says what cp says.
        EXPECT_EQ(saved.message, FailureCpWasTold(cp, onShare).message)
            << cp << " (nothing said of a kept copy: the old content went back)";
        EXPECT_EQ(ReadBytes(server / "p.qil"), old);
        EXPECT_EQ(ServerNamesOnce(server, {"filler", "p.qil", "twin.qil"}), (Names{"filler", "p.qil", "twin.qil"}))
            << "no copy or temporary beside it";
        EXPECT_EQ(NamesInIfAny(dir.path / "state/delk/kept"), Names{});
    }
}

// The same on rclone without a cache, which sends content larger than it holds in memory as it
// comes and so takes the first bytes: the save fails, and the server never keeps part of the new
// content. The old content is on the server again (rclone frees the room the refused write took
// only after the close, and the save tries again a moment later), or where the share refuses that
// too, the failure names the copy that keeps it.
TEST(SavesMeasuredAgainstCp, AWriteRefusedPartWayOnRcloneLosesNoOldContent) {
    const std::string old = "old content\n";
    const std::string bytes(300 * 1024, 'x');  // above what rclone holds before it starts to send
    const TestFiles::ScratchFolder dir{"measured"};
    const SaveProbes::StateHome stateHome{dir.path / "state"};
    const fs::path server = dir.path / "server";
    SmallTmpfs disk(server, 64 * 1024);
    if (!disk.Why().empty()) GTEST_SKIP() << disk.Why();
    WriteBytes(server / "p.qil", old);
    WriteBytes(server / "twin.qil", old);
    ASSERT_TRUE(disk.FillLeaving("filler", 16 * 1024));
    WriteBytes(dir.path / "new.qil", bytes);
    const auto mount = MountRclone(server, dir.path / "share", RcloneMount::Cache::None);
    if (!mount->Why().empty()) GTEST_SKIP() << mount->Why();
    const fs::path onShare = dir.path / "share/p.qil";

    const Told saved = Save(onShare, bytes);
    const CpRun cp = Cp(dir.path / "new.qil", dir.path / "share/twin.qil", dir.path / "cp.log");
    EXPECT_NE(cp.status, 0) << cp;
    EXPECT_FALSE(saved.ok);
    // rclone refuses a write after a short one as a seek (cp, writing as it comes, may hear that or
    // an input/output error): the kind of failure is cp's, the words the share's.
    EXPECT_EQ(saved.errorNumber, FailureCpWasTold(cp, onShare).errorNumber) << cp << saved.message;
    EXPECT_NE(saved.message.find(": " + onShare.string()), std::string::npos) << saved.message;
    const std::string keptIn = "; its old content is kept in ";
    const std::size_t named = saved.message.find(keptIn);
    if (named == std::string::npos) {
        EXPECT_EQ(ReadOnceWritten(server / "p.qil", old), old);
        EXPECT_EQ(NamesInIfAny(dir.path / "state/delk/kept"), Names{});
    } else {
        const fs::path copy = saved.message.substr(named + keptIn.size());
        EXPECT_EQ(copy.parent_path(), dir.path / "state/delk/kept") << "rclone would show a copy beside it to all";
        EXPECT_EQ(ReadBytes(copy), old) << copy;
        EXPECT_EQ(ReadBytes(server / "p.qil").find('x'), std::string::npos) << "no part of the new content";
    }
    EXPECT_EQ(Eventually([&] { return OwnFiles(NamesIn(server)); }, Names{}), Names{}) << "no temporary left";
}

// No copy of a file's old content is readable by others on the server: a save killed once its
// copy was kept leaves, on rclone (which makes every new file 0644 on its server), nothing on the
// server but the file, the copy in the folder of kept copies; on sshfs the copy beside the file.
// Either way the copy of a 0600 file has no bits for its group or others.
TEST(SavesMeasuredAgainstCp, ACopyOfOldContentIsReadableByNoOneElse) {
    for (const DesktopShares::ShareKind& kind : DesktopShares::Kinds) {
        SCOPED_TRACE(kind.name);
        const TestFiles::ScratchFolder dir{"measured"};
        const SaveProbes::StateHome stateHome{dir.path / "state"};
        const fs::path server = dir.path / "server";
        fs::create_directories(server);
        WriteBytes(server / "p.qil", "old");
        fs::permissions(server / "p.qil", fs::perms::owner_read | fs::perms::owner_write);
        const auto mount = DesktopShares::Mount(kind, server, dir.path / "share");
        if (!mount->Why().empty()) GTEST_SKIP() << mount->Why();

        ASSERT_TRUE(MadeUpUsers::InChild(SaveProbes::KeepACopy(dir.path / "share/p.qil")));  // and ends there
        const fs::path kept = dir.path / "state/delk/kept";
        // rclone takes a moment to let go of the probe it was given to learn it ignores the mode.
        const Names beside = kind.keepsModes ? Without(NamesIn(server), "p.qil")
                                             : Eventually([&] { return Without(NamesIn(server), "p.qil"); }, Names{});
        const Names copies = kind.keepsModes ? beside : NamesInIfAny(kept);
        ASSERT_EQ(copies.size(), 1u) << "one copy, where the share keeps the mode asked of it beside the file";
        EXPECT_TRUE(StartsWith(copies[0], ".~delk-kept-")) << copies[0];
        if (!kind.keepsModes) {
            EXPECT_EQ(beside, Names{}) << "nothing but the file on the server";
        }
        const fs::path copy = (kind.keepsModes ? server : kept) / copies[0];
        EXPECT_EQ(ReadBytes(copy), "old");
        EXPECT_EQ(KeptOf(copy).mode & 077, 0u) << std::oct << KeptOf(copy).mode;
        if (::geteuid() == 0) {
            EXPECT_TRUE(MadeUpUsers::RunAs(Stranger, {StrangersGroup}, [&] {
                return ::open(copy.c_str(), O_RDONLY) < 0 && errno == EACCES;
            })) << "another user reads the copy";
        }
        EXPECT_EQ(ReadBytes(server / "p.qil"), "old");
    }
}
