#include "files/PlaceWrite.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "files/AccessAcl.h"
#include "files/DiskWrites.h"
#include "files/KeptCopy.h"

namespace FileIO::Detail {

namespace {

constexpr int WriteFlags = O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
constexpr int PutBackTries = 4;
constexpr int PutBackPauseMs = 250;

// Whether Error, from opening a file on a share (Fd open on it) for writing or from its first
// write, may say no more than that the share writes a file only from its start: cp's way of
// opening it settles that, and where the server refuses the user, refuses that way too.
bool MayWriteOnlyFromStart(int fd, int error) {
    return (NotSupported(error) || error == EPERM || error == EACCES || error == EINVAL || error == ENOSYS ||
            error == ESPIPE) &&
           CandourOf(fd) == AclCandour::MayHide;
}

// Gives Fd its mode Old again where writing to it cleared set-id bits (it does for any writer
// but the superuser); only the owner may, and no one else can keep them.
void KeepSetIdBits(int fd, const struct stat& old) {
    struct stat now {};
    if ((old.st_mode & 06000) && ::fstat(fd, &now) == 0 && (now.st_mode & 07777) != (old.st_mode & 07777))
        ::fchmod(fd, old.st_mode & 07777);
}

}  // namespace

bool SameFileOn(bool share, const struct stat& a, const struct stat& b) {
    if (a.st_dev != b.st_dev) return false;
    if (a.st_ino == b.st_ino) return true;
    return share && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

bool SameFile(int fd, const struct stat& a, const struct stat& b) {
    if (a.st_dev == b.st_dev && a.st_ino == b.st_ino) return true;  // no need to ask the file system's kind
    return SameFileOn(CandourOf(fd) == AclCandour::MayHide, a, b);
}

PlaceWrite::~PlaceWrite() {
    if (fd_ >= 0) ::close(fd_);
}

PlaceWrite::Opened PlaceWrite::Open(const std::string& target, const struct stat& old, int locked, int& error) {
    target_ = target;
    old_ = old;
    share_ = CandourOf(locked) == AclCandour::MayHide;
    fd_ = ::open(target.c_str(), WriteFlags);
    if (fd_ < 0) {
        error = errno;
        if (!MayWriteOnlyFromStart(locked, error)) return Opened::Refused;
        error = OpenFromStart();
        if (error == ESTALE) return Opened::Replaced;
        return error ? Opened::Refused : Opened::Yes;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        error = errno;
        return Opened::Refused;
    }
    error = 0;
    return S_ISREG(st.st_mode) && SameFileOn(share_, st, old) ? Opened::Yes : Opened::Replaced;
}

// Opens the file as cp does, cut to nothing: only while its name still names the file whose
// content the copy keeps. ESTALE where it does not.
int PlaceWrite::OpenFromStart() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    struct stat now {};
    if (::stat(target_.c_str(), &now) != 0) return errno == ENOENT ? ESTALE : errno;
    if (!S_ISREG(now.st_mode) || !SameFileOn(share_, now, old_)) return ESTALE;
    fd_ = ::open(target_.c_str(), WriteFlags | O_TRUNC);
    if (fd_ < 0) return errno;
    fromStart_ = true;
    return 0;
}

// Cuts the file to nothing where a share refused writing into it (rclone without a cache lets
// the file be opened and refuses the first write): through the handle it refused, where the
// share lets it, else as cp opens it. Never a second handle while the refused one is open or
// still being let go of: a share may cut that one too and, as it lets go of it, upload it, empty,
// over what the second one wrote (rclone does, as a close only starts the letting go).
int PlaceWrite::CutToNothing() {
    if (::ftruncate(fd_, 0) != 0) return OpenFromStart();
    fromStart_ = true;
    return 0;
}

// A share may tell only here that what was written never reached its server.
int PlaceWrite::CloseChecked() {
    const int closed = ::close(fd_);
    fd_ = -1;
    return closed == 0 ? 0 : errno;
}

int PlaceWrite::Write(const std::string& bytes) {
    std::size_t written = 0;
    int error = WriteAllAt(fd_, bytes.data(), bytes.size(), 0, &written) ? 0 : errno;
    touched_ = fromStart_ || written > 0 || !error;
    if (error && written == 0 && !fromStart_ && MayWriteOnlyFromStart(fd_, error)) {
        error = CutToNothing();
        touched_ = !error;
        if (!error) error = WriteAllAt(fd_, bytes.data(), bytes.size(), 0) ? 0 : errno;
    }
    if (fd_ < 0) return error;
    if (!error && !fromStart_ && ::ftruncate(fd_, static_cast<off_t>(bytes.size())) != 0) error = errno;
    KeepSetIdBits(fd_, old_);
    if (!error && ::fsync(fd_) != 0) error = errno;
    if (error) return error;  // left open, for the old content to go back
    error = CloseChecked();
    if (!error && share_) error = HoldsItsSize(target_, bytes.size());
    return error;
}

bool PlaceWrite::PutBack(KeptCopy& kept) {
    // A share may free the room a refused write took only once the file was closed (rclone): on a
    // share the old content is tried again a moment later, written from the start.
    for (int attempt = 0; attempt < (share_ ? PutBackTries : 1); ++attempt) {
        if (attempt > 0) ::usleep(PutBackPauseMs * 1000);
        if ((fd_ < 0 || fromStart_ || attempt > 0) && OpenFromStart() != 0) continue;
        const bool copied = kept.CopyInto(fd_);
        if (copied) KeepSetIdBits(fd_, old_);
        if (CloseChecked() == 0 && copied) {
            kept.Remove();
            return true;
        }
    }
    // Where the share refused the write before any of it reached the file, it holds its old content.
    if (!kept.Holds(target_)) return false;
    kept.Remove();
    return true;
}

}  // namespace FileIO::Detail
