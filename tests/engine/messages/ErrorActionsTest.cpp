/*
 * ClassifyError sorts run-time error numbers into retryable, cancelled, data-access and fatal
 * classes. DescribeError turns a number into a history line and, when messages are shown, a box
 * text with its style. ErrorActionFor combines the number, the show flag and the box's answer into
 * what the caller does next. The tables tie the three together, so changing the class of a number
 * means changing its box style, its text and its action together.
 */
#include <gtest/gtest.h>

#include "messages/ErrorActions.h"
#include "messages/MessageStyles.h"

using namespace Utilities;

// Only the numbers listed as retryable, 32755 and -2147217900 leave the Fatal class here; 0 and -1
// are Fatal like the other fatal numbers.
TEST(ErrorActions, ClassOfEachErrorNumber) {
    struct Case {
        int32_t n;
        ErrorClass expected;
    };
    const Case cases[] = {
        {24, ErrorClass::Retryable},  {25, ErrorClass::Retryable},  {27, ErrorClass::Retryable},
        {53, ErrorClass::Retryable},  {57, ErrorClass::Retryable},  {61, ErrorClass::Retryable},
        {62, ErrorClass::Retryable},  {70, ErrorClass::Retryable},  {71, ErrorClass::Retryable},
        {72, ErrorClass::Retryable},  {482, ErrorClass::Retryable}, {483, ErrorClass::Retryable},
        {484, ErrorClass::Retryable}, {32755, ErrorClass::Cancelled}, {-2147217900, ErrorClass::DataAccess},
        {5, ErrorClass::Fatal},       {6, ErrorClass::Fatal},       {7, ErrorClass::Fatal},
        {52, ErrorClass::Fatal},      {55, ErrorClass::Fatal},      {64, ErrorClass::Fatal},
        {68, ErrorClass::Fatal},      {75, ErrorClass::Fatal},      {76, ErrorClass::Fatal},
        {0, ErrorClass::Fatal},       {-1, ErrorClass::Fatal},
    };
    for (const Case& c : cases) EXPECT_EQ(ClassifyError(c.n), c.expected) << c.n;
}

TEST(ErrorActions, HistoryLineBoxAndActionForEachClassAndAnswer) {
    struct Case {
        int32_t n;
        bool showMsg;
        int32_t answer;  // of the box, when one is shown
        const char* historyLine;
        const char* boxText;  // nullptr: no box
        int32_t boxStyle;
        int16_t action;
    };
    // Retryable numbers show style 5 and retry only on Retry; Cancel continues, and so does a
    // silent call. Fatal ones add "Procedure Terminated", use style 0 and give up whatever the
    // answer. The number is written with a sign place: "Error  53" has two blanks and "Error
    // -2147217900" one.
    const Case cases[] = {
        {53, true, MsgBox::ResultRetry, "Error  53:File not found", "Error occurred: File not found (53)", 5,
         ErrorAction::Retry},
        {53, true, MsgBox::ResultCancel, "Error  53:File not found", "Error occurred: File not found (53)", 5,
         ErrorAction::Continue},
        {53, false, 0, "", nullptr, 0, ErrorAction::Continue},
        {61, true, MsgBox::ResultRetry, "Error  61:Disk full", "Error occurred: Disk full (61)", 5, ErrorAction::Retry},
        {70, true, MsgBox::ResultCancel, "Error  70:Permission denied", "Error occurred: Permission denied (70)", 5,
         ErrorAction::Continue},
        {482, true, MsgBox::ResultRetry, "Error  482:Printer error", "Error occurred: Printer error (482)", 5,
         ErrorAction::Retry},
        {32755, true, 0, "Cancel was selected.", nullptr, 0, ErrorAction::Cancelled},
        {32755, false, 0, "", nullptr, 0, ErrorAction::Cancelled},
        {6, true, MsgBox::ResultOK, "Error  6:Overflow", "Error occurred: Overflow (6). Procedure Terminated", 0,
         ErrorAction::GiveUp},
        {6, false, 0, "", nullptr, 0, ErrorAction::GiveUp},
        {76, true, MsgBox::ResultOK, "Error  76:Path not found",
         "Error occurred: Path not found (76). Procedure Terminated", 0, ErrorAction::GiveUp},
        {75, true, MsgBox::ResultOK, "Error  75:Path/File access error",
         "Error occurred: Path/File access error (75). Procedure Terminated", 0, ErrorAction::GiveUp},
        {-2147217900, true, MsgBox::ResultOK, "Error -2147217900:Syntax error or access violation",
         "Error occurred: Syntax error or access violation (-2147217900). Procedure Terminated", 0,
         ErrorAction::GiveUpDataAccess},
        {-2147217900, false, 0, "", nullptr, 0, ErrorAction::GiveUpDataAccess},
    };
    // Each case is traced with its number and show flag, so a failing row can be told apart from
    // the other rows of the same number.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "error " << c.n << (c.showMsg ? " shown" : " silent"));
        const ErrorReport report = DescribeError(c.n, c.showMsg);
        EXPECT_EQ(report.historyLine, c.historyLine);
        EXPECT_EQ(report.showBox, c.boxText != nullptr);
        if (c.boxText) {
            EXPECT_EQ(report.boxText, c.boxText);
            EXPECT_EQ(report.boxStyle, c.boxStyle);
        }
        // An answer of 0 stands for no box having been shown. The silent and cancelled rows must
        // give their action without any answer.
        EXPECT_EQ(ErrorActionFor(c.n, c.showMsg, c.answer), c.action);
    }
}

// 12345 is not one of the known numbers, yet it must still get a text, so an unknown number never
// leaves the box or history line blank.
TEST(ErrorActions, EveryNumberHasAText) {
    for (int32_t n : {5, 6, 24, 25, 27, 52, 53, 57, 61, 62, 70, 71, 72, 75, 76, 482, 483, 484, 32755, 12345})
        EXPECT_FALSE(RunTimeErrorText(n).empty()) << n;
}

// The detail is added to the box after one blank line but stays out of the history line. When the
// call is silent the box text is empty even though a detail was passed.
TEST(ErrorActions, DetailSaysWhatFailedWhere) {
    const ErrorReport report = DescribeError(13, true, "Project file \"/p/a.qil\", line 42: \"ten\" is not a number");
    EXPECT_EQ(report.boxText, "Error occurred: Type mismatch (13). Procedure Terminated\n\n"
                              "Project file \"/p/a.qil\", line 42: \"ten\" is not a number");
    EXPECT_EQ(report.historyLine, "Error  13:Type mismatch");
    EXPECT_EQ(DescribeError(13, false, "ignored").boxText, "");
}
