/*
 * Stands in for fgetxattr so that reads of system.posix_acl_access answer with set bytes or
 * errors, and every other read goes straight to the kernel. Show or Answer fill one shared record.
 * OnlyFor then narrows it to one file by device and inode. Stop clears it, and ForgedReads counts
 * the forged answers.
 */
#include "ForgedAclReads.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

struct Forgery {
    bool set = false;
    std::string bytes;
    int sizeError = 0;
    int readError = 0;
    bool oneFile = false;
    dev_t device = 0;
    ino_t inode = 0;
    int reads = 0;
};

Forgery forgery;

bool Forged(int fd, const char* name) {
    if (!forgery.set || std::strcmp(name, "system.posix_acl_access") != 0) return false;
    if (!forgery.oneFile) return true;
    struct stat st {};
    // A failing fstat counts as another file, so the read goes to the kernel.
    return ::fstat(fd, &st) == 0 && st.st_dev == forgery.device && st.st_ino == forgery.inode;
}

ssize_t Failing(int error) {
    errno = error;
    return -1;
}

}  // namespace

namespace ForgedAclReads {

void Show(const std::string& bytes) { Answer(0, bytes, 0); }

void Answer(int sizeError, const std::string& bytes, int readError) {
    // Resets the whole record, including the one-file limit and the count, so OnlyFor must come
    // after it.
    forgery = Forgery{true, bytes, sizeError, readError};
}

void OnlyFor(dev_t device, ino_t inode) {
    forgery.oneFile = true;
    forgery.device = device;
    forgery.inode = inode;
}

void Stop() { forgery = Forgery{}; }

int ForgedReads() { return forgery.reads; }

}  // namespace ForgedAclReads

extern "C" ssize_t fgetxattr(int fd, const char* name, void* value, size_t size) noexcept {
    if (!Forged(fd, name)) return ::syscall(SYS_fgetxattr, fd, name, value, size);
    ++forgery.reads;
    // A zero size asks for the length: 28 forged bytes answer 28, unless sizeError fails the
    // query.
    if (size == 0) return forgery.sizeError ? Failing(forgery.sizeError) : static_cast<ssize_t>(forgery.bytes.size());
    if (forgery.sizeError) return Failing(forgery.sizeError);
    // readError lets the length query pass but fails the read that follows. A buffer shorter than
    // the bytes, such as 20 for 28, gets ERANGE.
    if (forgery.readError) return Failing(forgery.readError);
    if (size < forgery.bytes.size()) return Failing(ERANGE);
    std::memcpy(value, forgery.bytes.data(), forgery.bytes.size());
    return static_cast<ssize_t>(forgery.bytes.size());
}
