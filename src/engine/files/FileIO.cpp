#include "files/FileIO.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileIO {

namespace {

int FromErrno(int error, bool reading) {
    switch (error) {
    case ENOENT: return reading ? FileNotFound : PathNotFound;
    case ENOTDIR:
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

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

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

ReadResult ReadFile(const std::string& path) {
    ReadResult r;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        static_cast<Result&>(r) = Failure(errno, true, path);
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        static_cast<Result&>(r) = Failure(EISDIR, true, path);
        return r;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            static_cast<Result&>(r) = Failure(error, true, path);
            r.bytes.clear();
            return r;
        }
        r.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return r;
}

Result WriteFileAtomically(const std::string& path, const std::string& bytes) {
    struct stat target {};
    const bool exists = ::stat(path.c_str(), &target) == 0;
    if (exists && S_ISDIR(target.st_mode)) return Failure(EISDIR, false, path);
    // A rename would replace a file the user made read-only (or may not write) as long as the
    // folder is writable; refuse it as a direct write would. The superuser is not bound by
    // permissions, so the write bits are asked first.
    if (exists && ((target.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0))
        return Failure(EACCES, false, path);

    std::string temp = FolderOf(path) + "/.~" + path.substr(path.find_last_of('/') + 1) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return Failure(errno, false, path);

    const mode_t mode = exists ? (target.st_mode & 07777) : 0644;
    int error = 0;
    if (::fchmod(fd, mode) != 0) error = errno;
    if (!error && !WriteAll(fd, bytes)) error = errno;
    if (!error && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error) {
        ::unlink(temp.c_str());
        return Failure(error, false, path);
    }
    return {};
}

}  // namespace FileIO
