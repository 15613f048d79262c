#pragma once
// Work that a window's first frame does not show waits until that frame has gone to the
// display, so that the user sees the window sooner.
#include <functional>

class QWidget;

// Runs RUN once, in the turn of the event loop after WINDOW's first paint (whose frame has then
// gone to the display); never if WINDOW is destroyed first.
void AfterFirstFrame(QWidget& window, std::function<void()> run);
