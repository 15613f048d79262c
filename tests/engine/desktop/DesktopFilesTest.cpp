// The MIME type and the desktop entry that the package and the file association install.
#include <gtest/gtest.h>

#include <algorithm>

#include "desktop/DesktopFiles.h"

using namespace DesktopFiles;

TEST(DesktopFiles, Names) {
    EXPECT_EQ(MimeType("DELK"), "application/x-delk-project");
    EXPECT_EQ(DesktopFileName("DELK"), "delk.desktop");
    EXPECT_EQ(MimePackageFileName("DELK"), "delk.xml");
    EXPECT_EQ(IconName("DELK"), "delk");
}

TEST(DesktopFiles, MimePackageGlobsTheExtensionInAnyCase) {
    const std::string xml = MimePackageXml("DELK", "QIL");
    EXPECT_NE(xml.find("<mime-type type=\"application/x-delk-project\">"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<glob pattern=\"*.qil\" case-sensitive=\"false\"/>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<icon name=\"delk\"/>"), std::string::npos) << xml;
    // A project file is known by its first line's format tag, whatever its name.
    EXPECT_NE(xml.find("<magic priority=\"50\">\n      <match type=\"string\" offset=\"0\" value=\"DELK_1\"/>\n"
                       "    </magic>"),
              std::string::npos)
        << xml;
    EXPECT_EQ(MimePackageXml("DELK", "qil"), xml);
}

TEST(DesktopFiles, ExecArgumentQuotesAndEscapes) {
    const struct {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/opt/delk/bin/delk", "/opt/delk/bin/delk"},
        {"delk", "delk"},
        {"/home/ann/My Apps/delk", "\"/home/ann/My Apps/delk\""},
        {"/home/ann/100%/delk", "\"/home/ann/100%%/delk\""},
        {"/home/ann/a$b/delk", "\"/home/ann/a\\\\$b/delk\""},
        {"/home/ann/say \"hi\"/delk", "\"/home/ann/say \\\\\"hi\\\\\"/delk\""},
        {"/home/ann/back\\slash/delk", "\"/home/ann/back\\\\\\\\slash/delk\""},
        {"/home/ann/Grube Glückauf/delk", "\"/home/ann/Grube Glückauf/delk\""},
        // Line breaks and tabs in a folder name are written as the value's escapes, never raw.
        {"/home/ann/x\n[Desktop Action a]\nExec=evil/delk", "\"/home/ann/x\\n[Desktop Action a]\\nExec=evil/delk\""},
        {"/tmp/a\rb\tc/delk", "\"/tmp/a\\rb\\tc/delk\""},
    };
    for (const auto& c : cases) EXPECT_EQ(ExecArgument(c.path), c.exec) << c.path;
}

TEST(DesktopFiles, DesktopEntryOpensProjectFiles) {
    const std::string entry = DesktopEntry("DELK", "/home/ann/My Apps/delk");
    EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
    EXPECT_NE(entry.find("\nExec=\"/home/ann/My Apps/delk\" %f\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nMimeType=application/x-delk-project;\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=delk\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nType=Application\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nKeywords=mining;coal;roof;bolt;support;ground control;geotechnical;\n"), std::string::npos)
        << entry;
}

// A program path with line breaks still gives one Exec line and no other key or group.
TEST(DesktopFiles, DesktopEntryHasOneLinePerKeyWhateverThePath) {
    const std::string entry = DesktopEntry("DELK", "/home/ann/x\n[Other Group]\nExec=/bin/evil\r\n/delk");
    EXPECT_EQ(std::count(entry.begin(), entry.end(), '\n'), 11) << entry;
    EXPECT_EQ(entry.find('\r'), std::string::npos) << entry;
    EXPECT_EQ(entry.find("\n[Other Group]"), std::string::npos) << entry;
    EXPECT_EQ(entry.find("\nExec=/bin/evil"), std::string::npos) << entry;
}

// Only a plain extension can make the MIME type's glob: a wildcard, a dot, a blank or a line
// break would match other files or break the file.
TEST(DesktopFiles, OnlyPlainExtensionsAreAccepted) {
    const struct {
        const char* extension;
        bool plain;
    } cases[] = {
        {"QIL", true}, {"qil", true}, {"q2", true}, {"my-ext_1", true}, {"abcdefghijklmnop", true},
        {"", false}, {"*", false}, {"q?l", false}, {"[q]il", false}, {"tar.gz", false}, {"q l", false},
        {"qil\n", false}, {"qïl", false}, {"abcdefghijklmnopq", false}, {"q/l", false}, {"q\"l", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPlainExtension(c.extension), c.plain) << c.extension;
    EXPECT_EQ(ExtensionRefusal("*"), "the extension \"*\" is not a plain one: 1 to 16 letters, digits, \"-\" or \"_\" only");
}
