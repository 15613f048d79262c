#pragma once
// Who may read and write the copy of a file's old content that a save in place keeps. The copy
// holds the file's data, and what it holds is what the user restores, so no one may do on it
// what the file refuses them; and as far as the copy's owner and group allow, whoever may read
// the file may read the copy. The copy is a file of data: no one may run it.
#include <string>
#include <sys/stat.h>

namespace FileIO::Detail {

struct CopyPermissions {
    std::string acl;        // the copy's access ACL; empty where its mode says all
    mode_t mode = 0;        // with that ACL (its group bits are then the ACL's mask)
    mode_t modeWithoutAcl = 0;  // where the copy's file system keeps no ACL
};

// For the copy, of CopyUser and CopyGroup, of File (its owner, group and mode) whose access ACL
// is Acl (empty where it has none). The copy's owner is the file's, or the user who saves it, who
// opened it to read and write. Where Acl is no ACL, the copy is its owner's alone.
CopyPermissions PermissionsForCopy(const struct stat& file, const std::string& acl, uid_t copyUser, gid_t copyGroup);

}  // namespace FileIO::Detail
