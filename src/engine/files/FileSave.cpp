#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/FileAttributes.h"
#include "files/FileFailures.h"
#include "files/FileIO.h"
#include "files/KeptCopy.h"
#include "files/SaveTemporaries.h"

namespace FileIO {

namespace {

using namespace Detail;

WriteResult WriteFailure(const Result& failure) { return Failed<WriteResult>(failure); }

WriteResult Written(const std::string& bytes) {
    WriteResult r;
    r.stamp = StampOfBytes(bytes);
    return r;
}

// The file a path names once every symbolic link on its last part is followed; a link to a
// file that does not exist yet names the file to create. False (errno ELOOP) for a loop.
bool FollowLinks(const std::string& path, std::string& target) {
    target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0) return true;  // gone meanwhile: the write reports what it finds
        link.resize(static_cast<std::size_t>(n));
        target = (!link.empty() && link.front() == '/') ? link : FolderOf(target) + "/" + link;
    }
    errno = ELOOP;
    return false;
}

int WriteAndSync(int fd, const std::string& bytes) {
    if (!WriteAllAt(fd, bytes.data(), bytes.size(), 0)) return errno;
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Why a file cannot be replaced by a new one that the user would take for the same file, as far
// as can be told before one is made; empty when it may be.
std::string WhyNotRenamed(const struct stat& st) {
    if (st.st_nlink > 1) {
        const auto others = static_cast<unsigned long long>(st.st_nlink - 1);
        return "it has " + std::to_string(others) + " other name" + (others == 1 ? "" : "s") + " (hard link" +
               (others == 1 ? "" : "s") + ")";
    }
    if (st.st_uid != ::geteuid() && ::geteuid() != 0) return "it belongs to another user";
    return {};
}

bool RefusedByTheFolder(int error) { return error == EACCES || error == EPERM; }

// Writes bytes to a new file beside Target and renames it over Target. For a file that is there
// (Old), the new file first takes on all Old is; where it cannot, or the folder or the name
// refuses it, nothing is touched and WhyNot says why.
WriteResult ReplaceByRename(const std::string& target, const std::string& path, const std::string& bytes,
                            const struct stat* old, std::string& whyNot) {
    Temporary temp;
    for (const bool unnamed : {true, false}) {
        int error = CreateTemporary(target, old ? 0600 : 0666, unnamed, temp);
        if (error) {
            if (old && RefusedByTheFolder(error)) whyNot = "this user may not write its folder";
            return WriteFailure(Failure(error, false, path));
        }
        if (old && !TakeOnAttributes(temp.fd, target, *old, whyNot)) return WriteFailure(Failure(EPERM, false, path));
        error = WriteAndSync(temp.fd, bytes);
        if (!error && temp.name.empty()) {
            error = NameTemporary(target, temp);
            if (error && error != EEXIST) continue;  // no way to name it here: a named one instead
        }
        if (!error && ::rename(temp.name.c_str(), target.c_str()) != 0) {
            error = errno;
            if (old && (error == EBUSY || error == EXDEV || RefusedByTheFolder(error)))
                whyNot = error == EBUSY || error == EXDEV ? "it is mounted where it stands" : "its folder refuses it";
        }
        if (error) return WriteFailure(Failure(error, false, path));
        temp.name.clear();  // it is the target now
        if (::close(temp.fd) != 0) {
            temp.fd = -1;
            return WriteFailure(Failure(errno, false, path));
        }
        temp.fd = -1;
        return Written(bytes);
    }
    return WriteFailure(Failure(EEXIST, false, path));
}

// Writes bytes over the file where it stands, its old content copied aside until the new one
// is whole on disk; a failed write puts the old content back.
WriteResult WriteInPlace(const std::string& target, const std::string& path, const std::string& bytes,
                         const struct stat& old, const std::string& reason) {
    const int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return WriteFailure(Failure(errno, false, path));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != old.st_dev || st.st_ino != old.st_ino) {
        ::close(fd);
        return WriteFailure(Refused(path, "was replaced while it was saved"));
    }
    KeptCopy kept;
    if (const int error = kept.Make(fd, target)) {
        ::close(fd);
        WriteResult r = WriteFailure(Failure(error, false, path));
        r.message += " (no copy of its old content could be kept to write it in place)";
        return r;
    }
    int error = WriteAllAt(fd, bytes.data(), bytes.size(), 0) ? 0 : errno;
    if (!error && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) error = errno;
    if (!error && ::fsync(fd) != 0) error = errno;
    if (error) {
        WriteResult r = WriteFailure(Failure(error, false, path));
        if (!kept.PutBack(fd)) r.message += "; its old content is kept in " + kept.Path();
        ::close(fd);
        return r;
    }
    kept.Remove();
    if (::close(fd) != 0) return WriteFailure(Failure(errno, false, path));
    WriteResult r = Written(bytes);
    r.inPlace = true;
    r.inPlaceReason = reason;
    return r;
}

}  // namespace

WriteResult WriteFileAtomically(const std::string& path, const std::string& bytes, std::size_t limit) {
    if (bytes.size() > limit) return WriteFailure(TooLargeToWrite(path, bytes.size(), limit));
    std::string target;
    if (!FollowLinks(path, target)) return WriteFailure(Failure(errno, false, path));
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists && errno == ELOOP) return WriteFailure(Failure(errno, false, path));
    if (exists && S_ISDIR(st.st_mode)) return WriteFailure(Failure(EISDIR, false, path));
    if (exists && !S_ISREG(st.st_mode)) return WriteFailure(NotRegular(path));
    // A rename would replace a file the user made read-only (or may not write) as long as the
    // folder is writable; refuse it as a direct write would. The superuser is not bound by
    // permissions, so the write bits are asked first.
    if (exists && ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
        return WriteFailure(Failure(EACCES, false, path));

    RemoveStaleTemporaries(target);
    std::string whyNot;
    if (!exists) return ReplaceByRename(target, path, bytes, nullptr, whyNot);
    whyNot = WhyNotRenamed(st);
    if (whyNot.empty()) {
        WriteResult renamed = ReplaceByRename(target, path, bytes, &st, whyNot);
        if (renamed.ok || whyNot.empty()) return renamed;
    }
    return WriteInPlace(target, path, bytes, st, whyNot);
}

WriteResult WriteNewFile(const std::string& path, const std::string& bytes, unsigned mode, std::size_t limit) {
    if (bytes.size() > limit) return WriteFailure(TooLargeToWrite(path, bytes.size(), limit));
    Temporary temp;
    for (const bool unnamed : {true, false}) {
        int error = CreateTemporary(path, static_cast<mode_t>(mode & 0777), unnamed, temp);
        if (!error) error = WriteAndSync(temp.fd, bytes);
        if (!error && temp.name.empty()) {
            error = NameTemporary(path, temp, path);
            if (error && error != EEXIST) continue;
        } else if (!error && ::link(temp.name.c_str(), path.c_str()) != 0) {
            error = errno;
        }
        if (error == EEXIST) return WriteFailure(Refused(path, "is there already"));
        if (error) return WriteFailure(Failure(error, false, path));
        return Written(bytes);
    }
    return WriteFailure(Failure(EEXIST, false, path));
}

}  // namespace FileIO
