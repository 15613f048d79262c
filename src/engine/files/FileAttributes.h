#pragma once
// What makes a new file the same file as an old one in every respect the user sees, apart from
// its content: owner, group, mode, ACL and the other extended attributes.
#include <functional>
#include <string>
#include <sys/stat.h>

namespace FileIO::Detail {

// Gives the open new file Fd the owner, group, mode and extended attributes (ACL included) of
// the file at Target, which Old describes, and takes from it any attribute Target lacks. Called
// once its content is written, since a write clears set-id bits. 0, or an errno: with Why set
// ("it belongs to another user") when the new file cannot be made the same, without when a
// call failed for another reason (a full disk, a failing device).
int TakeOnAttributes(int fd, const std::string& target, const struct stat& old, std::string& why);

// Gives the open new file Fd the ACL of the file at Target, or none where Target has none, in
// place of the one a folder's default ACL gave it. Before its mode is set: the mode sets the
// ACL's mask. Adapt, where given, is handed the bytes of Target's ACL (only where it has one)
// and may change them before Fd takes them. 0 or an errno (ENOTSUP or EOPNOTSUPP where Fd's
// file system keeps no ACL).
int TakeOnAcl(int fd, const std::string& target, const std::function<void(std::string& acl)>& adapt = {});

}  // namespace FileIO::Detail
