/*
 * Wraps the path probe and the file-name split with message boxes, so dialogs get a plain answer
 * and the user sees any error.
 */
#include "services/PathMessages.h"

#include "services/ErrorTail.h"
#include "services/MsgBoxLog.h"

namespace Utilities {

bool DirExists(ShellServices& services, std::string_view path, bool quiet) {
    const PathProbe probe = ProbePath(path);
    if (probe.errorNumber == 0) return probe.exists;
    // Only the GiveUp answer is taken as a refused path; any other answer is reported as an
    // internal error, and both return false.
    if (HandleError(services, probe.errorNumber, false) == ErrorAction::GiveUp) {
        if (!quiet) MsgBoxLog(services, "Invalid path: " + std::string(path), MsgBox::OKOnly, services.titles.ErrorTitle);
    } else {
        MsgBoxLog(services, "Internal Error in ValidPath Function: Contact Developer", MsgBox::OKOnly,
                  services.titles.RangeErrorTitle);
    }
    return false;
}

std::string GetFileName(ShellServices& services, std::string_view path, int16_t noExt) {
    FileNameResult result = SplitFileName(path, noExt);
    if (!result.errorMessage.empty())
        MsgBoxLog(services, result.errorMessage, MsgBox::OKOnly, services.titles.ErrorTitle);
    return std::move(result.name);
}

}  // namespace Utilities
