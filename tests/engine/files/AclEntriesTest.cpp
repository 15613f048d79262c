// The ACL a kept copy takes where it cannot have the file's owner or group: the file's owner
// and group keep what they may do through entries naming them, and no one gains.
#include "files/AclEntries.h"

#include <gtest/gtest.h>

#include "AclBytes.h"

namespace {

using namespace AclBytes;

// The file's owner and group. Every case passes these as the file's, so only the copy's owner and
// group vary, and a copy owned by Saver or SaversGroup needs entries naming these.
constexpr uid_t FileOwner = 1000;
constexpr gid_t FileGroup = 100;
constexpr uid_t Saver = 2000;
constexpr gid_t SaversGroup = 200;

}  // namespace

TEST(AclForCopy, GivesTheFilesOwnerAndGroupEntriesOfTheirOwn) {
    const struct {
        const char* name;
        uid_t copyUser;
        gid_t copyGroup;
        // acl holds the file's ACL as bytes and is rewritten in place. expected is the whole ACL
        // that AclForCopy must leave in it.
        std::string acl;
        std::string expected;
    } cases[] = {
        {"the file's owner and group", FileOwner, FileGroup,
         Of({{UserObj, RW}, {User, R, 3000}, {GroupObj, R}, {Mask, RW}, {Other, None}}),
         Of({{UserObj, RW}, {User, R, 3000}, {GroupObj, R}, {Mask, RW}, {Other, None}})},
        {"another group: the copy's group may do what others may", FileOwner, SaversGroup,
         Of({{UserObj, RW}, {User, R, 3000}, {GroupObj, R}, {Group, RW, 50}, {Group, R, 150}, {Mask, RW}, {Other, W}}),
         Of({{UserObj, RW}, {User, R, 3000}, {GroupObj, W}, {Group, RW, 50}, {Group, R, FileGroup}, {Group, R, 150},
             {Mask, RW}, {Other, W}})},
        {"another group that reads nothing: an entry that shuts it out", FileOwner, SaversGroup,
         Of({{UserObj, RW}, {User, RW, 3000}, {GroupObj, None}, {Mask, RW}, {Other, R}}),
         Of({{UserObj, RW}, {User, RW, 3000}, {GroupObj, R}, {Group, None, FileGroup}, {Mask, RW}, {Other, R}})},
        {"another group that the file names: as named", FileOwner, SaversGroup,
         Of({{UserObj, RW}, {GroupObj, R}, {Group, None, SaversGroup}, {Mask, R}, {Other, R}}),
         Of({{UserObj, RW}, {GroupObj, None}, {Group, R, FileGroup}, {Group, None, SaversGroup}, {Mask, R},
             {Other, R}})},
        {"another group, the file's named already: both its entries", FileOwner, SaversGroup,
         Of({{UserObj, RW}, {GroupObj, R}, {Group, W, FileGroup}, {Mask, RW}, {Other, None}}),
         Of({{UserObj, RW}, {GroupObj, None}, {Group, RW, FileGroup}, {Mask, RW}, {Other, None}})},
        {"another owner and group", Saver, SaversGroup,
         Of({{UserObj, RW}, {User, R, 500}, {User, RW, Saver}, {GroupObj, R}, {Mask, RW}, {Other, None}}),
         Of({{UserObj, RW}, {User, R, 500}, {User, RW, FileOwner}, {User, RW, Saver}, {GroupObj, None},
             {Group, R, FileGroup}, {Mask, RW}, {Other, None}})},
    };
    // In the second case the copy's group entry takes others' W, and the file's group keeps its R
    // through a named entry placed between groups 50 and 150, in order of id. In the third case
    // the file's group had none while others read, so it is named with None. In the fifth case its
    // R and its named W join as RW.
    for (const auto& c : cases) {
        std::string acl = c.acl;
        // True in every case, the first included, where the copy's owner and group are the file's
        // and the bytes come back unchanged.
        EXPECT_TRUE(FileIO::Detail::AclForCopy(acl, FileOwner, FileGroup, c.copyUser, c.copyGroup)) << c.name;
        EXPECT_EQ(acl, c.expected) << c.name;
    }
}

// Where the bytes are no ACL with a mask, the mode alone says who may read: nothing is changed.
TEST(AclForCopy, LeavesWhatIsNoAclWithAMask) {
    // A well-formed ACL from which two cases are made: "another version" replaces its first four
    // bytes, and "cut short" drops its last byte.
    const std::string whole = Of({{UserObj, RW}, {GroupObj, R}, {Mask, R}, {Other, None}});
    const struct {
        const char* name;
        std::string acl;
    } cases[] = {
        {"no mask", Of({{UserObj, RW}, {GroupObj, R}, {Other, None}})},
        {"no others' entry", Of({{UserObj, RW}, {GroupObj, R}, {Mask, R}})},
        {"empty", ""},
        {"version alone", Of({})},
        {"another version", std::string("\x03\0\0\0", 4) + whole.substr(4)},
        {"cut short", whole.substr(0, whole.size() - 1)},
    };
    for (const auto& c : cases) {
        std::string acl = c.acl;
        // False, and the string stays exactly as given, for each of these inputs, the empty one
        // included.
        EXPECT_FALSE(FileIO::Detail::AclForCopy(acl, FileOwner, FileGroup, Saver, SaversGroup)) << c.name;
        EXPECT_EQ(acl, c.acl) << c.name;
    }
}
