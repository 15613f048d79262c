// The Results and OK commands of the parameters dialog, run on an opened project.
#include <gtest/gtest.h>

#include <string>

#include "ParmsTestSupport.h"
#include "SampleProjects.h"
#include "parms/ParmsCommands.h"
#include "parms/ParmsLoad.h"
#include "project/Document.h"

using namespace Parms;

namespace {

// A sample project opened into dialog controls through OpenParms. The project is marked saved and
// non-empty first, so the tests can see whether a command changes those flags.
struct Dialog {
    Document doc;
    Catalogues cat = SampleProjects::BuiltInCatalogues();
    NullHistory history;
    ParmsControls controls;

    Dialog() {
        doc.ProjectParms = SampleProjects::DialogExample();
        doc.ProjSaved = FlagTrue;
        doc.ProjEmpty = FlagFalse;
        controls = OpenParms(doc, cat, history).Controls;
    }
};

// Results fills WorkParms and the output pages from the edited controls, with page 1 carrying the
// entry rock load 10.0. ProjectParms and the saved and empty flags stay as before, and
// ParmsChanged ends false.
TEST(ParmsResults, WritesThePagesFromTheControlsAndLeavesTheProjectAlone) {
    Dialog d;
    const ProjectRecord before = d.doc.ProjectParms;
    d.controls.txtDepthofCover = "500";
    const ResultsOutcome outcome = PressResults(d.controls, d.doc, d.cat, 0);
    ASSERT_TRUE(outcome.Failures.empty());
    ASSERT_TRUE(outcome.PagesWritten) << outcome.Message;
    EXPECT_EQ(d.doc.ProjectParms, before);
    EXPECT_EQ(d.doc.ProjSaved, FlagTrue);
    EXPECT_EQ(d.doc.ProjEmpty, FlagFalse);
    EXPECT_EQ(d.doc.WorkParms.General.DepthofCover, 500.0f);
    EXPECT_EQ(d.doc.WorkParms.SecEntry.RockLoadEntry, 10.0f);
    EXPECT_EQ(d.doc.MaxOutPage, 1);
    EXPECT_EQ(d.doc.InputKind, 1);
    EXPECT_FALSE(d.doc.OutBuf[0].empty());
    EXPECT_NE(d.doc.OutBuf[1].find("10.0"), std::string::npos);
    EXPECT_EQ(d.controls.txtDepthofCover, "500");
    EXPECT_FALSE(d.controls.ParmsChanged);
}

// CMRR 0 fails validation here, although the general read-outs compute with it. The failure leaves
// WorkParms and the previous output page unchanged.
TEST(ParmsResults, FailingValidationComputesNothing) {
    Dialog d;
    d.doc.WorkParms.General.DepthofCover = 123;
    d.doc.OutBuf[1] = "previous page";
    d.controls.txtCMRR = "0";
    const ResultsOutcome outcome = PressResults(d.controls, d.doc, d.cat, 0);
    ASSERT_EQ(outcome.Failures.size(), 1u);
    EXPECT_EQ(outcome.Failures[0].Message, "Invalid CMRR");
    EXPECT_FALSE(outcome.PagesWritten);
    EXPECT_EQ(d.doc.WorkParms.General.DepthofCover, 123.0f);
    EXPECT_EQ(d.doc.OutBuf[1], "previous page");
}

// PressOK returns the failures and sets OKPressed only when that list is empty; here that happens
// after the zero rock-load height becomes 8.
TEST(ParmsOK, SetsTheOKFlagOnlyWhenEverySectionPasses) {
    Dialog d;
    d.controls.txtRockLoadHeight = "0";
    EXPECT_EQ(PressOK(d.controls, 0).size(), 1u);
    EXPECT_FALSE(d.controls.OKPressed);
    d.controls.txtRockLoadHeight = "8";
    EXPECT_TRUE(PressOK(d.controls, 0).empty());
    EXPECT_TRUE(d.controls.OKPressed);
}

}  // namespace
