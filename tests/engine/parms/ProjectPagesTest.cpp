// The pages of the project as it stands: what the parameters dialog's Results makes when the
// dialog is opened on the project, never a page an earlier run left behind.
#include <gtest/gtest.h>

#include <string>

#include "SampleProjects.h"
#include "design/InputEcho.h"
#include "parms/ParmsCommands.h"
#include "parms/ParmsLoad.h"
#include "parms/ProjectPages.h"
#include "project/Document.h"

using namespace Parms;

namespace {

Document Project() {
    Document doc;
    doc.ProjectParms = SampleProjects::DialogExample();
    doc.ProjSaved = FlagTrue;
    doc.ProjEmpty = FlagFalse;
    doc.ProjTitle = "Pages";
    return doc;
}

// The pages the dialog's Results gives on doc as it stands.
Document ResultsPressed(Document doc) {
    Catalogues cat = SampleProjects::BuiltInCatalogues();
    NullHistory history;
    ParmsControls controls = OpenParms(doc, cat, history).Controls;
    EXPECT_TRUE(PressResults(controls, doc, cat, 0).PagesWritten);
    return doc;
}

TEST(ProjectPages, AreThePagesOfResultsOnTheProjectWhateverTheDocumentHolds) {
    Document doc = Project();
    const Document expected = ResultsPressed(doc);
    // An earlier run of other values left its pages and work copy behind.
    doc.OutBuf[0] = "stale echo";
    doc.OutBuf[1] = "stale design";
    doc.WorkParms.General.DepthofCover = 2000;
    const Document before = doc;
    const ProjectPages pages = MakeProjectPages(doc, SampleProjects::BuiltInCatalogues(), 0);
    ASSERT_TRUE(pages.Made());
    EXPECT_EQ(pages.InputEcho, expected.OutBuf[0]);
    EXPECT_EQ(pages.Design, expected.OutBuf[1]);
    EXPECT_EQ(pages.Work, expected.WorkParms);
    EXPECT_EQ(doc.OutBuf, before.OutBuf);
    EXPECT_EQ(doc.WorkParms, before.WorkParms);
}

TEST(ProjectPages, ValuesThatFailTheirChecksGivePageZeroAndTheReasons) {
    Document doc = Project();
    doc.ProjectParms.General.CMRR = 0;
    const ProjectPages pages = MakeProjectPages(doc, SampleProjects::BuiltInCatalogues(), 0);
    EXPECT_FALSE(pages.Made());
    ASSERT_EQ(pages.Refusals.size(), 1u);
    EXPECT_EQ(pages.Refusals[0].Message, "Invalid CMRR");
    EXPECT_TRUE(pages.Design.empty());
    Document echo = doc;
    DELK::LoadOutBuf0(echo, SampleProjects::BuiltInCatalogues(), 0, 0);
    EXPECT_EQ(pages.InputEcho, echo.OutBuf[0]);
    EXPECT_EQ(DesignNotMadeMessage(pages),
              "Page 1, the design calculations, is left out: the project's values fail their checks.\r\nInvalid CMRR");
}

TEST(ProjectPages, TakenForTheCostResultsTheyReplacePageZeroAndTheWorkCopyButNotTheProject) {
    Document doc = Project();
    doc.OutBuf[1] = "stale design";
    doc.WorkParms.General.DepthofCover = 2000;
    doc.WorkParms.Cost.BoltCost = 7;
    const ProjectRecord project = doc.ProjectParms;
    const ProjectPages pages = MakeProjectPages(doc, SampleProjects::BuiltInCatalogues(), 0);

    TakeProjectInputs(doc, pages);  // the cost run's window: page 1 stays the cost page
    EXPECT_EQ(doc.OutBuf[0], pages.InputEcho);
    EXPECT_EQ(doc.OutBuf[1], "stale design");
    EXPECT_EQ(doc.WorkParms.General, pages.Work.General);
    EXPECT_EQ(doc.WorkParms.SecInter, pages.Work.SecInter);
    EXPECT_EQ(doc.WorkParms.Cost.BoltCost, 7.0f);
    EXPECT_EQ(doc.ProjectParms, project);
}

// A print: the input echo alone until the project has had a run; after one, both pages made
// afresh from the project as it stands, or page 0 and the reason when its values fail.
TEST(ProjectPages, APrintHoldsPageOneOnlyAfterARunAndThenTheProjectsOwn) {
    struct Case {
        const char* name;
        const char* pageOne;  // what an earlier run left; empty: no run
        int16_t cmrr;         // 0 fails its check
        bool designPrinted;
        const char* leftOut;
    };
    const Case cases[] = {
        {"no run", "", 45, false, ""},
        {"no run, values refused", "", 0, false, ""},
        {"a run of other values", "stale design", 45, true, ""},
        {"a run, values refused now", "stale design", 0, false,
         "Page 1, the design calculations, is left out: the project's values fail their checks.\r\nInvalid CMRR"},
    };
    const Catalogues cat = SampleProjects::BuiltInCatalogues();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document doc = Project();
        doc.ProjectParms.General.CMRR = c.cmrr;
        doc.OutBuf[0] = "stale echo";
        doc.OutBuf[1] = c.pageOne;
        Document echo = doc;
        DELK::LoadOutBuf0(echo, cat, 0, 0);
        const ProjectPages project = MakeProjectPages(doc, cat, 0);

        const PrintedReport report = ReportToPrint(doc, cat, 0);
        const std::vector<std::string> expected =
            c.designPrinted ? std::vector<std::string>{project.InputEcho, project.Design}
                            : std::vector<std::string>{echo.OutBuf[0]};
        EXPECT_EQ(report.Pages, expected);
        EXPECT_EQ(report.LeftOut, c.leftOut);
        EXPECT_EQ(doc.OutBuf[0], report.Pages[0]) << "page 0 rebuilt";
        EXPECT_EQ(doc.OutBuf[1], c.pageOne) << "page 1 of the run kept";
    }
}

}  // namespace
