#include "files/FileStamp.h"

#include <limits>

#include "files/FileIO.h"

namespace FileIO {

void ContentHash::Add(std::string_view bytes) {
    std::uint64_t h = value_;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    value_ = h;
}

FileStamp StampOfBytes(std::string_view bytes) {
    ContentHash hash;
    hash.Add(bytes);
    return {true, bytes.size(), hash.Value()};
}

FileStamp StampOf(const std::string& path) {
    FileStamp stamp;
    ContentHash hash;
    const Result read = ReadFileInBlocks(path, std::numeric_limits<std::size_t>::max(), [&](std::string_view block) {
        hash.Add(block);
        stamp.size += block.size();
        return true;
    });
    if (!read.ok) return {};
    stamp.known = true;
    stamp.contentHash = hash.Value();
    return stamp;
}

}  // namespace FileIO
