/*
 * Checks the Options dialog's bolt lists for the English, metric and Australian editors, each
 * holding grade, UTS and diameter lists. Only the chosen kind of an editor is enabled. AddBolt and
 * DeleteBolt change the active list and return a message when they refuse. ResetDefaultBolt
 * refills that list from a rebuilt working catalogue, CheckBoltPairs requires grade and UTS lists
 * of equal length, and SaveBoltLists writes every list back into a Catalogues. Opened() gives
 * controls filled from the built-in catalogues.
 */
#include "options/BoltListEditing.h"

#include <gtest/gtest.h>

#include "OptionsTestSupport.h"

using namespace Options;
using OptionsTest::Opened;
using OptionsTest::Texts;

namespace {

ListBox& List(OptionsControls& c, int editor, int kind) { return c.Bolts[editor].Lists[kind]; }

// Each editor opens on its first kind: the English one on grade and the Australian one on UTS.
TEST(BoltListEditing, OpeningShowsTheCataloguesAndEnablesTheFirstKind) {
    OptionsControls c = Opened();
    EXPECT_EQ(List(c, EditorEnglish, KindGrade).Items, Texts({"40", "55", "60", "75", "90", "100"}));
    EXPECT_EQ(List(c, EditorEnglish, KindDiameter).Items, Texts({"0.625", "0.75", "0.875", "0.688", "0.804"}));
    EXPECT_EQ(List(c, EditorMetric, KindDiameter).Items, Texts({"15.88", "19", "22.22", "17.48", "20.42"}));
    EXPECT_EQ(List(c, EditorAustralian, KindUTS).Items, Texts({"840", "440"}));
    EXPECT_EQ(List(c, EditorAustralian, KindDiameter).Items, Texts({"21.7", "21.7"}));
    EXPECT_TRUE(List(c, EditorEnglish, KindGrade).Enabled);
    EXPECT_FALSE(List(c, EditorEnglish, KindUTS).Enabled);
    EXPECT_TRUE(List(c, EditorAustralian, KindUTS).Enabled);
    EXPECT_FALSE(List(c, EditorAustralian, KindDiameter).Enabled);

    // Choosing a kind switches lists only in the editor it is given.
    ChooseBoltKind(c.Bolts[EditorAustralian], EditorAustralian, KindDiameter);
    EXPECT_FALSE(List(c, EditorAustralian, KindUTS).Enabled);
    EXPECT_TRUE(List(c, EditorAustralian, KindDiameter).Enabled);
    EXPECT_TRUE(List(c, EditorMetric, KindGrade).Enabled);  // the metric editor is left alone
}

struct AddCase {
    int editor;
    int kind;
    const char* typed;
    const char* message;  // nullptr: appended
};

// A typed value has no range: any number is added, 0 and negative ones too.
TEST(BoltListEditing, AddRefusesBlankBadFullAndRepeatedValues) {
    // The typed text is compared as text, so "75.0" is a new entry beside "75". "2e" and "1e39",
    // which exceeds a float, are refused as not numbers. A full list is refused even for a new
    // value: the Australian lists already hold two entries and are full.
    const AddCase table[] = {
        {EditorEnglish, KindGrade, "80", nullptr},
        {EditorEnglish, KindGrade, "75.0", nullptr},  // another form of 75 is another entry
        {EditorEnglish, KindGrade, "  ", "Please enter a value in the text box above."},
        {EditorEnglish, KindGrade, "", "Please enter a value in the text box above."},
        {EditorEnglish, KindGrade, "abc", "Please enter a number in the text box above."},
        {EditorEnglish, KindGrade, "2e", "Please enter a number in the text box above."},
        {EditorEnglish, KindDiameter, "1e39", "Please enter a number in the text box above."},
        {EditorMetric, KindUTS, "-5", nullptr},
        {EditorMetric, KindUTS, "0", nullptr},
        {EditorEnglish, KindDiameter, " -0.5 ", nullptr},
        {EditorEnglish, KindGrade, "75", "Grade entry exists. New value not added"},
        {EditorMetric, KindUTS, "690", "UTS entry exists. New value not added"},
        {EditorMetric, KindDiameter, "19", "Diameter entry exists. New value not added"},
        {EditorAustralian, KindUTS, "500", "Maximum UTS entries have been reached. Please delete a value first"},
        {EditorAustralian, KindDiameter, "22", "Maximum diameter entries have been reached. Please delete a value first"},
    };
    // Each row opens fresh controls, so an entry added by one row cannot make a later row full or
    // repeated.
    for (const AddCase& row : table) {
        OptionsControls c = Opened();
        BoltListEditor& e = c.Bolts[row.editor];
        ChooseBoltKind(e, row.editor, row.kind);
        e.txtItem = row.typed;
        const auto before = e.Lists[row.kind].Items;
        SCOPED_TRACE(BoltListName(row.editor, row.kind) + " + '" + row.typed + "'");
        const auto message = AddBolt(e, row.editor);
        if (!row.message) {
            EXPECT_FALSE(message.has_value());
            ASSERT_EQ(e.Lists[row.kind].Items.size(), before.size() + 1);
            // The entry is the typed text itself, blanks included: " -0.5 " is stored with its
            // blanks.
            EXPECT_EQ(e.Lists[row.kind].Items.back(), row.typed);
            EXPECT_EQ(e.txtItem, row.typed);  // the box keeps its text
        } else {
            EXPECT_EQ(message.value_or(""), row.message);
            EXPECT_EQ(e.Lists[row.kind].Items, before);
        }
    }
}

// The English grade list takes ten entries, the six of the catalogue and four more. The eleventh
// is refused until deleting index 0 removes "40", after which "150" goes at the end and "55" comes
// first.
TEST(BoltListEditing, AFullListTakesANewValueOnlyAfterADelete) {
    OptionsControls c = Opened();
    BoltListEditor& e = c.Bolts[EditorEnglish];
    for (const char* v : {"110", "120", "130", "140"}) {
        e.txtItem = v;
        ASSERT_FALSE(AddBolt(e, EditorEnglish));
    }
    e.txtItem = "150";
    EXPECT_EQ(AddBolt(e, EditorEnglish).value_or(""),
              "Maximum grade entries have been reached. Please delete a value first");
    e.Lists[KindGrade].ListIndex = 0;
    EXPECT_FALSE(DeleteBolt(e, EditorEnglish));
    EXPECT_FALSE(AddBolt(e, EditorEnglish));
    EXPECT_EQ(e.Lists[KindGrade].Items.front(), "55");
    EXPECT_EQ(e.Lists[KindGrade].Items.back(), "150");
}

// A new list has no selection, so delete first returns the kind's message. Once index 1 is
// selected and deleted, the entry that was at index 2 moves up into its place.
TEST(BoltListEditing, DeleteNeedsASelectedEntry) {
    const char* messages[] = {"Please select a grade value to delete", "Please select a UTS value to delete",
                              "Please select a diameter value to delete"};
    for (int kind = 0; kind < KindCount; ++kind) {
        OptionsControls c = Opened();
        BoltListEditor& e = c.Bolts[EditorMetric];
        ChooseBoltKind(e, EditorMetric, kind);
        EXPECT_EQ(DeleteBolt(e, EditorMetric).value_or(""), messages[kind]);
        e.Lists[kind].ListIndex = 1;
        const auto second = e.Lists[kind].Items[2];
        EXPECT_FALSE(DeleteBolt(e, EditorMetric));
        EXPECT_EQ(e.Lists[kind].Items[1], second);  // the entries after it move up
    }
}

TEST(BoltListEditing, ResetDefaultRefillsOnlyTheActiveListFromARebuiltWorkingCopy) {
    OptionsControls c = Opened();
    Catalogues edited = SampleProjects::BuiltInCatalogues();
    // 71 replaces the catalogue's 70, so the reset's rebuilt copy can be seen to bring back 70.
    edited.BoltUTSENG[0] = 71;
    c.Work = edited;
    FillBoltList(c, EditorEnglish, KindUTS);
    BoltListEditor& e = c.Bolts[EditorEnglish];
    e.txtItem = "80";
    ASSERT_FALSE(AddBolt(e, EditorEnglish));  // into the grade list

    // The reset rebuilds the working copy and refills only the active UTS list, so c.Work holds 70
    // again while the added "80" stays in the grade list on screen.
    ChooseBoltKind(e, EditorEnglish, KindUTS);
    ResetDefaultBolt(c, EditorEnglish);
    EXPECT_EQ(e.Lists[KindUTS].Items, Texts({"70", "85", "90", "100", "116", "125"}));
    EXPECT_EQ(e.Lists[KindGrade].Items.back(), "80");  // stays on screen
    EXPECT_EQ(c.Work.BoltUTSENG[0], 70.0f);
}

// Opened lists pair, so no failure is reported. One extra metric UTS value gives 6 grades against
// 7 UTS values and points at page 2 and the lstBoltUTS_1 control. A matching extra grade makes the
// lists pair again.
TEST(BoltListEditing, GradeAndUtsListsOfOneUnitSystemMustPair) {
    OptionsControls c = Opened();
    EXPECT_FALSE(CheckBoltPairs(c));
    c.Bolts[EditorMetric].Lists[KindUTS].Items.push_back("900");
    const auto failure = CheckBoltPairs(c);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Page, 2);
    EXPECT_EQ(failure->Focus, "lstBoltUTS_1");
    EXPECT_EQ(failure->Message,
              "The bolt grade and bolt UTS lists must hold the same number of entries, since each grade pairs "
              "with the UTS in the same place (now 6 grades and 7 UTS values)");
    c.Bolts[EditorMetric].Lists[KindGrade].Items.push_back("700");
    EXPECT_FALSE(CheckBoltPairs(c));
    // Diameter lists pair with nothing.
    c.Bolts[EditorEnglish].Lists[KindDiameter].Items.clear();
    EXPECT_FALSE(CheckBoltPairs(c));
}

// Each catalogue list is stored with the index of its last entry. Two English grades give 1, an
// emptied diameter list gives -1, and one Australian UTS value gives 0. The untouched Australian
// diameters give 1 and the six metric UTS values give 5.
TEST(BoltListEditing, SaveWritesEveryListTheAustralianOnesIncluded) {
    OptionsControls c = Opened();
    c.Bolts[EditorEnglish].Lists[KindGrade].Items = Texts({"40", "80"});
    c.Bolts[EditorEnglish].Lists[KindDiameter].Items.clear();
    c.Bolts[EditorAustralian].Lists[KindUTS].Items = Texts({"830"});
    Catalogues cat = SampleProjects::BuiltInCatalogues();
    SaveBoltLists(c, cat);
    EXPECT_EQ(cat.BoltGradeIndexENG, 1);
    EXPECT_EQ(cat.BoltGradeENG[1], 80.0f);
    EXPECT_EQ(cat.BoltDiamIndexENG, -1);
    EXPECT_EQ(cat.BoltUTSIndexMETAUS, 0);
    EXPECT_EQ(cat.BoltUTSMETAUS[0], 830.0f);
    EXPECT_EQ(cat.BoltDiamIndexMETAUS, 1);
    EXPECT_EQ(cat.BoltUTSIndexMET, 5);
}

}  // namespace
