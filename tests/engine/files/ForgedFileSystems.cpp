/*
 * Stands in for fstatfs and fstatfs64 so that a test can make every call fail with a chosen errno
 * or report a chosen file-system type. Show and Fail each cancel the other, and Stop restores the
 * kernel's answers.
 */
#include "ForgedFileSystems.h"

#include <cerrno>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

bool shown = false;
unsigned long shownType = 0;
int failure = 0;

int Forged(int fd, struct statfs* buf) {
    if (failure) {
        errno = failure;
        return -1;
    }
    const int result = static_cast<int>(::syscall(SYS_fstatfs, fd, buf));
    // Only a successful call has its type replaced, so errors from the kernel pass through
    // unchanged.
    if (result == 0 && shown) buf->f_type = static_cast<decltype(buf->f_type)>(shownType);
    return result;
}

}  // namespace

namespace ForgedFileSystems {

void Show(unsigned long type) {
    shown = true;
    shownType = type;
    failure = 0;
}

void Fail(int error) {
    shown = false;
    failure = error;
}

void Stop() {
    shown = false;
    failure = 0;
}

}  // namespace ForgedFileSystems

extern "C" int fstatfs(int fd, struct statfs* buf) noexcept { return Forged(fd, buf); }
extern "C" int fstatfs64(int fd, struct statfs64* buf) noexcept {
    // fstatfs64 takes the same path, its buffer passed on as a statfs.
    return Forged(fd, reinterpret_cast<struct statfs*>(buf));
}
