#pragma once
// What interrupted saves of a project file left, told when the file is opened: the copy of its
// old content that a save in place keeps until the new content is whole, and files under the
// name of a save's temporary that the program cannot prove its own. Neither is ever removed
// behind the user's back, so the user is told where it is and what to do with it.
#include <string>
#include <vector>

namespace DELK {

// One message for each thing that interrupted saves of the project file at path left, naming
// it by its full path; none when there is nothing. A save under way is no interrupted one.
std::vector<std::string> InterruptedSaveNotices(const std::string& path);

}  // namespace DELK
