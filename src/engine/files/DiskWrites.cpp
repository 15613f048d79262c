/*
 * Writes whole buffers and copies with pwrite and pread at given offsets, retrying interrupted
 * calls, so neither descriptor's own offset moves. CopyContent feeds each 64 KiB block it reads to
 * WriteAllAt at the same offset, then sets To's length and syncs it; HoldsItsSize and SyncFolder
 * check and settle a file by its path and a folder by its name.
 */
#include "files/DiskWrites.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileIO::Detail {

bool WriteAllAt(int fd, const char* bytes, std::size_t size, long long offset, std::size_t* written) {
    std::size_t done = 0;
    if (written) *written = 0;
    while (done < size) {
        // Offset plus done resumes a short write: 10 bytes of 25 written leave 15 to go from
        // Offset + 10.
        const ssize_t n = ::pwrite(fd, bytes + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
        if (written) *written = done;
    }
    return true;
}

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
    // Cut only where To was longer: a share that writes files only in order (rclone without a
    // cache) refuses any cut.
    struct stat st {};
    if (::fstat(to, &st) != 0) return false;
    if (st.st_size != at && ::ftruncate(to, static_cast<off_t>(at)) != 0) return false;
    return ::fsync(to) == 0;
}

int HoldsItsSize(const std::string& path, std::size_t size) {
    struct stat st {};
    // A file gone since the write counts as a lost upload.
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? EIO : errno;
    return static_cast<std::size_t>(st.st_size) == size ? 0 : EIO;
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace FileIO::Detail
