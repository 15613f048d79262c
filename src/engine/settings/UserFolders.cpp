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

// Creates the folder with its parents when missing (a failure is ignored: only whether it
// exists counts) and returns it, or Fallback when it does not exist afterwards.
std::string MadeOr(const std::string& folder, const std::string& fallback) {
    std::error_code ec;
    fs::create_directories(fs::path(folder), ec);
    return IsFolder(folder) ? folder : fallback;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string WithFinalSlash(std::string_view path) {
    std::string result(path);
    if (!result.empty() && result.back() != '/') result += '/';
    return result;
}

std::string ShippedDocumentsFolder(std::string_view appFolder, std::string_view helpFile) {
    const std::string beside = WithFinalSlash(appFolder);
    std::error_code ec;
    if (beside.empty() || fs::exists(fs::path(beside + std::string(helpFile)), ec)) return beside;
    const fs::path installed =
        (fs::path(beside) / ".." / ".." / "share" / "doc" / std::string(OwnFolderName)).lexically_normal();
    return IsFolder(installed.string()) ? WithFinalSlash(installed.string()) : beside;
}

std::string XdgBaseFolder(const char* value, std::string_view home, std::string_view defaultBelowHome) {
    if (value && value[0] == '/') return value;
    return WithFinalSlash(home) + std::string(defaultBelowHome);
}

void SetUserFolders(UserFolders& folders, const FolderBases& bases, std::string_view programName) {
    const std::string own = std::string(OwnFolderName) + "/";
    const std::string cacheHome = WithFinalSlash(bases.cache);
    folders.CacheFolder = MadeOr(cacheHome + own, cacheHome);
    folders.UserTempFolder = MadeOr(folders.CacheFolder + "Temp/", folders.CacheFolder);
    folders.DataTempFolder = MadeOr(folders.CacheFolder + "Help/", folders.CacheFolder);
    folders.ExportFolder = MadeOr(folders.CacheFolder + "Exports/", folders.CacheFolder);
    folders.DownloadFolder = MadeOr(folders.CacheFolder + "Downloads/", folders.CacheFolder);

    const std::string configHome = WithFinalSlash(bases.config);
    folders.ConfigFolder = MadeOr(configHome + own, folders.CacheFolder);

    const std::string user = WithFinalSlash(bases.documents) + "MyHarrowmere/";
    folders.UserFolder = MadeOr(user, folders.CacheFolder);
    folders.DataFolder = MadeOr(user + std::string(programName) + "/", folders.CacheFolder);
}

std::string DocumentsFolderNamed(std::string_view userDirsText, std::string_view home) {
    constexpr std::string_view key = "XDG_DOCUMENTS_DIR=";
    std::string named;
    std::size_t start = 0;
    while (start < userDirsText.size()) {
        std::size_t end = userDirsText.find('\n', start);
        if (end == std::string_view::npos) end = userDirsText.size();
        const std::string_view line = Trimmed(userDirsText.substr(start, end - start));
        start = end + 1;
        if (!line.starts_with(key)) continue;
        std::string_view value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        std::string path;
        if (value.starts_with("$HOME")) {
            path = home;
            value.remove_prefix(5);
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (value[i] == '\\' && i + 1 < value.size()) ++i;  // the file's escapes: \" \\ \$
            path += value[i];
        }
        // Only an absolute path or one from the home counts (as the desktop's own reader has it).
        named = !path.empty() && path.front() == '/' ? path : std::string();
    }
    return named;
}

}  // namespace Utilities
