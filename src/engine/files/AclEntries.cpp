/*
 * Parse and Bytes turn the attribute's bytes into Entry values and back: a four-byte version, then
 * eight bytes an entry (two-byte tag, two-byte permissions, four-byte id), each number read or
 * written low byte first. Bytes sorts before writing, so callers may pass entries in any order.
 */
#include "files/AclEntries.h"

#include <algorithm>

namespace FileIO::Detail::Acl {

namespace {

constexpr std::uint32_t Version = 2;
constexpr std::size_t HeaderBytes = 4;
constexpr std::size_t EntryBytes = 8;
constexpr std::uint32_t NoId = 0xffffffff;  // what the kernel gives for an entry that names no one

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    // Takes the last byte first, so the first byte ends lowest: bytes 02 00 00 00 give 2.
    for (std::size_t i = count; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void PutLittleEndian(std::string& bytes, std::uint32_t value, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, value >>= 8) bytes += static_cast<char>(value & 0xff);
}

bool Named(std::uint16_t tag) { return tag == NamedUser || tag == NamedGroup; }

}  // namespace

bool Parse(const std::string& bytes, std::vector<Entry>& entries) {
    entries.clear();
    // Thirteen bytes, say, leave one over after a header and one entry, and fail here with Entries
    // left empty.
    if (bytes.size() < HeaderBytes || (bytes.size() - HeaderBytes) % EntryBytes != 0 ||
        LittleEndian(bytes, 0, 4) != Version)
        return false;
    for (std::size_t at = HeaderBytes; at < bytes.size(); at += EntryBytes)
        entries.push_back({static_cast<std::uint16_t>(LittleEndian(bytes, at, 2)),
                           static_cast<std::uint16_t>(LittleEndian(bytes, at + 2, 2)), LittleEndian(bytes, at + 4, 4)});
    return true;
}

std::string Bytes(std::vector<Entry> entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Unnamed entries of one tag compare equal, so the stable sort keeps them in their given
        // order.
        return a.tag != b.tag ? a.tag < b.tag : Named(a.tag) && a.id < b.id;
    });
    std::string bytes;
    PutLittleEndian(bytes, Version, 4);
    for (const Entry& e : entries) {
        PutLittleEndian(bytes, e.tag, 2);
        PutLittleEndian(bytes, e.perm, 2);
        // Entries that name no one always carry NoId, whatever id they were given.
        PutLittleEndian(bytes, Named(e.tag) ? e.id : NoId, 4);
    }
    return bytes;
}

}  // namespace FileIO::Detail::Acl
