#pragma once
// What interrupted saves of the settings file left, told at start as for a project file. A save
// killed while it wrote the file in place leaves it torn and a whole copy of its old content;
// the copy stays where it is and the file is read as it stands. Whether the file is torn cannot
// be proved (the copy may be older than later whole saves, and a whole file may differ from the
// copy anywhere), so the user, who knows the catalogues, decides.
#include <string>
#include <vector>

namespace DELK {

// One message for each thing interrupted saves of the settings file at iniPath left, with the
// full paths; a kept copy is to be put in the file's place while the program is not running.
std::vector<std::string> InterruptedSettingsSaveNotices(const std::string& iniPath);

}  // namespace DELK
