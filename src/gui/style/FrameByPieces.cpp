/*
 * Draws a frame cheaply by running the caller's draw function once on a transparent 9 by 9 image.
 * It then copies that image's four 4 by 4 corners into the target rectangle. The edges and the
 * interior are filled with single pixels taken from the image's middle row and column. This relies
 * on the drawing being uniform between its corners. Paint returns false and draws nothing when the
 * copy would not match pixel for pixel, so the caller must then draw the frame itself.
 */
#include "style/FrameByPieces.h"

#include <QColor>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace FrameByPieces {

namespace {

constexpr int Corner = 4;                   // the widest frame drawn so is 3 pixels
constexpr int Probe = 2 * Corner + 1;       // the small copy: corners and one pixel between
constexpr int RowsAtOnce = 64;              // below the engine's threshold of 96 runs

// Fills AREA with the premultiplied PIXEL, translucent ones in blocks of rows.
void Fill(QPainter& painter, const QRect& area, QRgb pixel) {
    // Fully transparent pixels and empty areas draw nothing.
    if (qAlpha(pixel) == 0 || area.isEmpty()) return;
    const QColor colour = QColor::fromRgba(qUnpremultiply(pixel));
    if (qAlpha(pixel) == 255) {
        painter.fillRect(area, colour);
        return;
    }
    // For example, a translucent area 150 rows high is filled as 64, 64 and 22 rows.
    for (int top = area.top(); top <= area.bottom(); top += RowsAtOnce)
        painter.fillRect(QRect(area.left(), top, area.width(), std::min(RowsAtOnce, area.bottom() + 1 - top)), colour);
}

}  // namespace

bool Paint(QPainter* painter, const QRect& rect, const std::function<void(QPainter&, const QRect&)>& draw) {
    // Anything smaller than 9 on either side cannot hold two corners and the sampled middle.
    if (rect.width() < Probe || rect.height() < Probe) return false;
    // Only identity or pure translation pass; a scale or rotation would misplace the copied
    // pixels.
    if (painter->worldTransform().type() > QTransform::TxTranslate) return false;
    // Any device pixel ratio other than 1 would stop the image's pixels mapping one to one.
    if (painter->device() && painter->device()->devicePixelRatioF() != 1.0) return false;

    QImage probe(Probe, Probe, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter probePainter(&probe);
        // The same hints and font make the small drawing match what draw would paint on the real
        // painter.
        probePainter.setRenderHints(painter->renderHints());
        probePainter.setFont(painter->font());
        draw(probePainter, QRect(0, 0, Probe, Probe));
    }

    const int left = rect.left(), top = rect.top();
    // Example: left 10 and width 20 give right corners at 26..29 and an inside width of 12,
    // covering 14..25.
    const int right = rect.right() + 1 - Corner, bottom = rect.bottom() + 1 - Corner;
    const int insideWidth = rect.width() - 2 * Corner, insideHeight = rect.height() - 2 * Corner;
    painter->drawImage(QPoint(left, top), probe, QRect(0, 0, Corner, Corner));
    painter->drawImage(QPoint(right, top), probe, QRect(Probe - Corner, 0, Corner, Corner));
    painter->drawImage(QPoint(left, bottom), probe, QRect(0, Probe - Corner, Corner, Corner));
    painter->drawImage(QPoint(right, bottom), probe, QRect(Probe - Corner, Probe - Corner, Corner, Corner));
    for (int i = 0; i < Corner; ++i) {
        // Each band row or column i takes its colour from the image's middle column or row (index
        // 4) at the same depth into the edge.
        Fill(*painter, QRect(left + Corner, top + i, insideWidth, 1), probe.pixel(Corner, i));
        Fill(*painter, QRect(left + Corner, bottom + i, insideWidth, 1), probe.pixel(Corner, Probe - Corner + i));
        Fill(*painter, QRect(left + i, top + Corner, 1, insideHeight), probe.pixel(i, Corner));
        Fill(*painter, QRect(right + i, top + Corner, 1, insideHeight), probe.pixel(Probe - Corner + i, Corner));
    }
    // The interior takes the image's centre pixel at (4, 4).
    Fill(*painter, QRect(left + Corner, top + Corner, insideWidth, insideHeight), probe.pixel(Corner, Corner));
    return true;
}

}  // namespace FrameByPieces
