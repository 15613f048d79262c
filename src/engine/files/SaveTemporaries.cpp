#include "files/SaveTemporaries.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/FileFailures.h"
#include "files/FileIO.h"
#include "files/FileStamp.h"

namespace FileIO {

namespace Detail {

namespace {

constexpr std::size_t SuffixLength = 6;

// The temporary's name without the random end: ".~delk-save-" and 8 hex digits of the target's name.
std::string PrefixName(const std::string& target) {
    ContentHash hash;
    hash.Add(NameOf(target));
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(hash.Value() & 0xffffffffu));
    return std::string(".~delk-save-") + hex + "-";
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// True while Name still names the open file Fd: a clean-up may have taken the name between
// its creation and its lock.
bool StillNamed(int fd, const std::string& name) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && open.st_nlink > 0 && ::lstat(name.c_str(), &named) == 0 &&
           SameFile(open, named);
}

int LinkUnnamed(int fd, const std::string& name) {
    if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
    if (errno == EEXIST) return EEXIST;
    // Without the privilege that takes, through /proc where it is mounted.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

}  // namespace

Temporary::~Temporary() { Discard(); }

void Temporary::Discard() {
    if (!name.empty()) ::unlink(name.c_str());
    name.clear();
    if (fd >= 0) ::close(fd);
    fd = -1;
}

std::string RandomSuffix() {
    thread_local std::mt19937 random(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix;
    for (std::size_t i = 0; i < SuffixLength; ++i) suffix += letters[random() % (sizeof letters - 1)];
    return suffix;
}

std::string CutName(const std::string& name, std::size_t bytes) {
    if (name.size() <= bytes) return name;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    return name.substr(0, end);
}

int CreateTemporary(const std::string& target, mode_t mode, bool unnamed, Temporary& temp) {
    temp.Discard();
#ifdef O_TMPFILE
    if (unnamed) {
        temp.fd = ::open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (temp.fd >= 0) {
            ::flock(temp.fd, LOCK_EX);
            return 0;
        }
    }
#endif
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp.name = SaveTemporaryPrefix(target) + RandomSuffix();
        temp.fd = ::open(temp.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (temp.fd < 0) {
            const int error = errno;
            temp.name.clear();
            if (error == EEXIST) continue;
            return error;
        }
        ::flock(temp.fd, LOCK_EX);
        if (StillNamed(temp.fd, temp.name)) return 0;
        ::close(temp.fd);  // another save's clean-up took it before the lock: not ours to remove
        temp.fd = -1;
        temp.name.clear();
    }
    return EEXIST;
}

int NameTemporary(const std::string& target, Temporary& temp, const std::string& finalName) {
    if (!finalName.empty()) {
        const int error = LinkUnnamed(temp.fd, finalName);
        return error;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = SaveTemporaryPrefix(target) + RandomSuffix();
        const int error = LinkUnnamed(temp.fd, name);
        if (error == EEXIST) continue;
        if (error == 0) temp.name = name;
        return error;
    }
    return EEXIST;
}

void RemoveStaleTemporaries(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string prefix = PrefixName(target);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + SuffixLength || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string path = folder + "/" + name;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) continue;
        struct stat st {};
        // Locked, the file is either a killed save's or renamed away by now: only the former
        // still has the name.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd, path))
            ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

}  // namespace Detail

std::string SaveTemporaryPrefix(const std::string& target) {
    return Detail::FolderOf(target) + "/" + Detail::PrefixName(target);
}

}  // namespace FileIO
