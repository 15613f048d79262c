#include "settings/ReadOnlySettings.h"

#include <vector>

#include "files/FileIO.h"
#include "settings/GraphSettings.h"
#include "settings/IniStartup.h"
#include "settings/SettingsFileMove.h"
#include "settings/UserFolders.h"

namespace DELK {

namespace {

// The user-dirs file the desktop names its folders in, read as the window's start reads it.
std::string UserDirsText(const std::string& configHome) {
    const auto read = FileIO::ReadFile(Utilities::WithFinalSlash(configHome) + "user-dirs.dirs", {64 * 1024, {}});
    return read.ok ? read.bytes : std::string();
}

}  // namespace

std::string WindowSettingsFile(const EnvironmentLookup& environment, std::string_view programName) {
    const std::string home = Utilities::HomeFolder(environment("HOME"));
    Utilities::FolderBases bases;
    bases.config = Utilities::XdgBaseFolder(environment("XDG_CONFIG_HOME"), home, ".config");
    bases.cache = Utilities::XdgBaseFolder(environment("XDG_CACHE_HOME"), home, ".cache");
    const std::string iniPath = Utilities::ExistingConfigFolder(bases) + std::string(programName) + ".INI";
    const std::vector<std::string> oldPaths = OldSettingsFilesNamed(UserDirsText(bases.config), home, programName);
    const std::string old = OldSettingsFileToMove(oldPaths, iniPath);
    return old.empty() ? iniPath : old;
}

ReadOnlySettings ReadWindowSettings(const EnvironmentLookup& environment, std::string_view programName) {
    // The values a start has before it reads the file.
    ReadOnlySettings read;
    const SettingsEnvironment env;
    read.settings = NewFileSettings(env);
    InitCatalogues(read.catalogues);
    GraphSettings graph;  // read with the rest, used by none of the pages
    VORNUtils::SetStartupGraphSettings(graph, "", 0);

    const std::string path = WindowSettingsFile(environment, programName);
    const IniReadResult result =
        ReadSettingsFileOnly(path, env, read.settings, graph, read.defaults, read.catalogues);
    read.interruptedSaves = result.interruptedSaves;
    if (!result.message.empty()) read.notice = result.message + "; the built-in catalogues are in use.";
    return read;
}

}  // namespace DELK
