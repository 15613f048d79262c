#pragma once
// The titles that a dialog's messages carry. A dialog sets them when it loads; they stay in
// force after it closes, so the main window's later messages carry that dialog's titles.
#include <cstdint>
#include <string>
#include <string_view>

namespace Utilities {

struct MessageTitles {
    std::string MessageTitle = "Message";
    std::string RangeErrorTitle;   // empty until the first dialog sets the titles
    std::string InvalidCharTitle;
    std::string ErrorTitle;
};

// The title prefix of dialog number 1 to 13 ("Project Parameters: " for 2); empty for the
// dialogs without one and for any other number.
std::string_view MessageTitlePrefix(int16_t formNo);

// MessageTitle "Message", then the dialog's prefix followed by "Range Error",
// "Invalid Character" and "Error".
void SetMessageTitles(MessageTitles& titles, int16_t formNo);

}  // namespace Utilities
