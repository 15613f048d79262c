#pragma once
// A file's access ACL as this program sees it through the POSIX ACL calls. Where those answer
// "not supported", a file system of a kind that keeps no ACL of any kind (ramfs, FAT, exFAT, a
// disc image) has none; any other (a network share, a FUSE file system) may keep one that its
// server applies and that these calls do not show.
#include <string>

namespace FileIO::Detail {

enum class AclSight {
    Seen,        // the ACL, or none
    Hidden,      // the file system may apply one that cannot be seen here
    Unreadable,  // the call failed
};

// The access ACL of the open file Fd into Acl: empty where it has none or its file system is
// known to keep none.
AclSight ReadAccessAcl(int fd, std::string& acl);

// Gives the open file Fd the access ACL Acl, or takes away the one it has where Acl is empty
// (a folder's default ACL may have given it one): 0 or an errno.
int GiveAccessAcl(int fd, const std::string& acl);

// Whether Error answers a call that the file system does not support.
bool NotSupported(int error);

// Whether Fd's file system is of a kind known to keep no ACL of any kind.
bool KeepsNoAcl(int fd);

}  // namespace FileIO::Detail
