#pragma once
// A file's access ACL as the kernel gives it in the "system.posix_acl_access" attribute: a
// version (2), then entries of a tag, permissions and an id, little-endian.
#include <string>
#include <sys/types.h>

namespace FileIO::Detail {

// Makes Acl, the access ACL of a file that User and Group own, the ACL of a copy of the file
// that CopyUser and CopyGroup own, so that those read it who may read the file, and no one
// else. Where the owner differs, the file's owner keeps what it may do through an entry naming
// it; where the group differs, the file's group keeps what it may do through an entry naming it,
// and the copy's group may do what the file lets that group do by name, else what it lets
// others do. The mask stays, and limits those entries as on the file. False, and Acl as it was,
// where Acl is no ACL with a mask: then the mode alone says who may read.
bool AclForCopy(std::string& acl, uid_t user, gid_t group, uid_t copyUser, gid_t copyGroup);

}  // namespace FileIO::Detail
