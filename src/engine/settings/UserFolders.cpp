/*
 * Works out the program's per-user folders from three base folders and, in SetUserFolders, creates
 * them on the way. UsableOr picks a folder or its fallback by a check it is given. The same
 * OwnCacheFolder and OwnConfigFolder chain therefore runs with Made, which creates folders, in
 * SetUserFolders, and with IsFolder, which only looks, in ExistingConfigFolder. The cache folder
 * is resolved first, because every other folder falls back to it. The file also reads folder names
 * from a user-dirs text and finds where the shipped documents are.
 */
#include "settings/UserFolders.h"

#include <filesystem>
#include <system_error>

namespace Utilities {

namespace fs = std::filesystem;

namespace {

// An empty path is never a folder. A file-system error is caught in ec and counts as not a folder.
bool IsFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(fs::path(path), ec);
}

// Creates the folder with its parents when missing (a failure is ignored: only whether it
// exists counts) and tells whether it exists afterwards.
bool Made(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(fs::path(folder), ec);
    return IsFolder(folder);
}

// The folder when Usable takes it, else Fallback.
template <class Usable>
std::string UsableOr(const std::string& folder, const std::string& fallback, Usable usable) {
    // The check runs exactly once per folder. With Made, that one call is also what creates the
    // folder.
    return usable(folder) ? folder : fallback;
}

std::string OwnFolder() { return std::string(OwnFolderName) + "/"; }

// The program's folder of the cache home, or the cache home itself.
template <class Usable>
std::string OwnCacheFolder(const FolderBases& bases, Usable usable) {
    // For example, a cache home of "/home/u/.cache" first tries "/home/u/.cache/brindlecap/" and
    // falls back to "/home/u/.cache/".
    const std::string cacheHome = WithFinalSlash(bases.cache);
    return UsableOr(cacheHome + OwnFolder(), cacheHome, usable);
}

// The program's folder of the configuration home, or the cache folder.
template <class Usable>
std::string OwnConfigFolder(const FolderBases& bases, const std::string& cacheFolder, Usable usable) {
    return UsableOr(WithFinalSlash(bases.config) + OwnFolder(), cacheFolder, usable);
}

std::string_view Trimmed(std::string_view text) {
    // Carriage returns are trimmed as well, so a user-dirs file with CR LF line ends still matches
    // its keys.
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
    // An empty program folder is returned as it is. An error from exists counts as the help file
    // being absent.
    if (beside.empty() || fs::exists(fs::path(beside + std::string(helpFile)), ec)) return beside;
    const fs::path installed =
        (fs::path(beside) / ".." / ".." / "share" / "doc" / std::string(OwnFolderName)).lexically_normal();
    return IsFolder(installed.string()) ? WithFinalSlash(installed.string()) : beside;
}

std::string XdgBaseFolder(const char* value, std::string_view home, std::string_view defaultBelowHome) {
    // Any value that does not start with "/" is ignored, and so is a null one. For example, a null
    // value with home "/home/u" and default ".config" gives "/home/u/.config", with no final slash
    // added.
    if (value && value[0] == '/') return value;
    return WithFinalSlash(home) + std::string(defaultBelowHome);
}

void SetUserFolders(UserFolders& folders, const FolderBases& bases, std::string_view programName) {
    const auto made = [](const std::string& folder) { return Made(folder); };
    folders.CacheFolder = OwnCacheFolder(bases, made);
    // These four need CacheFolder to be set already: each one is created below it and falls back
    // to it.
    folders.UserTempFolder = UsableOr(folders.CacheFolder + "Temp/", folders.CacheFolder, made);
    folders.HelpCacheFolder = UsableOr(folders.CacheFolder + "Help/", folders.CacheFolder, made);
    folders.ExportFolder = UsableOr(folders.CacheFolder + "Exports/", folders.CacheFolder, made);
    folders.DownloadFolder = UsableOr(folders.CacheFolder + "Downloads/", folders.CacheFolder, made);

    folders.ConfigFolder = OwnConfigFolder(bases, folders.CacheFolder, made);

    const std::string user = WithFinalSlash(bases.documents) + "MyHarrowmere/";
    folders.UserFolder = UsableOr(user, folders.CacheFolder, made);
    // Made creates missing parents too, so this attempt does not depend on whether UserFolder
    // itself was usable.
    folders.DataFolder = UsableOr(user + std::string(programName) + "/", folders.CacheFolder, made);
}

std::string ExistingConfigFolder(const FolderBases& bases) {
    const auto there = [](const std::string& folder) { return IsFolder(folder); };
    // The cache folder is found with the same look-only check, so the fallback matches what
    // SetUserFolders gives when its folders already exist.
    return OwnConfigFolder(bases, OwnCacheFolder(bases, there), there);
}

std::string HomeFolder(const char* home) {
    return home && home[0] != '\0' ? std::string(home) : std::string("/");
}

std::string DocumentsFolderNamed(std::string_view userDirsText, std::string_view home) {
    return UserFolderNamed(userDirsText, "DOCUMENTS", home);
}

std::string UserFolderNamed(std::string_view userDirsText, std::string_view name, std::string_view home) {
    // For example, Name "DOCUMENTS" gives the key "XDG_DOCUMENTS_DIR=".
    const std::string key = "XDG_" + std::string(name) + "_DIR=";
    std::string named;
    std::size_t start = 0;
    // Every matching line overwrites named, so the last one wins. A later line whose path is not
    // absolute leaves the result empty.
    while (start < userDirsText.size()) {
        std::size_t end = userDirsText.find('\n', start);
        if (end == std::string_view::npos) end = userDirsText.size();
        const std::string_view line = Trimmed(userDirsText.substr(start, end - start));
        start = end + 1;
        if (!line.starts_with(key)) continue;
        std::string_view value = line.substr(key.size());
        // Quotes are removed only when they are at both ends.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        std::string path;
        if (value.starts_with("$HOME")) {
            // For example, "$HOME/Documents" with home "/home/u" becomes "/home/u/Documents".
            path = home;
            value.remove_prefix(5);
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            // A backslash is dropped and the character after it is kept as it is. A backslash at
            // the very end is kept.
            if (value[i] == '\\' && i + 1 < value.size()) ++i;  // the file's escapes: \" \\ \$
            path += value[i];
        }
        // Only an absolute path or one from the home counts (as the desktop's own reader has it).
        named = !path.empty() && path.front() == '/' ? path : std::string();
    }
    return named;
}

}  // namespace Utilities
