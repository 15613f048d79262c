#include "files/FileAttributes.h"

#include <algorithm>
#include <cerrno>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace FileIO::Detail {

namespace {

// A list or value that keeps growing between the calls is given up after this many tries rather
// than read for ever with the file's lock held.
constexpr int ReadTries = 8;

// The names of a file's extended attributes (as many as this user may see); none where the
// file system has none. False when they cannot be listed.
template <typename List>
bool AttributeNames(List list, std::vector<std::string>& names) {
    names.clear();
    for (int tries = 0; tries < ReadTries; ++tries) {
        const ssize_t size = list(nullptr, 0);
        if (size < 0) return errno == ENOTSUP;
        std::string buffer(static_cast<std::size_t>(size), '\0');
        const ssize_t n = list(buffer.data(), buffer.size());
        if (n < 0 && errno == ERANGE) continue;  // grew meanwhile
        if (n < 0) return false;
        for (std::size_t at = 0; at < static_cast<std::size_t>(n);) {
            const std::size_t end = buffer.find('\0', at);
            names.push_back(buffer.substr(at, end - at));
            at = end + 1;
        }
        return true;
    }
    return false;  // errno is ERANGE
}

bool AttributeValue(const std::string& file, const std::string& name, std::string& value) {
    for (int tries = 0; tries < ReadTries; ++tries) {
        const ssize_t size = ::getxattr(file.c_str(), name.c_str(), nullptr, 0);
        if (size < 0) return false;
        value.assign(static_cast<std::size_t>(size), '\0');
        const ssize_t n = ::getxattr(file.c_str(), name.c_str(), value.data(), value.size());
        if (n < 0 && errno == ERANGE) continue;
        if (n < 0) return false;
        value.resize(static_cast<std::size_t>(n));
        return true;
    }
    return false;  // errno is ERANGE
}

// Errors that say the new file cannot carry an attribute, as against a failing call.
bool Unsupported(int error) { return error == ENOTSUP || error == EOPNOTSUPP || error == EPERM || error == EACCES; }

// Gives Fd the extended attributes of Target, and takes from it those of its own that Target
// lacks. 0 or an errno.
int CopyAttributes(int fd, const std::string& target) {
    std::vector<std::string> theirs;
    std::vector<std::string> mine;
    if (!AttributeNames([&](char* b, std::size_t n) { return ::listxattr(target.c_str(), b, n); }, theirs) ||
        !AttributeNames([&](char* b, std::size_t n) { return ::flistxattr(fd, b, n); }, mine))
        return errno;
    // A new file may have been given some of its own (the folder's default ACL, a label).
    for (const auto& name : mine) {
        if (std::find(theirs.begin(), theirs.end(), name) == theirs.end() && ::fremovexattr(fd, name.c_str()) != 0)
            return errno;
    }
    std::string value;
    for (const auto& name : theirs) {
        if (!AttributeValue(target, name, value)) return errno;
        if (::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0) return errno;
    }
    return 0;
}

}  // namespace

int TakeOnAttributes(int fd, const std::string& target, const struct stat& old, std::string& why) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) return errno;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        const int error = errno;
        if (Unsupported(error))
            why = now.st_uid != old.st_uid ? "it belongs to another user" : "its group is not one of this user's";
        return error;
    }
    if (const int error = CopyAttributes(fd, target)) {
        if (Unsupported(error)) why = "its extended attributes or ACL cannot be given to a new file";
        return error;
    }
    // Last: a change of owner clears set-id bits, and the mode sets the ACL mask as it was.
    const mode_t mode = old.st_mode & 07777;
    if (::fchmod(fd, mode) != 0 || ::fstat(fd, &now) != 0) {
        const int error = errno;
        if (Unsupported(error)) why = "its mode cannot be given to a new file";
        return error;
    }
    if ((now.st_mode & 07777) != mode || now.st_uid != old.st_uid || now.st_gid != old.st_gid) {
        why = "its mode cannot be given to a new file";
        return EPERM;
    }
    return 0;
}

}  // namespace FileIO::Detail
