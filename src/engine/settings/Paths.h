#pragma once
// File and folder tests and the file-name part of a path. "/" separates folders.
#include <cstdint>
#include <string>
#include <string_view>

namespace Utilities {

// True when Path names an existing ordinary file that is not hidden (its name does not start
// with "."). Folders, an empty path and any failure of the test give False, silently.
bool FileExists(std::string_view path);

// The folder test before any message: whether Path names an existing folder (with or without
// a final "/") or an existing file, and the run-time error number when the test itself failed
// (70 permission denied, 52 a name the system refuses, 57 device I/O error, 75 otherwise).
struct PathProbe {
    bool exists = false;
    int32_t errorNumber = 0;
};
PathProbe ProbePath(std::string_view path);

// The quiet folder test: True only when ProbePath finds the path without an error.
bool DirExists(std::string_view path);

// The file-name part of Path: the text after its last "/". With NoExt not 0, a name with a
// "." after its first character loses everything from that "." on ("a.b.QIL" gives "a",
// ".QIL" stays ".QIL"). A Path ending with "/" has no file name: the result is the whole
// Path, and errorMessage holds "Error in filename: " and the path's last part.
struct FileNameResult {
    std::string name;
    std::string errorMessage;  // empty unless the path ends with "/"
};
FileNameResult SplitFileName(std::string_view path, int16_t noExt);

}  // namespace Utilities
