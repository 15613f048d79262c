#pragma once
// What a refused OK of the options dialog tells the window: the message, the page to show and
// the control (or grid cell) to put the focus on.
#include <cstdint>
#include <string>

namespace Options {

struct OptionsFailure {
    std::string Message;
    int16_t Page = 0;
    std::string Focus;  // object name of the control that takes the focus
    int Row = -1;       // for a grid: the cell to make current
    int Col = -1;
};

// A warning the user may accept (Yes) or not (No: the page is shown, the box focused and OK
// refused).
struct OptionsWarning {
    std::string Message;
    int16_t Page = 0;
    std::string Focus;
};

}  // namespace Options
