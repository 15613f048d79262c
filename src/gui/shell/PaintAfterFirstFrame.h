#pragma once
// Opening the parameters dialog over the main window disables the main window, whose repaint in
// its disabled look (and at start its first paint) came before the dialog's first frame, which
// is what the user waits for. The main window now paints right after that frame instead. Both
// open as before, in the same order, and end the same; a dialog that closes, hides or is not
// painted within a moment lets the main window paint all the same.
class QWidget;

// Holds Later's painting until First's first paint has gone to the display.
void PaintAfterFirstFrame(QWidget& first, QWidget& later);
