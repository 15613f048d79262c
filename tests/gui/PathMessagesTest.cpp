/*
 * Checks the path helpers that report problems through the scripted shell's recorded message
 * boxes. DirExists is run on present, missing, over-long and unreadable folders, with its third
 * argument set and clear, and GetFileName on a file path and on a folder path. Each test builds
 * its own shell and reads the boxes it recorded.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <unistd.h>

#include "messages/HistoryModel.h"
#include "ScriptedShell.h"
#include "services/PathMessages.h"

namespace {

struct Fixture : ScriptedShell {
    Fixture() : ScriptedShell(10) {}
};

}  // namespace

TEST(DirExistsWithMessages, ExistingAndMissingFoldersNeedNoMessage) {
    Fixture f;
    QTemporaryDir dir;
    // Both a present folder and a missing one are ordinary answers, so neither may raise a box.
    EXPECT_TRUE(Utilities::DirExists(f.services, dir.path().toStdString() + "/", false));
    EXPECT_FALSE(Utilities::DirExists(f.services, dir.path().toStdString() + "/missing/", false));
    EXPECT_TRUE(f.boxes.Shown().empty());
}

TEST(DirExistsWithMessages, RefusedPathIsInvalidAndOnlyReportedWhenNotQuiet) {
    Fixture f;
    // A single 5000-character name makes the path one DirExists refuses as invalid, not merely
    // absent.
    const std::string path = "/tmp/" + std::string(5000, 'n');
    // With the third argument true the refusal is silent; with it false, the same path gives
    // exactly one box.
    EXPECT_FALSE(Utilities::DirExists(f.services, path, true));
    EXPECT_TRUE(f.boxes.Shown().empty());
    EXPECT_FALSE(Utilities::DirExists(f.services, path, false));
    ASSERT_EQ(f.boxes.Shown().size(), 1u);
    EXPECT_EQ(f.boxes.Shown()[0].text, "Invalid path: " + path);
    EXPECT_EQ(f.boxes.Shown()[0].title, "Error");
    EXPECT_EQ(f.boxes.Shown()[0].style, 0);
}

TEST(DirExistsWithMessages, UnreadableFolderShowsTheInternalErrorAndIsNotTakenAsExisting) {
    // Permissions do not stop the superuser, so the locked folder would still be readable and the
    // test would prove nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    Fixture f;
    QTemporaryDir dir;
    namespace fs = std::filesystem;
    const fs::path locked = fs::path(dir.path().toStdString()) / "locked";
    fs::create_directories(locked / "inner");
    // With no permissions on the outer folder, the inner one cannot be looked into.
    fs::permissions(locked, fs::perms::none);
    // The third argument is true here, yet the internal-error box still appears, so it is not
    // silenced the way the invalid-path box is.
    EXPECT_FALSE(Utilities::DirExists(f.services, (locked / "inner").string(), true));
    // Permissions are restored before the ASSERT below, which may return early, so the temporary
    // folder can still be removed.
    fs::permissions(locked, fs::perms::owner_all);
    ASSERT_EQ(f.boxes.Shown().size(), 1u);
    EXPECT_EQ(f.boxes.Shown()[0].text, "Internal Error in ValidPath Function: Contact Developer");
    EXPECT_EQ(f.boxes.Shown()[0].title, "Range Error");
}

TEST(GetFileNameWithMessages, FolderPathShowsItsMessageOnceAndReturnsThePath) {
    Fixture f;
    // With 1 the folder and extension are dropped: "/data/Mine 1.QIL" gives "Mine 1", with no box.
    EXPECT_EQ(Utilities::GetFileName(f.services, "/data/Mine 1.QIL", 1), "Mine 1");
    EXPECT_TRUE(f.boxes.Shown().empty());
    // A path ending in a slash names no file: it comes back unchanged, and the box names only its
    // last folder, "projects/".
    EXPECT_EQ(Utilities::GetFileName(f.services, "/home/user/projects/", 0), "/home/user/projects/");
    ASSERT_EQ(f.boxes.Shown().size(), 1u);
    EXPECT_EQ(f.boxes.Shown()[0].text, "Error in filename: projects/");
    EXPECT_EQ(f.boxes.Shown()[0].title, "Error");
}
