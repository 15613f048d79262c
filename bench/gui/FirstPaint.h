#pragma once
// Waiting for a window's (or a widget's) first paint, for the window benchmarks.
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

// Notes the paints of the watched widget.
class PaintSeen final : public QObject {
public:
    using QObject::QObject;
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

inline void ShowUntilPainted(QWidget& window) {
    PaintSeen seen;
    window.installEventFilter(&seen);
    window.show();
    while (!seen.painted) QApplication::processEvents();
    window.removeEventFilter(&seen);
}
