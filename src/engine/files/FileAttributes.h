#pragma once
// What makes a new file the same file as an old one in every respect the user sees, apart from
// its content: owner, group, mode, ACL and the other extended attributes.
#include <string>
#include <sys/stat.h>

namespace FileIO::Detail {

// Gives the open new file Fd the owner, group, mode and extended attributes (ACL included) of
// the file at Target, which Old describes, and takes from it any attribute Target lacks. Called
// once its content is written, since a write clears set-id bits. 0, or an errno: with Why set
// ("it belongs to another user") when the new file cannot be made the same, without when a
// call failed for another reason (a full disk, a failing device).
int TakeOnAttributes(int fd, const std::string& target, const struct stat& old, std::string& why);

}  // namespace FileIO::Detail
