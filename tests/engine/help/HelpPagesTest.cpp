// What the help pages say of the program's folders and numbers is what the program does.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "RecordingHistory.h"
#include "SampleProjects.h"
#include "TestFiles.h"
#include "design/BoltingCost.h"
#include "project/ConvertUnits.h"
#include "project/Defaults.h"
#include "settings/UserFolders.h"
#include "text/NumberText.h"

using namespace DELK;

namespace {

std::string Page(const char* name) { return TestFiles::ReadBytes(std::string(DELK_HELP_PAGES) + "/" + name); }

// The first <code> text after Marker in Text; empty when there is none.
std::string CodeAfter(const std::string& text, const std::string& marker) {
    const auto at = text.find(marker);
    if (at == std::string::npos) return {};
    const auto open = text.find("<code>", at);
    const auto close = text.find("</code>", open);
    if (open == std::string::npos || close == std::string::npos) return {};
    return text.substr(open + 6, close - open - 6);
}

}  // namespace

// The path chooser's "User temporary" is the program's temporary folder, written as below the
// home folder; the help's cache beside it is another folder.
TEST(HelpPages, UserTemporaryIsTheFolderTheChooserShows) {
    TestFiles::ScratchFolder home("help-pages-home");
    const std::string root = home.path.string();
    Utilities::UserFolders folders;
    Utilities::SetUserFolders(folders, {root + "/Documents", root + "/.config", root + "/.cache"}, "DELK");
    ASSERT_EQ(folders.UserTempFolder.rfind(root, 0), 0u);
    const std::string shown = "~" + folders.UserTempFolder.substr(root.size());
    EXPECT_EQ(CodeAfter(Page("settings.html"), "User temporary"), shown);
    EXPECT_NE(shown, "~" + folders.HelpCacheFolder.substr(root.size()));
}

// The cost page works the calculated advance out for a new project of either unit system
// ("300 / 4 x 4 = 300 ft"): bolts per shift / bolts per row x row spacing, and the advance the
// cost model prices with.
TEST(HelpPages, TheCostPagesAdvanceExamplesAreThePrograms) {
    const std::string page = Page("roof-bolting-cost.html");
    for (const int16_t unitSystem : {0, 1}) {
        Document doc;
        RecordingHistory history;
        FileNew(doc, DesignDefaults{}, SampleProjects::BuiltInCatalogues(), unitSystem, 0, FileNewAtStartUp, history);
        const CostParms& c = doc.ProjectParms.Cost;
        const std::string example = NumberText::FloatText(c.nBoltsShift) + " / " + NumberText::FloatText(c.nBoltsRow) +
                                    " x " + NumberText::FloatText(c.RowSpacing) + " = " +
                                    NumberText::FloatText(DELK::ComputeBoltingCost(c).Advance) +
                                    (unitSystem == 0 ? " ft" : " m");
        EXPECT_NE(page.find(example), std::string::npos) << example;
    }
}

// The cost page names the headings the cost page prints per foot and ton, and per metre and
// tonne; the conversion page's example is what File Conversion makes of a new English project.
TEST(HelpPages, TheCostUnitsTheHelpNamesAreThePrograms) {
    const std::string cost = Page("roof-bolting-cost.html");
    for (const int16_t unitSystem : {0, 1}) {
        const auto& headings = CostColumnHeadings(unitSystem);
        for (const int column : {PerLength, PerTon}) {
            // The whole heading: "$/m" in "$/mm" or "$/ton" in "$/tons" would not do.
            const std::size_t at = cost.find(headings[column]);
            ASSERT_NE(at, std::string::npos) << headings[column];
            EXPECT_FALSE(std::isalpha(static_cast<unsigned char>(cost[at + headings[column].size()])))
                << headings[column];
        }
    }
    Document doc;
    RecordingHistory history;
    FileNew(doc, DesignDefaults{}, SampleProjects::BuiltInCatalogues(), 0, 0, FileNewAtStartUp, history);
    ASSERT_TRUE(ConvertProjectUnits(doc, 1, SampleProjects::BuiltInCatalogues()));
    const std::string example = NumberText::FloatText(doc.ProjectParms.Cost.RowSpacing) + " m and " +
                                NumberText::FloatText(doc.ProjectParms.Cost.AdvanceRate) + " tn/m";
    EXPECT_NE(Page("file-conversion.html").find(example), std::string::npos) << example;
}

// The Options page says what OK's message says: the grade and UTS lists must pair.
TEST(HelpPages, TheOptionsPageSaysOkRefusesUnpairedBoltLists) {
    const std::string page = Page("options.html");
    for (const char* words : {"same number of entries", "<b>OK</b> refuses lists of different lengths"})
        EXPECT_NE(page.find(words), std::string::npos) << words;
}
