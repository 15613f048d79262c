#pragma once
// The shares a desktop mounts, as the tests have them: rclone with and without a cache, sshfs
// with and without hard links, each over a folder of the test's own, and what each is known to
// offer. For tests that run one case a kind.
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "RcloneMount.h"
#include "SshfsMount.h"
#include "TestFiles.h"

namespace DesktopShares {

struct ShareKind {
    const char* name;
    bool sshfs;
    RcloneMount::Cache cache;
    SshfsMount::HardLinks links;
    bool linkWorks;
    bool renumbered;  // a file looked up in another order after a remount has another inode number
    bool writesInto;  // a file can be written where it stands, not only from its start
    bool keepsModes;  // a new file has the mode asked of it (rclone makes every file 0644)
};

inline const ShareKind Kinds[] = {
    {"RcloneWithoutCache", false, RcloneMount::Cache::None, {}, false, false, false, false},
    {"RcloneCachingWrites", false, RcloneMount::Cache::Writes, {}, false, false, true, false},
    {"Sshfs", true, {}, SshfsMount::HardLinks::Offered, true, true, true, true},
    {"SshfsWithoutHardLinks", true, {}, SshfsMount::HardLinks::Disabled, false, true, true, true},
};

// The kind of share the table says; rclone uploads a closed file at once, not after 5 s.
inline std::unique_ptr<FuseShare> Mount(const ShareKind& kind, const std::filesystem::path& source,
                                        const std::filesystem::path& target) {
    if (kind.sshfs) return std::make_unique<SshfsMount>(source, target, kind.links);
    return std::make_unique<RcloneMount>(source, target, kind.cache, std::vector<std::string>{"--vfs-write-back", "0s"});
}

// Repeats Read until it gives Expected, or for 10 s at most (a share writes back, and caches
// what it looked up, for a while); what it gave last.
template <typename Value, typename Reader>
Value Eventually(const Reader& read, const Value& expected) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    Value value = read();
    while (value != expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        value = read();
    }
    return value;
}

// The file's bytes once they are what is expected, or as they stand after 10 s.
inline std::string ReadOnceWritten(const std::filesystem::path& file, const std::string& expected) {
    return Eventually([&] { return TestFiles::ReadBytes(file); }, expected);
}

inline ino_t InodeOf(const std::filesystem::path& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace DesktopShares
