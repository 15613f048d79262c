#include "services/SurfaceAhead.h"

#include <QBackingStore>
#include <QPainter>
#include <QWidget>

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
