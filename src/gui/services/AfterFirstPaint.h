#pragma once
// Runs an action once, from the event loop, right after a window's first paint: the rest of
// that paint (its children, the flush to the screen) is done by then. Qt only, in this header,
// so that a bare Qt program can use it too (the start-up benchmark's empty window).
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace AfterFirstPaintDetail {

class PaintWatch final : public QObject {
public:
    PaintWatch(QWidget& window, std::function<void()> action) : QObject(&window), action_(std::move(action)) {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The paint itself, not the update request before it: a request can come while the
        // window is not yet exposed.
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, std::move(action_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace AfterFirstPaintDetail

// Action runs once, after the first paint of window that comes after this call, and never when
// the window is gone before.
inline void RunAfterFirstPaint(QWidget& window, std::function<void()> action) {
    new AfterFirstPaintDetail::PaintWatch(window, std::move(action));
}
