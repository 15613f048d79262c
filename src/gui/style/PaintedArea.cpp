/*
 * Bounds the reachable area by the system clip, mapped back from device coordinates, within the
 * painter's own clip. A huge square stands for no limit.
 */
#include "style/PaintedArea.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <limits>

QRect PaintedArea(const QPainter& painter) {
    // A quarter of int's range keeps 2 * Far, and the square's edges, from overflowing.
    constexpr int Far = std::numeric_limits<int>::max() / 4;
    const QRect everywhere(-Far, -Far, 2 * Far, 2 * Far);
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxTranslate) return everywhere;
    QRect area = everywhere;
    if (const QPaintEngine* engine = painter.paintEngine()) {
        const QRegion system = engine->systemClip();
        if (!system.isEmpty()) area = toDevice.inverted().mapRect(system.boundingRect());
    }
    if (painter.hasClipping()) area &= painter.clipBoundingRect().toAlignedRect();
    return area;
}
