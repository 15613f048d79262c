/*
 * Makes an image of SIZE times RATIO device pixels and turns dpi into dots per meter: 96 dpi gives
 * 3780.
 */
#include "style/WindowCanvas.h"

#include <QSizeF>

QImage WindowCanvas(QSize size, QImage::Format format, qreal ratio, int dpiX, int dpiY) {
    constexpr double InchesPerMeter = 0.0254;
    QImage image((QSizeF(size) * ratio).toSize(), format);
    image.setDotsPerMeterX(qRound(dpiX / InchesPerMeter));
    image.setDotsPerMeterY(qRound(dpiY / InchesPerMeter));
    image.setDevicePixelRatio(ratio);
    return image;
}
