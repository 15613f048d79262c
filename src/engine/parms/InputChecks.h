#pragma once
// The rules behind the dialogs' input services: the range check of a typed number, the
// keystroke filter of numeric text boxes, and where a window goes when it is centred.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/NumericBoxText.h"

namespace Utilities {

// The message of the range check, or nothing when the text is acceptable. A text of blanks
// gives FieldName, ": " and "Blank field not allowed"; a value (the leading number of the
// text) below Lo or above Hi gives FieldName, ": ", "Value '<text>' is outside input range",
// CR LF and "Valid range is: <Lo>-<Hi>" ("12abc" reads 12, "1,5" reads 1, a text that does
// not start with a number reads 0). The bounds themselves are accepted. An empty FieldName
// adds no ": ".
std::optional<std::string> CheckRangeMessage(std::string_view text, double lo, double hi, std::string_view fieldName);

// Whether a numeric text box takes the typed character Key (a character code) at the end of
// its text: the text with Key appended must be one the box may hold (NumericBoxMayHold);
// backspace (8), tab (9) and 12 always pass.
bool NumericKeyAccepted(std::string_view text, int32_t key);

// Top-left corner of a window centred on the screen: half the screen less half the window,
// or 0 on an axis where the window does not fit.
struct WindowPosition {
    double left = 0;
    double top = 0;
};
WindowPosition CenteredPosition(double screenWidth, double screenHeight, double width, double height);

}  // namespace Utilities
