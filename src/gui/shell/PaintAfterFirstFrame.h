#pragma once
// A start that opens a window over the main window (the parameters dialog, with a project on
// the command line and "Show input screen on load" on): the user waits for that window's first
// frame, and the main window's own first paint, and its picture on its way to the display, came
// before it. The main window now paints right after that frame instead. Both open as before, in
// the same order, and end the same; a window that closes, hides or is not painted within a
// moment lets the main window paint all the same.
class QWidget;

// Holds Later's painting until First's first paint has gone to the display.
void PaintAfterFirstFrame(QWidget& first, QWidget& later);
