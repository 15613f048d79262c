#pragma once
// A window made ahead, while hidden, gets its place on the screen ahead too: its native window
// and the memory it is painted into, at its size, every page of it written once. Otherwise its
// first frame waits for both, and the memory's pages are fresh ones the system hands out one by
// one as they are first written: about 2.5 ms of a 960 by 680 window's first frame, whatever is
// in it. The memory (4 bytes a pixel) is the window's own from then on, as it is once shown.
class QWidget;

// For a hidden top-level WINDOW at the size it will show at; nothing for any other.
void PrepareSurfaceAhead(QWidget& window);
