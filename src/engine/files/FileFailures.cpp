#include "files/FileFailures.h"

#include <cerrno>
#include <cstring>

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

// The words of an error the program has no number of its own for: the system's (in English,
// whatever the user's language, as every other message of the program), never a device error
// that did not happen. A read-only file system is refused as permission is (its error actions),
// but told for what it is: no change of the file's rights would let the write through.
std::string WordsOf(int error, int errorNumber) {
    if (error == EROFS) return "Read-only file system";
    if (errorNumber != DeviceIOError || error == EIO) return ErrorText(errorNumber);
    if (const char* words = ::strerrordesc_np(error)) return words;
    return "Error " + std::to_string(error) + " of the system";
}

}  // namespace

Result Failure(int error, bool reading, const std::string& path) {
    if (error == ELOOP) return Refused(path, "leads through a loop of symbolic links");
    Result r;
    r.ok = false;
    r.errorNumber = FromErrno(error, reading);
    r.message = WordsOf(error, r.errorNumber) + ": " + path;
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

}  // namespace FileIO::Detail
