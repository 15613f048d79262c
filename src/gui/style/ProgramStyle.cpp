#include "style/ProgramStyle.h"

#include <QImage>
#include <QPainter>
#include <QStyleOption>

#include <cmath>

#include "style/Artwork.h"

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    switch (icon) {
        case SP_ToolBarHorizontalExtensionButton: return Artwork::ExtensionIcon(Qt::Horizontal);
        case SP_ToolBarVerticalExtensionButton: return Artwork::ExtensionIcon(Qt::Vertical);
        default: return QProxyStyle::standardIcon(icon, option, widget);
    }
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element == CE_ToolBar && DrawToolBarByColumn(option, painter, widget)) return;
    QProxyStyle::drawControl(element, option, painter, widget);
}

// Fusion draws a horizontal toolbar as a top-to-bottom gradient with lines across it, so every
// row is one colour. Drawn whole, each line reaches the raster engine as hundreds of one-pixel
// runs, which it hands to a pool of threads it starts for them, at the first paint. One column,
// drawn by the style itself, gives each row's colour, and each row is filled with it.
bool ProgramStyle::DrawToolBarByColumn(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionToolBar*>(option);
    if (!bar || !(bar->state & State_Horizontal) || bar->rect.width() < 2 || bar->rect.height() < 1) return false;
    if (baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) return false;

    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QImage column(1, int(std::ceil(bar->rect.height() * ratio)), QImage::Format_ARGB32_Premultiplied);
    column.setDevicePixelRatio(ratio);
    column.fill(Qt::transparent);
    QStyleOptionToolBar columnOption(*bar);
    columnOption.rect = QRect(0, 0, 1, bar->rect.height());
    {
        QPainter columnPainter(&column);
        columnPainter.setRenderHints(painter->renderHints());
        QProxyStyle::drawControl(CE_ToolBar, &columnOption, &columnPainter, widget);
    }
    const qreal row = 1.0 / ratio;
    for (int y = 0; y < column.height(); ++y) {
        const QColor colour = QColor::fromRgba(qUnpremultiply(column.pixel(0, y)));
        if (colour.alpha() == 0) continue;
        painter->fillRect(QRectF(bar->rect.left(), bar->rect.top() + y * row, bar->rect.width(), row), colour);
    }
    return true;
}
