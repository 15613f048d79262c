#pragma once
// Small services of the dialogs: placing and centring a window, the range check with its
// message, and an image of the active window on the clipboard.
#include <QWidget>
#include <string_view>

#include "services/ShellServices.h"

namespace Utilities {

// Puts a window's frame, its title bar included, with its top left corner at TopLeft on the
// screen. Before a window's first show the window system has not told the size of its frame; a
// move alone would then put the window's inside there once its native window is made, and its
// title bar above it, off a screen whose top it was put at.
void MoveFrameTo(QWidget& window, QPoint topLeft);

// The room a window's frame takes beyond the window itself: its own once it has one, else,
// before its first show, that of a window on the screen (the window manager frames the
// program's windows alike), else none.
QSize FrameExtent(const QWidget& window);

// Centres the window, with its frame, on its screen's usable area; on an axis where it does not fit it starts
// at the area's edge instead of off screen.
void CenterForm(QWidget* window);

// True when Text holds a value within Lo to Hi; otherwise shows the blank-field or
// out-of-range message (critical icon, OK, the range-error title) and returns False.
bool CheckRange(ShellServices& services, std::string_view text, double lo, double hi, std::string_view fieldName);

// Puts an image of the active window (Fallback when no window is active) on the clipboard
// and says so.
void CaptureWindowToClipboard(ShellServices& services, QWidget* fallback = nullptr);

}  // namespace Utilities
