#pragma once
// The bytes of a POSIX access ACL as the kernel gives and takes them in a file's
// "system.posix_acl_access" attribute, so that a test gives a file an ACL without the acl tools.
#include <cstdint>
#include <string>
#include <vector>

namespace AclBytes {

enum Tag : std::uint16_t { UserObj = 0x01, User = 0x02, GroupObj = 0x04, Group = 0x08, Mask = 0x10, Other = 0x20 };
constexpr std::uint16_t R = 4, W = 2, RW = 6, None = 0;

struct Entry {
    std::uint16_t tag;
    std::uint16_t perm;
    std::uint32_t id = 0xffffffff;  // a named user's or group's; this for the others
};

// Version 2, then the entries as given, little-endian.
inline std::string Of(const std::vector<Entry>& entries) {
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i, value >>= 8) bytes += static_cast<char>(value & 0xff);
    };
    put(2, 4);
    for (const Entry& e : entries) {
        put(e.tag, 2);
        put(e.perm, 2);
        put(e.id, 4);
    }
    return bytes;
}

}  // namespace AclBytes
