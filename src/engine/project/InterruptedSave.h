#pragma once
// What interrupted saves of a file left, told when the file is read: the copy of its old content
// that a save in place keeps until the new content is whole, and files under the name of a
// save's temporary that the program cannot prove its own. Neither is ever removed behind the
// user's back, so the user is told where it is and what to do with it.
#include <string>
#include <vector>

namespace DELK {

// What the user is to do with the kept copy of a file's old content, for the kind of file it is:
// one or more sentences about the file, named by QuotedFile (its full path in double quotes).
using KeptCopyAdvice = std::string (*)(const std::string& quotedFile);

// One message for each thing that interrupted saves of the file at path left, naming it by its
// full path, a kept copy with Advice; none when there is nothing. A save under way is no
// interrupted one.
std::vector<std::string> InterruptedSaveNotices(const std::string& path, KeptCopyAdvice advice);

// The same for a project file: a kept copy is to be opened and saved under the file's name.
std::vector<std::string> InterruptedSaveNotices(const std::string& path);

}  // namespace DELK
