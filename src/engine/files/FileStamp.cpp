/*
 * Builds file stamps, a byte count plus an XXH3 hash: in one call for bytes in memory, or fed
 * block by block from ReadFileInBlocks so a file's stamp matches StampOfBytes of its content.
 */
#include "files/FileStamp.h"

#include <limits>

#include "files/FileIO.h"

// The library's code compiled here, inlined: a stamp costs no library to load at start.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace FileIO {

void ContentHash::Add(std::string_view bytes) {
    std::uint64_t h = value_;
    // Each byte is xored in, then multiplied; value_ carries over between calls, so splits never
    // change the result.
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    value_ = h;
}

FileStamp StampOfBytes(std::string_view bytes) {
    return {true, bytes.size(), XXH3_64bits(bytes.data(), bytes.size())};
}

FileStamp StampOf(const std::string& path) {
    FileStamp stamp;
    XXH3_state_t state;
    XXH3_64bits_reset(&state);
    // No size limit, so no file is refused for being large.
    const Result read = ReadFileInBlocks(path, std::numeric_limits<std::size_t>::max(), [&](std::string_view block) {
        XXH3_64bits_update(&state, block.data(), block.size());
        stamp.size += block.size();
        return true;
    });
    // A failed read discards the partial hash and size.
    if (!read.ok) return {};
    stamp.known = true;
    stamp.contentHash = XXH3_64bits_digest(&state);
    return stamp;
}

}  // namespace FileIO
