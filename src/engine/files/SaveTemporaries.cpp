#include "files/SaveTemporaries.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/FileIO.h"
#include "files/FileStamp.h"
#include "files/PathParts.h"

namespace FileIO {

namespace Detail {

namespace {

constexpr std::size_t SuffixLength = 6;
constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t LetterCount = sizeof Letters - 1;

// The temporary's name without its end: ".~delk-save-" and 8 hex digits of the target's name.
std::string PrefixName(const std::string& target) {
    ContentHash hash;
    hash.Add(NameOf(target));
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(hash.Value() & 0xffffffffu));
    return std::string(".~delk-save-") + hex + "-";
}

// The end of the name of the temporary St describes: six letters of a hash of its inode and the
// target's name, which a file the program did not name carries only by a chance of one in 10^10.
std::string FileMark(const std::string& target, const struct stat& st) {
    ContentHash hash;
    hash.Add(PrefixName(target));
    hash.Add(std::to_string(static_cast<unsigned long long>(st.st_ino)));
    std::uint64_t value = hash.Value();
    std::string mark;
    for (std::size_t i = 0; i < SuffixLength; ++i, value /= LetterCount) mark += Letters[value % LetterCount];
    return mark;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// True while Name still names the open file Fd.
bool StillNamed(int fd, const std::string& name) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && open.st_nlink > 0 && ::lstat(name.c_str(), &named) == 0 &&
           SameFile(open, named);
}

// Names the open temporary by its mark; false where the name is taken or cannot be given.
bool NameByMark(const std::string& target, Temporary& temp) {
    struct stat st {};
    if (::fstat(temp.fd, &st) != 0) return false;
    const std::string marked = SaveTemporaryPrefix(target) + FileMark(target, st);
    if (temp.name.empty()) {
        if (LinkUnnamed(temp.fd, marked) != 0) return false;
    } else if (RenameToFreeName(temp.name, marked) != 0) {
        return false;
    }
    temp.name = marked;
    return true;
}

}  // namespace

Temporary::~Temporary() { Discard(); }

void Temporary::Discard() {
    if (!name.empty()) ::unlink(name.c_str());
    name.clear();
    if (fd >= 0) ::close(fd);
    fd = -1;
}

int WithFreeName(const std::function<std::string()>& name, const std::function<int(const std::string&)>& take) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int error = take(name());
        if (error != EEXIST) return error;
    }
    return EEXIST;
}

std::string RandomSuffix() {
    thread_local std::mt19937 random(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
    std::string suffix;
    for (std::size_t i = 0; i < SuffixLength; ++i) suffix += Letters[random() % LetterCount];
    return suffix;
}

std::string CutName(const std::string& name, std::size_t bytes) {
    if (name.size() <= bytes) return name;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    return name.substr(0, end);
}

int LinkUnnamed(int fd, const std::string& name) {
    if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
    if (errno == EEXIST) return EEXIST;
    // Without the privilege that takes, through /proc where it is mounted.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

int RenameToFreeName(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
}

int CreateTemporary(const std::string& target, mode_t mode, bool unnamed, Temporary& temp) {
    temp.Discard();
#ifdef O_TMPFILE
    if (unnamed) {
        temp.fd = ::open(FolderOf(target).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
        if (temp.fd >= 0) {
            ::flock(temp.fd, LOCK_EX);
            return 0;
        }
    }
#endif
    // Created under a name of chance, locked, then given its mark: a kill before that leaves a
    // file the clean-up cannot tell from a user's, which is told, not removed.
    const std::string prefix = SaveTemporaryPrefix(target);
    const int error = WithFreeName([&] { return prefix + RandomSuffix(); },
                                   [&](const std::string& name) {
                                       temp.fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
                                       if (temp.fd < 0) return errno;
                                       temp.name = name;
                                       return 0;
                                   });
    if (error) return error;
    ::flock(temp.fd, LOCK_EX);
    NameByMark(target, temp);
    return 0;
}

int NameTemporary(const std::string& target, Temporary& temp) {
    if (NameByMark(target, temp)) return 0;
    const std::string prefix = SaveTemporaryPrefix(target);
    return WithFreeName([&] { return prefix + RandomSuffix(); },
                        [&](const std::string& name) {
                            const int error = LinkUnnamed(temp.fd, name);
                            if (error == 0) temp.name = name;
                            return error;
                        });
}

std::vector<std::string> LeftOverTemporaries(const std::string& target, bool removeOwn) {
    std::vector<std::string> others;
    const std::string folder = FolderOf(target);
    const std::string prefix = PrefixName(target);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return others;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + SuffixLength || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string path = folder + "/" + name;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (fd < 0 && errno == ENOENT) continue;  // gone meanwhile
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
            ::close(fd);
            continue;  // a folder or a device of this name is no save's
        }
        // A save under way holds its temporary: neither removed nor told.
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        // An empty one loses nothing when it goes: a save killed before it gave its temporary
        // the mark (where the folder takes no unnamed file, as on a FUSE share) left it so.
        const bool own = fd >= 0 && st.st_uid == ::geteuid() && st.st_nlink == 1 &&
                         (name == prefix + FileMark(target, st) || st.st_size == 0) && StillNamed(fd, path);
        if (!own)
            others.push_back(path);
        else if (removeOwn)
            ::unlink(path.c_str());
        if (fd >= 0) ::close(fd);
    }
    ::closedir(dir);
    return others;
}

}  // namespace Detail

std::string SaveTemporaryPrefix(const std::string& target) {
    return Detail::FolderOf(target) + "/" + Detail::PrefixName(target);
}

}  // namespace FileIO
