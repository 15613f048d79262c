#pragma once
// A file's access ACL as this program sees it through the POSIX ACL calls, and how far what
// those calls show may be believed. A local file system of a kind that shows every ACL it
// applies (ext4, XFS, Btrfs, tmpfs, ...) is believed when it shows none, and so is a kind that
// keeps none (ramfs, FAT, a disc image); any other kind (FUSE, NFS, SMB, and any kind not
// known here) may apply an ACL that its server keeps and these calls do not show: such a file
// that shows none, or answers "not supported", may have one.
#include <string>

namespace FileIO::Detail {

// What the kind of a file system lets the program believe of the ACLs it shows.
enum class AclCandour {
    ShowsEvery,  // a local kind that shows every ACL it applies; its link counts are true
    KeepsNone,   // a kind with nothing but the mode
    MayHide,     // any other kind, or one that cannot be told
};

enum class AclSight {
    Seen,        // the ACL, or none
    Hidden,      // the file system may apply one that cannot be seen here
    Unreadable,  // the call failed
};

// The candour of file systems of the kind Type (statfs's f_type).
AclCandour CandourOfKind(unsigned long type);

// The candour of Fd's file system; MayHide where its kind cannot be told. Where Kind is given,
// the kind is named there as the history tells it ("FUSE", "NFS", "type 0x1234abcd").
AclCandour CandourOf(int fd, std::string* kind = nullptr);

// The access ACL of the open file Fd into Acl: empty where it has none or its file system is
// known to keep none. Where Hidden, WhyHidden (if given) says why in words for the history.
AclSight ReadAccessAcl(int fd, std::string& acl, std::string* whyHidden = nullptr);

// Gives the open file Fd the access ACL Acl, or takes away the one it has where Acl is empty
// (a folder's default ACL may have given it one): 0 or an errno.
int GiveAccessAcl(int fd, const std::string& acl);

// Whether Error answers a call that the file system does not support.
bool NotSupported(int error);

// Whether Fd's file system is of a kind known to keep no ACL of any kind.
bool KeepsNoAcl(int fd);

}  // namespace FileIO::Detail
