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

// How an earlier version ended a temporary's name: six letters of a hash of its inode and the
// target's name. Still recognised, on the file system where the inode has not changed.
// Six letters of the hash of what Hash was given.
std::string LettersOf(const ContentHash& hash) {
    std::uint64_t value = hash.Value();
    std::string mark;
    for (std::size_t i = 0; i < SuffixLength; ++i, value /= LetterCount) mark += Letters[value % LetterCount];
    return mark;
}

std::string FileMark(const std::string& target, const struct stat& st) {
    ContentHash hash;
    hash.Add(PrefixName(target));
    hash.Add(std::to_string(static_cast<unsigned long long>(st.st_ino)));
    return LettersOf(hash);
}

// Six letters that the program puts after the six of chance in a temporary's name: a hash of the
// prefix, of what it holds and of those letters, which a name the program did not give carries
// only by a chance of one in 10^10.
std::string SelfMark(const std::string& prefix, Holds holds, const std::string& chance) {
    ContentHash hash;
    hash.Add(prefix);
    hash.Add(holds == Holds::NewContent ? "new content:" : "old content:");
    hash.Add(chance);
    return LettersOf(hash);
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// True while Name still names the open file Fd.
bool StillNamed(int fd, const std::string& name) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && open.st_nlink > 0 && ::lstat(name.c_str(), &named) == 0 &&
           SameFile(open, named);
}

// What the end of a temporary's name (after the prefix) says of it.
struct NameSays {
    bool temporary = false;  // shaped like one
    bool marked = false;     // carries a whole mark of the program's
    bool holdsOld = false;   // and the mark says it holds old content
    bool earlier = false;    // an earlier version's name (six letters)
};

NameSays ReadName(const std::string& prefix, const std::string& end) {
    NameSays says;
    if (end.size() == SuffixLength) {
        says.temporary = says.earlier = true;
    } else if (end.size() == 2 * SuffixLength) {
        says.temporary = true;
        const std::string chance = end.substr(0, SuffixLength);
        const std::string mark = end.substr(SuffixLength);
        says.holdsOld = mark == SelfMark(prefix, Holds::OldContent, chance);
        says.marked = says.holdsOld || mark == SelfMark(prefix, Holds::NewContent, chance);
    }
    return says;
}

}  // namespace

std::string MarkedName(const std::string& target, Holds holds) {
    const std::string chance = RandomSuffix();
    return SaveTemporaryPrefix(target) + chance + SelfMark(PrefixName(target), holds, chance);
}

Temporary::~Temporary() { Discard(); }

// Closed before its name goes: some shares keep a file removed while open (rclone without a
// cache), or a connection half-open for it (WebDAV through gvfs).
void Temporary::Discard() {
    Close();
    if (!name.empty()) ::unlink(name.c_str());
    name.clear();
}

int Temporary::Close() {
    if (fd < 0) return 0;
    const int closed = ::close(fd);
    fd = -1;
    return closed == 0 ? 0 : errno;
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
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP && errno != EOPNOTSUPP) return errno;
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno == EEXIST) return EEXIST;
    // No links either (EPERM, EIO, ENOSYS, ... as shares answer): a rename once the name is free.
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int CreateTemporary(const std::string& target, mode_t mode, bool unnamed, Temporary& temp, Holds holds) {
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
    // Created under its marked name, so that it is the program's own from its first moment.
    const int error = WithFreeName([&] { return MarkedName(target, holds); },
                                   [&](const std::string& name) {
                                       temp.fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
                                       if (temp.fd < 0) return errno;
                                       temp.name = name;
                                       return 0;
                                   });
    if (error) return error;
    ::flock(temp.fd, LOCK_EX);
    return 0;
}

int NameTemporary(const std::string& target, Temporary& temp, Holds holds) {
    return WithFreeName([&] { return MarkedName(target, holds); },
                        [&](const std::string& name) {
                            const int error = LinkUnnamed(temp.fd, name);
                            if (error == 0) temp.name = name;
                            return error;
                        });
}

LeftTemporaries LeftOverTemporaries(const std::string& target, bool removeOwn) {
    LeftTemporaries others;
    const std::string folder = FolderOf(target);
    const std::string prefix = PrefixName(target);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return others;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const NameSays says = ReadName(prefix, name.substr(prefix.size()));
        if (!says.temporary) continue;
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
        // Removing a name of a file with another name loses nothing, nor removing an empty file
        // (a save killed between making a temporary and writing it, or between the two steps of
        // a naming by link, left it so).
        const bool proven = says.marked || st.st_size == 0 || (name == prefix + FileMark(target, st) && st.st_nlink == 1);
        const bool own = fd >= 0 && st.st_uid == ::geteuid() && proven && StillNamed(fd, path);
        if (fd >= 0) ::close(fd);
        if (own) {
            if (removeOwn) ::unlink(path.c_str());
        } else if (says.earlier || !says.marked) {
            others.either.push_back(path);
        } else {
            (says.holdsOld ? others.oldContent : others.newContent).push_back(path);
        }
    }
    ::closedir(dir);
    return others;
}

}  // namespace Detail

std::string SaveTemporaryPrefix(const std::string& target) {
    return Detail::FolderOf(target) + "/" + Detail::PrefixName(target);
}

}  // namespace FileIO
