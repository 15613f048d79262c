#pragma once
// A real network share over a folder of the test's own: sshfs to an SSH server the test starts
// itself (SshServer.h, its files in a folder beside the mount point named after it with
// ".sshd"). With hard links disabled it is what an SFTP server without the hard-link extension
// offers. Remount() mounts again with the server left running; sshfs numbers files in the order it
// looks them up, so a file may then have another inode number.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.h"
#include "FuseDaemon.h"
#include "SshServer.h"

class SshfsMount : public FuseShare {
public:
    enum class HardLinks { Offered, Disabled };  // Disabled: -o disable_hardlink

    // Options: more of sshfs's -o options, as "attr_timeout=0", or empty.
    SshfsMount(const std::filesystem::path& source, const std::filesystem::path& target,
               HardLinks links = HardLinks::Offered, const std::string& options = {}) {
        why_ = FuseDaemon::Unavailable();
        if (!why_.empty()) return;
        const std::string program = ChildProcess::Find("sshfs");
        if (program.empty()) {
            why_ = "sshfs is not installed";
            return;
        }
        server_ = std::make_unique<SshServer>(target.string() + ".sshd");
        why_ = server_->Why();
        if (!why_.empty()) return;
        std::filesystem::create_directories(target);
        std::vector<std::string> arguments = {"-f", "-p", std::to_string(server_->Port()), "-F", "/dev/null"};
        for (const std::string& option : server_->ClientOptions()) arguments.insert(arguments.end(), {"-o", option});
        // Others may use the mount where the superuser makes it; a user's own mount is theirs.
        if (::geteuid() == 0) arguments.insert(arguments.end(), {"-o", "allow_other"});
        if (links == HardLinks::Disabled) arguments.insert(arguments.end(), {"-o", "disable_hardlink"});
        if (!options.empty()) arguments.insert(arguments.end(), {"-o", options});
        arguments.push_back(server_->User() + "@127.0.0.1:" + std::filesystem::absolute(source).string());
        arguments.push_back(target.string());
        daemon_.emplace("sshfs", program, std::move(arguments), target, target.string() + ".sshd/sshfs.log");
        Remount();
    }
    ~SshfsMount() { daemon_.reset(); }  // unmounted before the server ends
    SshfsMount(const SshfsMount&) = delete;
    SshfsMount& operator=(const SshfsMount&) = delete;

private:
    std::unique_ptr<SshServer> server_;
};
