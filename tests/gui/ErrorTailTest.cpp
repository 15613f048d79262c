/*
 * Tests the error tail through a scripted shell. HandleError turns one error number into numbered
 * history lines and, when asked to show it, a message box whose scripted answer picks the returned
 * action. RunWithErrorTail repeats a step that returns an error number for as long as the answers
 * say retry. Each test builds a fresh fixture, queues the box answers before the calls that use
 * them, then checks the action returned, the boxes shown and the history text.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "messages/HistoryModel.h"
#include "ScriptedShell.h"
#include "services/ErrorTail.h"

namespace {

using Fixture = ScriptedShell;

}  // namespace

TEST(HandleError, FileNotFoundWritesTwoLinesAndOffersRetryAndCancel) {
    Fixture f;
    // Setting the titles first is what gives the boxes the "Project Parameters: Error" title. The
    // two queued answers are taken in order, one by each call below.
    Utilities::SetMessageTitles(f.titles, 2);
    f.boxes.Answer(MsgBox::ResultRetry);
    f.boxes.Answer(MsgBox::ResultCancel);
    // The same error 53 gives Retry on a Retry answer and Continue on Cancel. Each call writes its
    // own two lines, numbered on from the last one in the history.
    EXPECT_EQ(Utilities::HandleError(f.services, 53, true), Utilities::ErrorAction::Retry);
    EXPECT_EQ(Utilities::HandleError(f.services, 53, true), Utilities::ErrorAction::Continue);
    EXPECT_EQ(f.history.Text(),
              "1. Error  53:File not found\r\n"
              "2. Project Parameters: Error: Error occurred: File not found (53)\r\n"
              "3. Error  53:File not found\r\n"
              "4. Project Parameters: Error: Error occurred: File not found (53)\r\n");
    ASSERT_EQ(f.boxes.Shown().size(), 2u);
    EXPECT_EQ(f.boxes.Shown()[0].title, "Project Parameters: Error");
    EXPECT_EQ(f.boxes.Shown()[0].style, 5);
}

TEST(HandleError, SilentFileNotFoundContinuesWithoutBoxOrLine) {
    Fixture f;
    // With showing turned off, error 53 neither asks the user nor writes to the history.
    EXPECT_EQ(Utilities::HandleError(f.services, 53, false), Utilities::ErrorAction::Continue);
    EXPECT_TRUE(f.boxes.Shown().empty());
    EXPECT_EQ(f.history.Text(), "");
}

TEST(HandleError, CancelledDialogLogsItsTextOnly) {
    Fixture f;
    // 32755 never shows a box; only its text reaches the history.
    EXPECT_EQ(Utilities::HandleError(f.services, 32755, true), Utilities::ErrorAction::Cancelled);
    EXPECT_TRUE(f.boxes.Shown().empty());
    EXPECT_EQ(f.history.Text(), "1. Cancel was selected.\r\n");
}

// No titles were set in this test, so the box uses the program title. The last check shows that
// the shell's error title keeps that value afterwards.
TEST(HandleError, BeforeAnyDialogTheBoxCarriesTheProgramTitleFromThenOn) {
    Fixture f;
    EXPECT_EQ(Utilities::HandleError(f.services, 6, true), Utilities::ErrorAction::GiveUp);
    ASSERT_EQ(f.boxes.Shown().size(), 1u);
    EXPECT_EQ(f.boxes.Shown()[0].title, "Brindlecap");
    EXPECT_EQ(f.boxes.Shown()[0].text, "Error occurred: Overflow (6). Procedure Terminated");
    EXPECT_EQ(f.boxes.Shown()[0].style, 0);
    EXPECT_EQ(f.history.Text(), "1. Error  6:Overflow\r\n2. Message: Error occurred: Overflow (6). Procedure Terminated\r\n");
    EXPECT_EQ(f.titles.ErrorTitle, "Brindlecap");
}

TEST(RunWithErrorTail, RetriesTheStepUntilItSucceedsOrTheUserStops) {
    struct Case {
        int32_t error;
        std::vector<int32_t> answers;
        int failures;  // how often the step fails before it would succeed
        Utilities::StepOutcome outcome;
        int runs;
    };
    using Utilities::StepOutcome;
    const Case cases[] = {
        {0, {}, 0, StepOutcome::Done, 1},
        {61, {MsgBox::ResultRetry, MsgBox::ResultRetry}, 2, StepOutcome::Done, 3},
        {61, {MsgBox::ResultRetry, MsgBox::ResultCancel}, 5, StepOutcome::Continue, 2},
        {32755, {}, 1, StepOutcome::Cancelled, 1},
        {76, {MsgBox::ResultOK}, 1, StepOutcome::GiveUp, 1},
        {-2147217900, {MsgBox::ResultOK}, 1, StepOutcome::GiveUp, 1},
    };
    for (const Case& c : cases) {
        Fixture f;
        for (int32_t a : c.answers) f.boxes.Answer(a);
        int runs = 0;
        // The step fails with c.error for its first c.failures runs and returns 0 after that, so
        // runs counts how far the answers let it go. For example, with failures 5 and the answers
        // Retry then Cancel, it stops after run 2 with Continue.
        const auto outcome = Utilities::RunWithErrorTail(f.services, [&] { return ++runs <= c.failures ? c.error : 0; });
        EXPECT_EQ(outcome, c.outcome) << c.error;
        EXPECT_EQ(runs, c.runs) << c.error;
        // Both counts at zero mean every queued answer was used and no box appeared without one.
        EXPECT_EQ(f.boxes.UnexpectedCount(), 0) << c.error;
        EXPECT_EQ(f.boxes.PendingAnswers(), 0u) << c.error;
    }
}

TEST(RunWithErrorTail, FileResultsGiveTheirErrorNumbers) {
    Fixture f;
    f.boxes.Answer(MsgBox::ResultCancel);
    // The step leaves a wait cursor set. Reading the missing file gives error 53 through
    // ErrorNumberOf, and the box text names that error.
    const auto outcome = Utilities::RunWithErrorTail(f.services, [] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return Utilities::ErrorNumberOf(FileIO::ReadFile("/nonexistent-folder/missing.QIL"));
    });
    EXPECT_EQ(outcome, Utilities::StepOutcome::Continue);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the error tail puts the pointer back first";
    ASSERT_EQ(f.boxes.Shown().size(), 1u);
    EXPECT_NE(f.boxes.Shown()[0].text.find("File not found (53)"), std::string::npos) << f.boxes.Shown()[0].text;
}
