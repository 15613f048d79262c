/*
 * Tests the path helpers on a scratch folder that SetUp fills with a folder whose name holds a
 * non-ASCII letter, a visible file and a hidden file. FileExists accepts only visible ordinary
 * files. ProbePath and DirExists report whether a path exists, files included, and ProbePath gives
 * an error number when the check itself fails. SplitFileName takes the name from a path, with or
 * without its extension.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "TestFiles.h"
#include "messages/ErrorActions.h"
#include "settings/Paths.h"

namespace fs = std::filesystem;

namespace {

class PathsTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root_ / "My Folder ä");
        TestFiles::WriteBytes(root_ / "Mine 1.QIL", "x");
        TestFiles::WriteBytes(root_ / ".hidden.QIL", "x");
    }
    // TearDown runs before the fixture's members are destroyed, and the error_code form keeps it
    // from throwing in tests that never made the locked folder.
    void TearDown() override {
        std::error_code ec;
        fs::permissions(root_ / "locked", fs::perms::owner_all, ec);  // so that it can be removed
    }
    std::string P(const std::string& name) const { return folder_.File(name); }
    TestFiles::ScratchFolder folder_{"paths"};
    // Members are initialised in declaration order, so folder_ is built and its path set before
    // root_ copies it.
    fs::path root_ = folder_.path;
};

}  // namespace

TEST_F(PathsTest, FileExistsOnlyForVisibleOrdinaryFiles) {
    EXPECT_TRUE(Utilities::FileExists(P("Mine 1.QIL")));
    EXPECT_FALSE(Utilities::FileExists(P(".hidden.QIL")));
    EXPECT_FALSE(Utilities::FileExists(P("My Folder ä")));
    EXPECT_FALSE(Utilities::FileExists(P("missing.QIL")));
    // A path that goes through a file as if it were a folder is not a file.
    EXPECT_FALSE(Utilities::FileExists(P("Mine 1.QIL/inside")));
    EXPECT_FALSE(Utilities::FileExists(""));
}

TEST_F(PathsTest, DirExistsForFoldersWithOrWithoutFinalSlashAndForFiles) {
    struct Case {
        std::string path;
        bool exists;
    };
    // A path to an ordinary file counts as existing too, and none of these paths makes the check
    // fail, so errorNumber must stay 0 for every case.
    const Case cases[] = {
        {P("My Folder ä"), true}, {P("My Folder ä") + "/", true}, {P("Mine 1.QIL"), true},
        {P("missing"), false},    {P("missing") + "/", false},     {"", false},
    };
    for (const Case& c : cases) {
        const Utilities::PathProbe probe = Utilities::ProbePath(c.path);
        EXPECT_EQ(probe.exists, c.exists) << c.path;
        EXPECT_EQ(probe.errorNumber, 0) << c.path;
        EXPECT_EQ(Utilities::DirExists(c.path), c.exists) << c.path;
    }
}

TEST_F(PathsTest, FailedFolderTestGivesAnErrorNumber) {
    // A 5000-character name fails the check itself, so the probe reports a bad file name rather
    // than plain absence.
    const Utilities::PathProbe tooLong = Utilities::ProbePath(P(std::string(5000, 'n')));
    EXPECT_FALSE(tooLong.exists);
    EXPECT_EQ(tooLong.errorNumber, Utilities::RunTimeError::BadFileNameOrNumber);
    // Only the permission case needs a user that rights can stop; the too-long case above has
    // already run when root skips.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    fs::create_directories(root_ / "locked" / "inner");
    // With no rights on locked, its inner folder cannot be looked at; the probe calls that
    // permission denied, and DirExists still says false.
    fs::permissions(root_ / "locked", fs::perms::none);
    const Utilities::PathProbe locked = Utilities::ProbePath(P("locked/inner"));
    EXPECT_FALSE(locked.exists);
    EXPECT_EQ(locked.errorNumber, Utilities::RunTimeError::PermissionDenied);
    EXPECT_FALSE(Utilities::DirExists(P("locked/inner")));
}

TEST(Paths, FileNameOfAPath) {
    struct Case {
        const char* path;
        int16_t noExt;
        const char* name;
        const char* error;
    };
    // A noExt of 0 keeps the extension, while 1 and -1 both drop it. Only the text after the last
    // dot goes, so a.b.QIL gives a, and a name whose only dot is its first character keeps it
    // whole. A path ending in a slash has no name: it comes back unchanged with an error naming
    // its last part.
    const Case cases[] = {
        {"/data/Mine 1.QIL", 0, "Mine 1.QIL", ""},
        {"/data/Mine 1.QIL", 1, "Mine 1", ""},
        {"Mine.QIL", 0, "Mine.QIL", ""},
        {"Mine.QIL", -1, "Mine", ""},
        {"", 0, "", ""},
        {"/data/a.b.QIL", 1, "a", ""},
        {"/data/.QIL", 1, ".QIL", ""},
        {"/data/.a.QIL", 1, ".a", ""},
        {"/data/noext", 1, "noext", ""},
        {"/home/user/projects/", 0, "/home/user/projects/", "Error in filename: projects/"},
        {"projects/", 1, "projects/", "Error in filename: projects/"},
        {"/", 0, "/", "Error in filename: /"},
    };
    for (const Case& c : cases) {
        const Utilities::FileNameResult r = Utilities::SplitFileName(c.path, c.noExt);
        EXPECT_EQ(r.name, c.name) << c.path;
        EXPECT_EQ(r.errorMessage, c.error) << c.path;
    }
}
