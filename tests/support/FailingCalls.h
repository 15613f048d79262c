#pragma once
// System calls made to fail in a test's own child process, as a file system or a device would
// fail them: a seccomp filter, which lasts as long as the process and passes to its children,
// so it is set only in a child that the test forks.
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace FailingCalls {

// Every later call of system call Number (SYS_...) in this process fails with Error; where Bits
// is given, only the calls whose argument Arg (from 0) holds all of Bits in its low 32 bits, and
// none of Without. False where the filter cannot be set.
inline bool Fail(long number, int error, unsigned arg = 0, std::uint32_t bits = 0, std::uint32_t without = 0) {
    std::size_t argAt = offsetof(seccomp_data, args) + arg * sizeof(std::uint64_t);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    argAt += sizeof(std::uint32_t);
#endif
    std::vector<sock_filter> filter = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(number), 0,
                 static_cast<std::uint8_t>(bits ? 4 : 1)),  // to the last: allowed
    };
    if (bits) {
        filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, static_cast<std::uint32_t>(argAt)));
        filter.push_back(BPF_STMT(BPF_ALU | BPF_AND | BPF_K, bits | without));
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, bits, 0, 1));
    }
    const std::uint32_t failure = SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(error) & SECCOMP_RET_DATA);
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, failure));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Every later call on extended attributes (ACLs among them) fails with Error, as on a file
// system that keeps none or does not show them; false where the filter cannot be set.
inline bool FailAttributeCalls(int error) {
    for (const long call : {SYS_getxattr, SYS_lgetxattr, SYS_fgetxattr, SYS_setxattr, SYS_lsetxattr, SYS_fsetxattr,
                            SYS_listxattr, SYS_llistxattr, SYS_flistxattr, SYS_removexattr, SYS_lremovexattr,
                            SYS_fremovexattr})
        if (!Fail(call, error)) return false;
    return true;
}

}  // namespace FailingCalls
