#include "files/AclEntries.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace FileIO::Detail {

namespace {

constexpr std::uint32_t Version = 2;
constexpr std::size_t HeaderBytes = 4;
constexpr std::size_t EntryBytes = 8;

// The tags, in the order the entries stand.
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

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void PutLittleEndian(std::string& bytes, std::uint32_t value, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, value >>= 8) bytes += static_cast<char>(value & 0xff);
}

bool Named(std::uint16_t tag) { return tag == NamedUser || tag == NamedGroup; }

// The entry of Tag (and Id, for a named one); null where there is none.
Entry* Find(std::vector<Entry>& entries, std::uint16_t tag, std::uint32_t id = 0) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
        return e.tag == tag && (!Named(tag) || e.id == id);
    });
    return found == entries.end() ? nullptr : &*found;
}

// Lets the named user or group Id do Perm too.
void Allow(std::vector<Entry>& entries, std::uint16_t tag, std::uint32_t id, std::uint16_t perm) {
    if (Entry* entry = Find(entries, tag, id))
        entry->perm |= perm;
    else
        entries.push_back({tag, perm, id});
}

}  // namespace

bool AclForCopy(std::string& acl, uid_t user, gid_t group, uid_t copyUser, gid_t copyGroup) {
    if (acl.size() < HeaderBytes || (acl.size() - HeaderBytes) % EntryBytes != 0 ||
        LittleEndian(acl, 0, 4) != Version)
        return false;
    std::vector<Entry> entries;
    for (std::size_t at = HeaderBytes; at < acl.size(); at += EntryBytes)
        entries.push_back({static_cast<std::uint16_t>(LittleEndian(acl, at, 2)),
                           static_cast<std::uint16_t>(LittleEndian(acl, at + 2, 2)), LittleEndian(acl, at + 4, 4)});
    const Entry* owner = Find(entries, UserObj);
    const Entry* owningGroup = Find(entries, GroupObj);
    const Entry* others = Find(entries, Other);
    if (!owner || !owningGroup || !others || !Find(entries, Mask)) return false;
    const std::uint16_t ownerMay = owner->perm;
    const std::uint16_t groupMay = owningGroup->perm;
    std::uint16_t copyGroupMay = others->perm;
    if (const Entry* named = Find(entries, NamedGroup, copyGroup)) copyGroupMay = named->perm;

    if (copyUser != user) Allow(entries, NamedUser, user, ownerMay);
    if (copyGroup != group) {
        Find(entries, GroupObj)->perm = copyGroupMay;
        Allow(entries, NamedGroup, group, groupMay);
    }
    // The kernel takes named entries after their owner's entry, by id.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.tag != b.tag ? a.tag < b.tag : Named(a.tag) && a.id < b.id;
    });
    acl.clear();
    PutLittleEndian(acl, Version, 4);
    for (const Entry& e : entries) {
        PutLittleEndian(acl, e.tag, 2);
        PutLittleEndian(acl, e.perm, 2);
        PutLittleEndian(acl, e.id, 4);
    }
    return true;
}

}  // namespace FileIO::Detail
