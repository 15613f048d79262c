#pragma once
// Ends the event loop right after the watched window's first paint. Qt only: the empty window
// the start-up benchmark measures against quits through this same filter.
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

class FirstPaintQuits final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest) {
            QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
            watched->removeEventFilter(this);
        }
        return false;
    }
};
