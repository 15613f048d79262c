#pragma once
// The program's per-user folders. Below the user's documents folder: MyHarrowmere/ with its
// Temp/ and the program's own folder DELK/ with its Temp/; DELK/ holds the settings file.
// Every path ends with "/".
#include <string>
#include <string_view>
#include <vector>

namespace Utilities {

struct UserFolders {
    std::string AppFolder;       // the folder of the running program (help and documents)
    std::string UserFolder;      // MyHarrowmere/ (base of the installer download folder)
    std::string UserTempFolder;  // MyHarrowmere/Temp/ (temporary files)
    std::string DataFolder;      // MyHarrowmere/<ProgramName>/ (the settings file)
    std::string DataTempFolder;  // MyHarrowmere/<ProgramName>/Temp/
};

// Path with a "/" at its end (unchanged when it has one; "/" for an empty path is not made:
// the empty text stays empty).
std::string WithFinalSlash(std::string_view path);

// Sets the four user folders and creates them when missing. The base is the first of Bases
// (the documents folder, then the desktop) that is an existing folder. Without one, all four
// are Fallback (the program's per-user data folder, created here). A folder that cannot be
// made falls back to Fallback on its own, silently; folders are never removed.
void SetUserFolders(UserFolders& folders, const std::vector<std::string>& bases, std::string_view fallback,
                    std::string_view programName);

}  // namespace Utilities
