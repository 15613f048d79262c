#include "files/KeptCopy.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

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

// What follows the six letters of a copy's name in Folder: "-" and the file's name, with a
// mark of the file's folder before it in the folder of kept copies.
std::string NameTail(const std::string& target, const std::string& folder) {
    std::string tail = "-" + NameOf(target);
    if (folder == FolderOf(target)) return tail;
    ContentHash hash;
    hash.Add(ResolvedFolderOf(target));
    char hex[10];
    std::snprintf(hex, sizeof hex, "-%08x", static_cast<unsigned>(hash.Value() & 0xffffffffu));
    return hex + tail;
}

// The mode that lets those read the copy who may read the file, and no one else: the file's
// read and write bits; the group's only where the copy is in the file's group.
mode_t CopyMode(const struct stat& old, const struct stat& copy) {
    mode_t mode = old.st_mode & 0666;
    if (copy.st_gid != old.st_gid) mode = (mode & ~mode_t{0060}) | ((mode & 0006) << 3);
    return mode;
}

// Gives the new copy Fd the file's owner and group where this user may, then its mode.
void ShareLikeTheFile(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Not one of this user's groups: CopyMode keeps the group's reading to what all may read.
    }
    struct stat copy {};
    if (::fstat(fd, &copy) == 0) ::fchmod(fd, CopyMode(old, copy));
}

}  // namespace

KeptCopy::~KeptCopy() {
    if (fd_ >= 0) ::close(fd_);
}

int KeptCopy::Make(int fd, const std::string& target, const struct stat& old) {
    int error = 0;
    for (const std::string& folder : {FolderOf(target), KeptCopiesFolder()}) {
        if (folder.empty()) continue;
        if (folder != FolderOf(target)) {
            std::error_code made;
            std::filesystem::create_directories(folder, made);
            if (made) {
                error = made.value();  // an errno: the folder's own reason, not that a name in it is missing
                continue;
            }
        }
        const std::string tail = NameTail(target, folder);
        error = WithFreeName([&] { return folder + "/" + CutName(Head + RandomSuffix() + tail, MaxNameBytes); },
                             [&](const std::string& name) {
                                 fd_ = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
                                 if (fd_ < 0) return errno;
                                 path_ = name;
                                 return 0;
                             });
        if (error) continue;
        ::flock(fd_, LOCK_EX);
        if (!CopyContent(fd, fd_)) {
            error = errno;
            Remove();
            return error;
        }
        ShareLikeTheFile(fd_, old);
        SyncFolder(folder);
        return 0;
    }
    path_.clear();
    return error ? error : EACCES;
}

bool KeptCopy::PutBack(int fd) {
    if (fd_ < 0 || !CopyContent(fd_, fd)) return false;
    Remove();
    return true;
}

void KeptCopy::Remove() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!path_.empty()) ::unlink(path_.c_str());
    path_.clear();
}

std::vector<std::string> KeptCopiesOf(const std::string& target) {
    std::vector<std::string> copies;
    for (const std::string& folder : {FolderOf(target), KeptCopiesFolder()}) {
        if (folder.empty()) continue;
        const std::string tail = NameTail(target, folder);
        DIR* dir = ::opendir(folder.c_str());
        if (!dir) continue;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() < Head.size() + LetterCount || name.compare(0, Head.size(), Head) != 0 ||
                name != CutName(name.substr(0, Head.size() + LetterCount) + tail, MaxNameBytes))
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

}  // namespace Detail

std::string KeptCopiesFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') return std::string(state) + "/delk/kept";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/state/delk/kept";
    return {};
}

}  // namespace FileIO
