#include "services/AfterFirstFrame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class AfterPaint final : public QObject {
public:
    AfterPaint(QWidget& window, std::function<void()> run) : QObject(&window), run_(std::move(run)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The paint's flush to the display ends the paint; the work runs in the next turn.
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                const std::function<void()> run = std::move(run_);
                deleteLater();
                run();
            });
        }
        return false;
    }

private:
    std::function<void()> run_;
};

}  // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> run) { new AfterPaint(window, std::move(run)); }
