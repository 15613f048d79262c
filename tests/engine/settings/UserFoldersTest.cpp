#include <gtest/gtest.h>

#include <filesystem>

#include "TestFiles.h"
#include "settings/UserFolders.h"

namespace fs = std::filesystem;
using Utilities::UserFolders;

namespace {

class UserFoldersTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root_ + "/Docs");
        fs::create_directories(root_ + "/Desktop");
        fallback_ = root_ + "/data/Brindlecap";
    }
    UserFolders Make(const std::vector<std::string>& bases) {
        UserFolders folders;
        Utilities::SetUserFolders(folders, bases, fallback_, "DELK");
        return folders;
    }
    TestFiles::ScratchFolder folder_{"folders"};
    std::string root_ = folder_.path.string();
    std::string fallback_;
};

}  // namespace

TEST_F(UserFoldersTest, LayoutBelowTheDocumentsFolderIsCreated) {
    const UserFolders f = Make({root_ + "/Docs", root_ + "/Desktop"});
    EXPECT_EQ(f.UserFolder, root_ + "/Docs/MyHarrowmere/");
    EXPECT_EQ(f.UserTempFolder, root_ + "/Docs/MyHarrowmere/Temp/");
    EXPECT_EQ(f.DataFolder, root_ + "/Docs/MyHarrowmere/DELK/");
    EXPECT_EQ(f.DataTempFolder, root_ + "/Docs/MyHarrowmere/DELK/Temp/");
    for (const std::string& folder : {f.UserFolder, f.UserTempFolder, f.DataFolder, f.DataTempFolder})
        EXPECT_TRUE(fs::is_directory(folder)) << folder;

    // A second start finds everything in place and keeps the same paths.
    const UserFolders again = Make({root_ + "/Docs", root_ + "/Desktop"});
    EXPECT_EQ(again.DataTempFolder, f.DataTempFolder);
    EXPECT_EQ(again.UserFolder, f.UserFolder);
}

TEST_F(UserFoldersTest, BaseWithAFinalSlashIsNotDoubled) {
    EXPECT_EQ(Make({root_ + "/Docs/"}).UserFolder, root_ + "/Docs/MyHarrowmere/");
}

TEST_F(UserFoldersTest, MissingDocumentsFolderUsesTheDesktop) {
    const UserFolders f = Make({root_ + "/NoDocs", root_ + "/Desktop"});
    EXPECT_EQ(f.DataFolder, root_ + "/Desktop/MyHarrowmere/DELK/");
    EXPECT_FALSE(fs::exists(root_ + "/NoDocs"));
    EXPECT_EQ(Make({"", root_ + "/Desktop"}).UserFolder, root_ + "/Desktop/MyHarrowmere/");
}

TEST_F(UserFoldersTest, NoBaseAtAllPutsEverythingInThePerUserDataFolder) {
    const UserFolders f = Make({root_ + "/NoDocs", root_ + "/NoDesktop"});
    const std::string expected = fallback_ + "/";
    EXPECT_EQ(f.UserFolder, expected);
    EXPECT_EQ(f.UserTempFolder, expected);
    EXPECT_EQ(f.DataFolder, expected);
    EXPECT_EQ(f.DataTempFolder, expected);
    EXPECT_TRUE(fs::is_directory(expected));
}

TEST_F(UserFoldersTest, AFolderThatCannotBeMadeFallsBackOnItsOwn) {
    fs::create_directories(root_ + "/Docs/MyHarrowmere");
    TestFiles::WriteBytes(root_ + "/Docs/MyHarrowmere/Temp", "a file in the way");
    const UserFolders f = Make({root_ + "/Docs"});
    EXPECT_EQ(f.UserFolder, root_ + "/Docs/MyHarrowmere/");
    EXPECT_EQ(f.UserTempFolder, fallback_ + "/");
    EXPECT_EQ(f.DataFolder, root_ + "/Docs/MyHarrowmere/DELK/");
    EXPECT_EQ(f.DataTempFolder, root_ + "/Docs/MyHarrowmere/DELK/Temp/");

    TestFiles::WriteBytes(root_ + "/Docs/MyHarrowmere/DELK2", "x");
    UserFolders g;
    Utilities::SetUserFolders(g, {root_ + "/Docs"}, fallback_, "DELK2");
    EXPECT_EQ(g.DataFolder, fallback_ + "/");
    EXPECT_EQ(g.DataTempFolder, fallback_ + "/");
}

TEST(UserFolders, FinalSlash) {
    EXPECT_EQ(Utilities::WithFinalSlash("/opt/delk"), "/opt/delk/");
    EXPECT_EQ(Utilities::WithFinalSlash("/"), "/");
    EXPECT_EQ(Utilities::WithFinalSlash(""), "");
}
