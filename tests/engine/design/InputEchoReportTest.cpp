// The input echo page: module header, line layout, choice lines, block switches, blank-line
// counts and the bolt capacity rule.
#include <gtest/gtest.h>

#include <string>

#include "ReportTestLines.h"
#include "SampleProjects.h"
#include "design/InputEcho.h"

namespace {

using ReportTest::HasLine;
using SampleProjects::BuiltInCatalogues;

// UnitSystem 0 gives a page in feet and psi, and 1 gives one in metres and MPa. The description is
// a single line, so the pages below can be matched line by line.
Document ExampleDocument(int16_t units = 0)
{
    Document doc;
    doc.ProjectParms = SampleProjects::EnglishExample();
    doc.UnitSystem = units;
    doc.ProjFileName = "/mine/north.qil";
    doc.ProjTitle = "North Mains";
    doc.ProjDescription = "First line.";
    return doc;
}

// Header 1 puts the module header lines above the title block; 0 leaves them out.
std::string Echo(const Document& doc, int16_t header = 0)
{
    return DELK::InputEchoPage(doc, BuiltInCatalogues(), header);
}

// Only mode 0 makes LoadOutBuf0 do anything. Modes 1, -1 and 2 leave both the stored page and the
// description untouched.
TEST(InputEcho, ModeOtherThanZeroChangesNothing)
{
    Document doc = ExampleDocument();
    doc.OutBuf[0] = "an earlier project's page";
    doc.ProjDescription = "  A\r\n\r\nB  ";
    for (const int16_t mode : {1, -1, 2}) {
        DELK::LoadOutBuf0(doc, BuiltInCatalogues(), 1, mode, -1, -1);
        EXPECT_EQ(doc.OutBuf[0], "an earlier project's page");
        EXPECT_EQ(doc.ProjDescription, "  A\r\n\r\nB  ");
    }
    // This call comes after the loop, so the loop saw the earlier page. Afterwards the stored page
    // equals a fresh Echo of the document, which now holds the re-flowed description with its
    // outer spaces kept.
    DELK::LoadOutBuf0(doc, BuiltInCatalogues(), 0, 0);
    EXPECT_EQ(doc.ProjDescription, "  A\r\nB  ");  // re-flowed in place: blank lines dropped
    EXPECT_EQ(doc.OutBuf[0], Echo(doc));
}

// The page of a project is that of the project without a description with the description put
// in where the engine says it stands, with and without the module header, whose file line
// wraps.
TEST(InputEcho, DescriptionStandsWhereTheEngineSays)
{
    // Both header settings are tried with a short path and with a path over 70 characters. The
    // header and a wrapped file line both move the point where the description goes.
    for (const int16_t header : {0, 1}) {
        for (const std::string& fileName : {std::string("/mine/north.qil"), "/" + std::string(90, 'd') + "/north.qil"}) {
            Document doc = ExampleDocument();
            doc.ProjFileName = fileName;
            doc.ProjDescription = "First line.\r\nSecond line.";
            const std::string page = Echo(doc, header);
            doc.ProjDescription.clear();
            const std::string without = Echo(doc, header);
            // InputEchoDescriptionAt gives the offset in the page without a description where the
            // description text is spliced in. The page with it must match byte for byte, so the
            // description adds nothing else.
            const std::size_t at = DELK::InputEchoDescriptionAt(doc, BuiltInCatalogues(), header);
            ASSERT_LE(at, without.size());
            EXPECT_EQ(without.substr(0, at) + "First line.\r\nSecond line." + without.substr(at), page)
                << "header " << header << ", file " << fileName;
        }
    }
}

// Each bracketed block heading is followed by its text line and one blank line.
TEST(InputEcho, PageStartsWithTheTitleWithoutModuleHeader)
{
    const std::string page = Echo(ExampleDocument());
    EXPECT_EQ(page.rfind("[PROJECT TITLE]\r\nNorth Mains\r\n\r\n[PROJECT DESCRIPTION]\r\nFirst line.\r\n\r\n"
                         "[GEOLOGY PARAMETERS]\r\n", 0), 0u) << page;
}

// The header runs build line, project file line, a blank, an input units line whose labels follow
// UnitSystem, a blank, and then the title block.
TEST(InputEcho, ModuleHeader)
{
    EXPECT_EQ(Echo(ExampleDocument(0), 1).rfind("DELK module build: 1.0.34\r\n"
                                                "Project File: /mine/north.qil\r\n"
                                                "\r\n"
                                                "Input Units:  (ft) (psi)\r\n"
                                                "\r\n"
                                                "[PROJECT TITLE]\r\n", 0), 0u);
    EXPECT_NE(Echo(ExampleDocument(1), 1).find("\r\nInput Units:  (m) (MPa)\r\n\r\n[PROJECT TITLE]"), std::string::npos);
}

// A path that fits within 70 characters after "Project File: " stays on that line. A 60-character
// path with no blank moves to its own line. A path too long even there keeps its last 67
// characters behind "...", making 70. A path with blanks breaks at the last blank that keeps the
// first line within 70.
TEST(InputEcho, ProjectFileLineWrapsAt70)
{
    struct Case { std::string path; std::string lines; };
    const std::string longName = "/" + std::string(59, 'a');            // 60 characters, no blank
    const std::string tooLong = "/" + std::string(70, 'b') + "/end.qil";  // 79 characters, no blank
    const Case cases[] = {
        {longName, "Project File:\r\n" + longName + "\r\n"},
        {tooLong, "Project File:\r\n..." + tooLong.substr(tooLong.size() - 67) + "\r\n"},
        {"/data/Old Workings/North Mains extension with a long name/plan.qil",
         "Project File: /data/Old Workings/North Mains extension with a long\r\nname/plan.qil\r\n"},
    };
    for (const Case& c : cases) {
        Document doc = ExampleDocument();
        doc.ProjFileName = c.path;
        EXPECT_EQ(Echo(doc, 1).rfind("DELK module build: 1.0.34\r\n" + c.lines + "\r\nInput Units:", 0), 0u) << c.path;
    }
}

// Numbers follow a label padded with dots to 58 columns, with the unit after them. Region and rock
// type names are right-aligned to end at column 58.
TEST(InputEcho, ValueAndChoiceLines)
{
    Document doc = ExampleDocument();
    const std::string page = Echo(doc);
    EXPECT_TRUE(HasLine(page, "Depth of Cover" + std::string(44, '.') + "400 (ft)"));
    EXPECT_TRUE(HasLine(page, "CMRR" + std::string(54, '.') + "45"));
    EXPECT_TRUE(HasLine(page, "CMRR Region............................Northern Appalachia"));
    EXPECT_TRUE(HasLine(page, "CMRR Rock Type.......................................Shale"));
    EXPECT_TRUE(HasLine(page, "Unit Weight of Rock.......................................162 (pcf)"));
}

// An empty title or description still writes an empty text line, so each block keeps heading, text
// line and blank line.
TEST(InputEcho, EmptyTitleKeepsItsLine)
{
    Document doc = ExampleDocument();
    doc.ProjTitle.clear();
    doc.ProjDescription.clear();
    EXPECT_EQ(Echo(doc).rfind("[PROJECT TITLE]\r\n\r\n\r\n[PROJECT DESCRIPTION]\r\n\r\n\r\n[GEOLOGY", 0), 0u);
}

// With CMRRManual 1 both lines read Manual Selection whatever region number is set.
TEST(InputEcho, RegionAndRockTypeLines)
{
    Document doc = ExampleDocument();
    doc.ProjectParms.General.CMRRManual = 1;
    doc.ProjectParms.General.CMRRRegion = 7;
    std::string page = Echo(doc);
    EXPECT_TRUE(HasLine(page, "CMRR Region...............................Manual Selection"));
    EXPECT_TRUE(HasLine(page, "CMRR Rock Type............................Manual Selection"));

    // With manual selection off, the names come from the built-in catalogues, and both lines are
    // dropped rather than printed empty.
    doc.ProjectParms.General.CMRRManual = 0;
    page = Echo(doc);
    EXPECT_EQ(page.find("CMRR Region"), std::string::npos);
    EXPECT_EQ(page.find("CMRR Rock Type"), std::string::npos);  // no table to name it from

    // A known region whose rock type name is empty still prints the rock type line, made of the
    // label and dots only.
    doc.ProjectParms.General.CMRRRegion = 4;
    doc.ProjectParms.General.CMRRRockType = 7;  // the empty last row of Utah
    page = Echo(doc);
    EXPECT_TRUE(HasLine(page, "CMRR Region...........................................Utah"));
    EXPECT_TRUE(HasLine(page, "CMRR Rock Type" + std::string(44, '.')));
}

// A switch of -1 writes NO and drops the whole primary block. The page then ends on a NO line
// followed by two blank lines.
TEST(InputEcho, BlocksNeedFlagsOfExactlyOne)
{
    Document doc = ExampleDocument();
    doc.ProjectParms.General.PrimSupport = -1;
    const std::string page = Echo(doc);
    EXPECT_TRUE(HasLine(page, "Analysis of Primary Roof Bolts............................NO"));
    EXPECT_EQ(page.find("[PRIMARY SUPPORT"), std::string::npos);
    EXPECT_EQ(page.substr(page.size() - 8), "NO\r\n\r\n\r\n");
}

// A 0.75 in bolt of grade 60 ksi shows 13.3 tons yield and 19.9 tons ultimate capacity, and the
// block closes with two blank lines.
TEST(InputEcho, PrimaryBlock)
{
    Document doc = ExampleDocument();
    doc.ProjectParms.Primary.BoltGradeStdPrimary = 60;
    const std::string page = Echo(doc);
    EXPECT_NE(page.find("[PRIMARY SUPPORT - ROOF BOLTS]\r\n"
                        "Roof Bolt Length..........................................6 (ft)\r\n"
                        "Number of Roof Bolts per Row..............................4\r\n"
                        "Roof Bolt Row Spacing.....................................4 (ft)\r\n"
                        "Target Stability Factor...................................1\r\n"
                        "Roof Bolt Option..........................Manual Selection\r\n"
                        "Roof Bolt Diameter........................................0.75 (in)\r\n"
                        "Roof Bolt Grade...........................................60 (ksi)\r\n"
                        "Roof Bolt Yield Capacity..................................13.3 (tons)\r\n"
                        "Roof Bolt Ultimate Capacity...............................19.9 (tons)\r\n"
                        "\r\n\r\n"),
              std::string::npos)
        << page;
}

// Grade basis 1 adds the Ultimate Strength line. A 20 mm bolt of 690 MPa gives 157 kN yield and
// 217 kN ultimate. The third SecEntriesSys flag enables the entry roof bolts, whose block repeats
// the same lines.
TEST(InputEcho, MetricUltimateStrengthOffTheList)
{
    Document doc = ExampleDocument(1);
    doc.GradeBasis = 1;
    ProjectRecord& r = doc.ProjectParms;
    r.Primary.BoltDiameterStdPrimary = 20;
    r.Primary.BoltGradeStdPrimary = 690;  // 100.076 ksi: not 100, so the linear rule gives the grade
    r.General.SecondSupEntries = 1;
    r.SecEntry.SecEntriesSys = {0, 0, 1, 0};
    r.SecEntry.BoltDiameterStdSecEntry = 20;
    r.SecEntry.BoltGradeStdSecEntry = 690;
    const std::string page = Echo(doc);
    const std::string capacities = "Roof Bolt Grade specified as Ultimate Strength\r\n"
                                   "Roof Bolt Option..........................Manual Selection\r\n"
                                   "Roof Bolt Diameter........................................20 (mm)\r\n"
                                   "Roof Bolt Grade...........................................690 (MPa)\r\n"
                                   "Roof Bolt Yield Capacity..................................157 (kN)\r\n"
                                   "Roof Bolt Ultimate Capacity...............................217 (kN)\r\n";
    const std::size_t first = page.find(capacities);
    ASSERT_NE(first, std::string::npos) << page;
    // Searching from one past the first match requires a second, separate copy.
    EXPECT_NE(page.find(capacities, first + 1), std::string::npos) << "the entry roof bolts show the same";
}

// After the last primary line the page leaves three blank lines before the intersection block.
// Once secondary entries are on, the NO line of the standing support evaluation comes before it
// with two blank lines.
TEST(InputEcho, BlankLinesBeforeTheIntersectionBlock)
{
    Document doc = ExampleDocument();
    doc.ProjectParms.General.SecondSupInter = 1;
    std::string page = Echo(doc);
    EXPECT_NE(page.find("(tons)\r\n\r\n\r\n\r\n[SECONDARY INTERSECTION SUPPORT]\r\n"), std::string::npos) << page;

    doc.ProjectParms.General.SecondSupEntries = 1;
    page = Echo(doc);
    EXPECT_NE(page.find("Evaluation of Standing Support Systems....................NO\r\n\r\n\r\n"
                        "[SECONDARY INTERSECTION SUPPORT]\r\n"),
              std::string::npos)
        << page;
}

// BoltOptionsSecInter 0 selects the table option, which shows the table's description, diameter
// and grade. The third and fourth SecInterSys flags turn on bolts and standing supports. With no
// type set, the type line keeps its trailing blank.
TEST(InputEcho, TableBoltAndStandingSupportInTheIntersection)
{
    Document doc = ExampleDocument();
    ProjectRecord& r = doc.ProjectParms;
    r.General.PrimSupport = 0;
    r.General.SecondSupInter = 1;
    r.SecInter.SecInterSys = {0, 0, 1, 1};
    r.SecInter.BoltOptionsSecInter = 0;
    r.SecInter.BoltTableDescSecInter = "No. 6 rebar";
    r.SecInter.BoltTableDiamSecInter = 0.75f;
    r.SecInter.BoltTableGradeSecInter = 60;
    r.SecInter.BoltNumberSecInter = 8;
    r.SecInter.SupportCapSecInter = 55;
    r.SecInter.SupportNumberSecInter = 4;
    const std::string page = Echo(doc);
    EXPECT_NE(page.find("[SECONDARY INTERSECTION SUPPORT - ROOF BOLTS]\r\n"
                        "Roof Bolt Length..........................................6 (ft)\r\n"
                        "Number of Roof Bolts......................................8\r\n"
                        "Roof Bolt Option................Select from Standard Table\r\n"
                        "Bolt Description...............................No. 6 rebar\r\n"
                        "Roof Bolt Diameter........................................0.75 (in)\r\n"
                        "Roof Bolt Grade...........................................60 (ksi)\r\n"
                        "Roof Bolt Yield Capacity..................................13.3 (tons)\r\n"
                        "Roof Bolt Ultimate Capacity...............................19.9 (tons)\r\n"
                        "\r\n"
                        "[SECONDARY INTERSECTION SUPPORT - STANDING SUPPORTS]\r\n"
                        "Standing Support Type: \r\n"
                        "Standing Support Capacity.................................55 (tons)\r\n"
                        "Number of Standing Supports...............................4\r\n"
                        "\r\n"),
              std::string::npos)
        << page;
    // The page ends on the standing support count followed by a single blank line.
    EXPECT_EQ(page.substr(page.size() - 5), "4\r\n\r\n");
}

}  // namespace
