/*
 * Tests that WindowSettingsFile, given a lookup for environment variables and a program name,
 * finds the settings file the window's next start would read, and creates nothing while it looks.
 * Each case rebuilds a scratch home, makes the listed folders and files, and compares a sorted
 * list of every path below the root before and after the call. A configuration home is taken only
 * when absolute, and the cache folder is used when there is no configuration folder. An earlier
 * version's file is found in the documents folder, or on the desktop when the documents folder is
 * named elsewhere, unless the configuration folder already holds a file.
 */
#include "settings/ReadOnlySettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "settings/UserFolders.h"

namespace fs = std::filesystem;

namespace {

// Every path below Root, to tell that looking for the settings file made nothing.
std::vector<std::string> Everything(const fs::path& root) {
    std::vector<std::string> paths;
    // The order of recursive_directory_iterator is not specified, so the paths are sorted to let
    // two walks be compared.
    for (const auto& entry : fs::recursive_directory_iterator(root)) paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace

// The file the window's next start reads, found as the window finds it, nothing made on the way.
TEST(ReadOnlySettings, TheSettingsFileIsTheOneTheWindowsNextStartReads) {
    TestFiles::ScratchFolder folder{"read-only-settings"};
    const std::string root = folder.path.string();
    const std::string home = root + "/home";
    const std::string oldFile = "/MyHarrowmere/DELK/DELK.INI";
    const struct {
        const char* what;
        std::map<std::string, std::string> environment;
        std::vector<std::string> folders;  // made before, each with its parents
        std::vector<std::string> files;    // written before
        std::string found;
    } cases[] = {
        {"the configuration home given", {{"HOME", home}, {"XDG_CONFIG_HOME", root + "/conf"}},
         {root + "/conf/brindlecap"}, {}, root + "/conf/brindlecap/DELK.INI"},
        {"a relative configuration home is not taken", {{"HOME", home}, {"XDG_CONFIG_HOME", "conf"}},
         {home + "/.config/brindlecap", root + "/conf/brindlecap"}, {}, home + "/.config/brindlecap/DELK.INI"},
        {"none given", {{"HOME", home}}, {home + "/.config/brindlecap"}, {}, home + "/.config/brindlecap/DELK.INI"},
        {"no configuration folder: the cache folder, as the window falls back to",
         {{"HOME", home}, {"XDG_CACHE_HOME", root + "/cache"}}, {root + "/cache/brindlecap"}, {},
         root + "/cache/brindlecap/DELK.INI"},
        {"an earlier version's file in the documents folder", {{"HOME", home}}, {home + "/.config/brindlecap"},
         {home + "/Documents" + oldFile}, home + "/Documents" + oldFile},
        {"an earlier version's file on the desktop, the documents folder named elsewhere", {{"HOME", home}},
         {home + "/.config/brindlecap"}, {home + "/.config/user-dirs.dirs", home + "/Documents" + oldFile},
         home + "/Desktop" + oldFile},
        {"a file in the configuration folder before an earlier version's", {{"HOME", home}},
         {home + "/.config/brindlecap"}, {home + "/.config/brindlecap/DELK.INI", home + "/Documents" + oldFile},
         home + "/.config/brindlecap/DELK.INI"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from an empty root, so nothing made by an earlier case can be found.
        fs::remove_all(root);
        fs::create_directories(home);
        for (const std::string& made : c.folders) fs::create_directories(made);
        for (const std::string& file : c.files) {
            fs::create_directories(fs::path(file).parent_path());
            // Only user-dirs.dirs gets content: it names $HOME/Docs as the documents folder, which
            // is why the file under Documents is passed over and the desktop copy is found in that
            // case.
            TestFiles::WriteBytes(file, file.ends_with("user-dirs.dirs") ? "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n" : "");
        }
        // When the expected file lies on the desktop it is made here, before the snapshot, so the
        // case lists only the documents-folder file it must pass over.
        if (c.found.starts_with(home + "/Desktop")) {
            fs::create_directories(fs::path(c.found).parent_path());
            TestFiles::WriteBytes(c.found, "");
        }
        const std::vector<std::string> before = Everything(root);
        // The lambda answers like getenv: a name missing from the case's map gives null, as an
        // unset variable does.
        const auto environment = [&c](const char* name) -> const char* {
            const auto at = c.environment.find(name);
            return at == c.environment.end() ? nullptr : at->second.c_str();
        };
        EXPECT_EQ(DELK::WindowSettingsFile(environment, "DELK"), c.found);
        EXPECT_EQ(Everything(root), before);
    }
}

TEST(ReadOnlySettings, AnUnsetOrEmptyHomeIsTheRootFolder) {
    EXPECT_EQ(Utilities::HomeFolder(nullptr), "/");
    EXPECT_EQ(Utilities::HomeFolder(""), "/");
    EXPECT_EQ(Utilities::HomeFolder("/home/ann"), "/home/ann");
}
