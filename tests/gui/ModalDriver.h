#pragma once
// Drives a modal window from the event loop it runs: waits until a modal window of the given
// type is shown, then hands it to Act. Never a fixed sleep.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

template <typename Window>
void WhenModalShown(std::function<void(Window&)> act, int triesLeft = 500) {
    QTimer::singleShot(10, [act = std::move(act), triesLeft]() mutable {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (window && window->isVisible()) {
            act(*window);
        } else if (triesLeft > 0) {
            WhenModalShown<Window>(std::move(act), triesLeft - 1);
        }
    });
}
