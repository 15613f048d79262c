#pragma once
// The copy of a file's old content that a save in place keeps until the new content is whole:
// beside the file, or in the program's folder of kept copies where the file's folder is not
// this user's to write. Named ".~delk-kept-" + six letters + "-" + the file's name (cut to fit),
// so that a copy left by a crash says whose it is; no clean-up ever removes one.
#include <string>

namespace FileIO::Detail {

class KeptCopy {
public:
    KeptCopy() = default;
    KeptCopy(const KeptCopy&) = delete;
    KeptCopy& operator=(const KeptCopy&) = delete;
    ~KeptCopy();  // leaves the copy where it is unless Remove ran

    // Copies the content of the open file Fd, which Target names, and makes the copy last
    // (synced, and its folder). 0 or an errno.
    int Make(int fd, const std::string& target);
    // Writes the copy back over Fd, synced; then removes it. False when that failed: the copy stays.
    bool PutBack(int fd);
    void Remove();
    const std::string& Path() const { return path_; }

private:
    int fd_ = -1;
    std::string path_;
};

}  // namespace FileIO::Detail
