#include "shell/AfterFirstPaint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace {

class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWidget* watched, std::function<void()> action) : QObject(watched), action_(std::move(action)) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The paint itself, not the update request before it: a request can come while the
        // window is not yet exposed, and the action would then come before the paint.
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, action_);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace

void RunAfterFirstPaint(QWidget* watched, std::function<void()> action) { new AfterFirstPaint(watched, std::move(action)); }
