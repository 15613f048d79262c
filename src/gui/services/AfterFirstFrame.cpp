#include "services/AfterFirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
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

// Longest hold when First never paints (a window manager that keeps it unmapped).
constexpr int LongestHoldMs = 500;

// Holds Later's painting, whole (updates off) or by its marked repaints, until First's first
// paint or hide.
class PaintHold final : public QObject {
public:
    enum class Kind { Whole, Marked };

    PaintHold(QWidget& first, QWidget& later, Kind kind) : QObject(&first), first_(&first), later_(&later), kind_(kind) {
        if (kind_ == Kind::Whole) later.setUpdatesEnabled(false);
        else later.installEventFilter(this);
        first.installEventFilter(this);
        QTimer::singleShot(LongestHoldMs, this, [this] { Release(); });
    }
    ~PaintHold() override { Release(); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == later_ && event->type() == QEvent::UpdateRequest) {
            // The request to paint what Later has marked: its marks stay with the window, and
            // the request is made again on release.
            held_ = true;
            return true;
        }
        // The paint's flush to the display ends the paint; Later paints in the next turn of the
        // event loop, before anything First queued for after its paint.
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
        QWidget* later = later_;
        later_ = nullptr;
        if (kind_ == Kind::Whole) {
            later->setUpdatesEnabled(true);
            if (later->isVisible()) later->repaint();
            return;
        }
        later->removeEventFilter(this);
        if (held_) QCoreApplication::postEvent(later, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }

    QPointer<QWidget> first_;
    QPointer<QWidget> later_;
    const Kind kind_;
    bool held_ = false;
    bool released_ = false;
};

}  // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> run) { new AfterPaint(window, std::move(run)); }

void PaintAfterFirstFrame(QWidget& first, QWidget& later) { new PaintHold(first, later, PaintHold::Kind::Whole); }

void UpdateAfterFirstFrame(QWidget& first, QWidget& later) { new PaintHold(first, later, PaintHold::Kind::Marked); }
