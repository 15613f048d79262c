#pragma once
// Acting as users who need no account, in a child process: the kernel takes any user and group
// ids from the superuser, so a test run as root asks the kernel itself what each may do.
#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace MadeUpUsers {

// Runs Body in a child process; its exit status (0 to 255), or -1 where it did not exit.
inline int StatusInChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs Body in a child process; true when it returned true.
inline bool InChild(const std::function<bool()>& body) {
    return StatusInChild([&] { return body() ? 0 : 1; }) == 0;
}

// Becomes User with Groups (the first the primary one; the user's own number where there are
// none); false where the kernel refuses.
inline bool Become(uid_t user, const std::vector<gid_t>& groups) {
    return ::setgroups(groups.size(), groups.data()) == 0 && ::setgid(groups.empty() ? user : groups[0]) == 0 &&
           ::setuid(user) == 0;
}

// Runs Body in a child process as User with Groups; true when the body returned true.
inline bool RunAs(uid_t user, const std::vector<gid_t>& groups, const std::function<bool()>& body) {
    return InChild([&] { return Become(user, groups) && body(); });
}

}  // namespace MadeUpUsers
