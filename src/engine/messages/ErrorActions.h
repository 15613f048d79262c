#pragma once
// What the program does about a failed file, printer or dialog operation: the class of the
// run-time error number, the history line and message box it gives, and the action the
// failing procedure takes (retry the step, go on after it, stop quietly, or give up).
#include <cstdint>
#include <string>
#include <string_view>

namespace Utilities {

// Run-time error numbers the program raises or maps its own failures to.
namespace RunTimeError {
inline constexpr int32_t InvalidArgument = 5;
inline constexpr int32_t Overflow = 6;
inline constexpr int32_t BadFileNameOrNumber = 52;
inline constexpr int32_t FileNotFound = 53;
inline constexpr int32_t DeviceIOError = 57;
inline constexpr int32_t DiskFull = 61;
inline constexpr int32_t PermissionDenied = 70;
inline constexpr int32_t DiskNotReady = 71;
inline constexpr int32_t PathFileAccessError = 75;
inline constexpr int32_t PathNotFound = 76;
inline constexpr int32_t PrinterError = 482;
inline constexpr int32_t NoPrinterInstalled = 484;  // nothing to print on: a printer to set up, then Retry
inline constexpr int32_t DialogCancelled = 32755;   // Cancel in a file or printer dialog
inline constexpr int32_t DataAccessCommand = -2147217900;
}  // namespace RunTimeError

enum class ErrorClass {
    Retryable,   // a device, disk, file or printer condition the user can remedy
    Cancelled,   // the user cancelled a file or printer dialog
    DataAccess,  // a data-access command error
    Fatal,       // anything else: the procedure gives up
};

// The actions HandleError returns.
namespace ErrorAction {
inline constexpr int16_t Retry = 0;             // run the failed step again
inline constexpr int16_t Continue = 1;          // go on with the step after it
inline constexpr int16_t Cancelled = 2;         // set the cancelled flag, go on quietly
inline constexpr int16_t GiveUp = 3;            // leave the procedure
inline constexpr int16_t GiveUpDataAccess = 6;  // leave the procedure (data-access error)
}  // namespace ErrorAction

ErrorClass ClassifyError(int32_t errorNumber);

// The standard message text of a run-time error number.
std::string RunTimeErrorText(int32_t errorNumber);

// What HandleError shows and logs for one error.
struct ErrorReport {
    std::string historyLine;  // empty: no line
    bool showBox = false;
    std::string boxText;
    int32_t boxStyle = 0;
};

// ShowMsg asks for the history line and the box; without it the decision is silent. Detail,
// when given, says in the box what failed where (the file and line of a damaged project).
ErrorReport DescribeError(int32_t errorNumber, bool showMsg, std::string_view detail = {});

// The action for the error once the box (if any) was answered; Answer is ignored when no
// box was shown.
int16_t ErrorActionFor(int32_t errorNumber, bool showMsg, int32_t answer);

}  // namespace Utilities
