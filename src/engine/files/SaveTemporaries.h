#pragma once
// The files a save writes before the saved name holds them: named with a mark of this program
// and a short hash of the target's name, so that the name fits beside a target of any length,
// and ended by a mark of the file itself (its inode), so that a left-over one proves to be the
// program's own and a file of the user's under a name like it never does.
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
};

// Calls Take with a new name from Name until one is free (Take returns EEXIST for a name that
// is taken), 100 tries at most. 0, Take's errno, or EEXIST when every name tried was taken.
int WithFreeName(const std::function<std::string()>& name, const std::function<int(const std::string&)>& take);

// Creates a temporary of target with Mode (less the umask, as any new file). Unnamed where
// allowed and the file system can; named otherwise. 0 or an errno.
int CreateTemporary(const std::string& target, mode_t mode, bool unnamed, Temporary& temp);

// Gives an unnamed temporary its name beside Target. 0 or an errno.
int NameTemporary(const std::string& target, Temporary& temp);

// Gives the unnamed open file Fd the name Name, which must be free: 0, EEXIST or an errno.
int LinkUnnamed(int fd, const std::string& name);

// Gives the file named From the free name To: 0, EEXIST or an errno. Where the file system has
// no rename that keeps a file under the new name (sshfs, older kernels), To is linked and From
// then removed.
int RenameToFreeName(const std::string& from, const std::string& to);

// The temporaries of Target that killed saves left (named with the mark of Target's name, held
// by no save). Those provably this program's own (this user's regular file with no other name,
// whose name carries the mark of the file itself, or that is empty) are removed when RemoveOwn is
// set and never listed; the others are listed and left as they are.
std::vector<std::string> LeftOverTemporaries(const std::string& target, bool removeOwn);

// Six letters and digits, different for each call.
std::string RandomSuffix();

// Name cut to at most Bytes without splitting a UTF-8 character.
std::string CutName(const std::string& name, std::size_t bytes);

}  // namespace FileIO::Detail
