#pragma once
// The pieces of a path the files room works with: its folder, its last name, and the file it
// names once symbolic links are followed.
#include <string>

namespace FileIO::Detail {

// "." for a bare name, "/" for a name at the root.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

// The file Path names once every symbolic link on its last part is followed; a link to a file
// that does not exist yet names the file to create. A link's whole text is followed, however
// long. False with errno for a loop of links (ELOOP), a path that cannot be looked at (anything
// but "not found") or a link that cannot be read.
bool FollowLinks(const std::string& path, std::string& target);

// The folder of Path with every link and "." or ".." resolved, so that two ways of naming one
// folder give one text; Path's own folder as it stands when it cannot be resolved.
std::string ResolvedFolderOf(const std::string& path);

}  // namespace FileIO::Detail
