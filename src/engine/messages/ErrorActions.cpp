/*
 * Turns a run-time error number into what the user sees and what the failing procedure does next.
 * ClassifyError sorts the number into one of four classes. DescribeError builds the history line
 * and the message box from that class and from RunTimeErrorText. ErrorActionFor maps the class and
 * the box's answer to an ErrorAction, so a caller describes the error first, shows the box if one
 * is asked for, then passes its answer on.
 */
#include "messages/ErrorActions.h"

#include <algorithm>
#include <array>

#include "files/FileIO.h"
#include "messages/MessageStyles.h"

namespace Utilities {

ErrorClass ClassifyError(int32_t n) {
    // These numbers get a Retry/Cancel box. They include FileNotFound (53), DiskFull (61) and
    // NoPrinterInstalled (484) from the header's list.
    static constexpr std::array<int32_t, 13> retryable{24, 25, 27, 53, 57, 61, 62, 70, 71, 72, 482, 483, 484};
    if (std::find(retryable.begin(), retryable.end(), n) != retryable.end()) return ErrorClass::Retryable;
    if (n == RunTimeError::DialogCancelled) return ErrorClass::Cancelled;
    if (n == RunTimeError::DataAccessCommand) return ErrorClass::DataAccess;
    return ErrorClass::Fatal;
}

std::string RunTimeErrorText(int32_t n) {
    switch (n) {
    case RunTimeError::FileNotFound:
    case RunTimeError::DeviceIOError:
    case RunTimeError::DiskFull:
    case RunTimeError::PermissionDenied:
    case RunTimeError::PathFileAccessError:
    // The file-system numbers take their text from FileIO, not from this table.
    case RunTimeError::PathNotFound: return FileIO::ErrorText(n);
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 24: return "Device timeout";
    case 25: return "Device fault";
    case 27: return "Out of paper";
    case 52: return "Bad file name or number";
    case 54: return "Bad file mode";
    case 55: return "File already open";
    case 58: return "File already exists";
    case 62: return "Input past end of file";
    case 64: return "Bad file name";
    case 67: return "Too many files";
    case 68: return "Device unavailable";
    case 71: return "Disk not ready";
    case 72: return "Disk-media error";
    case 74: return "Can't rename with different drive";
    case 482: return "Printer error";
    case 483: return "Printer driver does not support specified property";
    case 484: return "Problem getting printer information. Make sure the printer is set up correctly.";
    case RunTimeError::DialogCancelled: return "Cancel was selected.";
    case RunTimeError::DataAccessCommand: return "Syntax error or access violation";
    default: return "Application-defined or object-defined error";
    }
}

ErrorReport DescribeError(int32_t n, bool showMsg, std::string_view detail) {
    ErrorReport report;
    // Without showMsg the report stays empty: no history line and no box.
    if (!showMsg) return report;
    const std::string text = RunTimeErrorText(n);
    const ErrorClass errorClass = ClassifyError(n);
    // A cancel logs "Cancel was selected." alone and shows no box.
    if (errorClass == ErrorClass::Cancelled) {
        report.historyLine = text;
        return report;
    }
    // A positive number is written with a leading blank, as the number-to-text rule does.
    report.historyLine = "Error " + std::string(n >= 0 ? " " : "") + std::to_string(n) + ":" + text;
    report.showBox = true;
    // For 13 this gives the line "Error  13:Type mismatch" and, since 13 is fatal, the box "Error
    // occurred: Type mismatch (13). Procedure Terminated" with OK alone.
    report.boxText = "Error occurred: " + text + " (" + std::to_string(n) + ")";
    if (errorClass == ErrorClass::Retryable) {
        report.boxStyle = MsgBox::RetryCancel;
    } else {
        report.boxText += ". Procedure Terminated";
        report.boxStyle = MsgBox::OKOnly;
    }
    if (!detail.empty()) report.boxText += "\n\n" + std::string(detail);
    return report;
}

int16_t ErrorActionFor(int32_t n, bool showMsg, int32_t answer) {
    switch (ClassifyError(n)) {
    case ErrorClass::Retryable:
        // A retryable error is retried only when a box was shown and Retry was pressed; Cancel, or
        // no box at all, goes on with the next step.
        return showMsg && answer == MsgBox::ResultRetry ? ErrorAction::Retry : ErrorAction::Continue;
    case ErrorClass::Cancelled: return ErrorAction::Cancelled;
    case ErrorClass::DataAccess: return ErrorAction::GiveUpDataAccess;
    case ErrorClass::Fatal: break;
    }
    return ErrorAction::GiveUp;
}

}  // namespace Utilities
