// The source-file viewer's pattern, paths and external viewer.
#include <gtest/gtest.h>

#include "settings/TextBrowse.h"

using namespace TextBrowse;

TEST(TextBrowse, PatternFileAndViewer) {
    EXPECT_EQ(BrowsePattern("", "QIL"), "*.QIL");
    EXPECT_EQ(BrowsePattern("  ", "QIL"), "*.QIL");
    EXPECT_EQ(BrowsePattern("*.txt", "QIL"), "*.txt");
    EXPECT_EQ(FileInFolder("/", "a.QIL"), "/a.QIL");
    EXPECT_EQ(FileInFolder("/data", "a.QIL"), "/data/a.QIL");
    EXPECT_EQ(FileInFolder("/data/", "a.QIL"), "/data/a.QIL");

    const struct {
        const char* setting;
        bool desktop;
        const char* program;
    } cases[] = {{"Notepad.exe", true, ""},     {"NOTEPAD.EXE", true, ""},           {"", true, ""},
                 {"  ", true, ""},               {"/usr/bin/gedit", false, "/usr/bin/gedit"},
                 {" kate ", false, "kate"},      {"my viewer; rm -rf", false, "my viewer; rm -rf"}};
    for (const auto& c : cases) {
        const ViewerLaunch launch = ExternalViewerLaunch(c.setting);
        EXPECT_EQ(launch.desktopDefault, c.desktop) << c.setting;
        EXPECT_EQ(launch.program, c.program) << c.setting;
    }
    // The viewer as the settings dialog names it.
    EXPECT_EQ(ShellFailedMessage("xyz"), "Shell operation failed. Check status of External Viewer: xyz");
    EXPECT_EQ(ShellFailedMessage("Notepad.exe"),
              "Shell operation failed. Check status of External Viewer: Desktop default viewer");
    EXPECT_EQ(ShellFailedMessage(""), "Shell operation failed. Check status of External Viewer: Desktop default viewer");
}

// The settings dialog names the desktop's default viewer as such; the settings file keeps the
// stored default it always held, and a program's path passes both ways unchanged.
TEST(TextBrowse, DesktopDefaultViewerIsShownAsSuchAndStoredAsBefore) {
    const struct {
        const char* stored;
        const char* shown;
        const char* storedBack;
    } cases[] = {
        {"Notepad.exe", "Desktop default viewer", "Notepad.exe"},
        {"NOTEPAD.EXE", "Desktop default viewer", "Notepad.exe"},
        {"", "Desktop default viewer", "Notepad.exe"},
        {"/usr/bin/gedit", "/usr/bin/gedit", "/usr/bin/gedit"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ViewerShownText(c.stored), c.shown) << c.stored;
        EXPECT_EQ(ViewerStoredText(ViewerShownText(c.stored)), c.storedBack) << c.stored;
    }
}
