#pragma once
// The files a save writes before the saved name holds them: named with a mark of this program
// and a short hash of the target's name, so that the name fits beside a target of any length
// and a left-over one is never confused with a file of the user's.
#include <string>
#include <sys/types.h>

namespace FileIO::Detail {

// A new file beside a target, open for writing and locked for as long as it is open (a save
// under way holds it, so the clean-up leaves it). Name is empty while it has none.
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

// Creates a temporary of target with Mode (less the umask, as any new file). Unnamed where
// allowed and the file system can; named otherwise. 0 or an errno.
int CreateTemporary(const std::string& target, mode_t mode, bool unnamed, Temporary& temp);

// Gives an unnamed temporary a temporary name (Target's folder) or, with a Final name, that
// name, which must be free. 0 or an errno; EEXIST when Final is taken.
int NameTemporary(const std::string& target, Temporary& temp, const std::string& finalName = {});

// Removes the temporaries of Target that killed saves left: regular files of this user's with
// the mark of Target's name that no save holds. Nothing else.
void RemoveStaleTemporaries(const std::string& target);

// Six letters and digits, different for each call.
std::string RandomSuffix();

// Name cut to at most Bytes without splitting a UTF-8 character.
std::string CutName(const std::string& name, std::size_t bytes);

}  // namespace FileIO::Detail
