#pragma once
// A real share client over a folder of the test's own: `rclone mount` of a local folder, as a
// desktop mounts a cloud or SFTP place. It offers no hard links and no no-replace rename; without
// a cache mode it writes a file only from its start. Its configuration (empty: the user's is never
// read), cache and log are in a folder beside the mount point, named after it with ".rclone";
// Remount() keeps the cache (what was still to be written goes on after). rclone numbers files
// by their names: the same after a remount, another after a rename.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.h"
#include "FuseDaemon.h"

class RcloneMount : public FuseShare {
public:
    enum class Cache { None, Writes };  // --vfs-cache-mode off or writes

    // Options: more of rclone's flags, as {"--vfs-write-back", "0s"}.
    RcloneMount(const std::filesystem::path& source, const std::filesystem::path& target, Cache cache = Cache::Writes,
                std::vector<std::string> options = {}) {
        why_ = FuseDaemon::Unavailable();
        if (!why_.empty()) return;
        const std::string program = ChildProcess::Find("rclone");
        if (program.empty()) {
            why_ = "rclone is not installed";
            return;
        }
        std::filesystem::create_directories(target);
        const std::filesystem::path own = target.string() + ".rclone";
        std::filesystem::create_directories(own / "cache");
        std::ofstream(own / "rclone.conf").flush();
        std::vector<std::string> arguments = {"mount", "--config", (own / "rclone.conf").string(), "--cache-dir",
                                              (own / "cache").string(), "--vfs-cache-mode",
                                              cache == Cache::Writes ? "writes" : "off"};
        // Others may use the mount where the superuser makes it; a user's own mount is theirs.
        if (::geteuid() == 0) arguments.push_back("--allow-other");
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.push_back(":local:" + std::filesystem::absolute(source).string());
        arguments.push_back(target.string());
        daemon_.emplace("rclone", program, std::move(arguments), target, own / "log");
        Remount();
    }
    RcloneMount(const RcloneMount&) = delete;
    RcloneMount& operator=(const RcloneMount&) = delete;
};
