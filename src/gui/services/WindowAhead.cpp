#include "services/WindowAhead.h"

#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <utility>

void LayOutAhead(QWidget& window) {
    if (!window.isWindow() || window.isVisible()) return;
    // Rendering a hidden window lays it out as showing it would; one pixel of it is drawn, and
    // thrown away.
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    window.render(&pixel, QPoint(), QRegion(0, 0, 1, 1));
}

void PrepareSurfaceAhead(QWidget& window) {
    if (!window.isWindow() || window.isVisible()) return;
    window.winId();  // the native window
    QBackingStore* store = window.backingStore();
    if (!store) return;
    const QRect all(QPoint(0, 0), window.size());
    store->resize(all.size());
    // Its pages written now, with what the window's first paint covers anyway.
    store->beginPaint(all);
    if (QPaintDevice* device = store->paintDevice()) {
        QPainter painter(device);
        painter.fillRect(all, window.palette().window());
    }
    store->endPaint();
}

void ReadyAhead(QWidget& window, std::function<bool()> wanted, std::function<void()> layOut) {
    QTimer::singleShot(0, &window, [&window, wanted = std::move(wanted), layOut = std::move(layOut)] {
        if (!wanted()) return;
        if (layOut) layOut();
        else LayOutAhead(window);
        QTimer::singleShot(0, &window, [&window, wanted] {
            if (wanted()) PrepareSurfaceAhead(window);
        });
    });
}
