#include "settings/SettingsFileMove.h"

#include <filesystem>
#include <system_error>

namespace DELK {

namespace fs = std::filesystem;

namespace {

bool IsRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(fs::path(path), ec);
}

// Rename within one file system; across two, a copy that replaces nothing, then the removal.
std::error_code MoveFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return ec;
    ec.clear();
    fs::copy_file(from, to, fs::copy_options::none, ec);
    if (ec) return ec;
    fs::remove(from, ec);
    return ec;
}

}  // namespace

std::string MoveOldSettingsFile(const std::vector<std::string>& oldPaths, const std::string& newPath) {
    std::error_code ec;
    if (fs::exists(fs::path(newPath), ec) || ec) return {};
    for (const std::string& old : oldPaths) {
        if (old.empty() || !IsRegularFile(old)) continue;
        if (const std::error_code failed = MoveFile(old, newPath))
            return "Settings file " + old + " could not be moved to " + newPath + " (" + failed.message() + ")";
        return "Settings file moved from " + old + " to " + newPath;
    }
    return {};
}

}  // namespace DELK
