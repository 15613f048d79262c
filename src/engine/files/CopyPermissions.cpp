#include "files/CopyPermissions.h"

#include <map>
#include <vector>

#include "files/AclEntries.h"

namespace FileIO::Detail {

namespace {

using Perm = std::uint16_t;
constexpr Perm ReadWrite = 6;  // the rights that count: no one runs a copy
constexpr Perm RunOnly = 1;

// What the file lets each kind of user read and write, as the kernel decides it: its owner by
// the mode alone; a user it names by that entry alone; a member of groups it names may do what
// any of their entries allows, and nothing more (not what others may); everyone else what
// others may.
struct Grants {
    Perm ownerMay = 0;
    std::map<uid_t, Perm> users;   // named, but not the owner (whose entry the kernel ignores)
    std::map<gid_t, Perm> groups;  // the file's own group and the named ones
    Perm othersMay = 0;
    Perm mask = 0;  // the read and write of the file's ACL mask; none without one
};

Perm ModeBits(mode_t mode, int shift) { return static_cast<Perm>(mode >> shift & ReadWrite); }

bool GrantsOf(const struct stat& file, const std::string& acl, Grants& grants) {
    grants.ownerMay = ModeBits(file.st_mode, 6);
    grants.othersMay = ModeBits(file.st_mode, 0);
    // Where the mode's group bits (the ACL's mask) are all clear, the kernel asks no ACL entry:
    // the mode says all, as for a file without an ACL.
    if (acl.empty() || (file.st_mode & 070) == 0) {
        grants.groups[file.st_gid] = ModeBits(file.st_mode, 3);
        return true;
    }
    std::vector<Acl::Entry> entries;
    if (!Acl::Parse(acl, entries)) return false;
    Perm mask = 7;
    bool groupEntry = false;
    bool othersEntry = false;
    for (const Acl::Entry& e : entries) {
        if (e.tag == Acl::Mask) mask = e.perm;
        groupEntry |= e.tag == Acl::GroupObj;
        othersEntry |= e.tag == Acl::Other;
    }
    if (!groupEntry || !othersEntry) return false;
    grants.mask = mask & ReadWrite;
    for (const Acl::Entry& e : entries) {
        const Perm may = e.perm & mask & ReadWrite;
        if (e.tag == Acl::NamedUser && e.id != file.st_uid) grants.users[e.id] |= may;
        if (e.tag == Acl::GroupObj) grants.groups[file.st_gid] |= may;
        if (e.tag == Acl::NamedGroup) grants.groups[e.id] |= may;
    }
    return true;
}

}  // namespace

CopyPermissions PermissionsForCopy(const struct stat& file, const std::string& acl, uid_t copyUser, gid_t copyGroup) {
    Grants granted;
    CopyPermissions copy;
    if (!GrantsOf(file, acl, granted)) {
        copy.mode = copy.modeWithoutAcl = static_cast<mode_t>(ModeBits(file.st_mode, 6) << 6);
        return copy;
    }
    const Perm ownerMay = granted.ownerMay;

    // Users named on the copy: those the file names, and the file's owner where the copy is
    // another's. The copy's owner needs no entry.
    std::map<uid_t, Perm> users = granted.users;
    users.erase(copyUser);
    if (copyUser != file.st_uid) users[file.st_uid] = ownerMay;

    // The copy's group: a group the file names may do what it may on the file. Another group's
    // members may be in any of the file's groups, or in none: they may do only what all of these
    // and others may.
    Perm copyGroupMay = granted.othersMay;
    for (const auto& [group, may] : granted.groups) copyGroupMay &= may;
    if (const auto named = granted.groups.find(copyGroup); named != granted.groups.end()) copyGroupMay = named->second;
    std::map<gid_t, Perm> groups = granted.groups;
    groups.erase(copyGroup);

    if (users.empty() && groups.empty()) {
        // The copy is the file's owner's and group's, and the file names no one else.
        copy.mode = copy.modeWithoutAcl =
            static_cast<mode_t>(ownerMay << 6 | copyGroupMay << 3 | granted.othersMay);
        return copy;
    }

    // With an ACL: every group the file names keeps its entry, so that a group given less than
    // others stays shut out. Each entry says what the file's mask let it do; the mask, the file's
    // where it has one, lets each entry do what it says, and it never goes without bits, since a
    // mask of none would have the kernel ask no entry.
    std::vector<Acl::Entry> entries = {{Acl::UserObj, ownerMay, 0}, {Acl::GroupObj, copyGroupMay, 0},
                                       {Acl::Other, granted.othersMay, 0}};
    Perm mask = granted.mask | copyGroupMay;
    for (const auto& [user, may] : users) {
        entries.push_back({Acl::NamedUser, may, user});
        mask |= may;
    }
    for (const auto& [group, may] : groups) {
        entries.push_back({Acl::NamedGroup, may, group});
        mask |= may;
    }
    if (mask == 0) mask = RunOnly;
    entries.push_back({Acl::Mask, mask, 0});
    copy.acl = Acl::Bytes(entries);
    copy.mode = static_cast<mode_t>(ownerMay << 6 | mask << 3 | granted.othersMay);

    // Without an ACL, the users the file names and the file's owner fall among the copy's group
    // or others, and so do members of the file's groups: those may do only what all of them may.
    Perm namedMay = ReadWrite;
    for (const auto& [user, may] : users) namedMay &= may;
    Perm othersMay = granted.othersMay & namedMay;
    for (const auto& [group, may] : groups) othersMay &= may;
    copy.modeWithoutAcl = static_cast<mode_t>(ownerMay << 6 | (copyGroupMay & namedMay) << 3 | othersMay);
    return copy;
}

}  // namespace FileIO::Detail
