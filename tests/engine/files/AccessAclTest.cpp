// What a save believes of a file's ACL: on a file system of a kind that shows every ACL it
// applies, or keeps none, what the calls show; on any other kind (FUSE, NFS, SMB, a kind not
// known), a file that shows none may have one. The kind and the reads are those the test shows
// the program (ForgedFileSystems, ForgedAclReads), on a real file of the test's own.
#include "files/AccessAcl.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <string>
#include <unistd.h>

#include "AclBytes.h"
#include "ForgedAclReads.h"
#include "ForgedFileSystems.h"
#include "TestFiles.h"

namespace {

using FileIO::Detail::AclCandour;
using FileIO::Detail::AclSight;

constexpr unsigned long Unknown = 0x12345678;
constexpr int NoFailure = 0;

const std::string SomeAcl = AclBytes::Of({{AclBytes::UserObj, AclBytes::RW},
                                          {AclBytes::User, AclBytes::R, 43005},
                                          {AclBytes::GroupObj, AclBytes::R},
                                          {AclBytes::Mask, AclBytes::R},
                                          {AclBytes::Other, AclBytes::None}});

// The forgeries undone whatever the test does.
struct Forging {
    ~Forging() {
        ForgedAclReads::Stop();
        ForgedFileSystems::Stop();
    }
};

struct Sighting {
    AclSight sight;
    std::string acl;
    std::string why;
};

Sighting Read(const TestFiles::ScratchFolder& dir) {
    const std::string file = dir.File("p.qil");
    TestFiles::WriteBytes(file, "x");
    const int fd = ::open(file.c_str(), O_RDONLY);
    Sighting seen{};
    seen.sight = FileIO::Detail::ReadAccessAcl(fd, seen.acl, &seen.why);
    ::close(fd);
    return seen;
}

}  // namespace

TEST(AccessAcl, WhatAFileShowsIsBelievedOnlyOfKindsThatShowEveryAcl) {
    const std::string fuse = "its file system (FUSE) may apply an ACL that it does not show";
    const std::string notShown = "its file system does not show its ACL";
    const struct {
        const char* what;
        unsigned long kind;
        int statfsError;  // fstatfs fails with it, where not 0
        int readError;    // the ACL read answers it, where not 0
        bool showsAcl;    // else none
        AclSight sight;
        std::string why;
    } cases[] = {
        {"ext4, none", EXT4_SUPER_MAGIC, NoFailure, ENODATA, false, AclSight::Seen, ""},
        {"ext4, an ACL", EXT4_SUPER_MAGIC, NoFailure, NoFailure, true, AclSight::Seen, ""},
        {"ext4 without ACLs", EXT4_SUPER_MAGIC, NoFailure, EOPNOTSUPP, false, AclSight::Hidden, notShown},
        {"XFS, none", XFS_SUPER_MAGIC, NoFailure, ENODATA, false, AclSight::Seen, ""},
        {"Btrfs, none", BTRFS_SUPER_MAGIC, NoFailure, ENODATA, false, AclSight::Seen, ""},
        {"tmpfs, none", TMPFS_MAGIC, NoFailure, ENODATA, false, AclSight::Seen, ""},
        {"ramfs", RAMFS_MAGIC, NoFailure, EOPNOTSUPP, false, AclSight::Seen, ""},
        {"vfat", MSDOS_SUPER_MAGIC, NoFailure, EOPNOTSUPP, false, AclSight::Seen, ""},
        {"FUSE, none", FUSE_SUPER_MAGIC, NoFailure, ENODATA, false, AclSight::Hidden, fuse},
        {"FUSE, not supported", FUSE_SUPER_MAGIC, NoFailure, EOPNOTSUPP, false, AclSight::Hidden, notShown},
        {"FUSE, an ACL", FUSE_SUPER_MAGIC, NoFailure, NoFailure, true, AclSight::Seen, ""},
        {"NFS, none", NFS_SUPER_MAGIC, NoFailure, ENODATA, false, AclSight::Hidden,
         "its file system (NFS) may apply an ACL that it does not show"},
        {"NFS, an ACL", NFS_SUPER_MAGIC, NoFailure, NoFailure, true, AclSight::Seen, ""},
        {"SMB, none", CIFS_SUPER_MAGIC, NoFailure, ENODATA, false, AclSight::Hidden,
         "its file system (SMB) may apply an ACL that it does not show"},
        {"SMB 2, not supported", SMB2_SUPER_MAGIC, NoFailure, EOPNOTSUPP, false, AclSight::Hidden, notShown},
        {"overlay, none", OVERLAYFS_SUPER_MAGIC, NoFailure, ENODATA, false, AclSight::Hidden,
         "its file system (overlay) may apply an ACL that it does not show"},
        {"unknown, none", Unknown, NoFailure, ENODATA, false, AclSight::Hidden,
         "its file system (type 0x12345678) may apply an ACL that it does not show"},
        {"kind not told, none", 0, EIO, ENODATA, false, AclSight::Hidden,
         "its file system (of a kind that cannot be told) may apply an ACL that it does not show"},
        {"kind not told, not supported", 0, EACCES, EOPNOTSUPP, false, AclSight::Hidden, notShown},
        {"kind not told, an ACL", 0, EIO, NoFailure, true, AclSight::Seen, ""},
        {"ext4, the read fails", EXT4_SUPER_MAGIC, NoFailure, EIO, false, AclSight::Unreadable, ""},
        // A share that fails the read (rclone answers EIO) may be hiding one.
        {"FUSE, the read fails", FUSE_SUPER_MAGIC, NoFailure, EACCES, false, AclSight::Hidden,
         "its file system (FUSE) did not let its ACL be read"},
        {"FUSE, the read fails with EIO", FUSE_SUPER_MAGIC, NoFailure, EIO, false, AclSight::Hidden,
         "its file system (FUSE) did not let its ACL be read"},
    };
    for (const auto& c : cases) {
        TestFiles::ScratchFolder dir("acl");
        const Forging forging;
        if (c.statfsError)
            ForgedFileSystems::Fail(c.statfsError);
        else
            ForgedFileSystems::Show(c.kind);
        ForgedAclReads::Answer(c.readError, c.showsAcl ? SomeAcl : std::string());
        const Sighting seen = Read(dir);
        EXPECT_EQ(seen.sight, c.sight) << c.what;
        EXPECT_EQ(seen.acl, c.showsAcl ? SomeAcl : "") << c.what;
        EXPECT_EQ(seen.why, c.why) << c.what;
    }
}

TEST(AccessAcl, KindsOfFileSystem) {
    const struct {
        unsigned long kind;
        AclCandour candour;
    } cases[] = {
        {EXT4_SUPER_MAGIC, AclCandour::ShowsEvery}, {XFS_SUPER_MAGIC, AclCandour::ShowsEvery},
        {BTRFS_SUPER_MAGIC, AclCandour::ShowsEvery}, {TMPFS_MAGIC, AclCandour::ShowsEvery},
        {F2FS_SUPER_MAGIC, AclCandour::ShowsEvery}, {RAMFS_MAGIC, AclCandour::KeepsNone},
        {MSDOS_SUPER_MAGIC, AclCandour::KeepsNone}, {EXFAT_SUPER_MAGIC, AclCandour::KeepsNone},
        {ISOFS_SUPER_MAGIC, AclCandour::KeepsNone}, {FUSE_SUPER_MAGIC, AclCandour::MayHide},
        {NFS_SUPER_MAGIC, AclCandour::MayHide},      {SMB_SUPER_MAGIC, AclCandour::MayHide},
        {CIFS_SUPER_MAGIC, AclCandour::MayHide},     {SMB2_SUPER_MAGIC, AclCandour::MayHide},
        {V9FS_MAGIC, AclCandour::MayHide},           {CEPH_SUPER_MAGIC, AclCandour::MayHide},
        {AFS_SUPER_MAGIC, AclCandour::MayHide},      {OVERLAYFS_SUPER_MAGIC, AclCandour::MayHide},
        {Unknown, AclCandour::MayHide},
        // f_type is a signed long: a kind with the high bit set may come sign-extended.
        {0xffffffff00000000UL | XFS_SUPER_MAGIC, AclCandour::ShowsEvery},
        {0xffffffff00000000UL | CIFS_SUPER_MAGIC, AclCandour::MayHide},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileIO::Detail::CandourOfKind(c.kind), c.candour) << std::hex << c.kind;
}

// A second read that fails after the first gave a size, and an ACL that grows between every two
// reads, are unreadable: the latter after a few tries, not for ever with the file's lock held. On
// a share, an ACL that could not be read may be there unseen.
TEST(AccessAcl, ReadsThatFailAfterTheSizeAreUnreadable) {
    const struct {
        unsigned long kind;
        int readError;
        int mostReads;
        AclSight sight;
    } cases[] = {
        {EXT4_SUPER_MAGIC, EIO, 2, AclSight::Unreadable},     {EXT4_SUPER_MAGIC, EACCES, 2, AclSight::Unreadable},
        {EXT4_SUPER_MAGIC, ERANGE, 16, AclSight::Unreadable}, {FUSE_SUPER_MAGIC, EIO, 2, AclSight::Hidden},
        {FUSE_SUPER_MAGIC, ERANGE, 16, AclSight::Hidden},
    };
    for (const auto& c : cases) {
        TestFiles::ScratchFolder dir("acl");
        const Forging forging;
        ForgedFileSystems::Show(c.kind);
        ForgedAclReads::Answer(0, SomeAcl, c.readError);
        const Sighting seen = Read(dir);
        EXPECT_EQ(seen.sight, c.sight) << c.kind << " " << c.readError;
        EXPECT_EQ(seen.acl, "") << c.readError;
        EXPECT_LE(ForgedAclReads::ForgedReads(), c.mostReads) << c.readError;
    }
}
