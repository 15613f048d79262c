// The MIME type and the desktop entry that the package and the file association install.
#include <gtest/gtest.h>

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
