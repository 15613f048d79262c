#pragma once
// The folder test and the file-name routine of the dialogs, with their messages.
#include <cstdint>
#include <string>
#include <string_view>

#include "services/ShellServices.h"
#include "settings/Paths.h"

namespace Utilities {

// Whether Path names an existing folder or file. When the test itself fails, the error is
// reported quietly to HandleError: a path the system refuses gives False and, unless Quiet,
// "Invalid path: " and the path; any other failure shows the internal-error message and
// also gives False, so that an unusable folder is never taken for a good one.
bool DirExists(ShellServices& services, std::string_view path, bool quiet);

// The file-name part of Path (see SplitFileName); a path ending with "/" shows
// "Error in filename: ..." once and gives the whole path.
std::string GetFileName(ShellServices& services, std::string_view path, int16_t noExt);

}  // namespace Utilities
