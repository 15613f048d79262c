// The description dialog's model: what it shows on opening, the units box, what OK and Cancel
// store, and the description's text forms and length limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingHistory.h"
#include "parms/DescriptionDialog.h"
#include "project/ProjectDescription.h"

using namespace Description;

namespace {

struct Fixture {
    Document doc;
    DesignDefaults defaults;
    Catalogues cat;
    Utilities::MessageTitles titles;
    RecordingHistory history;
    Fixture() {
        DELK::InitCatalogues(cat);
        NullHistory quiet;
        DELK::FileNew(doc, defaults, cat, 0, 0, DELK::FileNewAtStartUp, quiet);
    }
};

// Each case sets the data flag and three stored choices, then checks what Load shows. Without
// data, both buttons of each option array stay enabled. Once the project holds data, only the
// button of the stored choice stays enabled: units 1 gives {false, true}, and basis 0 gives {true,
// false}. In these cases Check1 is enabled exactly when the stored unit system is 1. It shows the
// stored table flag even when disabled.
TEST(DescriptionDialog, OpensOnTheDocumentAndLocksUnitsOnceTheProjectHoldsData) {
    const struct {
        uint8_t hasData;
        int16_t units, basis, aus;
        std::array<bool, 2> unitsEnabled, basisEnabled;
        bool ausEnabled;
        int16_t ausShown;
    } cases[] = {
        {FlagFalse, 0, 0, 0, {true, true}, {true, true}, false, 0},
        {FlagFalse, 1, 1, 1, {true, true}, {true, true}, true, 1},
        {FlagTrue, 1, 0, 0, {false, true}, {true, false}, true, 0},
        {FlagTrue, 0, 1, 1, {true, false}, {false, true}, false, 1},  // a stored 1 shows ticked
    };
    for (const auto& c : cases) {
        // The trace joins the flag, a space, then units and basis with no separator, so the third
        // case reads "1 10".
        SCOPED_TRACE(std::to_string(c.hasData) + " " + std::to_string(c.units) + std::to_string(c.basis));
        Fixture f;
        f.doc.ProjHasData = c.hasData;
        f.doc.UnitSystem = c.units;
        f.doc.GradeBasis = c.basis;
        f.doc.UseAUSTable = c.aus;
        f.doc.ProjTitle = "Panel 4 mains";
        // The stored description uses CR LF line ends. The box form checked below has LF only.
        f.doc.ProjDescription = "First line\r\nSecond line";
        const DescriptionControls ctl = Load(f.doc, f.titles, f.history);
        EXPECT_EQ(ctl.Text1, "Panel 4 mains");
        EXPECT_EQ(ctl.Text2, "First line\nSecond line");
        EXPECT_EQ(ctl.Option1, c.units);
        EXPECT_EQ(ctl.Option2, c.basis);
        EXPECT_EQ(ctl.Option1Enabled, c.unitsEnabled);
        EXPECT_EQ(ctl.Option2Enabled, c.basisEnabled);
        EXPECT_EQ(ctl.Check1Enabled, c.ausEnabled);
        EXPECT_EQ(ctl.Check1, c.ausShown);
        EXPECT_FALSE(ctl.OKPressed);
        // Load also sets the shared range-error title in the titles object passed to it.
        EXPECT_EQ(f.titles.RangeErrorTitle, "Project Description: Range Error");
        // Opening logs exactly one history line.
        EXPECT_EQ(f.history.lines, std::vector<std::string>{EditingLine});
    }
}

// Index 0 clears and disables the check box. Index 1 enables it but leaves it unticked, so a tick
// cleared by choosing index 0 does not come back.
TEST(DescriptionDialog, EnglishUnticksAndDisablesTheAustralianTableMetricOnlyEnablesIt) {
    DescriptionControls c;
    c.Check1 = 1;
    Option1_Click(c, 0);
    EXPECT_EQ(c.Check1, 0);
    EXPECT_FALSE(c.Check1Enabled);
    Option1_Click(c, 1);
    EXPECT_EQ(c.Check1, 0);
    EXPECT_TRUE(c.Check1Enabled);
}

// Each changed choice adds one new-project history line and resets the file name to "Untitled".
// DepthofCover shows which defaults the new project took: 150 when units end metric, 400 for basis
// 1 alone. With no change it keeps the project's 512.
TEST(DescriptionDialog, OKStoresTheTextsAndStartsANewProjectForEachChangedChoice) {
    const struct {
        const char* name;
        int16_t units, basis;
        int newProjects;
        float depth;  // the new system's default, or the project's own value
    } cases[] = {
        {"nothing changed", 0, 0, 0, 512},
        {"metric", 1, 0, 1, 150},
        {"ultimate strength", 0, 1, 1, 400},
        {"both", 1, 1, 2, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.doc.ProjFileName = "/home/eng/mine.dlk";
        f.doc.ProjectParms.General.DepthofCover = 512;
        f.doc.ProjSaved = FlagTrue;
        DescriptionControls ctl = Load(f.doc, f.titles, f.history);
        ctl.Text1 = "Title typed";
        ctl.Text2 = "Line one\nLine two";
        ctl.Option1 = c.units;
        // The click handler runs as a real click would, so Check1 is enabled for index 1 before
        // the test ticks it.
        Option1_Click(ctl, c.units);
        ctl.Option2 = c.basis;
        // The box is ticked only for metric. With English units it stays unticked, so UseAUSTable
        // ends 0.
        if (c.units == 1) ctl.Check1 = 1;
        ctl.OKPressed = true;
        // With OKPressed set, Unload commits. Even when nothing changed, the flags end as
        // modified: not saved, not empty, holding data.
        Unload(ctl, f.doc, f.defaults, f.cat, f.history);

        EXPECT_EQ(f.doc.UnitSystem, c.units);
        EXPECT_EQ(f.doc.GradeBasis, c.basis);
        EXPECT_EQ(f.doc.ProjTitle, "Title typed");
        // The box's LF line ends go back to CR LF when stored.
        EXPECT_EQ(f.doc.ProjDescription, "Line one\r\nLine two");
        EXPECT_EQ(f.doc.UseAUSTable, c.units == 1 ? 1 : 0);
        EXPECT_FLOAT_EQ(f.doc.ProjectParms.General.DepthofCover, c.depth);
        EXPECT_EQ(f.doc.ProjFileName, c.newProjects ? "Untitled" : "/home/eng/mine.dlk");
        EXPECT_EQ(f.doc.ProjSaved, FlagFalse);
        EXPECT_EQ(f.doc.ProjEmpty, FlagFalse);
        EXPECT_EQ(f.doc.ProjHasData, FlagTrue);
        // The history order is the opening line, then one new-project line per changed choice,
        // then the modified line last.
        std::vector<std::string> expected{EditingLine};
        for (int i = 0; i < c.newProjects; ++i) expected.emplace_back(DELK::FileNewHistoryLine);
        expected.emplace_back(ModifiedLine);
        EXPECT_EQ(f.history.lines, expected);
    }
}

// Each line break in the title (CR LF, LF or a lone CR) becomes one space, and a break at the very
// end is dropped. So "Mains\r\npanel 4\nend\r" stores "Mains panel 4 end", and an empty title
// stays empty.
TEST(DescriptionDialog, TheTitleIsStoredOnOneLine) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"Mains", "Mains"},
        {"Mains\r\npanel 4\nend\r", "Mains panel 4 end"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Fixture f;
        DescriptionControls ctl = Load(f.doc, f.titles, f.history);
        ctl.Text1 = c.typed;
        ctl.OKPressed = true;
        Unload(ctl, f.doc, f.defaults, f.cat, f.history);
        EXPECT_EQ(f.doc.ProjTitle, c.stored);
    }
}

// OKPressed stays false, as Load set it, so Unload takes the cancel path. The texts, the unit
// choice and the flags keep their earlier values, and the history ends with the not-modified line.
TEST(DescriptionDialog, CancelStoresNothing) {
    Fixture f;
    f.doc.ProjTitle = "Kept";
    f.doc.ProjDescription = "Kept too";
    const Document before = f.doc;
    DescriptionControls ctl = Load(f.doc, f.titles, f.history);
    ctl.Text1 = "Changed";
    ctl.Text2 = "Changed";
    ctl.Option1 = 1;
    Unload(ctl, f.doc, f.defaults, f.cat, f.history);
    EXPECT_EQ(f.doc.ProjTitle, "Kept");
    EXPECT_EQ(f.doc.ProjDescription, "Kept too");
    EXPECT_EQ(f.doc.UnitSystem, before.UnitSystem);
    EXPECT_EQ(f.doc.ProjSaved, before.ProjSaved);
    EXPECT_EQ(f.doc.ProjHasData, before.ProjHasData);
    EXPECT_EQ(f.history.lines, (std::vector<std::string>{EditingLine, NotModifiedLine}));
}

// BoxText turns each CR LF, lone CR or lone LF into LF, and StoredText turns each LF into CR LF. A
// mixed text such as "a\rb\nc\r\n" therefore comes back uniform as "a\r\nb\r\nc\r\n". Multi-byte
// sequences pass through both functions unchanged.
TEST(DescriptionDialog, TextFormsOfTheDescription) {
    const struct {
        const char* stored;
        const char* box;
        const char* storedBack;
    } cases[] = {
        {"", "", ""},
        {"a\r\nb", "a\nb", "a\r\nb"},
        {"a\rb\nc\r\n", "a\nb\nc\n", "a\r\nb\r\nc\r\n"},
        {"\r\n\r\n", "\n\n", "\r\n\r\n"},
        {"Gr\xc3\xbc\x6e", "Gr\xc3\xbc\x6e", "Gr\xc3\xbc\x6e"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(BoxText(c.stored), c.box);
        EXPECT_EQ(StoredText(c.box), c.storedBack);
    }
}

TEST(DescriptionDialog, TheDescriptionTypedIsReflowedWhenTheProjectIsWritten) {
    // What the box hands over is kept as typed; the project file's re-flow makes 60-column
    // lines of it and drops the blank ones.
    std::string stored = StoredText(std::string(45, 'a') + " " + std::string(30, 'b') + "\n\n  \nend");
    EXPECT_EQ(stored, std::string(45, 'a') + " " + std::string(30, 'b') + "\r\n\r\n  \r\nend");
    Utilities::ReformatDescription(stored);
    // The first line of 45 + 1 + 30 = 76 characters is over 60 columns, so it breaks after the
    // space and keeps the space at the line's end. The empty line and the spaces-only line are
    // dropped.
    EXPECT_EQ(stored, std::string(45, 'a') + " \r\n" + std::string(30, 'b') + "\r\nend");
}

// The length is measured on the stored form, so each LF counts as the CR LF it becomes: "a\nb"
// counts 4. A multi-byte character counts once.
TEST(DescriptionDialog, LengthCountsALineEndAsTwoCharacters) {
    EXPECT_EQ(StoredLength(""), 0u);
    EXPECT_EQ(StoredLength("abc"), 3u);
    EXPECT_EQ(StoredLength("a\nb"), 4u);
    EXPECT_EQ(StoredLength("\xc3\xa9t\xc3\xa9"), 3u);  // "été": characters, not bytes
}

// FitToLimit compares the text before and after an edit against a limit of 1000 stored characters
// and keeps only as much of the insertion as fits. When nothing is cut, the cursor sits at the
// text's end ("abXc" gives 4). When the insertion is cut, the cursor sits right after its kept
// part: 990 + 3 leaves room for 7, so "0123456" is kept and the cursor is 997. Cursor values are
// byte offsets: 998 plus two two-byte characters gives 1002. A text already over the limit is kept
// whole, and only the insertion is refused.
TEST(DescriptionDialog, AnEditOverTheLimitKeepsWhatFitsOfTheInsertion) {
    const std::string full(1000, 'x');
    const struct {
        const char* name;
        std::string before, after;
        std::string text;
        std::size_t cursor;
    } cases[] = {
        {"fits", "abc", "abXc", "abXc", 4},
        {"typed at the limit", full, full + "y", full, 1000},
        {"paste cut", std::string(995, 'x'), std::string(995, 'x') + "0123456789", std::string(995, 'x') + "01234", 1000},
        {"paste in the middle", std::string(990, 'x') + "END", std::string(990, 'x') + "0123456789END",
         std::string(990, 'x') + "0123456END", 997},
        {"line end does not fit in one space", std::string(999, 'x'), std::string(999, 'x') + "\n", std::string(999, 'x'),
         999},
        {"a long character is kept whole", std::string(998, 'x'), std::string(998, 'x') + "\xc3\xa9\xc3\xa9\xc3\xa9",
         std::string(998, 'x') + "\xc3\xa9\xc3\xa9", 1002},
        {"300000 characters pasted into nothing", "", std::string(300000, 'p'), std::string(1000, 'p'), 1000},
        {"a selection replaced", std::string(1000, 'x'), std::string(500, 'x') + std::string(600, 'r'),
         std::string(500, 'x') + std::string(500, 'r'), 1000},
        {"code put more in before", std::string(1200, 'x'), std::string(1200, 'x') + "z", std::string(1200, 'x'), 1200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FittedText fitted = FitToLimit(c.before, c.after);
        EXPECT_EQ(fitted.Text, c.text);
        EXPECT_EQ(fitted.Cursor, c.cursor);
    }
}

}  // namespace
