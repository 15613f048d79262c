#pragma once
// Whole-file reads and safe writes, with failures mapped to the program's run-time error
// numbers so that the windows show the familiar messages and take the familiar actions.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "files/FileStamp.h"

namespace FileIO {

// Run-time error numbers a file operation can end with.
enum ErrorNumber : int {
    NoError = 0,
    DeviceIOError = 57,
    DiskFull = 61,
    PermissionDenied = 70,
    PathFileAccessError = 75,
    FileNotFound = 53,
    PathNotFound = 76,
};

// The largest file the program reads: far above any real project file, small enough that a
// read never exhausts memory. Settings files are held to less (settings/IniFile.h).
inline constexpr std::size_t MaxReadBytes = 64u * 1024u * 1024u;

// The first block of a file that a read hands to its head check.
inline constexpr std::size_t HeadBytes = 64u * 1024u;

struct Result {
    bool ok = true;
    int errorNumber = NoError;
    std::string message;  // "Permission denied: /path/file"; empty when ok
};

struct WriteResult : Result {
    FileStamp stamp;  // of the file written, when ok
    // The other names (hard links) the replaced file had: they keep its previous content.
    std::uint64_t otherNamesKept = 0;
};

struct ReadResult : Result {
    FileStamp stamp;  // of the file that was read, when ok
    std::string bytes;
    bool headRefused = false;  // the head check said no; bytes holds the head
};

struct ReadOptions {
    std::size_t limit = MaxReadBytes;
    // Called once with the first HeadBytes of the file (all of it when shorter) before the
    // rest is read; false ends the read there, with headRefused set and no error number.
    std::function<bool(std::string_view head)> acceptHead;
};

// The standard text of an error number ("File not found", "Disk full", ...).
std::string ErrorText(int errorNumber);

// Reads a regular file (after following links) of at most options.limit bytes. A folder, a
// device, a FIFO or a socket is refused without waiting on it (PathFileAccessError), and so is
// a larger file, before any of it is read.
ReadResult ReadFile(const std::string& path, const ReadOptions& options = {});

// The same read with the same refusals, for a file too large to hold whole: each block is
// handed to Block as it arrives; Block returning false ends the read there (still ok).
Result ReadFileInBlocks(const std::string& path, std::size_t limit,
                        const std::function<bool(std::string_view block)>& block);

// Gives the memory of the whole pages among Size bytes from Begin back to the system without
// freeing or moving the buffer they are in; those pages read as zeros afterwards. For a read
// buffer of megabytes whose content a reader takes over piece by piece, so that the file and
// what is made of it never stand whole in memory together.
void ReleasePages(char* begin, std::size_t size);

// Writes to an unnamed temporary file beside the target and renames it over the target, so
// the old file stays whole on any failure, and a kill at any moment leaves the old content or
// the new one under the target's name. A save that is killed leaves no temporary file: the
// file has no name while it is written, and a temporary of this target that a killed save did
// leave (where the file system has no unnamed files, or killed in the instant between naming
// and renaming) is removed by the next save of the same file. A symbolic link is written
// through: the file it names gets the new content. A target that is not a regular file is
// refused (PathFileAccessError). A hard-linked file is replaced the same way: only the saved
// name gets the new content, its other names keep the old one (otherNamesKept says how many),
// because rewriting the shared file in place could leave a mix of both under every name. The
// new file keeps the old one's permissions; a target that is read-only or not writable for
// this user is refused (PermissionDenied). Bytes longer than Limit, which the program's own
// read of that kind of file would refuse, are refused before anything is touched
// (PathFileAccessError, the message naming the limit).
WriteResult WriteFileAtomically(const std::string& path, const std::string& bytes, std::size_t limit = MaxReadBytes);

}  // namespace FileIO
