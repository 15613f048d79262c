#pragma once
// An SSH server of the test's own on a free port of 127.0.0.1: sshd with a configuration, host
// key, client key and pid file in a folder of the test's, which lets in only that key, for the
// user the test runs as (the superuser too). Neither /etc/ssh nor ~/.ssh is read or written:
// ClientOptions() are what an ssh client needs to reach it so.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"

class SshServer {
public:
    explicit SshServer(const std::filesystem::path& folder) : folder_(std::filesystem::absolute(folder)) {
        const std::string sshd = ChildProcess::Find("sshd");
        const std::string keygen = ChildProcess::Find("ssh-keygen");
        const passwd* user = ::getpwuid(::geteuid());
        if (sshd.empty() || keygen.empty()) {
            why_ = "the SSH server or ssh-keygen is not installed (openssh-server, openssh-client)";
            return;
        }
        if (user == nullptr) {
            why_ = "this user has no account an SSH server could let in";
            return;
        }
        user_ = user->pw_name;
        // The superuser's sshd separates privileges in /run/sshd, which a fresh system lacks.
        if (::geteuid() == 0 && ::mkdir("/run/sshd", 0755) != 0 && errno != EEXIST) {
            why_ = "/run/sshd, which sshd needs, cannot be made";
            return;
        }
        std::filesystem::create_directories(folder_);
        for (const char* key : {"host_key", "client_key"}) {
            std::filesystem::remove(folder_ / key);
            std::filesystem::remove(folder_ / (std::string(key) + ".pub"));
            if (ChildProcess::Run(keygen, {"-q", "-t", "ed25519", "-N", "", "-f", (folder_ / key).string()},
                                  folder_ / "ssh-keygen.log") != 0) {
                why_ = "ssh-keygen could not make a key: " + ChildProcess::LastLine(folder_ / "ssh-keygen.log");
                return;
            }
        }
        std::filesystem::copy_file(folder_ / "client_key.pub", folder_ / "authorized_keys",
                                   std::filesystem::copy_options::overwrite_existing);
        // A port another test takes between our look and sshd's bind is tried again with another.
        for (int attempt = 0; attempt < 3; ++attempt) {
            port_ = FreePort();
            WriteConfig();
            const std::filesystem::path log = folder_ / "sshd.log";
            std::filesystem::remove(log);
            why_ = Start(sshd, log);
            if (why_.empty()) return;
        }
    }
    SshServer(const SshServer&) = delete;
    SshServer& operator=(const SshServer&) = delete;

    // Empty once it listens; else why not, to skip with.
    const std::string& Why() const { return why_; }
    int Port() const { return port_; }
    const std::string& User() const { return user_; }

    // ssh's options (as "-o" values) that reach this server with the test's own key, read no
    // configuration and remember no host key.
    std::vector<std::string> ClientOptions() const {
        return {"IdentityFile=" + (folder_ / "client_key").string(), "IdentitiesOnly=yes", "BatchMode=yes",
                "UserKnownHostsFile=/dev/null", "GlobalKnownHostsFile=/dev/null", "StrictHostKeyChecking=no",
                "LogLevel=ERROR"};
    }

private:
    static int FreePort() {
        const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        int port = 0;
        if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            port = ntohs(address.sin_port);
        ::close(s);
        return port;
    }

    void WriteConfig() const {
        std::ofstream config(folder_ / "sshd_config");
        config << "Port " << port_ << "\nListenAddress 127.0.0.1\n"
               << "HostKey " << (folder_ / "host_key").string() << "\n"
               << "AuthorizedKeysFile " << (folder_ / "authorized_keys").string() << "\n"
               << "PidFile " << (folder_ / "sshd.pid").string() << "\n"
               << "AllowUsers " << user_ << "\n"
               << "PermitRootLogin prohibit-password\nPubkeyAuthentication yes\nPasswordAuthentication no\n"
               << "KbdInteractiveAuthentication no\nUsePAM no\nStrictModes no\nX11Forwarding no\n"
               << "Subsystem sftp internal-sftp\n";
    }

    // Why sshd did not come to listen; empty once it does.
    std::string Start(const std::string& sshd, const std::filesystem::path& log) {
        if (port_ == 0) return "no free port on 127.0.0.1";
        // sshd wants its own absolute path, to run itself again for each connection.
        if (!process_.Start(sshd, {"-D", "-e", "-f", (folder_ / "sshd_config").string()}, log))
            return "sshd could not be started";
        const std::string listening = "Server listening on 127.0.0.1 port " + std::to_string(port_);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            std::ifstream in(log);
            for (std::string line; std::getline(in, line);)
                if (line.rfind(listening, 0) == 0) return {};
            if (!process_.Running()) return "sshd could not start: " + ChildProcess::LastLine(log);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        process_.Stop();
        return "sshd did not listen within 10 s";
    }

    std::filesystem::path folder_;
    std::string user_;
    int port_ = 0;
    ChildProcess process_;
    std::string why_;
};
