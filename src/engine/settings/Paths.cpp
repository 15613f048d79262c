/*
 * Tests paths through std::filesystem, turning a failed test into the program's run-time error
 * numbers, and cuts the file name from a path as text alone. FileExists and ProbePath each ask for
 * status once, and DirExists is ProbePath read quietly.
 */
#include "settings/Paths.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "messages/ErrorActions.h"

namespace Utilities {

namespace fs = std::filesystem;

namespace {

// Only the errno value of the code is looked at; any value not listed here falls to the general
// path/file access error.
int32_t ErrorNumberOf(const std::error_code& ec) {
    switch (ec.value()) {
    case EACCES:
    case EPERM: return RunTimeError::PermissionDenied;
    case ENAMETOOLONG: return RunTimeError::BadFileNameOrNumber;
    case EIO: return RunTimeError::DeviceIOError;
    default: return RunTimeError::PathFileAccessError;
    }
}

// Only the last part of the path counts: "dir/.x" is hidden, ".d/x" is not.
bool IsHiddenName(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return !name.empty() && name.front() == '.';
}

}  // namespace

bool FileExists(std::string_view path) {
    if (path.empty() || IsHiddenName(path)) return false;
    std::error_code ec;
    const fs::file_status status = fs::status(fs::path(path), ec);
    return !ec && fs::is_regular_file(status);
}

PathProbe ProbePath(std::string_view path) {
    PathProbe probe;
    if (path.empty()) return probe;
    // A name with a zero byte cannot be handed to the system, so it is refused before any test is
    // made.
    if (path.find('\0') != std::string_view::npos) {
        probe.errorNumber = RunTimeError::BadFileNameOrNumber;
        return probe;
    }
    std::error_code ec;
    const fs::file_status status = fs::status(fs::path(path), ec);
    // A missing path comes back with an error set and type not_found; that case is not a failed
    // test, so it falls through with exists false.
    if (ec && status.type() != fs::file_type::not_found) {
        probe.errorNumber = ErrorNumberOf(ec);
        return probe;
    }
    // Something that exists but is neither folder nor regular file, such as a pipe, reads as not
    // there, with error 0.
    probe.exists = fs::is_directory(status) || fs::is_regular_file(status);
    return probe;
}

bool DirExists(std::string_view path) {
    const PathProbe probe = ProbePath(path);
    return probe.errorNumber == 0 && probe.exists;
}

FileNameResult SplitFileName(std::string_view path, int16_t noExt) {
    FileNameResult result;
    if (path.empty()) return result;
    if (path.back() == '/') {
        // The search starts before the final "/", so "a/b/" gives "b/" and "/" alone gives "/".
        const std::size_t previous = path.size() > 1 ? path.find_last_of('/', path.size() - 2) : std::string_view::npos;
        const std::string_view lastPart = previous == std::string_view::npos ? path : path.substr(previous + 1);
        result.errorMessage = "Error in filename: " + std::string(lastPart);
        result.name = std::string(path);
        return result;
    }
    const std::size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (noExt != 0) {
        // The search starts at index 1, so a leading dot never counts; "x.tar.gz" gives "x".
        const std::size_t dot = name.find('.', 1);
        if (dot != std::string_view::npos) name = name.substr(0, dot);
    }
    result.name = std::string(name);
    return result;
}

}  // namespace Utilities
