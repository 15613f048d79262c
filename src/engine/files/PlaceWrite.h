#pragma once
// A file written where it stands, so that it stays the same file on its file system: its inode,
// owner, group, mode and ACL, on a share as its server keeps them. Written into where the file
// system lets a file be written into; where a share writes a file only from its start (rclone
// without a cache, gvfs), cut to nothing (through the handle it refused a write to, else opened
// as cp opens it) and written from the start. What a share tells only when the file is closed
// (a failed upload) fails the write.
#include <string>
#include <sys/stat.h>

namespace FileIO::Detail {

class KeptCopy;

// Whether A and B describe one file. Its inode number says so where the file system (of the open
// file Fd) keeps its numbers; a share may number a file anew between two looks (sshfs as it
// looks files up, rclone while it uploads one), so there the same size and time of change also
// say so.
bool SameFile(int fd, const struct stat& a, const struct stat& b);
// The same, where Share says whether the file system may number a file anew.
bool SameFileOn(bool share, const struct stat& a, const struct stat& b);

class PlaceWrite {
public:
    PlaceWrite() = default;
    PlaceWrite(const PlaceWrite&) = delete;
    PlaceWrite& operator=(const PlaceWrite&) = delete;
    ~PlaceWrite();

    enum class Opened { Yes, Refused, Replaced };

    // Opens Target for writing; Old describes the file, Locked is open on it (holding the save's
    // lock). Refused with Error where the file system or its server will not let this user write
    // it (and the file is as it was); Replaced where another file took its name meanwhile.
    Opened Open(const std::string& target, const struct stat& old, int locked, int& error);

    // Writes Bytes as the whole content, synced and closed: 0 or an errno.
    int Write(const std::string& bytes);
    // Whether the write may have changed the file (it did where it succeeded).
    bool Touched() const { return touched_; }

    // Writes the content of Kept back as the whole content, synced and closed (on a share tried
    // again a moment later), and removes the copy; false where that failed and the file does not
    // hold what the copy holds all the same (the copy stays where it is).
    bool PutBack(KeptCopy& kept);

private:
    int OpenFromStart();
    int CutToNothing();
    int CloseChecked();

    std::string target_;
    struct stat old_ {};
    bool share_ = false;  // a file system that may keep more than it shows
    int fd_ = -1;
    bool fromStart_ = false;  // cut to nothing as it was opened
    bool touched_ = false;
};

}  // namespace FileIO::Detail
