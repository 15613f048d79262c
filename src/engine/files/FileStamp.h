#pragma once
// What identifies one version of a file on disk: which file it is and its size and time of
// last change. Two stamps that differ mean the file was replaced or written in between.
#include <cstdint>
#include <string>

namespace FileIO {

struct FileStamp {
    bool known = false;  // false: no file was looked at (or it was not there)
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file a path names (links followed); not known when there is none.
FileStamp StampOf(const std::string& path);

}  // namespace FileIO
