#include "files/FileFailures.h"

#include <cerrno>
#include <unistd.h>

namespace FileIO::Detail {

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

std::string SizeText(std::size_t limit) {
    return limit >= 1024 * 1024 ? std::to_string(limit / (1024 * 1024)) + " MB" : std::to_string(limit / 1024) + " KB";
}

}  // namespace

Result Failure(int error, bool reading, const std::string& path) {
    if (error == ELOOP) return Refused(path, "leads through a loop of symbolic links");
    Result r;
    r.ok = false;
    r.errorNumber = FromErrno(error, reading);
    r.message = ErrorText(r.errorNumber) + ": " + path;
    return r;
}

Result Refused(const std::string& path, const std::string& reason) {
    Result r;
    r.ok = false;
    r.errorNumber = PathFileAccessError;
    r.message = ErrorText(r.errorNumber) + ": " + path + " " + reason;
    return r;
}

Result NotRegular(const std::string& path) { return Refused(path, "is not a regular file"); }

Result TooLarge(const std::string& path, std::size_t limit) {
    return Refused(path, "is larger than " + SizeText(limit) + ", the largest file of its kind the program reads");
}

Result TooLargeToWrite(const std::string& path, std::size_t size, std::size_t limit) {
    return Refused(path, "not written: it would be " + std::to_string(size) + " bytes, larger than " +
                             SizeText(limit) + ", the largest file of its kind the program reads");
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

bool WriteAllAt(int fd, const char* bytes, std::size_t size, long long offset) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, bytes + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace FileIO::Detail
