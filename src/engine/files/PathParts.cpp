#include "files/PathParts.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace FileIO::Detail {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

namespace {

// The whole text of the link Path, read again with a larger buffer for as long as it may have
// been cut (a link re-pointed to a longer name since Size was taken). False with errno.
bool ReadLink(const std::string& path, off_t size, std::string& text) {
    text.assign(static_cast<std::size_t>(size > 0 ? size : 4096) + 1, '\0');
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), text.data(), text.size());
        if (n < 0) return false;
        if (static_cast<std::size_t>(n) < text.size()) {
            text.resize(static_cast<std::size_t>(n));
            return true;
        }
        if (text.size() > (std::size_t{1} << 20)) {
            errno = ENAMETOOLONG;
            return false;
        }
        text.assign(text.size() * 2, '\0');
    }
}

}  // namespace

bool FollowLinks(const std::string& path, std::string& target) {
    target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0) return errno == ENOENT;
        if (!S_ISLNK(st.st_mode)) return true;
        std::string link;
        if (!ReadLink(target, st.st_size, link)) {
            // No longer a link (gone, or replaced meanwhile): looked at again. Any other failure is the save's.
            if (errno == ENOENT || errno == EINVAL) continue;
            return false;
        }
        target = (!link.empty() && link.front() == '/') ? link : FolderOf(target) + "/" + link;
    }
    errno = ELOOP;
    return false;
}

std::string ResolvedFolderOf(const std::string& path) {
    const std::string folder = FolderOf(path);
    char resolved[PATH_MAX];
    return ::realpath(folder.c_str(), resolved) ? std::string(resolved) : folder;
}

}  // namespace FileIO::Detail
