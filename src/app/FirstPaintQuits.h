#pragma once
// Ends the event loop right after the watched window's first paint and prints, on one line,
// what that paint cost: the time since the process started, the process's CPU time and its
// peak memory. Qt only: the empty window the start-up benchmark measures against quits through
// this same filter, so both programs are stamped at the same moment.
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include "FirstPaintStamp.h"

class FirstPaintQuits final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // The rest of this paint (the children, the flush to the screen) runs before the
            // event loop takes the queued stamp.
            QTimer::singleShot(0, qApp, [] {
                PrintFirstPaintStamp();
                QApplication::exit(0);
            });
            watched->removeEventFilter(this);
        }
        return false;
    }
};
