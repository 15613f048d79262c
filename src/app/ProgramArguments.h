#pragma once
// The program's own command line, read before any window or display is opened: --help and
// --version answer at once; an option that is neither the program's nor one the Qt toolkit
// takes is refused; everything else is the project file to open.
#include <string>
#include <vector>

namespace ProgramArguments {

struct Outcome {
    enum class Action { Start, Print, Refuse } action = Action::Start;
    std::string text;  // Print: for standard output; Refuse: for standard error
};

// Args are the arguments after the program's name.
Outcome Read(const std::vector<std::string>& args);

}  // namespace ProgramArguments
