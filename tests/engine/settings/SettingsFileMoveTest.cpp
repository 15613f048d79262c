/*
 * Tests MoveOldSettingsFile, which takes the old places of the settings file and a target, moves
 * an old file it finds to the target and returns a line telling what it did. It returns an empty
 * line when no old file exists or a file already stands at the target. When the move fails, the
 * old file stays and the line ends with the reason in brackets.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestFiles.h"
#include "settings/SettingsFileMove.h"

namespace fs = std::filesystem;

TEST(SettingsFileMove, TheOldFileMovesOnceAndNeverOverAnewOne) {
    TestFiles::ScratchFolder folder{"settings-move"};
    const std::string documents = folder.File("Documents.INI");
    const std::string desktop = folder.File("Desktop.INI");
    const std::string target = folder.File("DELK.INI");

    EXPECT_EQ(DELK::MoveOldSettingsFile({documents, desktop}, target), "") << "nothing to move";
    EXPECT_FALSE(fs::exists(target));

    TestFiles::WriteBytes(desktop, "[Version]\r\n");
    EXPECT_EQ(DELK::MoveOldSettingsFile({documents, desktop}, target),
              "Settings file moved from " + desktop + " to " + target);
    EXPECT_EQ(TestFiles::ReadBytes(target), "[Version]\r\n");
    EXPECT_FALSE(fs::exists(desktop));

    // With a file at the new place an old one is left alone.
    TestFiles::WriteBytes(documents, "old");
    // The file moved above now stands at the target, so the documents file is left where it is,
    // although it comes first in the list.
    EXPECT_EQ(DELK::MoveOldSettingsFile({documents, desktop}, target), "");
    EXPECT_EQ(TestFiles::ReadBytes(target), "[Version]\r\n");
    EXPECT_TRUE(fs::exists(documents));
}

TEST(SettingsFileMove, AFailedMoveKeepsTheOldFileAndSaysWhy) {
    TestFiles::ScratchFolder folder{"settings-move-fails"};
    const std::string old = folder.File("DELK.INI");
    TestFiles::WriteBytes(old, "kept");
    // The target's folder does not exist, so the move must fail after the missing first place is
    // passed over.
    const std::string target = folder.File("no/such/folder/DELK.INI");
    const std::string line = DELK::MoveOldSettingsFile({folder.File("missing.INI"), old}, target);
    EXPECT_TRUE(line.starts_with("Settings file " + old + " could not be moved to " + target + " (")) << line;
    EXPECT_EQ(TestFiles::ReadBytes(old), "kept");
}
