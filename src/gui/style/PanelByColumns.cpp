/*
 * Builds a wide panel from a narrow drawing: ends columns at each side and one middle column are
 * drawn, and the middle one is repeated across. The result goes into QPixmapCache, and later calls
 * with the same key draw the cached pixmap.
 */
#include "style/PanelByColumns.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include <algorithm>
#include <utility>

namespace PanelByColumns {

bool Paint(QPainter* painter, const QRect& rect, int ends, const QString& keepAs,
           const std::function<void(QPainter&, const QRect&)>& draw) {
    // With ends 3 the copy is 7 columns wide: 0 to 2 on the left, 3 in the middle, 4 to 6 on the
    // right. A rectangle 7 or fewer columns wide gains nothing.
    const int narrow = 2 * ends + 1;
    if (ends < 0 || rect.width() <= narrow || rect.height() <= 0) return false;
    if (painter->worldTransform().type() > QTransform::TxTranslate) return false;
    if (painter->device() && painter->device()->devicePixelRatioF() != 1.0) return false;
    QPixmap kept;
    if (QPixmapCache::find(keepAs, &kept)) {
        painter->drawPixmap(rect.topLeft(), kept);
        return true;
    }

    QImage drawn(narrow, rect.height(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter narrowPainter(&drawn);
        narrowPainter.setRenderHints(painter->renderHints());
        draw(narrowPainter, QRect(0, 0, narrow, rect.height()));
    }
    QImage whole(rect.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < rect.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(whole.scanLine(y));
        std::copy(from, from + ends, to);
        // For width 20 and ends 3, the middle pixel fills columns 3 to 16, and copy columns 4 to 6
        // land on columns 17 to 19.
        std::fill(to + ends, to + rect.width() - ends, from[ends]);
        std::copy(from + ends + 1, from + narrow, to + rect.width() - ends);
    }
    kept = QPixmap::fromImage(std::move(whole));
    painter->drawPixmap(rect.topLeft(), kept);
    QPixmapCache::insert(keepAs, kept);
    return true;
}

}  // namespace PanelByColumns
