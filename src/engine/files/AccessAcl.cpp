#include "files/AccessAcl.h"

#include <algorithm>
#include <cerrno>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <sys/xattr.h>

namespace FileIO::Detail {

namespace {

constexpr char AccessAclName[] = "system.posix_acl_access";

// Kinds of file system with nothing but the mode: memory, FAT, exFAT, discs, read-only images.
// Not tmpfs, which keeps ACLs where the kernel is built for them and is told none otherwise.
constexpr unsigned long WithoutAcls[] = {
    RAMFS_MAGIC,     MSDOS_SUPER_MAGIC,  EXFAT_SUPER_MAGIC,  ISOFS_SUPER_MAGIC,  UDF_SUPER_MAGIC,
    SQUASHFS_MAGIC,  CRAMFS_MAGIC,       CRAMFS_MAGIC_WEND,  MINIX_SUPER_MAGIC,  MINIX_SUPER_MAGIC2,
    MINIX2_SUPER_MAGIC, MINIX2_SUPER_MAGIC2, MINIX3_SUPER_MAGIC,
};

}  // namespace

bool NotSupported(int error) { return error == ENOTSUP || error == EOPNOTSUPP; }

bool KeepsNoAcl(int fd) {
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0) return false;
    const auto type = static_cast<unsigned long>(fs.f_type) & 0xffffffffUL;
    return std::find(std::begin(WithoutAcls), std::end(WithoutAcls), type) != std::end(WithoutAcls);
}

AclSight ReadAccessAcl(int fd, std::string& acl) {
    acl.clear();
    for (;;) {
        const ssize_t size = ::fgetxattr(fd, AccessAclName, nullptr, 0);
        if (size < 0) {
            if (errno == ENODATA) return AclSight::Seen;
            if (!NotSupported(errno)) return AclSight::Unreadable;
            return KeepsNoAcl(fd) ? AclSight::Seen : AclSight::Hidden;
        }
        acl.assign(static_cast<std::size_t>(size), '\0');
        const ssize_t n = ::fgetxattr(fd, AccessAclName, acl.data(), acl.size());
        if (n < 0 && errno == ERANGE) continue;  // grew meanwhile
        if (n < 0) {
            acl.clear();
            return AclSight::Unreadable;
        }
        acl.resize(static_cast<std::size_t>(n));
        return AclSight::Seen;
    }
}

int GiveAccessAcl(int fd, const std::string& acl) {
    if (!acl.empty()) return ::fsetxattr(fd, AccessAclName, acl.data(), acl.size(), 0) == 0 ? 0 : errno;
    return ::fremovexattr(fd, AccessAclName) == 0 || errno == ENODATA ? 0 : errno;
}

}  // namespace FileIO::Detail
