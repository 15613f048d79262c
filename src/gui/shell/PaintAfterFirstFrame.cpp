#include "shell/PaintAfterFirstFrame.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Longest hold when First never paints (a window manager that keeps it unmapped).
constexpr int LongestHoldMs = 500;

class PaintHold final : public QObject {
public:
    PaintHold(QWidget& first, QWidget& later) : QObject(&first), later_(&later) {
        later.setUpdatesEnabled(false);
        first.installEventFilter(this);
        QTimer::singleShot(LongestHoldMs, this, [this] { Release(); });
    }
    ~PaintHold() override { Release(); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The paint's flush to the display ends the paint; Later paints in the next turn of the
        // event loop, before anything First queued for after its paint.
        if (event->type() == QEvent::Paint || event->type() == QEvent::Hide) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { Release(); });
        }
        return false;
    }

private:
    void Release() {
        if (!later_) return;
        QWidget* later = later_;
        later_ = nullptr;
        later->setUpdatesEnabled(true);
        if (later->isVisible()) later->repaint();
    }

    QPointer<QWidget> later_;
};

}  // namespace

void PaintAfterFirstFrame(QWidget& first, QWidget& later) {
    new PaintHold(first, later);
}
