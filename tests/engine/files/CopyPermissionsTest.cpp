// The rights a kept copy is given, for the files whose copies let in users the file shuts out
// or shut out its readers. KeptCopyAccessTest asks the kernel what these rights let each user
// do; here they are held byte for byte.
#include "files/CopyPermissions.h"

#include <gtest/gtest.h>

#include "AclBytes.h"

namespace {

using namespace AclBytes;

// The file always belongs to Owner and FileGroup, through FileOf. Saver and SaversGroup own copies
// made by another user, and Someone and OtherGroup appear only in named entries.
constexpr uid_t Owner = 1000;
constexpr gid_t FileGroup = 100;
constexpr uid_t Saver = 2000;
constexpr gid_t SaversGroup = 200;
constexpr uid_t Someone = 3000;
constexpr gid_t OtherGroup = 300;

// A stat of a regular file with the given permission bits and the fixed owner and group; every
// other field is zero.
struct stat FileOf(mode_t mode) {
    struct stat st {};
    st.st_uid = Owner;
    st.st_gid = FileGroup;
    st.st_mode = S_IFREG | mode;
    return st;
}

}  // namespace

TEST(PermissionsForCopy, LetInNoOneTheFileShutsOut) {
    const struct {
        const char* name;
        mode_t mode;      // as the kernel gives it: with an ACL, the group bits are its mask
        std::string acl;  // the file's; none where empty
        uid_t copyUser;
        gid_t copyGroup;
        std::string copyAcl;
        // copyMode goes with copyAcl. withoutAcl is the mode a copy gets with no ACL, bounded so
        // that no one gains: each named user bounds the group and others bits, and each named
        // group bounds the others bits. In the third case others' R falls to 0 since FileGroup is
        // named None; in the last case group RW falls to R under Someone's R.
        mode_t copyMode;
        mode_t withoutAcl;
    } cases[] = {
        {"the file's owner and group: the file's ACL", 0660,
         Of({{UserObj, RW}, {User, R, Someone}, {GroupObj, R}, {Mask, RW}, {Other, None}}), Owner, FileGroup,
         Of({{UserObj, RW}, {User, R, Someone}, {GroupObj, R}, {Mask, RW}, {Other, None}}), 0660, 0640},
        {"no ACL, the file's owner and group: its mode, no one runs it", 0755, "", Owner, FileGroup, "", 0644, 0644},
        {"a member of the saver's group held back by the file's group", 0664,
         Of({{UserObj, RW}, {User, RW, Saver}, {GroupObj, None}, {Mask, RW}, {Other, R}}), Saver, SaversGroup,
         Of({{UserObj, RW}, {User, RW, Owner}, {GroupObj, None}, {Group, None, FileGroup}, {Mask, RW}, {Other, R}}),
         0664, 0600},
        {"a group the file names takes its entry, also where it is the copy's", 0664,
         Of({{UserObj, RW}, {User, RW, Saver}, {GroupObj, RW}, {Group, None, SaversGroup}, {Mask, RW}, {Other, R}}),
         Saver, SaversGroup,
         Of({{UserObj, RW}, {User, RW, Owner}, {GroupObj, None}, {Group, RW, FileGroup}, {Mask, RW}, {Other, R}}), 0664,
         0604},
        {"the copy's group may do what all the file's groups and others may", 0666,
         Of({{UserObj, RW}, {GroupObj, RW}, {Group, R, OtherGroup}, {Mask, RW}, {Other, RW}}), Owner, SaversGroup,
         Of({{UserObj, RW}, {GroupObj, R}, {Group, RW, FileGroup}, {Group, R, OtherGroup}, {Mask, RW}, {Other, RW}}),
         0666,
         0644},
        {"a mask without read or write keeps the entries asked", 0614,
         Of({{UserObj, RW}, {User, None, Someone}, {GroupObj, None}, {Mask, 1}, {Other, R}}), Owner, FileGroup,
         Of({{UserObj, RW}, {User, None, Someone}, {GroupObj, None}, {Mask, 1}, {Other, R}}), 0614, 0600},
        {"entries the mask limits are given limited", 0640,
         Of({{UserObj, RW}, {User, RW | 1, Someone}, {GroupObj, RW}, {Mask, R}, {Other, None}}), Owner, FileGroup,
         Of({{UserObj, RW}, {User, R, Someone}, {GroupObj, R}, {Mask, R}, {Other, None}}), 0640, 0640},
        {"no ACL, another group: the file's group by name, the copy's as all", 0646, "", Owner, SaversGroup,
         Of({{UserObj, RW}, {GroupObj, R}, {Group, R, FileGroup}, {Mask, R}, {Other, RW}}), 0646, 0644},
        {"no ACL, its group reads: the copy names it", 0640, "", Owner, Owner,
         Of({{UserObj, RW}, {GroupObj, None}, {Group, R, FileGroup}, {Mask, R}, {Other, None}}), 0640, 0600},
        {"no ACL, another owner: the file's owner by name", 0660, "", Saver, FileGroup,
         Of({{UserObj, RW}, {User, RW, Owner}, {GroupObj, RW}, {Mask, RW}, {Other, None}}), 0660, 0660},
        {"an owner who may not write the file writes no copy", 0466, "", Saver, SaversGroup,
         Of({{UserObj, R}, {User, R, Owner}, {GroupObj, RW}, {Group, RW, FileGroup}, {Mask, RW}, {Other, RW}}), 0466,
         0444},
        {"the entry naming the file's owner is not the owner's", 0460,
         Of({{UserObj, R}, {User, RW, Owner}, {GroupObj, R}, {Mask, RW}, {Other, None}}), Saver, FileGroup,
         Of({{UserObj, R}, {User, R, Owner}, {GroupObj, R}, {Mask, RW}, {Other, None}}), 0460, 0440},
        {"an ACL whose mask is clear is not asked: the mode says all", 0604,
         Of({{UserObj, RW}, {User, RW, Someone}, {GroupObj, RW}, {Mask, None}, {Other, R}}), Owner, FileGroup, "", 0604,
         0604},
        {"without an ACL, named users bound others and the copy's group", 0664,
         Of({{UserObj, RW}, {User, R, Someone}, {User, RW, Saver}, {GroupObj, RW}, {Mask, RW}, {Other, R}}), Saver,
         FileGroup, Of({{UserObj, RW}, {User, RW, Owner}, {User, R, Someone}, {GroupObj, RW}, {Mask, RW}, {Other, R}}),
         0664, 0644},
    };
    for (const auto& c : cases) {
        // In the fifth case the copy's group entry gets R, the rights that GroupObj RW,
        // OtherGroup's R and others' RW all allow, and FileGroup keeps RW by name. In the twelfth
        // case, 0460 with an entry User RW Owner, the copy's entry for Owner takes R from the
        // owner entry, because the owner entry is matched before any named user.
        const auto copy = FileIO::Detail::PermissionsForCopy(FileOf(c.mode), c.acl, c.copyUser, c.copyGroup);
        EXPECT_EQ(copy.acl, c.copyAcl) << c.name;
        // The mode's group bits stay those of the copy ACL's mask: in the sixth case a mask of
        // execute alone keeps 0614. Where the file has no ACL the execute bits go, so 0755 becomes
        // 0644.
        EXPECT_EQ(copy.mode, c.copyMode) << c.name << std::oct << ": " << copy.mode;
        EXPECT_EQ(copy.modeWithoutAcl, c.withoutAcl) << c.name << std::oct << ": " << copy.modeWithoutAcl;
    }
}

// Bytes that are no ACL this program knows leave the copy its owner's alone.
TEST(PermissionsForCopy, WhatIsNoAclLeavesTheCopyItsOwners) {
    // A well-formed ACL from which the version and length cases are made, by replacing its first
    // four bytes or by dropping its last.
    const std::string whole = Of({{UserObj, RW}, {GroupObj, R}, {Mask, R}, {Other, R}});
    const struct {
        const char* name;
        std::string acl;
    } cases[] = {
        {"version alone", Of({})},
        {"another version", std::string("\x03\0\0\0", 4) + whole.substr(4)},
        {"cut short", whole.substr(0, whole.size() - 1)},
        {"a header cut short", "\x02\0"},
        {"no group's entry", Of({{UserObj, RW}, {Mask, R}, {Other, R}})},
        {"no others' entry", Of({{UserObj, RW}, {GroupObj, R}, {Mask, R}})},
    };
    for (const auto& c : cases) {
        // Each of these gives no copy ACL and 0600 for both modes, the owner's read and write
        // alone, though the file's 0644 lets its group and others read.
        const auto copy = FileIO::Detail::PermissionsForCopy(FileOf(0644), c.acl, Saver, SaversGroup);
        EXPECT_EQ(copy.acl, "") << c.name;
        EXPECT_EQ(copy.mode, 0600u) << c.name;
        EXPECT_EQ(copy.modeWithoutAcl, 0600u) << c.name;
    }
}
