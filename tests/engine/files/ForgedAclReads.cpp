#include "ForgedAclReads.h"

#include <cerrno>
#include <cstring>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

bool shown = false;
std::string forged;

}  // namespace

namespace ForgedAclReads {

void Show(const std::string& bytes) {
    forged = bytes;
    shown = true;
}

}  // namespace ForgedAclReads

extern "C" ssize_t fgetxattr(int fd, const char* name, void* value, size_t size) noexcept {
    if (!shown || std::strcmp(name, "system.posix_acl_access") != 0)
        return ::syscall(SYS_fgetxattr, fd, name, value, size);
    if (size == 0) return static_cast<ssize_t>(forged.size());
    if (size < forged.size()) {
        errno = ERANGE;
        return -1;
    }
    std::memcpy(value, forged.data(), forged.size());
    return static_cast<ssize_t>(forged.size());
}
