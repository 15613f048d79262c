#pragma once
// Work the first sight of the main window need not wait for: run from the event loop once the
// window has painted.
#include <functional>

class QWidget;

// Runs Action once, from the event loop, after Watched's first paint.
void RunAfterFirstPaint(QWidget* watched, std::function<void()> action);
