#pragma once
// Folders this process's user may not write, made so for the superuser too (a test run as root
// is not bound by a folder's mode): for root a read-only bind mount of the folder over itself,
// for anyone else the folder's mode without its write bits (its file stays writable then).
// Undone when the object goes.
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

class UnwritableFolder {
public:
    enum class FileKept { ReadOnly, Writable };

    // Folder becomes unwritable. With FileKept::Writable the file File in it stays writable where
    // it stands (for root bind-mounted writable over itself before the folder's mount is made
    // read-only), so that only the folder refuses a write: a mount of its own, as a file is when
    // a folder of shared settings is read-only. skipReason says why it could not be had.
    UnwritableFolder(const std::filesystem::path& folder, FileKept kept, const std::filesystem::path& file = {})
        : folder_(folder) {
        if (::geteuid() != 0) {
            if (kept == FileKept::ReadOnly) {
                skipReason = "a read-only mount needs the superuser";
                return;
            }
            std::error_code ec;
            std::filesystem::permissions(folder, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                                     std::filesystem::perms::others_write,
                                         std::filesystem::perm_options::remove, ec);
            if (ec) skipReason = "the folder's mode cannot be changed: " + ec.message();
            else byMode_ = true;
            return;
        }
        if (!Mount(folder, folder)) return;
        if (kept == FileKept::Writable && !Mount(file, file)) return;
        if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            skipReason = "no read-only bind mount here: " + std::generic_category().message(errno);
    }

    ~UnwritableFolder() {
        if (byMode_) {
            std::error_code ec;
            std::filesystem::permissions(folder_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                         ec);
        }
        for (auto it = mounted_.rbegin(); it != mounted_.rend(); ++it) ::umount2(it->c_str(), MNT_DETACH);
    }

    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    std::string skipReason;

private:
    bool Mount(const std::filesystem::path& from, const std::filesystem::path& to) {
        if (::mount(from.c_str(), to.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            skipReason = "no bind mount here: " + std::generic_category().message(errno);
            return false;
        }
        mounted_.push_back(to.string());
        return true;
    }

    std::filesystem::path folder_;
    bool byMode_ = false;
    std::vector<std::string> mounted_;
};
