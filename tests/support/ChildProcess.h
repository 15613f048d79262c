#pragma once
// A program the test runs beside itself (a server, a FUSE file system), its output to a log
// file of the test's own. It is sent SIGTERM when the test process ends, however it ends.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess() { Stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The program's path on PATH or in the system's sbin folders (sshd lives there); empty when
    // it is nowhere.
    static std::string Find(const std::string& name) {
        const char* path = std::getenv("PATH");
        std::istringstream folders(std::string(path ? path : "/usr/bin:/bin") + ":/usr/sbin:/sbin");
        for (std::string folder; std::getline(folders, folder, ':');) {
            const std::string candidate = folder + "/" + name;
            if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        return {};
    }

    // Runs the program to its end; its exit status, or -1 where it did not end by itself.
    static int Run(const std::string& program, const std::vector<std::string>& arguments,
                   const std::filesystem::path& log) {
        ChildProcess child;
        if (!child.Start(program, arguments, log)) return -1;
        int status = 0;
        ::waitpid(child.pid_, &status, 0);
        child.pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Starts the program (arguments without its name); standard output and error are appended to `log`.
    bool Start(const std::string& program, const std::vector<std::string>& arguments,
               const std::filesystem::path& log) {
        Stop();
        std::vector<const char*> argv = {program.c_str()};
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        argv.push_back(nullptr);
        const pid_t parent = ::getpid();
        pid_t child = ::fork();
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != parent) ::_exit(127);  // the test ended before the line above
            const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
            const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (out >= 0) ::dup2(out, STDOUT_FILENO), ::dup2(out, STDERR_FILENO);
            if (in >= 0) ::dup2(in, STDIN_FILENO);
            ::execv(program.c_str(), const_cast<char* const*>(argv.data()));
            ::_exit(127);
        }
        pid_ = child;
        return child > 0;
    }

    // False once it has ended (or never started).
    bool Running() {
        if (pid_ <= 0) return false;
        if (::waitpid(pid_, nullptr, WNOHANG) != pid_) return true;
        pid_ = -1;
        return false;
    }

    // Ends it with SIGTERM and waits for it.
    void Stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    // The log's last line that says something, to give as a reason.
    static std::string LastLine(const std::filesystem::path& log) {
        std::ifstream in(log);
        std::string last;
        for (std::string line; std::getline(in, line);)
            if (line.find_first_not_of(" \t\r") != std::string::npos) last = line;
        return last;
    }

private:
    pid_t pid_ = -1;
};
