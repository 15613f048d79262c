#pragma once
// A window made ahead, while hidden, readied for its first frame.
#include <functional>

class QWidget;

// Lays the hidden top-level WINDOW out at its size, as showing it would: every widget gets its
// size, and a page of text is laid out for its width then, not as the window shows.
void LayOutAhead(QWidget& window);

// Gives the hidden top-level WINDOW its place on the screen ahead too: its native window and the
// memory it is painted into, at its size, every page of it written once. Otherwise its first
// frame waits for both, and the memory's pages are fresh ones the system hands out one by one as
// they are first written: about 2.5 ms of a 960 by 680 window's first frame, whatever is in it.
// The memory (4 bytes a pixel) is the window's own from then on, as it is once shown. Nothing
// for any other widget.
void PrepareSurfaceAhead(QWidget& window);

// Both, each in a turn of the event loop of its own after this one, and each only while WANTED
// holds: the hidden WINDOW laid out (by LAYOUT when given, for a window that must first set what
// its size depends on; by LayOutAhead otherwise), then its surface made.
void ReadyAhead(QWidget& window, std::function<bool()> wanted, std::function<void()> layOut = {});
