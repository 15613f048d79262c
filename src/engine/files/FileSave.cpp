#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "files/AccessAcl.h"
#include "files/DiskWrites.h"
#include "files/FileAttributes.h"
#include "files/FileFailures.h"
#include "files/FileIO.h"
#include "files/KeptCopy.h"
#include "files/PathParts.h"
#include "files/PlaceWrite.h"
#include "files/SaveTemporaries.h"

namespace FileIO {

namespace {

using namespace Detail;

// How long a save waits for other saves of the same file to finish, polled every few ms.
constexpr std::chrono::seconds LockWait{10};
constexpr int LockPollMs = 5;

using Deadline = std::chrono::steady_clock::time_point;

WriteResult WriteFailure(const Result& failure) { return Failed<WriteResult>(failure); }

// The failure of a call on the file itself: a lease of another program is told as such.
WriteResult FileFailure(int error, const std::string& path) {
    if (error == EWOULDBLOCK)
        return WriteFailure(Refused(path, "is held by another program (a lease); try again once it lets go of it"));
    return WriteFailure(Failure(error, false, path));
}

// Other saves held the file, or replaced it, until the deadline.
WriteResult BeingSaved(const std::string& path) {
    return WriteFailure(Refused(path, "is being saved by another program; try again once it has finished"));
}

WriteResult Written(const std::string& bytes) {
    WriteResult r;
    r.stamp = StampOfBytes(bytes);
    return r;
}

// An open file descriptor, closed when it goes. A close that fails changes nothing here: what is
// to last was synced before.
struct OpenFile {
    int fd = -1;
    OpenFile() = default;
    explicit OpenFile(int descriptor) : fd(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
};

// Opens Target and takes the lock every save of it takes, waiting for a save under way to end.
// The lock is held on the file's inode, so it holds for every name of a hard-linked file.
// 0 (also where the file system has no locks), or an errno: EWOULDBLOCK from the open for a
// lease, EDEADLK for a save that held it until the deadline.
int LockFile(const std::string& target, OpenFile& file, Deadline deadline) {
    const int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    file.fd = ::open(target.c_str(), O_RDONLY | flags);
    if (file.fd < 0 && errno == EACCES) file.fd = ::open(target.c_str(), O_WRONLY | flags);
    if (file.fd < 0) return errno;
    while (::flock(file.fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return 0;  // a file system without locks: saved as before there were any
        if (std::chrono::steady_clock::now() >= deadline) return EDEADLK;
        ::usleep(LockPollMs * 1000);
    }
    return 0;
}

// Why the open file Fd (St) cannot be replaced by a new one that the user would take for the
// same file, as far as can be told before one is made; empty when it may be.
std::string WhyNotRenamed(int fd, const struct stat& st) {
    if (st.st_nlink > 1) {
        const auto others = static_cast<unsigned long long>(st.st_nlink - 1);
        return "it has " + std::to_string(others) + " other name" + (others == 1 ? "" : "s") + " (hard link" +
               (others == 1 ? "" : "s") + ")";
    }
    if (st.st_uid != ::geteuid() && ::geteuid() != 0) return "it belongs to another user";
    // A new file could neither take on an ACL that cannot be seen nor shed the entries of its
    // folder's default ACL; the file keeps its own where it stands.
    std::string acl;
    std::string whyHidden;
    if (ReadAccessAcl(fd, acl, &whyHidden) == AclSight::Hidden) return whyHidden;
    // A share keeps a file's own inode and rights (as cp leaves them) only where it is written
    // where it stands; a new file renamed over it would be another.
    std::string kind;
    if (CandourOf(fd, &kind) == AclCandour::MayHide)
        return "its file system (" + kind + ") may keep more of it than a new file could take on";
    return {};
}

// 0 when this user may write Target, or why not: access's own errno, asked again when interrupted.
int WriteAccess(const std::string& target) {
    while (::access(target.c_str(), W_OK) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

bool RefusedByTheFolder(int error) { return error == EACCES || error == EPERM; }

// Where a save through a temporary stopped.
enum class Stage { Created, Written, Published };

struct Outcome {
    int error = 0;
    Stage stage = Stage::Published;
};

// Gives the written temporary Target's name: closed (and that checked) and renamed over the file
// there (Replace), or given it as a new name, which fails with EEXIST where a file took the name meanwhile (as far as the
// share lets that be told: RenameToFreeName). The folder is synced once the name stands.
// ENOLINK where an unnamed temporary cannot be named here.
int Publish(Temporary& temp, const std::string& target, bool replace) {
    if (temp.name.empty()) {
        const int error = replace ? NameTemporary(target, temp) : LinkUnnamed(temp.fd, target);
        if (error) return error == EEXIST ? EEXIST : ENOLINK;
        if (!replace) {
            SyncFolder(FolderOf(target));
            return 0;
        }
    }
    if (replace)
        if (const int closed = temp.Close()) return closed;  // checked before it replaces anything
    const int error = replace ? (::rename(temp.name.c_str(), target.c_str()) == 0 ? 0 : errno)
                              : RenameToFreeName(temp.name, target);
    if (error) return error;
    temp.name.clear();  // it is the target now
    SyncFolder(FolderOf(target));
    return 0;
}

// Writes bytes to a new temporary beside Target (unnamed while it is written, where the file
// system allows; named otherwise), lets Finish make it what the file is to be, syncs it and
// publishes it under Target's name.
Outcome SaveThroughTemporary(const std::string& target, mode_t mode, const std::string& bytes, bool replace,
                             const std::function<int(int fd)>& finish) {
    Temporary temp;
    for (const bool unnamed : {true, false}) {
        if (const int error = CreateTemporary(target, mode, unnamed, temp)) return {error, Stage::Created};
        int error = WriteAllAt(temp.fd, bytes.data(), bytes.size(), 0) ? 0 : errno;
        if (!error && finish) error = finish(temp.fd);
        if (!error && ::fsync(temp.fd) != 0) error = errno;
        if (error) return {error, Stage::Written};
        error = Publish(temp, target, replace);
        if (error == ENOLINK) continue;  // no way to name it here: a named one instead
        if (!error && !replace) {
            // A free name is given while the file is open, since a share that uploads what it
            // caches once the file is let go (rclone) may lose it when it is renamed meanwhile;
            // where the close then fails, the name is taken back: it was free, and nothing stands
            // under it but what did not reach the server.
            if (const int closed = temp.Close()) {
                ::unlink(target.c_str());
                return {closed, Stage::Written};
            }
        }
        return {error, Stage::Published};
    }
    return {EEXIST, Stage::Published};
}

// Removes the temporaries of Target that killed saves left and that prove to be the program's own.
void RemoveOwnLeftOvers(const std::string& target) {
    LeftOverTemporaries(target, true);
    LeftOverCopyTemporaries(target, true);
}

// Writes a file where there was none; a file that took the name meanwhile is left as it is, and
// the failure says so with WhenTaken.
WriteResult WriteNew(const std::string& target, const std::string& path, const std::string& bytes, mode_t mode,
                     const std::string& whenTaken) {
    RemoveOwnLeftOvers(target);
    const Outcome saved = SaveThroughTemporary(target, mode, bytes, false, {});
    if (saved.error == EEXIST && saved.stage == Stage::Published) return WriteFailure(Refused(path, whenTaken));
    if (!saved.error) return Written(bytes);
    WriteResult r = WriteFailure(Failure(saved.error, false, path));
    // Nothing could be made there: the folder refused, not a file that is not there yet.
    if (saved.stage == Stage::Created && RefusedByTheFolder(saved.error)) r.message += " (its folder refuses new files)";
    return r;
}

// Writes bytes to a new file beside Target and renames it over Target (Old). The new file first
// takes on all Old is; where it cannot, or the folder or the name refuses it, nothing is touched
// and WhyNot says why.
WriteResult ReplaceByRename(const std::string& target, const std::string& path, const std::string& bytes,
                            const struct stat& old, std::string& whyNot) {
    const Outcome saved = SaveThroughTemporary(target, 0600, bytes, true,
                                               [&](int fd) { return TakeOnAttributes(fd, target, old, whyNot); });
    if (!saved.error) return Written(bytes);
    if (saved.stage == Stage::Created && RefusedByTheFolder(saved.error)) whyNot = "this user may not write its folder";
    if (saved.stage == Stage::Published) {
        if (saved.error == EBUSY || saved.error == EXDEV) whyNot = "it is mounted where it stands";
        if (RefusedByTheFolder(saved.error)) whyNot = "its folder refuses it";
    }
    if (saved.error == ERANGE && whyNot.empty())
        return WriteFailure(Refused(path, "was left as it is: its extended attributes kept changing while they were read"));
    return WriteFailure(Failure(saved.error, false, path));
}

// Keeps a copy of the old content of Target (Old), read through a file of its own that is let go
// of before the file is written: a share may check what a reader read against its server as the
// reader is let go of, which the kernel does only after the close has returned, and rclone, doing
// so while it uploads the written file, takes the upload for a corrupted one and removes the file.
// The locking file is never read, so it may be let go of at any time. Replaced is set where
// another file took the name meanwhile.
int CopyAside(KeptCopy& kept, const std::string& target, const struct stat& old, bool& replaced) {
    const OpenFile reader(::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (reader.fd < 0) return errno;
    struct stat st {};
    if (::fstat(reader.fd, &st) != 0) return errno;
    replaced = !S_ISREG(st.st_mode) || !SameFile(reader.fd, st, old);
    if (replaced) return 0;
    return kept.Make(reader.fd, target, old);
}

// Writes bytes over the file where it stands (Old; Locked is open on it, holding the save's
// lock), its old content copied aside first and until the new one is whole on its server; a
// failed write puts the old content back. The file is opened for writing only once the copy is
// kept: some shares upload a file again whenever it was open for writing.
WriteResult WriteInPlace(const std::string& target, const std::string& path, const std::string& bytes,
                         const struct stat& old, const std::string& reason, int locked) {
    KeptCopy kept;
    bool replaced = false;
    if (const int error = CopyAside(kept, target, old, replaced)) {
        WriteResult r = WriteFailure(Failure(error, false, path));
        r.message += " (no copy of its old content could be kept to write it in place)";
        return r;
    }
    if (replaced) return WriteFailure(Refused(path, "was replaced while it was saved"));
    PlaceWrite file;
    int error = 0;
    switch (file.Open(target, old, locked, error)) {
    case PlaceWrite::Opened::Yes: break;
    case PlaceWrite::Opened::Refused: kept.Remove(); return FileFailure(error, path);
    case PlaceWrite::Opened::Replaced: kept.Remove(); return WriteFailure(Refused(path, "was replaced while it was saved"));
    }
    if (const int failed = file.Write(bytes)) {
        WriteResult r = WriteFailure(Failure(failed, false, path));
        if (!file.Touched())
            kept.Remove();  // nothing was written: the file is as it was
        else if (!file.PutBack(kept))
            r.message += "; its old content is kept in " + kept.Path();
        return r;
    }
    kept.Remove();
    WriteResult r = Written(bytes);
    r.inPlace = true;
    r.inPlaceReason = reason;
    return r;
}

// Saves over the existing file Target (St) while holding its lock: replaced by a rename where
// the new file can be the same file, else written in place. Retry is set, and nothing done,
// where another save replaced the file while this one waited for it.
WriteResult SaveOver(const std::string& target, const std::string& path, const std::string& bytes,
                     const struct stat& named, Deadline deadline, bool& retry) {
    OpenFile lock;
    if (const int error = LockFile(target, lock, deadline)) {
        if (error == EDEADLK) return BeingSaved(path);
        if (error == ENOENT) retry = true;
        return FileFailure(error, path);
    }
    struct stat st {};
    struct stat now {};
    if (::fstat(lock.fd, &st) != 0) return FileFailure(errno, path);
    if (::stat(target.c_str(), &now) != 0 && errno != ENOENT) return FileFailure(errno, path);
    if (!SameFile(lock.fd, st, named) || !SameFile(lock.fd, st, now)) {
        retry = true;
        return {};
    }
    RemoveOwnLeftOvers(target);
    std::string whyNot = WhyNotRenamed(lock.fd, st);
    if (whyNot.empty()) {
        WriteResult renamed = ReplaceByRename(target, path, bytes, st, whyNot);
        if (renamed.ok || whyNot.empty()) return renamed;
    }
    return WriteInPlace(target, path, bytes, st, whyNot, lock.fd);
}

}  // namespace

WriteResult WriteFileAtomically(const std::string& path, const std::string& bytes, std::size_t limit) {
    if (bytes.size() > limit) return WriteFailure(TooLargeToWrite(path, bytes.size(), limit));
    // Each new try follows a save that replaced the file meanwhile, so the tries go on while
    // others finish, until the deadline.
    const Deadline deadline = std::chrono::steady_clock::now() + LockWait;
    while (std::chrono::steady_clock::now() < deadline) {
        std::string target;
        if (!FollowLinks(path, target)) return FileFailure(errno, path);
        struct stat st {};
        if (::stat(target.c_str(), &st) != 0) {
            if (errno != ENOENT) return FileFailure(errno, path);
            return WriteNew(target, path, bytes, 0666, "appeared while it was saved; it was left as it is");
        }
        if (S_ISDIR(st.st_mode)) return WriteFailure(Refused(path, "is a folder"));
        if (!S_ISREG(st.st_mode)) return WriteFailure(NotRegular(path));
        // A rename would replace a file the user made read-only (or may not write) as long as
        // the folder is writable; refuse it as a direct write would. The superuser is not bound
        // by permissions, so the write bits are asked first.
        if ((st.st_mode & 0222) == 0) return WriteFailure(Failure(EACCES, false, path));
        if (const int error = WriteAccess(target)) return WriteFailure(Failure(error, false, path));
        bool retry = false;
        WriteResult saved = SaveOver(target, path, bytes, st, deadline, retry);
        if (!retry) return saved;
    }
    return BeingSaved(path);
}

WriteResult WriteNewFile(const std::string& path, const std::string& bytes, unsigned mode, std::size_t limit) {
    if (bytes.size() > limit) return WriteFailure(TooLargeToWrite(path, bytes.size(), limit));
    return WriteNew(path, path, bytes, static_cast<mode_t>(mode & 0777), "is there already");
}

SaveLeftOvers LeftOversOfInterruptedSaves(const std::string& path) {
    std::string target;
    if (!FollowLinks(path, target)) return {};
    LeftTemporaries beside = LeftOverTemporaries(target, false);
    // In the folder of kept copies, a temporary can only be a copy being made.
    const LeftTemporaries kept = LeftOverCopyTemporaries(target, false);
    for (const auto* list : {&kept.newContent, &kept.oldContent, &kept.either})
        beside.oldContent.insert(beside.oldContent.end(), list->begin(), list->end());
    return {KeptCopiesOf(target), beside.newContent, beside.oldContent, beside.either};
}

}  // namespace FileIO
