#include "results/UpdateAfterFirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Longest hold when First never paints (a window manager that keeps it unmapped).
constexpr int LongestHoldMs = 500;

class UpdateHold final : public QObject {
public:
    UpdateHold(QWidget& first, QWidget& later) : QObject(&first), first_(&first), later_(&later) {
        later.installEventFilter(this);
        first.installEventFilter(this);
        QTimer::singleShot(LongestHoldMs, this, [this] { Release(); });
    }
    ~UpdateHold() override { Release(); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == later_ && event->type() == QEvent::UpdateRequest) {
            // The request to paint what Later has marked: its marks stay with the window, and
            // the request is made again on release.
            held_ = true;
            return true;
        }
        // The paint's flush to the display ends the paint; Later paints in the next turn of the
        // event loop.
        if (watched == first_ && (event->type() == QEvent::Paint || event->type() == QEvent::Hide)) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { Release(); });
        }
        return false;
    }

private:
    void Release() {
        if (released_) return;
        released_ = true;
        if (first_) first_->removeEventFilter(this);
        if (!later_) return;
        later_->removeEventFilter(this);
        if (held_) QCoreApplication::postEvent(later_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }

    QPointer<QWidget> first_;
    QPointer<QWidget> later_;
    bool held_ = false;
    bool released_ = false;
};

}  // namespace

void UpdateAfterFirstFrame(QWidget& first, QWidget& later) {
    new UpdateHold(first, later);
}
