#pragma once
// The main window's caption: its tag, ": ", the project path (shortened when long) and "*"
// while the project has unsaved changes.
#include <string>
#include <string_view>

namespace Utilities {

// A path of 51 characters or more shows as its first 10 characters, "..." and its last 37.
std::string ShortenedProjectPath(std::string_view path);

std::string FormCaptionText(std::string_view tag, std::string_view projFileName, bool projSaved);

}  // namespace Utilities
