/*
 * HandleError turns an error number into a history line, a message box when one is asked for, and
 * the action to take. RunWithErrorTail runs a step, sends each failure through HandleError, and
 * maps the chosen action to a StepOutcome, looping on Retry.
 */
#include "services/ErrorTail.h"

#include <QApplication>

#include "services/MsgBoxLog.h"

namespace Utilities {

int16_t HandleError(ShellServices& services, int32_t errorNumber, bool showMsg, std::string_view detail) {
    const ErrorReport report = DescribeError(errorNumber, showMsg, detail);
    // An empty history line adds nothing to the history.
    if (!report.historyLine.empty()) services.history.AddHistory(report.historyLine);
    int32_t answer = 0;
    // Without a box the answer stays 0, and ErrorActionFor decides from the number and showMsg
    // alone.
    if (report.showBox) answer = MsgBoxLog(services, report.boxText, report.boxStyle, services.titles.ErrorTitle);
    return ErrorActionFor(errorNumber, showMsg, answer);
}

StepOutcome RunWithErrorTail(ShellServices& services, const std::function<int32_t()>& step) {
    for (;;) {
        const int32_t errorNumber = step();
        if (errorNumber == 0) return StepOutcome::Done;
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        // A step that fails twice and is retried each time, then succeeds, ends as Done. Any
        // action not listed ends as GiveUp.
        switch (HandleError(services, errorNumber, true)) {
        case ErrorAction::Retry: continue;
        case ErrorAction::Continue: return StepOutcome::Continue;
        case ErrorAction::Cancelled: return StepOutcome::Cancelled;
        default: return StepOutcome::GiveUp;
        }
    }
}

}  // namespace Utilities
