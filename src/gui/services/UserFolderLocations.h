#pragma once
// Where the per-user folders go on this desktop: the documents folder the user-dirs file
// names (the home when it names none), the configuration and cache homes of the environment;
// never the desktop, never the folder the program is installed in.
#include <string>
#include <string_view>
#include <vector>

#include "settings/UserFolders.h"

namespace Utilities {

// The documents folder, configuration home and cache home of this user.
FolderBases DesktopFolderBases();

// Sets AppFolder from the running program and the user folders, creating them.
UserFolders FindUserFolders(std::string_view programName);

// Where earlier versions kept the settings file: the program's folder below the documents
// folder, or below the desktop when there was no documents folder.
std::vector<std::string> OldSettingsFiles(std::string_view programName);

}  // namespace Utilities
