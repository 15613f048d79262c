#pragma once
// A file's access ACL as the kernel gives and takes it in the "system.posix_acl_access"
// attribute: a version (2), then entries of a tag, permissions and an id, little-endian.
#include <cstdint>
#include <string>
#include <vector>

namespace FileIO::Detail::Acl {

// The tags, in the order the kernel wants the entries.
enum Tag : std::uint16_t {
    UserObj = 0x01,
    NamedUser = 0x02,
    GroupObj = 0x04,
    NamedGroup = 0x08,
    Mask = 0x10,
    Other = 0x20,
};

struct Entry {
    std::uint16_t tag;
    std::uint16_t perm;
    std::uint32_t id;  // of a named user or group; no meaning for the others
};

// The entries of Bytes; false where they are no ACL of this version.
bool Parse(const std::string& bytes, std::vector<Entry>& entries);

// The bytes of Entries, put in the kernel's order: by tag, named ones by id.
std::string Bytes(std::vector<Entry> entries);

}  // namespace FileIO::Detail::Acl
