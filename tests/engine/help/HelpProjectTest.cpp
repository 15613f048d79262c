// The help project the build compiles: contents, page titles and keywords, the missing-page
// check and the project text.
#include <gtest/gtest.h>

#include "help/HelpContexts.h"
#include "help/HelpProject.h"

using namespace HelpModule;

// ReadContents skips the "#" line and blank lines and takes each page's depth from its leading
// blanks. No blanks give 0, two give 1 and four give 2, so each level is two blanks. The CR before
// "\n" after keyboard.html must not stay in the page name.
TEST(HelpProject, ContentsWithLevels) {
    const auto entries = ReadContents("# comment\nindex.html\n  keyboard.html\r\n\n    deep.html\nlast.html");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].page, "index.html");
    EXPECT_EQ(entries[0].depth, 0);
    EXPECT_EQ(entries[1].page, "keyboard.html");
    EXPECT_EQ(entries[1].depth, 1);
    EXPECT_EQ(entries[2].depth, 2);
    EXPECT_EQ(entries[3].depth, 0);
}

// The title between the upper-case TITLE tags comes back trimmed. Keywords are split at semicolons
// and each piece is trimmed, so " data path " becomes "data path", and the empty piece of ";;" is
// dropped. A page with no head gives no keywords.
TEST(HelpProject, PageTitleAndKeywords) {
    const PageInfo info = ReadPageInfo(
        "<html><head><TITLE> Settings </TITLE><meta name=\"keywords\" content=\"settings; data path ;;history\">"
        "</head><body>x</body></html>");
    EXPECT_EQ(info.title, "Settings");
    EXPECT_EQ(info.keywords, (std::vector<std::string>{"settings", "data path", "history"}));
    EXPECT_TRUE(ReadPageInfo("<html><body>no head</body></html>").keywords.empty());
}

// Takes each distinct page of the context table once, at depth 0, so contents and page files match
// exactly and no fault is reported.
TEST(HelpProject, EveryContextPageMustExist) {
    std::vector<std::string> pages;
    std::vector<ContentsEntry> contents;
    for (const HelpTopic& topic : HelpContextTable()) {
        if (std::find(pages.begin(), pages.end(), topic.page) != pages.end()) continue;
        pages.push_back(topic.page);
        contents.push_back({topic.page, 0});
    }
    EXPECT_TRUE(HelpProjectFaults(contents, pages).empty());

    // Without settings.html on disk there are two faults, in this order: first the context that
    // names it (4100), then the contents entry.
    auto withoutSettings = pages;
    std::erase(withoutSettings, std::string("settings.html"));
    const auto faults = HelpProjectFaults(contents, withoutSettings);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0], "help page settings.html of context 4100 is missing");
    EXPECT_EQ(faults[1], "help page settings.html of the contents is missing");

    // A page file that exists but is not in the contents is a fault of its own.
    auto extra = pages;
    extra.push_back("stray.html");
    EXPECT_EQ(HelpProjectFaults(contents, extra), std::vector<std::string>{"help page stray.html is not in the contents"});
}

// A depth-1 entry nests inside the depth-0 section before it, and that section is closed before
// the next depth-0 entry. The "&" of a title is written as "&amp;". Each keyword becomes an
// element pointing at its page, and every file passed, the stylesheet too, is listed.
TEST(HelpProject, ProjectTextNestsSectionsAndListsKeywordsAndFiles) {
    const std::vector<PageWithInfo> pages = {
        {{"index.html", 0}, {"Help & More", {"contents"}}},
        {{"keys.html", 1}, {"Keys", {}}},
        {{"last.html", 0}, {"Last", {"end"}}},
    };
    const std::string text = HelpProjectText("org.x", "doc", pages, {"index.html", "keys.html", "last.html", "style.css"});
    EXPECT_NE(text.find("<namespace>org.x</namespace>"), std::string::npos);
    EXPECT_NE(text.find("<virtualFolder>doc</virtualFolder>"), std::string::npos);
    EXPECT_NE(text.find("      <section title=\"Help &amp; More\" ref=\"index.html\">\n"
                        "        <section title=\"Keys\" ref=\"keys.html\"/>\n"
                        "      </section>\n"
                        "      <section title=\"Last\" ref=\"last.html\"/>\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<keyword name=\"contents\" ref=\"index.html\"/>"), std::string::npos);
    EXPECT_NE(text.find("<file>style.css</file>"), std::string::npos);
}
