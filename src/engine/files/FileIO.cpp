#include "files/FileIO.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileIO {

namespace {

int FromErrno(int error, bool reading) {
    switch (error) {
    case ENOENT: return reading ? FileNotFound : PathNotFound;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG: return PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return PermissionDenied;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG: return DiskFull;
    case EISDIR:
    case EBUSY:
    case ETXTBSY: return PathFileAccessError;
    default: return DeviceIOError;
    }
}

Result Failure(int error, bool reading, const std::string& path) {
    Result r;
    r.ok = false;
    r.errorNumber = FromErrno(error, reading);
    r.message = ErrorText(r.errorNumber) + ": " + path;
    return r;
}

// A file the program will not read or replace, with the reason in the message.
Result Refused(const std::string& path, const std::string& reason) {
    Result r;
    r.ok = false;
    r.errorNumber = PathFileAccessError;
    r.message = ErrorText(r.errorNumber) + ": " + path + " " + reason;
    return r;
}

Result NotRegular(const std::string& path) { return Refused(path, "is not a regular file"); }

std::string SizeText(std::size_t limit) {
    return limit >= 1024 * 1024 ? std::to_string(limit / (1024 * 1024)) + " MB" : std::to_string(limit / 1024) + " KB";
}

Result TooLarge(const std::string& path, std::size_t limit) {
    return Refused(path, "is larger than " + SizeText(limit) + ", the largest file of its kind the program reads");
}

Result TooLargeToWrite(const std::string& path, std::size_t size, std::size_t limit) {
    return Refused(path, "not written: it would be " + std::to_string(size) + " bytes, larger than " +
                             SizeText(limit) + ", the largest file of its kind the program reads");
}

FileStamp StampFrom(const struct stat& st) {
    FileStamp stamp;
    stamp.known = true;
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.size = static_cast<std::uint64_t>(st.st_size);
    stamp.modifiedSeconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
    return stamp;
}

WriteResult WriteFailure(const Result& failure) {
    WriteResult r;
    static_cast<Result&>(r) = failure;
    return r;
}

ReadResult ReadFailure(const Result& failure) {
    ReadResult r;
    static_cast<Result&>(r) = failure;
    return r;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The file a path names once every symbolic link on its last part is followed; a link to a
// file that does not exist yet names the file to create. False (errno ELOOP) for a loop.
bool FollowLinks(const std::string& path, std::string& target) {
    target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0) return true;  // gone meanwhile: the write reports what it finds
        link.resize(static_cast<std::size_t>(n));
        target = (!link.empty() && link.front() == '/') ? link : FolderOf(target) + "/" + link;
    }
    errno = ELOOP;
    return false;
}

// Temporary files of a save are named ".~NAME.XXXXXX" beside the target.
std::string TempPrefix(const std::string& target) { return FolderOf(target) + "/.~" + NameOf(target) + "."; }
constexpr std::size_t TempSuffixLength = 6;

std::string RandomSuffix() {
    static std::mt19937 random(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix;
    for (std::size_t i = 0; i < TempSuffixLength; ++i) suffix += letters[random() % (sizeof letters - 1)];
    return suffix;
}

// Removes temporaries of this target that a killed save left behind. A save holds a lock on
// its temporary file until the file is renamed, so one that can be locked has no save behind it.
void RemoveStaleTemporaries(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string prefix = ".~" + NameOf(target) + ".";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + TempSuffixLength || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string path = folder + "/" + name;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

// The bytes in a new file that gets a name only once it is whole. On Linux the file has no
// name while it is written, so a save killed then leaves nothing (killed in the instant
// between naming and renaming, it leaves the temporary name for the next save to remove);
// where the file system cannot do that, it is written under the temporary name. Returns the temporary
// name the file now has beside the target and its open, locked descriptor, or an error number.
int WriteTemporary(const std::string& target, mode_t mode, const std::string& bytes, std::string& temp,
                   int& lockHolder) {
    int fd = -1;
    bool unnamed = false;
#ifdef O_TMPFILE
    fd = ::open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    unnamed = fd >= 0;
#endif
    for (int attempt = 0; !unnamed && fd < 0 && attempt < 100; ++attempt) {
        temp = TempPrefix(target) + RandomSuffix();
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) return errno;
    }
    if (fd < 0) return EEXIST;
    // Held until the file is renamed (closing it lets go): a file of ours that is not locked
    // was left by a save that was killed.
    ::flock(fd, LOCK_EX);

    int error = 0;
    if (::fchmod(fd, mode) != 0) error = errno;
    if (!error && !WriteAll(fd, bytes)) error = errno;
    if (!error && ::fsync(fd) != 0) error = errno;
    if (!error && unnamed) {
        // Named only now, and renamed over the target straight after.
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        error = EEXIST;
        for (int attempt = 0; error == EEXIST && attempt < 100; ++attempt) {
            temp = TempPrefix(target) + RandomSuffix();
            error = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
        }
    }
    if (!error) {
        lockHolder = fd;  // closed by the caller once the file is renamed
        return 0;
    }
    ::close(fd);
    if (!temp.empty() && !unnamed) ::unlink(temp.c_str());
    temp.clear();
    return error;
}

// Opens a regular file of at most Limit bytes for reading. Looked at before it is opened
// (opening a FIFO or a device may wait, or do something) and again once open (another file
// may have been swapped in meanwhile); St then describes the open file.
Result OpenRegular(const std::string& path, std::size_t limit, int& fd, struct stat& st) {
    fd = -1;
    if (::stat(path.c_str(), &st) != 0) return Failure(errno, true, path);
    if (S_ISDIR(st.st_mode)) return Failure(EISDIR, true, path);
    if (!S_ISREG(st.st_mode)) return NotRegular(path);
    if (static_cast<std::size_t>(st.st_size) > limit) return TooLarge(path, limit);
    const int opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (opened < 0) return Failure(errno, true, path);
    if (::fstat(opened, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(opened);
        return folder ? Failure(EISDIR, true, path) : NotRegular(path);
    }
    fd = opened;
    return {};
}

}  // namespace

std::string ErrorText(int errorNumber) {
    switch (errorNumber) {
    case NoError: return {};
    case FileNotFound: return "File not found";
    case DeviceIOError: return "Device I/O error";
    case DiskFull: return "Disk full";
    case PermissionDenied: return "Permission denied";
    case PathFileAccessError: return "Path/File access error";
    case PathNotFound: return "Path not found";
    default: return "Error " + std::to_string(errorNumber);
    }
}

ReadResult ReadFile(const std::string& path, const ReadOptions& options) {
    struct stat st {};
    int fd = -1;
    if (const Result opened = OpenRegular(path, options.limit, fd, st); !opened.ok) return ReadFailure(opened);
    ReadResult r;
    r.stamp = StampFrom(st);
    // Room for the file and one byte more, which tells a file that grew since it was looked at;
    // the reads fill that room and never grow the buffer past it unless the file did grow.
    r.bytes.reserve(static_cast<std::size_t>(st.st_size) + 1);
    bool headChecked = !options.acceptHead;
    for (;;) {
        // The head first, then the rest of the room, then blocks.
        const std::size_t room = r.bytes.capacity() - r.bytes.size();
        std::size_t want = room > 0 ? room : 65536;
        if (!headChecked && r.bytes.size() < HeadBytes) want = std::min(want, HeadBytes - r.bytes.size());
        const std::size_t old = r.bytes.size();
        r.bytes.resize(old + want);
        const ssize_t n = ::read(fd, r.bytes.data() + old, want);
        r.bytes.resize(old + (n > 0 ? static_cast<std::size_t>(n) : 0));
        if (n < 0) {
            if (errno == EINTR) continue;
            static_cast<Result&>(r) = Failure(errno, true, path);
            break;
        }
        if (!headChecked && (n == 0 || r.bytes.size() >= HeadBytes)) {
            headChecked = true;
            if (!options.acceptHead(r.bytes)) {
                r.ok = false;
                r.headRefused = true;
                break;
            }
        }
        if (n == 0) break;
        if (r.bytes.size() > options.limit) {
            static_cast<Result&>(r) = TooLarge(path, options.limit);
            break;
        }
    }
    ::close(fd);
    if (!r.ok && !r.headRefused) r.bytes.clear();
    if (!r.ok) r.stamp = {};
    return r;
}

Result ReadFileInBlocks(const std::string& path, std::size_t limit,
                        const std::function<bool(std::string_view block)>& block) {
    struct stat st {};
    int fd = -1;
    if (const Result opened = OpenRegular(path, limit, fd, st); !opened.ok) return opened;
    Result r;
    std::string buffer(65536, '\0');
    std::size_t total = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r = Failure(errno, true, path);
            break;
        }
        if (n == 0) break;
        total += static_cast<std::size_t>(n);
        if (total > limit) {  // the file grew while it was read
            r = TooLarge(path, limit);
            break;
        }
        if (!block(std::string_view(buffer.data(), static_cast<std::size_t>(n)))) break;
    }
    ::close(fd);
    return r;
}

void ReleasePages(char* begin, std::size_t size) {
    static const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) / page * page;
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(begin) + size) / page * page;
    if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

FileStamp StampOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? StampFrom(st) : FileStamp{};
}

WriteResult WriteFileAtomically(const std::string& path, const std::string& bytes, std::size_t limit) {
    if (bytes.size() > limit) return WriteFailure(TooLargeToWrite(path, bytes.size(), limit));
    std::string target;
    if (!FollowLinks(path, target)) return WriteFailure(Failure(errno, false, path));
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return WriteFailure(Failure(EISDIR, false, path));
    if (exists && !S_ISREG(st.st_mode)) return WriteFailure(NotRegular(path));
    // A rename would replace a file the user made read-only (or may not write) as long as the
    // folder is writable; refuse it as a direct write would. The superuser is not bound by
    // permissions, so the write bits are asked first.
    if (exists && ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
        return WriteFailure(Failure(EACCES, false, path));

    RemoveStaleTemporaries(target);
    std::string temp;
    int lockHolder = -1;
    const mode_t mode = exists ? (st.st_mode & 07777) : 0644;
    int error = WriteTemporary(target, mode, bytes, temp, lockHolder);
    if (!error && ::rename(temp.c_str(), target.c_str()) != 0) {
        error = errno;
        ::unlink(temp.c_str());
    }
    WriteResult written;
    struct stat now {};
    if (!error && ::fstat(lockHolder, &now) == 0) written.stamp = StampFrom(now);
    if (lockHolder >= 0 && ::close(lockHolder) != 0 && !error) error = errno;
    if (error) return WriteFailure(Failure(error, false, path));
    if (exists && st.st_nlink > 1) written.otherNamesKept = static_cast<std::uint64_t>(st.st_nlink - 1);
    return written;
}

}  // namespace FileIO
