#pragma once
// Work that a window's first frame does not show waits until that frame has gone to the
// display, so that the user sees the window sooner. A window that closes, hides or is not
// painted within a moment lets the waiting work go on all the same.
#include <functional>

class QWidget;

// Runs RUN once, in the turn of the event loop after WINDOW's first paint (whose frame has then
// gone to the display); never if WINDOW is destroyed first.
void AfterFirstFrame(QWidget& window, std::function<void()> run);

// Holds LATER's painting until FIRST's first paint has gone to the display, then paints LATER
// whole. For a window whose first paint (or its repaint in a disabled look) would otherwise come
// first: the main window under the parameters dialog.
void PaintAfterFirstFrame(QWidget& first, QWidget& later);

// The same for the repaints LATER has marked: they are kept, and only what was marked is painted
// then. For a window that only repaints a part: the results window as the chosen graph opens.
void UpdateAfterFirstFrame(QWidget& first, QWidget& later);
