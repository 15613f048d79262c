#include "files/AccessAcl.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <sys/xattr.h>

namespace FileIO::Detail {

namespace {

constexpr char AccessAclName[] = "system.posix_acl_access";

// A read that keeps finding the ACL grown is given up after this many tries rather than spin
// with the file's lock held.
constexpr int ReadTries = 8;

// Local kinds that keep their ACLs with the file and show every one they apply, as their link
// counts show every name. Not overlayfs, whose layers may split a hard-linked file, nor ZFS,
// whose own ACLs these calls do not show.
constexpr unsigned long ShowingEveryAcl[] = {
    EXT4_SUPER_MAGIC,  XFS_SUPER_MAGIC,      BTRFS_SUPER_MAGIC, TMPFS_MAGIC,
    F2FS_SUPER_MAGIC,  REISERFS_SUPER_MAGIC, 0x3153464aUL /* JFS */, 0xca451a4eUL /* bcachefs */,
};

// Kinds of file system with nothing but the mode: memory, FAT, exFAT, discs, read-only images.
constexpr unsigned long WithoutAcls[] = {
    RAMFS_MAGIC,     MSDOS_SUPER_MAGIC,  EXFAT_SUPER_MAGIC,  ISOFS_SUPER_MAGIC,  UDF_SUPER_MAGIC,
    SQUASHFS_MAGIC,  CRAMFS_MAGIC,       CRAMFS_MAGIC_WEND,  MINIX_SUPER_MAGIC,  MINIX_SUPER_MAGIC2,
    MINIX2_SUPER_MAGIC, MINIX2_SUPER_MAGIC2, MINIX3_SUPER_MAGIC,
};

struct NamedKind {
    unsigned long type;
    const char* name;
};

// The kinds that may hide an ACL whose name a user knows.
constexpr NamedKind KindNames[] = {
    {FUSE_SUPER_MAGIC, "FUSE"}, {NFS_SUPER_MAGIC, "NFS"},   {SMB_SUPER_MAGIC, "SMB"},
    {CIFS_SUPER_MAGIC, "SMB"},  {SMB2_SUPER_MAGIC, "SMB"},  {V9FS_MAGIC, "9p"},
    {CEPH_SUPER_MAGIC, "Ceph"}, {AFS_SUPER_MAGIC, "AFS"},   {AFS_FS_MAGIC, "AFS"},
    {OVERLAYFS_SUPER_MAGIC, "overlay"},
};

template <std::size_t N>
bool Among(const unsigned long (&kinds)[N], unsigned long type) {
    return std::find(std::begin(kinds), std::end(kinds), type) != std::end(kinds);
}

std::string KindName(unsigned long type) {
    for (const NamedKind& kind : KindNames)
        if (kind.type == type) return kind.name;
    char hex[24];
    std::snprintf(hex, sizeof hex, "type 0x%lx", type);
    return hex;
}

// An ACL that could not be read: on a kind that may hide one (a share answering EIO, say), it
// may be there unseen; elsewhere the call failed.
AclSight Unread(int fd, std::string& acl, std::string* whyHidden) {
    acl.clear();
    std::string kind;
    if (CandourOf(fd, &kind) != AclCandour::MayHide) return AclSight::Unreadable;
    if (whyHidden) *whyHidden = "its file system (" + kind + ") did not let its ACL be read";
    return AclSight::Hidden;
}

}  // namespace

bool NotSupported(int error) { return error == ENOTSUP || error == EOPNOTSUPP; }

AclCandour CandourOfKind(unsigned long type) {
    type &= 0xffffffffUL;  // f_type is signed on some machines
    if (Among(ShowingEveryAcl, type)) return AclCandour::ShowsEvery;
    if (Among(WithoutAcls, type)) return AclCandour::KeepsNone;
    return AclCandour::MayHide;
}

AclCandour CandourOf(int fd, std::string* kind) {
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0) {
        if (kind) *kind = "of a kind that cannot be told";
        return AclCandour::MayHide;
    }
    const auto type = static_cast<unsigned long>(fs.f_type) & 0xffffffffUL;
    if (kind) *kind = KindName(type);
    return CandourOfKind(type);
}

bool KeepsNoAcl(int fd) { return CandourOf(fd) == AclCandour::KeepsNone; }

AclSight ReadAccessAcl(int fd, std::string& acl, std::string* whyHidden) {
    acl.clear();
    for (int tries = 0; tries < ReadTries; ++tries) {
        const ssize_t size = ::fgetxattr(fd, AccessAclName, nullptr, 0);
        if (size == 0 || (size < 0 && errno == ENODATA)) {
            // None shown: believed of a kind that shows every ACL, or keeps none.
            std::string kind;
            if (CandourOf(fd, &kind) != AclCandour::MayHide) return AclSight::Seen;
            if (whyHidden) *whyHidden = "its file system (" + kind + ") may apply an ACL that it does not show";
            return AclSight::Hidden;
        }
        if (size < 0 && NotSupported(errno)) {
            if (KeepsNoAcl(fd)) return AclSight::Seen;
            if (whyHidden) *whyHidden = "its file system does not show its ACL";
            return AclSight::Hidden;
        }
        if (size < 0) return Unread(fd, acl, whyHidden);
        acl.assign(static_cast<std::size_t>(size), '\0');
        const ssize_t n = ::fgetxattr(fd, AccessAclName, acl.data(), acl.size());
        if ((n < 0 && errno == ERANGE) || (size == 0 && n > 0)) continue;  // grew meanwhile
        if (n < 0) break;
        acl.resize(static_cast<std::size_t>(n));
        return AclSight::Seen;
    }
    return Unread(fd, acl, whyHidden);
}

int GiveAccessAcl(int fd, const std::string& acl) {
    if (!acl.empty()) return ::fsetxattr(fd, AccessAclName, acl.data(), acl.size(), 0) == 0 ? 0 : errno;
    return ::fremovexattr(fd, AccessAclName) == 0 || errno == ENODATA ? 0 : errno;
}

}  // namespace FileIO::Detail
