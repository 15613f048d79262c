#pragma once
// Whole-file reads and safe writes, with failures mapped to the program's run-time error
// numbers so that the windows show the familiar messages and take the familiar actions.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
    FileStamp stamp;  // of the content written, when ok
    // Written where the file stands rather than renamed into place (see WriteFileAtomically),
    // and why, for the history: "it has 2 other names (hard links)".
    bool inPlace = false;
    std::string inPlaceReason;
};

// A read hands over the bytes only: a caller that must tell a later change of the file stamps
// them itself (StampOfBytes), and a read that is only shown pays nothing for it.
struct ReadResult : Result {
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

// Saves bytes under path so that a failure, a full disk or a crash never loses the old content.
// A symbolic link is written through: the file its whole text names gets the new content, and a
// link that cannot be read fails the save with that reason. A target that is not a regular file
// is refused (PathFileAccessError), and so is a file that is read-only or not writable for this
// user (PermissionDenied; a check that fails otherwise says its own reason), and bytes longer
// than Limit, which the program's own read of that kind of file would refuse
// (PathFileAccessError, the message naming the limit), all before anything is touched.
//
// Where the new file can be the same file in every respect the user sees, it is written beside
// the target (unnamed while it is written, where the file system allows) and renamed over it:
// a kill at any moment leaves the old content or the new one under the name. That is so for a
// new file (created as any program creates one: the umask and the folder's default ACL decide
// its rights) and for a file with one name whose owner, group, mode, ACL and extended
// attributes the new file takes on, in a folder this user may write.
//
// Otherwise (hard links, another user's file, a folder this user may not write, a bind-mounted
// file, attributes that cannot be given to a new file, a share or any file system that may keep
// more of a file than a new one could take on) the file is written where it stands, so that it
// stays the same file under every name, with the inode, owner, group, mode and ACL its server keeps
// for it, as cp leaves them. The old content is first copied, through a file of its own open for
// reading only and closed before the write, to a file beside it, where the file system gives a new
// file the owner-only mode asked of it (a share that does not, rclone say, may also keep it in a
// cache its server never takes), or else to the program's folder of kept copies (KeptCopiesFolder);
// as readable as the file (its mode, group and ACL), closed, and named as a kept copy of this file
// only once it is whole, and removed once the new content is whole on its server: a crash while the
// file is written leaves that copy, never a loss (opening the file tells of it, see
// LeftOversOfInterruptedSaves). Only then is the file opened for writing (some shares upload a file
// again whenever it was); where its share writes a file only from its start (gvfs, rclone without a
// cache), cut to nothing, through the same open file where the share lets it, else opened as cp
// opens it. A refusal of that open is the server's: the save fails, the file as it was. A write
// that fails, also where the share tells it only as the file is closed, puts the old content back.
// The result says that it was written in place and why. Set-id bits stay where this user may set
// them: where the owner saves, or root, but the set-group-id bit goes where the owner is not in the
// file's group.
//
// A save holds a lock on the file (every name of it) from its check to its rename or the end of its
// write in place (the file it is held on is never read): a second save of the file through the same
// path on this computer, or on a share whose server keeps locks, waits for the first (10 s at most,
// then it fails saying so). A new file is given its name so that a file that appeared under the
// name meanwhile is never replaced (PathFileAccessError), as far as the file system lets that be
// told (RenameToFreeName). The folder is synced once the name stands. A failure says its own
// reason. Every file a save writes is synced and closed, and both checked, before it is named or
// renamed over anything: a share may tell a failed upload only when the file is closed.
//
// Temporaries carry a mark of this program and of the target in their name (whatever the
// target's length), and a mark of their own made of letters of chance; a save (over the file or
// to its name) removes those of its target that a killed save left when they prove to be the
// program's own (this user's, that mark, held by no save under way), and leaves any other for
// the user to be told of. A copy of the old content killed before it was whole is such a
// temporary.
WriteResult WriteFileAtomically(const std::string& path, const std::string& bytes, std::size_t limit = MaxReadBytes);

// Writes bytes as a new file under path, which must be free: a file that is there is never
// replaced (PathFileAccessError). The file is created with Mode less the umask, whole or not
// at all.
WriteResult WriteNewFile(const std::string& path, const std::string& bytes, unsigned mode,
                         std::size_t limit = MaxReadBytes);

// The name every temporary of a save of target starts with, folder included.
std::string SaveTemporaryPrefix(const std::string& target);

// What interrupted saves of the file at path (links followed) left: copies of its old content
// (beside it, or in this user's folder of kept copies; known by the file's name, whatever inode
// it has now) and files under the name of a temporary of it (or of a copy of its old content)
// that the program cannot prove its own, by what their names say they hold. Neither is
// ever removed behind the user's back; what a save under way holds is not listed.
struct SaveLeftOvers {
    std::vector<std::string> keptCopies;
    std::vector<std::string> temporaries;             // named like a save's new content
    std::vector<std::string> oldContentTemporaries;   // like a copy of the old content being made
    std::vector<std::string> unsureTemporaries;       // an earlier version's name, which does not say
};
SaveLeftOvers LeftOversOfInterruptedSaves(const std::string& path);

// Where copies of old content go when they cannot lie beside the file written in place:
// $XDG_STATE_HOME/delk/kept, or ~/.local/state/delk/kept.
std::string KeptCopiesFolder();

}  // namespace FileIO
