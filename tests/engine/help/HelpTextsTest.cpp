// The Help menu's fixed texts, the context table and the reference documents.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "help/HelpContexts.h"
#include "help/ProgramTexts.h"
#include "help/ReferenceDocuments.h"

using namespace HelpModule;

// Each of these numbers must map to a non-empty page, or the Help key of that menu item, window or
// box would open nothing.
TEST(HelpContexts, EveryNumberTheProgramUsesHasAPage) {
    // The menu items, the windows and the boxes of the program carry these numbers.
    const int used[] = {1000, 1100, 1200, 1300, 1400, 1500, 1510, 1550, 1600, 1700, 1800, 2000, 2200, 2300,
                        3510, 3600, 4000, 4100, 4200, 4300, 4400, 4500, 4600, 5000, 5001, 5010, 5020, 5030, 5040};
    for (int context : used) EXPECT_FALSE(HelpPageForContext(context).empty()) << context;
}

// A page may carry an anchor after "#". Numbers the table lacks, 0 and 9999 here, give an empty
// string rather than a page.
TEST(HelpContexts, PagesAndAnchors) {
    const struct {
        int context;
        const char* page;
    } cases[] = {
        {1100, "file-menu.html#new"}, {1700, "source-viewer.html"}, {4100, "settings.html"},
        {5000, "index.html"},         {5020, "disclaimer.html"},    {2200, "project-parameters.html"},
        {5040, "reference-documents.html"}, {0, ""}, {9999, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(HelpPageForContext(c.context), c.page) << c.context;
}

// Starting from 0 and requiring each context to be greater than the last makes the table strictly
// ascending, so there are no repeats and every number is positive. Every page named in the table
// must end in ".html".
TEST(HelpContexts, TableIsAscendingWithoutRepeats) {
    int previous = 0;
    for (const HelpTopic& topic : HelpContextTable()) {
        EXPECT_GT(topic.context, previous);
        previous = topic.context;
        EXPECT_TRUE(std::string(topic.page).ends_with(".html")) << topic.page;
    }
}

TEST(ProgramTexts, AboutBox) {
    EXPECT_EQ(AboutTitle("DELK"), "About the DELK Program");
    const std::string text = AboutText("DELK", "1.0.34", "07-May-2023");
    EXPECT_EQ(text.substr(0, 54), "DELK\r\n\nVersion: 1.0.34\r\n\nRevision Date: 07-May-2023\r\n\n");
    // Two credit entries: a heading each, lines indented by three blanks, an empty line between.
    EXPECT_EQ(text.substr(54),
              "Program and help pages written by:\r\n"
              "   The Brindlecap contributors\r\n"
              "   Brindlecap project\r\n"
              "\n"
              "Questions, faults and suggestions:\r\n"
              "   Brindlecap project, issue tracker\r\n");
}

// The heading and its two CR LF pairs take 34 characters. The first LF after them is the one 3
// characters before the end, so the body has no line break until the closing " \r\n\r\n". The
// caption upper-cases the name, turning "delk" into "DELK".
TEST(ProgramTexts, Disclaimer) {
    const std::string text = DisclaimerText();
    EXPECT_TRUE(text.starts_with("Disclaimer of Liability Clause\r\n\r\nThis software is provided 'AS IS' without "
                                 "warranty of any kind"));
    EXPECT_TRUE(text.ends_with("arising from access to, or use of, this software in whole or in part. \r\n\r\n"));
    // One paragraph: no line break between the heading's and the closing ones.
    EXPECT_EQ(text.find('\n', 34), text.size() - 3);
    EXPECT_EQ(DisclaimerCaption("delk"), "Disclaimer for DELK");
}

// The path's folder depends on the document: entries 0 and 7 come from the program folder and
// entry 3 from the user's documents folder. Index 8, one past the last entry, gives an empty path.
// The set holding 8 names shows that no two entries share a file.
TEST(ReferenceDocuments, PlacesAndMessages) {
    EXPECT_EQ(ReferenceDocuments()[0].title, std::string("Ostravine"));
    EXPECT_EQ(ReferenceDocuments()[7].title, std::string("Brindlecap"));
    EXPECT_EQ(ReferenceDocumentPath(7, "/opt/delk/", "/home/u/MyHarrowmere/DELK/"), "/opt/delk/DELK.PDF");
    EXPECT_EQ(ReferenceDocumentPath(0, "/opt/delk/", "/d/"), "/opt/delk/DELK-Method.pdf");
    EXPECT_EQ(ReferenceDocumentPath(3, "/opt/delk/", "/d/"), "/d/IntersectionSupport.pdf");
    EXPECT_EQ(ReferenceDocumentPath(8, "/a/", "/d/"), "");
    std::set<std::string> files;
    for (const auto& doc : ReferenceDocuments()) files.insert(doc.file);
    EXPECT_EQ(files.size(), 8u);
    EXPECT_EQ(ResourceNotAvailableMessage("/d/x.pdf"), "Resource file (/d/x.pdf) not available");
    EXPECT_EQ(ManualNotAvailableMessage(), "Help file (DELK.PDF) not available");
}
