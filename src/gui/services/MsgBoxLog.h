#pragma once
// Message boxes that are logged to the history window before they are shown.
#include <cstdint>
#include <string>
#include <string_view>

#include "services/ShellServices.h"

namespace Utilities {

// Logs "Title: Msg" ("Message: Msg" for an empty title), then shows the box and returns the
// answer. An empty Title is replaced by the program title, in the caller's variable too, so
// that a shared title variable passed here is filled afterwards.
int32_t MsgBoxLog(ShellServices& services, std::string_view msg, int32_t style, std::string& title,
                  std::string_view helpFile = {}, int16_t context = 0);
// The same with a title the caller does not keep (a literal, or none).
int32_t MsgBoxLog(ShellServices& services, std::string_view msg, int32_t style,
                  std::string_view title = {}, std::string_view helpFile = {}, int16_t context = 0);

// Tells the user how to reach context help.
void ShowHelpHint(ShellServices& services);

}  // namespace Utilities
