#pragma once
// What one version of a file holds: its size and a hash of its bytes. Two stamps that differ
// mean the content differs; a file rewritten with the same bytes, or only touched, keeps its
// stamp, and a change of the same size whose time of change was put back does not.
#include <cstdint>
#include <string>
#include <string_view>

namespace FileIO {

struct FileStamp {
    bool known = false;  // false: no file was looked at (or it was not there)
    std::uint64_t size = 0;
    std::uint64_t contentHash = 0;

    bool operator==(const FileStamp&) const = default;
};

// A hash of a short text handed over in any number of pieces (64-bit FNV-1a): the same bytes
// give the same value however they are split, in every version of the program, so that a mark
// made of it in a file's name is still recognised after an update. Slow on megabytes: a file's
// content is stamped with the functions below.
class ContentHash {
public:
    void Add(std::string_view bytes);
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037ull;
};

// The stamp of these bytes, at the speed of reading them from memory.
FileStamp StampOfBytes(std::string_view bytes);

// The stamp of the file a path names (links followed), read in blocks whatever its size; not
// known when there is none or it cannot be read. The same as StampOfBytes of its content.
FileStamp StampOf(const std::string& path);

}  // namespace FileIO
