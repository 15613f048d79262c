#pragma once
// A FUSE file system program run in the foreground as a child of the test: mounted once the
// target shows a FUSE file system, unmounted when the program ends (or, where it leaves its
// mount behind, lazily by the superuser's umount or the user's fusermount). FuseShare is what
// the shares made with it have in common.
#include <linux/magic.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ChildProcess.h"

class FuseDaemon {
public:
    // What Mount() runs: the program, called `name` in reasons, mounting at `target`, its output to `log`.
    FuseDaemon(std::string name, std::string program, std::vector<std::string> arguments, std::filesystem::path target,
               std::filesystem::path log)
        : name_(std::move(name)), program_(std::move(program)), arguments_(std::move(arguments)),
          target_(std::move(target)), log_(std::move(log)) {}
    ~FuseDaemon() { Unmount(); }
    FuseDaemon(const FuseDaemon&) = delete;
    FuseDaemon& operator=(const FuseDaemon&) = delete;

    // Mounts (again, where it is mounted); why it could not, or empty once it has.
    std::string Mount() {
        Unmount();
        if (!process_.Start(program_, arguments_, log_)) return name_ + " could not be started";
        mounted_ = true;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (IsFuse(target_)) return {};
            if (!process_.Running()) return name_ + " could not mount a folder here: " + ChildProcess::LastLine(log_);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        process_.Stop();
        return name_ + " did not mount within 10 s";
    }

    void Unmount() {
        if (!mounted_) return;
        process_.Stop();  // it unmounts as it ends
        if (IsFuse(target_)) {
            if (::geteuid() == 0)
                ::umount2(target_.c_str(), MNT_DETACH);
            else if (const std::string fusermount = ChildProcess::Find("fusermount3"); !fusermount.empty())
                ChildProcess::Run(fusermount, {"-u", "-z", target_.string()}, "/dev/null");
        }
        mounted_ = false;
    }

    // Why FUSE mounts cannot be had here at all; empty where they can.
    static std::string Unavailable() {
        if (::access("/dev/fuse", R_OK | W_OK) != 0) return "/dev/fuse is missing or closed to this user";
        if (ChildProcess::Find("fusermount3").empty() && ChildProcess::Find("fusermount").empty())
            return "fusermount is not installed (fuse3)";
        return {};
    }

private:
    // A FUSE file system mounted right there, not one the folder merely lies in.
    static bool IsFuse(const std::filesystem::path& folder) {
        struct statfs fs {};
        struct stat here {}, above {};
        return ::statfs(folder.c_str(), &fs) == 0 && static_cast<unsigned long>(fs.f_type) == FUSE_SUPER_MAGIC &&
               ::stat(folder.c_str(), &here) == 0 && ::stat((folder / "..").c_str(), &above) == 0 &&
               here.st_dev != above.st_dev;
    }

    const std::string name_;
    const std::string program_;
    const std::vector<std::string> arguments_;
    const std::filesystem::path target_;
    const std::filesystem::path log_;
    ChildProcess process_;
    bool mounted_ = false;
};

// What the test's shares have in common: the reason to skip with, and mounting again.
class FuseShare {
public:
    virtual ~FuseShare() = default;

    // Empty once mounted; else why not, to skip with.
    const std::string& Why() const { return why_; }

    // Unmounts and mounts again. False, and Why() says why, where it did not mount again.
    bool Remount() {
        if (daemon_) why_ = daemon_->Mount();
        return daemon_ && why_.empty();
    }

protected:
    std::optional<FuseDaemon> daemon_;
    std::string why_;
};
