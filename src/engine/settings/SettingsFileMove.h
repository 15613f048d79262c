#pragma once
// The settings file's one-time move from where earlier versions kept it (the program's folder
// in the documents folder, or on the desktop) to the configuration folder.
#include <string>
#include <string_view>
#include <vector>

namespace DELK {

// Where earlier versions kept the settings file below Folder (the documents folder or the
// desktop): <Folder>/MyHarrowmere/<ProgramName>/<ProgramName>.INI.
std::string OldSettingsFileIn(std::string_view folder, std::string_view programName);

// The same below the documents folder, then below the desktop, as a user-dirs file names them
// ("user-dirs.dirs" of the configuration home), each the home's "Documents" or "Desktop" when
// the file names none.
std::vector<std::string> OldSettingsFilesNamed(std::string_view userDirsText, std::string_view home,
                                               std::string_view programName);

// The file MoveOldSettingsFile would move: when nothing is at NewPath, the first existing
// regular file of OldPaths; else (or when there is none) empty.
std::string OldSettingsFileToMove(const std::vector<std::string>& oldPaths, const std::string& newPath);

// When no file is at NewPath, moves the first existing regular file of OldPaths there and
// returns the history line that says so; a move that fails leaves the old file in place and
// returns the line that says why. Empty when there was nothing to move.
std::string MoveOldSettingsFile(const std::vector<std::string>& oldPaths, const std::string& newPath);

}  // namespace DELK
