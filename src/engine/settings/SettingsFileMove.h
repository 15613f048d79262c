#pragma once
// The settings file's one-time move from where earlier versions kept it (the program's folder
// in the documents folder, or on the desktop) to the configuration folder.
#include <string>
#include <vector>

namespace DELK {

// When no file is at NewPath, moves the first existing regular file of OldPaths there and
// returns the history line that says so; a move that fails leaves the old file in place and
// returns the line that says why. Empty when there was nothing to move.
std::string MoveOldSettingsFile(const std::vector<std::string>& oldPaths, const std::string& newPath);

}  // namespace DELK
