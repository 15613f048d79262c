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
    EXPECT_EQ(ShellFailedMessage("xyz", "/tmp/u/a b.txt"),
              "Shell operation failed. Check status of External Viewer: xyz\r\n/tmp/u/a b.txt");
}
