#pragma once
// Ends the event loop right after the window's first paint and prints, on one line, what that
// paint cost: the time since the process started, the process's CPU time and its peak memory.
// Qt only: the empty window the start-up benchmark measures against quits through this same
// call, so both programs are stamped at the same moment.
#include <QApplication>
#include <QWidget>

#include "FirstPaintStamp.h"
#include "services/AfterFirstPaint.h"

inline void QuitAfterFirstPaint(QWidget& window) {
    RunAfterFirstPaint(window, [] {
        PrintFirstPaintStamp();
        QApplication::exit(0);
    });
}
