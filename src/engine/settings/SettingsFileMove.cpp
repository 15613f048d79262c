/*
 * Finds a settings file left where earlier versions kept it and moves it once to the new path.
 * OldSettingsFilesNamed builds the candidate paths. OldSettingsFileToMove picks the first existing
 * regular file, but only while the new path is free. MoveOldSettingsFile moves that file and
 * returns the history line. Every file-system call uses the error-code overload, so failures come
 * back as results rather than exceptions.
 */
#include "settings/SettingsFileMove.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "settings/UserFolders.h"

namespace DELK {

namespace fs = std::filesystem;

namespace {

bool IsRegularFile(const std::string& path) {
    std::error_code ec;
    // An error while checking counts as "not a regular file".
    return fs::is_regular_file(fs::path(path), ec);
}

// Rename within one file system; across two, a copy that replaces nothing, then the removal.
std::error_code MoveFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    // Any rename failure, across file systems or otherwise, falls back to copy and remove.
    fs::rename(from, to, ec);
    if (!ec) return ec;
    ec.clear();
    // copy_options::none makes the copy fail when the target exists, so nothing is replaced; the
    // error from the removal, if any, is what is returned.
    fs::copy_file(from, to, fs::copy_options::none, ec);
    if (ec) return ec;
    fs::remove(from, ec);
    return ec;
}

}  // namespace

std::string OldSettingsFileIn(std::string_view folder, std::string_view programName) {
    const std::string program(programName);
    // Example: folder "/home/u/Documents" and program "P" give
    // "/home/u/Documents/MyHarrowmere/P/P.INI".
    return std::string(folder) + "/MyHarrowmere/" + program + "/" + program + ".INI";
}

std::vector<std::string> OldSettingsFilesNamed(std::string_view userDirsText, std::string_view home,
                                               std::string_view programName) {
    std::vector<std::string> files;
    // Always two paths with documents first, so the documents copy wins when both exist.
    for (const auto& [name, below] : {std::pair{"DOCUMENTS", "Documents"}, std::pair{"DESKTOP", "Desktop"}}) {
        std::string folder = Utilities::UserFolderNamed(userDirsText, name, home);
        if (folder.empty()) folder = Utilities::WithFinalSlash(home) + below;
        files.push_back(OldSettingsFileIn(folder, programName));
    }
    return files;
}

std::string OldSettingsFileToMove(const std::vector<std::string>& oldPaths, const std::string& newPath) {
    std::error_code ec;
    // An error while checking counts as occupied, so nothing is moved when the state of the new
    // path is unknown.
    if (fs::exists(fs::path(newPath), ec) || ec) return {};
    for (const std::string& old : oldPaths)
        if (!old.empty() && IsRegularFile(old)) return old;
    return {};
}

std::string MoveOldSettingsFile(const std::vector<std::string>& oldPaths, const std::string& newPath) {
    const std::string old = OldSettingsFileToMove(oldPaths, newPath);
    if (old.empty()) return {};
    if (const std::error_code failed = MoveFile(old, newPath))
        return "Settings file " + old + " could not be moved to " + newPath + " (" + failed.message() + ")";
    return "Settings file moved from " + old + " to " + newPath;
}

}  // namespace DELK
