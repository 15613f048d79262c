#pragma once
// A real network share over a folder of the test's own: sshfs to an SSH server the test starts
// itself (SshServer.h, its files in a folder beside the mount point named after it with
// ".sshd"). With hard links disabled it is what an SFTP server without the hard-link extension
// offers. Remount() mounts again with the server left running; sshfs numbers files in the order it
// looks them up, so a file may then have another inode number.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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

// sshfs to an SFTP server that runs on this computer as another user (Server, Group): a script of
// the test's own takes ssh's place and starts sftp-server as that user, so that the server, not
// the kernel, refuses what that user may not do, as a real server refuses the user it logs in.
// Made by the superuser, who alone may start a program as another user, and open to others
// (allow_other). The script and sshfs's log are in a folder beside the mount point named after
// it with ".sftp".
class SshfsServedAs : public FuseShare {
public:
    SshfsServedAs(const std::filesystem::path& source, const std::filesystem::path& target, uid_t server, gid_t group,
                  SshfsMount::HardLinks links = SshfsMount::HardLinks::Offered) {
        why_ = FuseDaemon::Unavailable();
        if (!why_.empty()) return;
        if (::geteuid() != 0) {
            why_ = "an SFTP server run as another user needs the superuser";
            return;
        }
        const std::string program = ChildProcess::Find("sshfs");
        const std::string setpriv = ChildProcess::Find("setpriv");
        const std::string sftpServer = SftpServer();
        if (program.empty() || setpriv.empty() || sftpServer.empty()) {
            why_ = "sshfs, setpriv or sftp-server is not installed (sshfs, util-linux, openssh-sftp-server)";
            return;
        }
        std::filesystem::create_directories(target);
        const std::filesystem::path own = std::filesystem::absolute(target.string() + ".sftp");
        std::filesystem::create_directories(own);
        const std::filesystem::path script = own / "sftp-server-as-user";
        {
            std::ofstream out(script);
            // ssh's arguments (host, options) mean nothing here: the server runs on this computer.
            out << "#!/bin/sh\nexec '" << setpriv << "' --reuid=" << server << " --regid=" << group
                << " --clear-groups '" << sftpServer << "'\n";
        }
        ::chmod(script.c_str(), 0755);
        std::vector<std::string> arguments = {"-f", "-o", "ssh_command=" + script.string(), "-o", "allow_other"};
        if (links == SshfsMount::HardLinks::Disabled) arguments.insert(arguments.end(), {"-o", "disable_hardlink"});
        arguments.push_back("x:" + std::filesystem::absolute(source).string());
        arguments.push_back(target.string());
        daemon_.emplace("sshfs", program, std::move(arguments), target, own / "sshfs.log");
        Remount();
    }
    SshfsServedAs(const SshfsServedAs&) = delete;
    SshfsServedAs& operator=(const SshfsServedAs&) = delete;

private:
    // Where the distributions put OpenSSH's SFTP server; empty where it is in none.
    static std::string SftpServer() {
        for (const char* path : {"/usr/lib/openssh/sftp-server", "/usr/libexec/openssh/sftp-server",
                                 "/usr/lib/ssh/sftp-server", "/usr/libexec/sftp-server"})
            if (::access(path, X_OK) == 0) return path;
        return {};
    }
};
