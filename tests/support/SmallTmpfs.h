#pragma once
// A tmpfs of a few kilobytes mounted over a folder of the test's own, as a server's disk that a
// test fills up. Mounting needs the superuser; Why() says why it could not be had, to skip with.
// Unmounted (lazily, so that a share still over it lets go) when the object goes.
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

class SmallTmpfs {
public:
    SmallTmpfs(const std::filesystem::path& folder, std::size_t bytes) : folder_(folder) {
        std::filesystem::create_directories(folder);
        if (::geteuid() != 0) {
            why_ = "mounting a tmpfs needs the superuser";
            return;
        }
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            why_ = std::string("no tmpfs can be mounted here: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallTmpfs() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    const std::string& Why() const { return why_; }

    // Bytes that new content may still take.
    std::size_t FreeBytes() const {
        struct statvfs fs {};
        return ::statvfs(folder_.c_str(), &fs) == 0 ? static_cast<std::size_t>(fs.f_bavail) * fs.f_frsize : 0;
    }

    // Writes a file of that name in it that leaves only Leave bytes free (to a block); false
    // where it cannot.
    bool FillLeaving(const std::string& name, std::size_t leave) {
        const std::size_t free = FreeBytes();
        if (free <= leave) return false;
        std::ofstream(folder_ / name, std::ios::binary) << std::string(free - leave, 'f');
        return FreeBytes() <= leave && FreeBytes() + 8192 > leave;
    }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
    std::string why_;
};
