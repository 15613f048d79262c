#pragma once
// Reporting a failed step and carrying out the action the user chose. A procedure that
// touches files, the printer or a file dialog runs each step through RunWithErrorTail;
// a step returns 0 on success or the run-time error number of its failure.
#include <cstdint>
#include <functional>

#include "files/FileIO.h"
#include "messages/ErrorActions.h"
#include "services/ShellServices.h"

namespace Utilities {

// Logs the error and shows its box when ShowMsg is set (the box titled with the current
// error title, which an empty title turns into the program title), and returns the action
// (ErrorAction::Retry, Continue, Cancelled, GiveUp or GiveUpDataAccess).
// Detail, when given, is added to the box (which file and line failed).
int16_t HandleError(ShellServices& services, int32_t errorNumber, bool showMsg, std::string_view detail = {});

enum class StepOutcome {
    Done,       // the step succeeded (perhaps after retries)
    Continue,   // it failed and the procedure goes on with the next step
    Cancelled,  // a dialog was cancelled: set the cancelled flag and end quietly
    GiveUp,     // leave the procedure with its default result
};

// Runs Step; on failure restores the mouse pointer, asks HandleError (with its message) and
// runs the step again for as long as the user answers Retry.
StepOutcome RunWithErrorTail(ShellServices& services, const std::function<int32_t()>& step);

// The error number of a file operation's result (0 when it succeeded).
inline int32_t ErrorNumberOf(const FileIO::Result& result) { return result.ok ? 0 : result.errorNumber; }

}  // namespace Utilities
