#include "files/FileAttributes.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include "files/AccessAcl.h"

namespace FileIO::Detail {

namespace {

// A list or value that keeps growing between the calls is given up after this many tries rather
// than read for ever with the file's lock held.
constexpr int ReadTries = 8;

// The names of a file's extended attributes (as many as this user may see); none where the
// file system has none. False with errno when they cannot be listed, or ERANGE when the list
// kept changing between the calls.
template <typename List>
bool AttributeNames(List list, std::vector<std::string>& names) {
    names.clear();
    for (int tries = 0; tries < ReadTries; ++tries) {
        const ssize_t size = list(nullptr, 0);
        if (size < 0) return NotSupported(errno);
        std::string buffer(static_cast<std::size_t>(size), '\0');
        const ssize_t n = size == 0 ? list(nullptr, 0) : list(buffer.data(), buffer.size());
        if ((n < 0 && errno == ERANGE) || (size == 0 && n != 0)) continue;  // changed meanwhile
        if (n < 0) return false;
        // Names end with a zero; a last one without is taken to the end of what was read.
        const std::string_view listed(buffer.data(), static_cast<std::size_t>(n));
        for (std::size_t at = 0; at < listed.size();) {
            const std::size_t end = std::min(listed.find('\0', at), listed.size());
            if (end > at) names.emplace_back(listed.substr(at, end - at));
            at = end + 1;
        }
        return true;
    }
    errno = ERANGE;
    return false;
}

// The value of the attribute Name of File. False with errno, ENODATA where it is gone, or ERANGE
// when it kept changing between the calls.
bool AttributeValue(const std::string& file, const std::string& name, std::string& value) {
    for (int tries = 0; tries < ReadTries; ++tries) {
        const ssize_t size = ::getxattr(file.c_str(), name.c_str(), nullptr, 0);
        if (size < 0) return false;
        value.assign(static_cast<std::size_t>(size), '\0');
        // A read into no room answers the size again: grown from empty if it is not 0.
        const ssize_t n = size == 0 ? ::getxattr(file.c_str(), name.c_str(), nullptr, 0)
                                    : ::getxattr(file.c_str(), name.c_str(), value.data(), value.size());
        if ((n < 0 && errno == ERANGE) || (size == 0 && n != 0)) continue;
        if (n < 0) return false;
        value.resize(static_cast<std::size_t>(n));
        return true;
    }
    errno = ERANGE;
    return false;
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
        if (!AttributeValue(target, name, value)) {
            if (errno == ENODATA) continue;  // removed since it was listed: the file has it no more
            return errno;
        }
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
