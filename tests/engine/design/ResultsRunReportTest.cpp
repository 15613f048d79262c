// The results run: the dialog's values reach both pages while the open project stays as it was.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "ReportTestLines.h"
#include "SampleProjects.h"
#include "design/DesignReport.h"
#include "design/InputEcho.h"
#include "design/ResultsRun.h"

namespace {

using ReportTest::HasLine;
using SampleProjects::BuiltInCatalogues;

// The project and work copies differ in the fields the tests watch: SecondSupEntries, a table
// text, and bolt costs of 3 and 7.
Document OpenProject()
{
    Document doc;
    doc.ProjectParms = SampleProjects::EnglishExample();
    doc.ProjectParms.General.SecondSupEntries = 1;
    doc.ProjectParms.Primary.BoltTableDescPrimary = "kept text";
    doc.ProjectParms.Cost.BoltCost = 3;
    doc.WorkParms.Cost.BoltCost = 7;
    doc.ProjSaved = FlagTrue;
    doc.ProjTitle = "Title";
    return doc;
}

TEST(ResultsRun, PagesShowTheWorkCopyAndTheProjectStaysAsItWas)
{
    Document doc = OpenProject();
    const ProjectRecord project = doc.ProjectParms;
    ProjectRecord work = project;
    work.General.CMRR = 50;
    work.General.SecondSupEntries = 0;
    work.Primary.BoltTableDescPrimary = "dialog text";
    // RunResults copies General and Primary into WorkParms but leaves WorkParms.Cost alone, so
    // BoltCost stays 7 rather than becoming 99.
    work.Cost.BoltCost = 99;  // the cost part is never taken

    const DELK::ResultsRunOutcome outcome = DELK::RunResults(doc, work, BuiltInCatalogues(), 0);
    ASSERT_TRUE(outcome.ok) << outcome.message;

    // The run writes only work-side state: the project record and its saved flag are unchanged.
    // MaxOutPage 1 means pages 0 and 1 were filled.
    EXPECT_EQ(doc.ProjectParms, project);
    EXPECT_EQ(doc.ProjSaved, FlagTrue);
    EXPECT_EQ(doc.MaxOutPage, 1);
    EXPECT_EQ(doc.InputKind, 1);
    EXPECT_EQ(doc.WorkParms.General, work.General);
    EXPECT_EQ(doc.WorkParms.Primary, work.Primary);
    EXPECT_EQ(doc.WorkParms.Cost.BoltCost, 7);

    // Page 0 echoes the dialog's values: CMRR 50, and SecondSupEntries 0 printed as NO.
    EXPECT_TRUE(HasLine(doc.OutBuf[0], "CMRR......................................................50"));
    EXPECT_TRUE(HasLine(doc.OutBuf[0], "Analysis of Secondary Support: Entries....................NO"));
    // Page 1 must equal the design report built directly from the work copy, so the run adds
    // nothing of its own.
    EXPECT_EQ(doc.OutBuf[1], DELK::DesignReportPage(work, 0, 0, BuiltInCatalogues()));
    EXPECT_TRUE(HasLine(doc.OutBuf[1], "Suggested Sum of Diagonals................................65.1 (ft)"));
}

// A NaN never equals itself, and -0.0 equals 0.0, so a plain record comparison cannot show these
// fields survived. Their bits are checked through bit_cast instead.
TEST(ResultsRun, ProjectComesBackBitForBit)
{
    Document doc = OpenProject();
    // Values that compare unequal or equal to others although their bits differ.
    doc.ProjectParms.General.DepthofCover = std::bit_cast<float>(uint32_t{0x7fc01234});  // a NaN with a payload
    doc.ProjectParms.Primary.RowSpacingPrimary = -0.0f;
    const ProjectRecord project = doc.ProjectParms;

    ProjectRecord work = SampleProjects::EnglishExample();
    // A zero row spacing and entry width leave PSUP uncomputable, which the report shows as "--".
    work.Primary.RowSpacingPrimary = 0;   // no PSUP can be computed from this
    work.General.EntryWidth = 0;
    work.General.SecondSupEntries = 1;
    work.SecEntry.SecEntriesSys = {1, 1, 1, 1};
    ASSERT_TRUE(DELK::RunResults(doc, work, BuiltInCatalogues(), 1).ok);

    EXPECT_EQ(std::bit_cast<uint32_t>(doc.ProjectParms.General.DepthofCover), 0x7fc01234u);
    EXPECT_EQ(std::bit_cast<uint32_t>(doc.ProjectParms.Primary.RowSpacingPrimary), 0x80000000u);
    EXPECT_EQ(doc.ProjectParms.Primary, project.Primary);
    EXPECT_EQ(doc.ProjectParms.SecEntry, project.SecEntry);
    EXPECT_TRUE(HasLine(doc.OutBuf[1], "Actual PSUP for this design...............................--"));
}

TEST(ResultsRun, WorkCopyMayBeTheDocumentsOwn)
{
    Document doc = OpenProject();
    const ProjectRecord project = doc.ProjectParms;
    doc.WorkParms = project;
    doc.WorkParms.General.CMRR = 60;
    // The work copy is the document's own WorkParms, so the run must still read correct values
    // while writing into the same record. CMRR 60 survives and reaches page 0.
    ASSERT_TRUE(DELK::RunResults(doc, doc.WorkParms, BuiltInCatalogues(), 0).ok);
    EXPECT_EQ(doc.WorkParms.General.CMRR, 60);
    EXPECT_EQ(doc.ProjectParms, project);
    EXPECT_TRUE(HasLine(doc.OutBuf[0], "CMRR......................................................60"));
}

TEST(ResultsRun, EveryRunRebuildsBothPages)
{
    Document doc = OpenProject();
    // Pages 2 to 4 are preset to show that a run rebuilds only pages 0 and 1; "two" must survive
    // both runs.
    doc.OutBuf = {"old 0", "old 1", "two", "three", "four"};
    ProjectRecord work = doc.ProjectParms;
    ASSERT_TRUE(DELK::RunResults(doc, work, BuiltInCatalogues(), 0).ok);
    const std::string firstEcho = doc.OutBuf[0];
    work.General.CMRR = 30;
    // A second run with a changed CMRR must replace page 0 rather than keep the first echo.
    ASSERT_TRUE(DELK::RunResults(doc, work, BuiltInCatalogues(), 0).ok);
    EXPECT_NE(doc.OutBuf[0], firstEcho);
    EXPECT_TRUE(HasLine(doc.OutBuf[0], "CMRR......................................................30"));
    EXPECT_TRUE(HasLine(doc.OutBuf[1], "Suggested Sum of Diagonals................................57.5 (ft)"));
    EXPECT_EQ(doc.OutBuf[2], "two");
}

}  // namespace
