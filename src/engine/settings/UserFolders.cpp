#include "settings/UserFolders.h"

#include <filesystem>
#include <system_error>

namespace Utilities {

namespace fs = std::filesystem;

namespace {

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(fs::path(path), ec);
}

// Creates the folder when missing (a failure is ignored: only whether it exists counts) and
// returns it, or Fallback when it does not exist afterwards.
std::string MadeOr(const std::string& folder, const std::string& fallback) {
    std::error_code ec;
    fs::create_directory(fs::path(folder), ec);
    return IsFolder(folder) ? folder : fallback;
}

}  // namespace

std::string WithFinalSlash(std::string_view path) {
    std::string result(path);
    if (!result.empty() && result.back() != '/') result += '/';
    return result;
}

void SetUserFolders(UserFolders& folders, const std::vector<std::string>& bases, std::string_view fallback,
                    std::string_view programName) {
    const std::string fallbackFolder = WithFinalSlash(fallback);
    std::error_code ec;
    if (!fallbackFolder.empty()) fs::create_directories(fs::path(fallbackFolder), ec);

    std::string base;
    for (const std::string& candidate : bases) {
        if (IsFolder(candidate)) {
            base = WithFinalSlash(candidate);
            break;
        }
    }
    if (base.empty()) {
        folders.UserFolder = folders.UserTempFolder = folders.DataFolder = folders.DataTempFolder = fallbackFolder;
        return;
    }
    const std::string user = base + "MyHarrowmere/";
    folders.UserFolder = MadeOr(user, fallbackFolder);
    folders.UserTempFolder = MadeOr(user + "Temp/", fallbackFolder);
    const std::string data = user + std::string(programName) + "/";
    folders.DataFolder = MadeOr(data, fallbackFolder);
    folders.DataTempFolder = MadeOr(data + "Temp/", fallbackFolder);
}

}  // namespace Utilities
