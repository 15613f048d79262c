#pragma once
// A real FUSE file system over a folder of the test's own: bindfs with extended attributes off,
// which shows no ACL while the folder below applies its own, as a network share through FUSE
// does. Runs in the foreground as a child of the test, ended (and so unmounted) with it.
#include <fcntl.h>
#include <linux/magic.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

class BindfsMount {
public:
    // Options: more of bindfs's -o options, as "attr_timeout=0", or empty.
    BindfsMount(const std::filesystem::path& source, const std::filesystem::path& target,
                const std::string& options = {})
        : target_(target) {
        if (::access("/dev/fuse", R_OK | W_OK) != 0) {
            why_ = "/dev/fuse is missing or closed to this user";
            return;
        }
        const std::string program = Find("bindfs");
        if (program.empty()) {
            why_ = "bindfs is not installed";
            return;
        }
        std::filesystem::create_directories(target);
        child_ = ::fork();
        if (child_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            // Others may use the mount where the superuser makes it; a user's own mount is theirs.
            std::vector<const char*> arguments = {"bindfs", "-f", "--xattr-none"};
            if (::geteuid() != 0) arguments.push_back("--no-allow-other");
            if (!options.empty()) {
                arguments.push_back("-o");
                arguments.push_back(options.c_str());
            }
            arguments.push_back(source.c_str());
            arguments.push_back(target.c_str());
            arguments.push_back(nullptr);
            ::execv(program.c_str(), const_cast<char* const*>(arguments.data()));
            ::_exit(127);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            struct statfs fs {};
            if (::statfs(target.c_str(), &fs) == 0 && static_cast<unsigned long>(fs.f_type) == FUSE_SUPER_MAGIC) return;
            int status = 0;
            if (::waitpid(child_, &status, WNOHANG) == child_) {
                child_ = -1;
                why_ = "bindfs could not mount a folder here";
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        why_ = "bindfs did not mount within 10 s";
    }
    ~BindfsMount() {
        if (child_ <= 0) return;
        ::kill(child_, SIGTERM);  // it unmounts as it ends
        ::waitpid(child_, nullptr, 0);
        if (::geteuid() == 0) ::umount2(target_.c_str(), MNT_DETACH);  // where it could not
    }
    BindfsMount(const BindfsMount&) = delete;
    BindfsMount& operator=(const BindfsMount&) = delete;

    // Empty once mounted; else why not, to skip with.
    const std::string& Why() const { return why_; }

private:
    static std::string Find(const std::string& name) {
        const char* path = std::getenv("PATH");
        std::istringstream folders(path ? path : "/usr/bin:/bin");
        for (std::string folder; std::getline(folders, folder, ':');) {
            const std::string candidate = folder + "/" + name;
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        return {};
    }

    std::filesystem::path target_;
    pid_t child_ = -1;
    std::string why_;
};
