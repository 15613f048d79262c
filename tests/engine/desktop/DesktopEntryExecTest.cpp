/*
 * Checks that ExecProgram finds the program in the Exec key of the [Desktop Entry] group only. It
 * ignores other groups, TryExec, blanks around "=", and field codes such as %f, strips quotes, and
 * returns empty when there is no such key.
 */
#include <gtest/gtest.h>

#include "desktop/DesktopEntryExec.h"
#include "desktop/DesktopFiles.h"

TEST(DesktopEntryExec, TheProgramTheEntryStarts) {
    const struct {
        const char* entry;
        const char* program;
    } cases[] = {
        {"[Desktop Entry]\nType=Application\nExec=delk %f\n", "delk"},
        {"[Desktop Entry]\r\nExec=/usr/lib/brindlecap/delk %f\r\n", "/usr/lib/brindlecap/delk"},
        {"[Desktop Entry]\nExec = delk\n", "delk"},
        {"[Desktop Entry]\nExec=\"/opt/my progs/delk\" %f\n", "/opt/my progs/delk"},
        {"[Desktop Entry]\nTryExec=other\nExec=delk\n", "delk"},
        {"[Desktop Action new]\nExec=other\n[Desktop Entry]\nExec=delk\n", "delk"},
        {"[Desktop Entry]\nName=x\n[Desktop Action new]\nExec=other\n", ""},
        {"[Desktop Entry]\nType=Application\n", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DesktopFiles::ExecProgram(c.entry), c.program) << c.entry;
}

TEST(DesktopEntryExec, ReadsBackEveryPathTheAssociationWrites) {
    // Every path DesktopEntry writes, with blanks, quotes, "$", backslash or "%", must read back
    // unchanged, so writing and reading stay in step.
    for (const char* path : {"/usr/bin/delk", "/home/ann/my progs/delk", "/home/ann/a\"b$c\\d/delk", "/tmp/100%/delk"})
        EXPECT_EQ(DesktopFiles::ExecProgram(DesktopFiles::DesktopEntry("DELK", path)), path) << path;
}
