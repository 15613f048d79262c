#pragma once
// Small services of the dialogs: centring a window, the range check with its message, and an
// image of the active window on the clipboard.
#include <QWidget>
#include <string_view>

#include "services/ShellServices.h"

namespace Utilities {

// Centres the window on its screen's usable area; on an axis where it does not fit it starts
// at the area's edge instead of off screen.
void CenterForm(QWidget* window);

// True when Text holds a value within Lo to Hi; otherwise shows the blank-field or
// out-of-range message (critical icon, OK, the range-error title) and returns False.
bool CheckRange(ShellServices& services, std::string_view text, double lo, double hi, std::string_view fieldName);

// Puts an image of the active window (Fallback when no window is active) on the clipboard
// and says so.
void CaptureWindowToClipboard(ShellServices& services, QWidget* fallback = nullptr);

}  // namespace Utilities
