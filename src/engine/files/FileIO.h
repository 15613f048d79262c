#pragma once
// Whole-file reads and safe writes, with failures mapped to the program's run-time error
// numbers so that the windows show the familiar messages and take the familiar actions.
#include <string>

namespace FileIO {

// Run-time error numbers a file operation can end with.
enum ErrorNumber : int {
    NoError = 0,
    DeviceIOError = 57,
    DiskFull = 61,
    PermissionDenied = 70,
    PathFileAccessError = 75,
    FileNotFound = 53,
    PathNotFound = 76,
};

struct Result {
    bool ok = true;
    int errorNumber = NoError;
    std::string message;  // "Permission denied: /path/file"; empty when ok
};

struct ReadResult : Result {
    std::string bytes;
};

// The standard text of an error number ("File not found", "Disk full", ...).
std::string ErrorText(int errorNumber);

ReadResult ReadFile(const std::string& path);

// Writes to a temporary file beside the target and renames it over the target, so the old
// file stays whole on any failure. The new file keeps the old one's permissions; a target
// that is read-only or not writable for this user is refused (PermissionDenied).
Result WriteFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace FileIO
