#include "files/FileIO.h"

#include "files/FileFailures.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileIO {

namespace {

using namespace Detail;

// Opens a regular file of at most Limit bytes for reading. Looked at before it is opened
// (opening a FIFO or a device may wait, or do something) and again once open (another file
// may have been swapped in meanwhile); St then describes the open file.
Result OpenRegular(const std::string& path, std::size_t limit, int& fd, struct stat& st) {
    fd = -1;
    if (::stat(path.c_str(), &st) != 0) return Failure(errno, true, path);
    if (S_ISDIR(st.st_mode)) return Failure(EISDIR, true, path);
    if (!S_ISREG(st.st_mode)) return NotRegular(path);
    if (static_cast<std::size_t>(st.st_size) > limit) return TooLarge(path, limit);
    const int opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (opened < 0) return Failure(errno, true, path);
    if (::fstat(opened, &st) != 0) {
        const int error = errno;
        ::close(opened);
        return Failure(error, true, path);
    }
    if (!S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(opened);
        return folder ? Failure(EISDIR, true, path) : NotRegular(path);
    }
    fd = opened;
    return {};
}

}  // namespace

std::string ErrorText(int errorNumber) {
    switch (errorNumber) {
    case NoError: return {};
    case FileNotFound: return "File not found";
    case DeviceIOError: return "Device I/O error";
    case DiskFull: return "Disk full";
    case PermissionDenied: return "Permission denied";
    case PathFileAccessError: return "Path/File access error";
    case PathNotFound: return "Path not found";
    default: return "Error " + std::to_string(errorNumber);
    }
}

ReadResult ReadFile(const std::string& path, const ReadOptions& options) {
    struct stat st {};
    int fd = -1;
    if (const Result opened = OpenRegular(path, options.limit, fd, st); !opened.ok) return Failed<ReadResult>(opened);
    ReadResult r;
    // Room for the file and one byte more, which tells a file that grew since it was looked at;
    // the reads fill that room and never grow the buffer past it unless the file did grow.
    r.bytes.reserve(static_cast<std::size_t>(st.st_size) + 1);
    bool headChecked = !options.acceptHead;
    for (;;) {
        // The head first, then the rest of the room, then blocks.
        const std::size_t room = r.bytes.capacity() - r.bytes.size();
        std::size_t want = room > 0 ? room : 65536;
        if (!headChecked && r.bytes.size() < HeadBytes) want = std::min(want, HeadBytes - r.bytes.size());
        const std::size_t old = r.bytes.size();
        r.bytes.resize(old + want);
        const ssize_t n = ::read(fd, r.bytes.data() + old, want);
        r.bytes.resize(old + (n > 0 ? static_cast<std::size_t>(n) : 0));
        if (n < 0) {
            if (errno == EINTR) continue;
            static_cast<Result&>(r) = Failure(errno, true, path);
            break;
        }
        if (!headChecked && (n == 0 || r.bytes.size() >= HeadBytes)) {
            headChecked = true;
            if (!options.acceptHead(r.bytes)) {
                r.ok = false;
                r.headRefused = true;
                break;
            }
        }
        if (n == 0) break;
        if (r.bytes.size() > options.limit) {
            static_cast<Result&>(r) = TooLarge(path, options.limit);
            break;
        }
    }
    ::close(fd);
    if (!r.ok && !r.headRefused) r.bytes.clear();
    return r;
}

Result ReadFileInBlocks(const std::string& path, std::size_t limit,
                        const std::function<bool(std::string_view block)>& block) {
    struct stat st {};
    int fd = -1;
    if (const Result opened = OpenRegular(path, limit, fd, st); !opened.ok) return opened;
    Result r;
    std::string buffer(65536, '\0');
    std::size_t total = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r = Failure(errno, true, path);
            break;
        }
        if (n == 0) break;
        total += static_cast<std::size_t>(n);
        if (total > limit) {  // the file grew while it was read
            r = TooLarge(path, limit);
            break;
        }
        if (!block(std::string_view(buffer.data(), static_cast<std::size_t>(n)))) break;
    }
    ::close(fd);
    return r;
}

void ReleasePages(char* begin, std::size_t size) {
    static const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) / page * page;
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(begin) + size) / page * page;
    if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

}  // namespace FileIO
