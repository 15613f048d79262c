#include "files/KeptCopy.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

#include "files/AccessAcl.h"
#include "files/CopyPermissions.h"
#include "files/DiskWrites.h"
#include "files/FileIO.h"
#include "files/FileStamp.h"
#include "files/PathParts.h"
#include "files/SaveTemporaries.h"

namespace FileIO {

namespace Detail {

namespace {

constexpr std::size_t MaxNameBytes = 255;
constexpr std::size_t LetterCount = 6;
const std::string Head = ".~delk-kept-";

bool InTheFilesFolder(const std::string& target, const std::string& folder) { return folder == FolderOf(target); }

std::string HexOf(const ContentHash& hash) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(hash.Value() & 0xffffffffu));
    return hex;
}

std::string MarkOf(const std::string& what) {
    ContentHash hash;
    hash.Add(what);
    return "-" + HexOf(hash) + "-";
}

// What follows the six letters of a copy's name in Folder: "-", a mark of the file the copy is
// of, "-" and the file's name. The mark ties the copy to its file however much of the name is
// cut, and stays when a share numbers its files anew: beside the file, a mark of its whole name;
// in the folder of kept copies, of its folder and its name.
std::string NameTail(const std::string& target, const std::string& folder) {
    if (InTheFilesFolder(target, folder)) return MarkOf(NameOf(target)) + NameOf(target);
    return MarkOf(ResolvedFolderOf(target) + "/" + NameOf(target)) + NameOf(target);
}

// As earlier versions named copies: with the file's inode in the mark. Told while the file has
// that inode still.
std::string InodeMarkedNameTail(const std::string& target, const struct stat& file, const std::string& folder) {
    const std::string inode = std::to_string(static_cast<unsigned long long>(file.st_ino));
    if (InTheFilesFolder(target, folder)) return MarkOf(NameOf(target) + "/" + inode) + NameOf(target);
    return MarkOf(ResolvedFolderOf(target) + "/" + NameOf(target) + "/" + inode) + NameOf(target);
}

// The same as copies were named before they carried that mark: "-" and the file's name, with a
// mark of its folder before it in the folder of kept copies. Such copies are still told, also
// where the name is cut and the copy may be of another file of a name like it.
std::string EarlierNameTail(const std::string& target, const std::string& folder) {
    const std::string tail = "-" + NameOf(target);
    if (InTheFilesFolder(target, folder)) return tail;
    ContentHash hash;
    hash.Add(ResolvedFolderOf(target));
    return "-" + HexOf(hash) + tail;
}

// Whether a file of the name Name in Folder is named as a marked copy of another file there is
// named after its own: "<mark>-<other>", the mark that of Other's name, or of its name and inode
// as it has it now. An earlier version's copy of such a file, named without a mark, cannot be
// told from another file's copy, so none is told for it.
bool NamedLikeAnothersMark(const std::string& folder, const std::string& name) {
    const std::size_t dash = name.find('-');
    if (dash != 8 || name.size() == dash + 1) return false;
    const std::string other = name.substr(dash + 1);
    const std::string tail = "-" + name;
    if (tail == MarkOf(other) + other) return true;
    struct stat st {};
    return ::stat((folder + "/" + other).c_str(), &st) == 0 &&
           tail == MarkOf(other + "/" + std::to_string(static_cast<unsigned long long>(st.st_ino))) + other;
}

// The file whose save temporaries a copy is written as until it is whole: Target itself beside
// it, so that the next save of Target removes what a killed copy left as it removes its own
// leftovers; a name of Target's in the folder of kept copies.
std::string CopyTemporaryOwner(const std::string& target, const std::string& folder) {
    return InTheFilesFolder(target, folder) ? target : folder + "/" + EarlierNameTail(target, folder).substr(1);
}

// Gives the whole, synced copy Temp the name Name, which must be free: 0, EEXIST or an errno.
int NameCopy(Temporary& temp, const std::string& name) {
    if (temp.name.empty()) return LinkUnnamed(temp.fd, name);
    if (const int error = RenameToFreeName(temp.name, name)) return error;
    temp.name.clear();
    return 0;
}

// Gives the new copy Fd of the open file File (Old) the file's owner and group where this user
// may, then the rights that let in no one the file shuts out (CopyPermissions.h). Until they
// are given, and where they cannot be, the copy is its owner's alone, with what the file lets
// its owner do: so before it may be the file owner's. It stays so where the file's ACL or the
// copy's cannot be seen: a mode that let in the copy's group would raise the mask of an ACL the
// copy took from its folder unseen.
void ShareLikeTheFile(int fd, int file, const struct stat& old) {
    if (::fchmod(fd, old.st_mode & 0600) != 0) return;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Not one of this user's groups: the copy stays in the group it was made in.
    }
    struct stat copy {};
    std::string acl;
    if (::fstat(fd, &copy) != 0 || ReadAccessAcl(file, acl) != AclSight::Seen) return;
    const CopyPermissions rights = PermissionsForCopy(old, acl, copy.st_uid, copy.st_gid);
    const int error = GiveAccessAcl(fd, rights.acl);
    std::string given;
    if (!error && ReadAccessAcl(fd, given) == AclSight::Seen && given == rights.acl)
        ::fchmod(fd, rights.mode);
    else if (NotSupported(error) && KeepsNoAcl(fd))
        ::fchmod(fd, rights.modeWithoutAcl);
}

// All of Fd from its start into Bytes; false where a read failed.
bool ReadWhole(int fd, std::string& bytes) {
    bytes.clear();
    std::string block(65536, '\0');
    for (;;) {
        const ssize_t n = ::pread(fd, block.data(), block.size(), static_cast<off_t>(bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.append(block.data(), static_cast<std::size_t>(n));
    }
}

// Whether the new, empty copy Fd of the file Old takes the owner-only mode asked of it: a share
// that shows another (rclone makes every file 0644 on its server) would let others read the
// copy, and may keep it in a cache its server never takes, so it is kept elsewhere.
bool KeepsTheModeAsked(int fd, const struct stat& old) {
    const mode_t asked = old.st_mode & 0600;
    struct stat copy {};
    return ::fchmod(fd, asked) == 0 && ::fstat(fd, &copy) == 0 && (copy.st_mode & 0777) == asked;
}

}  // namespace

KeptCopy::~KeptCopy() {
    if (fd_ >= 0) ::close(fd_);
}

// Beside the file first; where that fails (the folder refuses, or a share cannot name the copy),
// in the folder of kept copies. The failure told is the first that befell a copy made, else the
// last folder's.
int KeptCopy::Make(int fd, const std::string& target, const struct stat& old) {
    int error = 0;
    int copyError = 0;
    for (const std::string& folder : {FolderOf(target), KeptCopiesFolder()}) {
        if (folder.empty()) continue;
        if (!InTheFilesFolder(target, folder)) {
            std::error_code made;
            std::filesystem::create_directories(folder, made);
            if (made) {
                error = made.value();  // an errno: the folder's own reason, not that a name in it is missing
                continue;
            }
        }
        bool created = false;
        error = MakeIn(folder, fd, target, old, created);
        if (!error) return 0;
        path_.clear();
        if (created && !copyError) copyError = error;
    }
    if (copyError) return copyError;
    return error ? error : EACCES;
}

int KeptCopy::MakeIn(const std::string& folder, int fd, const std::string& target, const struct stat& old,
                     bool& created) {
    for (const bool unnamed : {true, false}) {
        Temporary copy;
        if (const int error =
                CreateTemporary(CopyTemporaryOwner(target, folder), 0600, unnamed, copy, Holds::OldContent))
            return error;
        if (!KeepsTheModeAsked(copy.fd, old)) {
            // Nothing of the file went there. A byte makes the share (rclone) send it before the
            // close returns, which an empty file it sends only after would bring back once removed.
            if (::write(copy.fd, "-", 1) != 1) {
                // Removed all the same: at worst an empty file of the program's that a later save removes.
            }
            return EPERM;
        }
        created = true;
        if (!CopyContent(fd, copy.fd)) return errno;
        ShareLikeTheFile(copy.fd, fd, old);
        if (::fsync(copy.fd) != 0) return errno;
        const bool wasUnnamed = copy.name.empty();
        // A named copy is closed before it is named, so that a share that tells a failed upload
        // only then never has it named as a whole copy.
        if (!wasUnnamed)
            if (const int error = copy.Close()) return error;
        const std::string tail = NameTail(target, folder);
        const int error =
            WithFreeName([&] { return folder + "/" + CutName(Head + RandomSuffix() + tail, MaxNameBytes); },
                         [&](const std::string& name) {
                             const int named = NameCopy(copy, name);
                             if (named == 0) path_ = name;
                             return named;
                         });
        if (error && error != EEXIST && wasUnnamed) continue;  // no way to name it here: a named one instead
        if (error) return error;
        if (copy.fd < 0) {
            // Open again and locked, so that it reads back for a failed write and no clean-up or
            // listing takes it for a killed save's while this one holds it.
            copy.fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY);
            if (copy.fd < 0) {
                const int reopened = errno;
                ::unlink(path_.c_str());
                path_.clear();
                return reopened;
            }
            ::flock(copy.fd, LOCK_EX);
        }
        fd_ = copy.fd;  // open and locked from here on
        copy.fd = -1;
        SyncFolder(folder);
        return 0;
    }
    return EEXIST;
}

bool KeptCopy::CopyInto(int fd) { return fd_ >= 0 && CopyContent(fd_, fd); }

bool KeptCopy::Holds(const std::string& path) const {
    if (fd_ < 0) return false;
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (file < 0) return false;
    std::string ours;
    std::string theirs;
    const bool read = ReadWhole(fd_, ours) && ReadWhole(file, theirs);
    ::close(file);
    return read && ours == theirs;
}

void KeptCopy::Remove() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!path_.empty()) ::unlink(path_.c_str());
    path_.clear();
}

std::vector<std::string> KeptCopiesOf(const std::string& target) {
    std::vector<std::string> copies;
    struct stat file {};
    const bool there = ::stat(target.c_str(), &file) == 0;
    for (const std::string& folder : {FolderOf(target), KeptCopiesFolder()}) {
        if (folder.empty()) continue;
        std::vector<std::string> tails = {NameTail(target, folder)};
        if (!InTheFilesFolder(target, folder) || !NamedLikeAnothersMark(folder, NameOf(target)))
            tails.push_back(EarlierNameTail(target, folder));
        if (there) tails.push_back(InodeMarkedNameTail(target, file, folder));
        DIR* dir = ::opendir(folder.c_str());
        if (!dir) continue;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() < Head.size() + LetterCount || name.compare(0, Head.size(), Head) != 0) continue;
            const std::string start = name.substr(0, Head.size() + LetterCount);
            if (std::none_of(tails.begin(), tails.end(),
                             [&](const std::string& tail) { return name == CutName(start + tail, MaxNameBytes); }))
                continue;
            const std::string path = folder + "/" + name;
            // A save under way holds its copy locked; one that cannot be opened is told all the same.
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
            const bool held = fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) != 0;
            if (fd >= 0) ::close(fd);
            if (!held) copies.push_back(path);
        }
        ::closedir(dir);
    }
    return copies;
}

LeftTemporaries LeftOverCopyTemporaries(const std::string& target, bool removeOwn) {
    const std::string folder = KeptCopiesFolder();
    if (folder.empty() || InTheFilesFolder(target, folder)) return {};
    return LeftOverTemporaries(CopyTemporaryOwner(target, folder), removeOwn);
}

}  // namespace Detail

std::string KeptCopiesFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') return std::string(state) + "/delk/kept";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/state/delk/kept";
    return {};
}

}  // namespace FileIO
