/*
 * Paints a tall rectangle band by band into one reused image of BandRows rows, then copies each
 * band's rows onto the painter. No single blend covers more rows than a band.
 */
#include "style/PaintByBands.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace PaintByBands {

namespace {

// Rows of a band: both sides of a tall rectangle stay below the engine's 96-row threshold.
constexpr int BandRows = 40;

}  // namespace

bool Paint(QPainter* painter, const QRect& rect, const std::function<void(QPainter&, const QRect& band)>& draw,
           const std::function<bool(const QRect& band)>& alike) {
    // A rectangle of 40 rows or fewer is already a single band. Scaled, turned or high-ratio
    // painters are left to the caller.
    if (rect.height() <= BandRows || rect.width() <= 0) return false;
    if (painter->worldTransform().type() > QTransform::TxTranslate) return false;
    if (painter->device() && painter->device()->devicePixelRatioF() != 1.0) return false;

    QImage band(rect.width(), BandRows, QImage::Format_ARGB32_Premultiplied);
    bool holdsAlike = false;  // the picture holds a whole band of those ALIKE tells
    for (int top = rect.top(); top <= rect.bottom(); top += BandRows) {
        const int rows = std::min(BandRows, rect.bottom() + 1 - top);
        const QRect area(rect.left(), top, rect.width(), rows);
        const bool isAlike = alike && alike(area);
        // The band is redrawn unless both it and the band the image holds are alike. For 100 rows
        // that are all alike, the bands are 40, 40 and 20 rows: the first is drawn, and the second
        // and the top 20 rows of the third are copies of it.
        if (!(isAlike && holdsAlike)) {
            band.fill(Qt::transparent);
            QPainter bandPainter(&band);
            bandPainter.setRenderHints(painter->renderHints());
            bandPainter.setFont(painter->font());
            // This translation lines DRAW's coordinates up with the painter's, putting the band's
            // top-left at the image origin.
            bandPainter.translate(-rect.left(), -top);
            draw(bandPainter, area);
        }
        holdsAlike = isAlike && rows == BandRows;
        painter->drawImage(QPoint(rect.left(), top), band, QRect(0, 0, rect.width(), rows));
    }
    return true;
}

}  // namespace PaintByBands
