#pragma once
// The files a save writes before the saved name holds them: named with a mark of this program
// and a short hash of the target's name, so that the name fits beside a target of any length,
// and ended by six letters of chance and six of a mark made of them, the prefix and what the
// file is to hold (a save's new content, or a copy of the old). The mark is in the name from the
// moment the file is made, so a left-over one proves to be the program's own wherever it lies,
// whatever number a share gives the file after a remount, and a file of the user's under a name
// like it never does. Temporaries named by earlier versions (six letters: a mark of the inode)
// are still recognised.
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace FileIO::Detail {

// A new file beside a target, open for reading and writing and locked for as long as it is open
// (a save under way holds it, so the clean-up leaves it). Name is empty while it has none.
struct Temporary {
    int fd = -1;
    std::string name;

    Temporary() = default;
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary();
    // Closes it and removes its name, if it has one.
    void Discard();
    // Closes it, its name kept: 0, or the errno of a close that failed (a share may tell only
    // there that what was written never reached its server). Its lock goes with it.
    int Close();
};

// Calls Take with a new name from Name until one is free (Take returns EEXIST for a name that
// is taken), 100 tries at most. 0, Take's errno, or EEXIST when every name tried was taken.
int WithFreeName(const std::function<std::string()>& name, const std::function<int(const std::string&)>& take);

// What a temporary is to hold: the new content of a save, or a copy of the old content of a file
// about to be written where it stands.
enum class Holds { NewContent, OldContent };

// Creates a temporary of target with Mode (less the umask, as any new file). Unnamed where
// allowed and the file system can; named otherwise. 0 or an errno.
int CreateTemporary(const std::string& target, mode_t mode, bool unnamed, Temporary& temp,
                    Holds holds = Holds::NewContent);

// A new name for a temporary of Target that is to hold what Holds says, marked as the program's.
std::string MarkedName(const std::string& target, Holds holds);

// Gives an unnamed temporary its name beside Target. 0 or an errno.
int NameTemporary(const std::string& target, Temporary& temp, Holds holds = Holds::NewContent);

// Gives the unnamed open file Fd the name Name, which must be free: 0, EEXIST or an errno.
int LinkUnnamed(int fd, const std::string& name);

// Gives the file named From the free name To: 0, EEXIST or an errno. Where the file system has
// no rename that keeps a name free (sshfs, rclone, WebDAV, older kernels), To is linked and From
// then removed; where it has no links either, From is renamed to To once To is seen to be free
// (a file made under To between the look and the rename would be replaced: the best such a
// share offers).
int RenameToFreeName(const std::string& from, const std::string& to);

// The temporaries of Target that killed saves left (named with the mark of Target's name, held
// by no save). Those provably this program's own are removed when RemoveOwn is set and never
// listed: this user's regular files whose name carries a whole mark (with other names too, whose
// removal loses nothing), or with an earlier version's mark of their inode and no other name, and
// empty ones. The others are listed by what their name says they hold, and left as they are.
struct LeftTemporaries {
    std::vector<std::string> newContent;  // named like a save's new content
    std::vector<std::string> oldContent;  // like a copy of the old content
    std::vector<std::string> either;      // an earlier version's name, which does not say
};
LeftTemporaries LeftOverTemporaries(const std::string& target, bool removeOwn);

// Six letters and digits, different for each call.
std::string RandomSuffix();

// Name cut to at most Bytes without splitting a UTF-8 character.
std::string CutName(const std::string& name, std::size_t bytes);

}  // namespace FileIO::Detail
