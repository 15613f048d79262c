#pragma once
// Writes that finish: every byte written whatever short writes the system makes, a whole
// copy of a file's content, and a folder's entries made to last.
#include <cstddef>
#include <string>

namespace FileIO::Detail {

// Writes all bytes at Offset (a retried short write goes on where it stopped); false with errno.
// Where Written is given, it tells how many bytes were written before a failure.
bool WriteAllAt(int fd, const char* bytes, std::size_t size, long long offset, std::size_t* written = nullptr);

// Copies From (from its start) over To, To cut to the same length and synced; false with errno.
bool CopyContent(int from, int to);

// 0 where the file Path names holds Size bytes, or EIO: a share (gvfs over WebDAV) may lose an
// upload without a word at its close, which its server's size of the file then tells.
int HoldsItsSize(const std::string& path, std::size_t size);

// Makes the names in Folder last (a rename or a link into it survives a power cut once this
// returned). A folder that cannot be synced is left as it is: the name stands either way.
void SyncFolder(const std::string& folder);

}  // namespace FileIO::Detail
