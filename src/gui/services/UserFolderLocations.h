#pragma once
// Where the per-user folders go on this desktop: the documents folder, else the desktop,
// else the program's per-user data folder; never the folder the program is installed in.
#include <string_view>

#include "settings/UserFolders.h"

namespace Utilities {

// Sets AppFolder from the running program and the four user folders, creating them.
UserFolders FindUserFolders(std::string_view programName);

}  // namespace Utilities
