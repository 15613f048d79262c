#pragma once
// The copy of a file's old content that a save in place keeps until the new content is whole:
// beside the file, or in the program's folder of kept copies where it cannot be made or named
// there. Named ".~delk-kept-" + six letters + "-" + a mark of the file (its whole name, and in the
// folder of kept copies its folder) + "-" + the file's name (cut to fit), and only once it is
// whole and synced: until then it is a save temporary holding old content (see
// SaveTemporaries.h), which goes as the save's own leftovers go. A copy left by a crash thus
// says whose it is, whatever number a share gives the file later; no clean-up ever removes one,
// and opening the file tells of it (FileIO::LeftOversOfInterruptedSaves), and of copies named as
// earlier versions named them.
#include <string>
#include <sys/stat.h>
#include <vector>

#include "files/SaveTemporaries.h"

namespace FileIO::Detail {

class KeptCopy {
public:
    KeptCopy() = default;
    KeptCopy(const KeptCopy&) = delete;
    KeptCopy& operator=(const KeptCopy&) = delete;
    ~KeptCopy();  // leaves the copy where it is unless Remove ran

    // Copies the content of the open file Fd, which Target names and Old describes, and makes
    // the copy last (synced, and its folder). The copy is locked while this object holds it; no
    // one whom the file shuts out may read or write it, and as far as its owner, group and file
    // system allow, whoever may read the file may read it (CopyPermissions.h); where the file's
    // ACL or the copy's cannot be seen (AccessAcl.h), it is its owner's alone. 0 or an errno.
    int Make(int fd, const std::string& target, const struct stat& old);
    // Writes the copy over Fd from its start, cut to its length and synced: false with errno.
    bool CopyInto(int fd);
    // Whether the file at Path holds just what the copy holds.
    bool Holds(const std::string& path) const;
    void Remove();
    const std::string& Path() const { return path_; }

private:
    // Make in one folder. Created is set once a file was made there: a failure from then on is
    // the copy's, not the folder's.
    int MakeIn(const std::string& folder, int fd, const std::string& target, const struct stat& old, bool& created);

    int fd_ = -1;
    std::string path_;
};

// The kept copies of Target's old content that interrupted saves left, beside it and in this
// user's folder of kept copies; not those a save under way holds.
std::vector<std::string> KeptCopiesOf(const std::string& target);

// The temporaries of copies of Target's old content that killed saves left in this user's folder
// of kept copies, removed or listed as LeftOverTemporaries does (beside Target they are Target's
// own save temporaries).
LeftTemporaries LeftOverCopyTemporaries(const std::string& target, bool removeOwn);

}  // namespace FileIO::Detail
