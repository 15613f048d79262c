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
    EXPECT_EQ(ResultsClosedMessage(pages),
              "The results on show are closed: the project's values fail their checks.\r\nInvalid CMRR");
}

TEST(ProjectPages, TakenTheyReplaceThePagesAndTheWorkCopyButNotTheProject) {
    Document doc = Project();
    doc.OutBuf[1] = "stale design";
    doc.WorkParms.General.DepthofCover = 2000;
    doc.WorkParms.Cost.BoltCost = 7;
    const ProjectRecord project = doc.ProjectParms;
    const ProjectPages pages = MakeProjectPages(doc, SampleProjects::BuiltInCatalogues(), 0);

    Document inputs = doc;
    TakeProjectInputs(inputs, pages);  // the cost run's window: page 1 stays the cost page
    EXPECT_EQ(inputs.OutBuf[0], pages.InputEcho);
    EXPECT_EQ(inputs.OutBuf[1], "stale design");
    EXPECT_EQ(inputs.WorkParms.General, pages.Work.General);
    EXPECT_EQ(inputs.WorkParms.Cost.BoltCost, 7.0f);

    TakeProjectPages(doc, pages);
    EXPECT_EQ(doc.OutBuf[0], pages.InputEcho);
    EXPECT_EQ(doc.OutBuf[1], pages.Design);
    EXPECT_EQ(doc.WorkParms.General, pages.Work.General);
    EXPECT_EQ(doc.WorkParms.SecInter, pages.Work.SecInter);
    EXPECT_EQ(doc.WorkParms.Cost.BoltCost, 7.0f);
    EXPECT_EQ(doc.MaxOutPage, 1);
    EXPECT_EQ(doc.InputKind, InputKindParameters);
    EXPECT_EQ(doc.ProjectParms, project);
}

}  // namespace
