// An action put off to a window's first paint: it runs once, after that paint is over, and
// never for a window closed and gone before it was painted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

#include "Eventually.h"
#include "services/AfterFirstPaint.h"

namespace {

class PaintCount final : public QObject {
public:
    using QObject::QObject;
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

TEST(AfterFirstPaint, RunsOnceAfterThePaintIsOver) {
    QWidget window;
    window.resize(200, 100);
    PaintCount count;
    int runs = 0;
    int paintsSeenByTheAction = -1;
    RunAfterFirstPaint(window, [&] {
        ++runs;
        paintsSeenByTheAction = count.paints;
    });
    window.installEventFilter(&count);  // sees each paint before the action's watch does
    QApplication::processEvents();
    EXPECT_EQ(runs, 0) << "not before the window is shown";

    window.show();
    ASSERT_EVENTUALLY(runs == 1);
    EXPECT_EQ(paintsSeenByTheAction, 1);
    EXPECT_TRUE(window.findChildren<QObject*>().isEmpty()) << "the watch is gone with its paint";
    window.repaint();
    window.update();
    QApplication::processEvents();
    EXPECT_EQ(runs, 1) << "later paints run nothing";
}

TEST(AfterFirstPaint, AWindowGoneBeforeItsPaintRunsNothing) {
    int runs = 0;
    auto window = std::make_unique<QWidget>();
    RunAfterFirstPaint(*window, [&] { ++runs; });
    window.reset();
    QApplication::processEvents();

    // Painted, then gone before the event loop took the action.
    window = std::make_unique<QWidget>();
    QPointer<QWidget> watched = window.get();
    RunAfterFirstPaint(*window, [&] { ++runs; });
    window->show();
    window->repaint();
    window.reset();
    QApplication::processEvents();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(watched.isNull());
}
