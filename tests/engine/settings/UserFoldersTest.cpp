/*
 * Checks that SetUserFolders builds each working folder from a documents, a config and a cache
 * base folder plus a program name, and creates them on disk. It also checks the fallback to the
 * cache folder when a folder cannot be made, and the path helpers SetUserFolders relies on. The
 * fixture gives each test its own scratch folder as root_, and Make passes three base folders
 * beneath it, so every expected path is root_ plus a fixed suffix.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestFiles.h"
#include "settings/UserFolders.h"

namespace fs = std::filesystem;
using Utilities::UserFolders;

namespace {

class UserFoldersTest : public testing::Test {
protected:
    UserFolders Make(const std::string& programName = "DELK") {
        UserFolders folders;
        Utilities::SetUserFolders(folders, {root_ + "/Docs", root_ + "/config", root_ + "/cache"}, programName);
        return folders;
    }
    // folder_ is declared before root_ so it is built first, because root_ reads its path while
    // being constructed; swapping the two members would read an unbuilt object.
    TestFiles::ScratchFolder folder_{"folders"};
    std::string root_ = folder_.path.string();
};

}  // namespace

TEST_F(UserFoldersTest, ProjectsInTheDocumentsFolderSettingsInConfigTheRestInTheCache) {
    const UserFolders f = Make();
    EXPECT_EQ(f.UserFolder, root_ + "/Docs/MyHarrowmere/");
    EXPECT_EQ(f.DataFolder, root_ + "/Docs/MyHarrowmere/DELK/");
    EXPECT_EQ(f.ConfigFolder, root_ + "/config/brindlecap/");
    EXPECT_EQ(f.CacheFolder, root_ + "/cache/brindlecap/");
    EXPECT_EQ(f.UserTempFolder, root_ + "/cache/brindlecap/Temp/");
    EXPECT_EQ(f.HelpCacheFolder, root_ + "/cache/brindlecap/Help/");
    EXPECT_EQ(f.ExportFolder, root_ + "/cache/brindlecap/Exports/");
    EXPECT_EQ(f.DownloadFolder, root_ + "/cache/brindlecap/Downloads/");
    // CacheFolder is left out of the list, but its subfolders being directories shows it exists
    // too.
    for (const std::string& folder : {f.UserFolder, f.DataFolder, f.ConfigFolder, f.UserTempFolder, f.HelpCacheFolder,
                                      f.ExportFolder, f.DownloadFolder})
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
    // Nothing else is made beside them (no desktop, no folder in the home).
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 3);

    // A second start finds everything in place and keeps the same paths.
    const UserFolders again = Make();
    // Folders that already exist count as made, so a second call does not fall back to the cache.
    EXPECT_EQ(again.DataFolder, f.DataFolder);
    EXPECT_EQ(again.ConfigFolder, f.ConfigFolder);
}

// Plain files sit where the data folder and the exports folder would go; each blocked folder
// becomes the cache folder itself, while folders that can still be made, such as Temp, keep their
// own paths.
TEST_F(UserFoldersTest, AFolderThatCannotBeMadeFallsBackToTheCache) {
    fs::create_directories(root_ + "/Docs/MyHarrowmere");
    TestFiles::WriteBytes(root_ + "/Docs/MyHarrowmere/DELK", "a file in the way");
    fs::create_directories(root_ + "/cache/brindlecap");
    TestFiles::WriteBytes(root_ + "/cache/brindlecap/Exports", "x");
    const UserFolders f = Make();
    EXPECT_EQ(f.UserFolder, root_ + "/Docs/MyHarrowmere/");
    EXPECT_EQ(f.DataFolder, root_ + "/cache/brindlecap/");
    EXPECT_EQ(f.ExportFolder, root_ + "/cache/brindlecap/");
    EXPECT_EQ(f.UserTempFolder, root_ + "/cache/brindlecap/Temp/");
}

TEST(UserFolders, FinalSlash) {
    EXPECT_EQ(Utilities::WithFinalSlash("/opt/delk"), "/opt/delk/");
    // A bare root keeps its single slash, and an empty path stays empty rather than becoming the
    // root.
    EXPECT_EQ(Utilities::WithFinalSlash("/"), "/");
    EXPECT_EQ(Utilities::WithFinalSlash(""), "");
}

// The text follows the user-dirs file format: only an uncommented XDG_DOCUMENTS_DIR line counts,
// and $HOME is replaced by the given home. A CR before the line feed and backslash-escaped quotes
// are handled, and a path that is neither absolute nor under $HOME gives an empty result.
TEST(UserFolders, DocumentsFolderTheUserDirsFileNames) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n",
         "/home/ann/Documents"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\r\n", "/home/ann/Dokumente"},
        {"XDG_DOCUMENTS_DIR=\"/srv/papers/ann\"", "/srv/papers/ann"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Files\\\"\"\n", "/home/ann/My \"Files\""},
        {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", "/home/ann/"},  // switched off: the home itself
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", ""},       // names no documents folder
        {"# XDG_DOCUMENTS_DIR=\"$HOME/Old\"\n", ""},
        {"XDG_DOCUMENTS_DIR=\"relative/path\"\n", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Utilities::DocumentsFolderNamed(c.text, "/home/ann"), c.expected) << c.text;
}

TEST(UserFolders, XdgBaseFolderTakesOnlyAnAbsolutePath) {
    EXPECT_EQ(Utilities::XdgBaseFolder("/srv/conf", "/home/ann", ".config"), "/srv/conf");
    EXPECT_EQ(Utilities::XdgBaseFolder(nullptr, "/home/ann", ".config"), "/home/ann/.config");
    EXPECT_EQ(Utilities::XdgBaseFolder("", "/home/ann", ".cache"), "/home/ann/.cache");
    // A relative value is ignored like a missing one, and a home given with a final slash does not
    // get a second one.
    EXPECT_EQ(Utilities::XdgBaseFolder("rel/cache", "/home/ann/", ".cache"), "/home/ann/.cache");
}

TEST_F(UserFoldersTest, ShippedDocumentsBesideTheProgramOrInThePackagesDocumentationFolder) {
    fs::create_directories(root_ + "/build");
    TestFiles::WriteBytes(root_ + "/build/DELK.qch", "help");
    EXPECT_EQ(Utilities::ShippedDocumentsFolder(root_ + "/build", "DELK.qch"), root_ + "/build/");

    fs::create_directories(root_ + "/usr/lib/brindlecap");
    // Without the file beside the program, a program folder ending in lib/<name> maps to
    // share/doc/<name> under the same parent, but only once that folder exists; otherwise the
    // program's own folder is returned, with a final slash.
    EXPECT_EQ(Utilities::ShippedDocumentsFolder(root_ + "/usr/lib/brindlecap/", "DELK.qch"), root_ + "/usr/lib/brindlecap/")
        << "no documentation folder: the program's own";
    fs::create_directories(root_ + "/usr/share/doc/brindlecap");
    EXPECT_EQ(Utilities::ShippedDocumentsFolder(root_ + "/usr/lib/brindlecap/", "DELK.qch"),
              root_ + "/usr/share/doc/brindlecap/");
}
