#include "files/KeptCopy.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/FileFailures.h"
#include "files/FileIO.h"
#include "files/SaveTemporaries.h"

namespace FileIO {

namespace Detail {

namespace {

constexpr std::size_t MaxNameBytes = 255;

// Copies From (from its start) over To, To cut to the same length; false with errno.
bool CopyContent(int from, int to) {
    std::string buffer(65536, '\0');
    long long at = 0;
    for (;;) {
        const ssize_t n = ::pread(from, buffer.data(), buffer.size(), static_cast<off_t>(at));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        if (!WriteAllAt(to, buffer.data(), static_cast<std::size_t>(n), at)) return false;
        at += n;
    }
    return ::ftruncate(to, static_cast<off_t>(at)) == 0 && ::fsync(to) == 0;
}

bool MakeFolders(const std::string& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    if (folder.size() > 1 && !MakeFolders(FolderOf(folder))) return false;
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

KeptCopy::~KeptCopy() {
    if (fd_ >= 0) ::close(fd_);
}

int KeptCopy::Make(int fd, const std::string& target) {
    const std::string head = ".~delk-kept-";
    const std::string tail = "-" + NameOf(target);
    int error = 0;
    for (const std::string& folder : {FolderOf(target), KeptCopiesFolder()}) {
        if (folder.empty() || (folder != FolderOf(target) && !MakeFolders(folder))) continue;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = head + RandomSuffix() + tail;
            path_ = folder + "/" + CutName(name, MaxNameBytes);
            fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd_ >= 0 || errno != EEXIST) break;
        }
        if (fd_ >= 0) {
            if (CopyContent(fd, fd_)) {
                SyncFolder(folder);
                return 0;
            }
            error = errno;
            Remove();
            return error;
        }
        if (!error) error = errno;
    }
    path_.clear();
    return error ? error : EACCES;
}

bool KeptCopy::PutBack(int fd) {
    if (fd_ < 0 || !CopyContent(fd_, fd)) return false;
    Remove();
    return true;
}

void KeptCopy::Remove() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!path_.empty()) ::unlink(path_.c_str());
}

}  // namespace Detail

std::string KeptCopiesFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') return std::string(state) + "/delk/kept";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/state/delk/kept";
    return {};
}

}  // namespace FileIO
