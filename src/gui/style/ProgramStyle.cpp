#include "style/ProgramStyle.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

#include "style/Artwork.h"
#include "style/GroupBoxFrame.h"

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    switch (icon) {
        case SP_ToolBarHorizontalExtensionButton: return Artwork::ExtensionIcon(Qt::Horizontal);
        case SP_ToolBarVerticalExtensionButton: return Artwork::ExtensionIcon(Qt::Vertical);
        default: break;
    }
    if (KeptIcons::Kept(icon)) {
        // Where Qt reads the direction of an icon that points one way.
        const Qt::LayoutDirection direction =
            option ? option->direction : QGuiApplication::isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        return keptIcons_.Icon(icon, direction, [&] { return QProxyStyle::standardIcon(icon, option, widget); });
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element == CE_ToolBar && DrawToolBarByColumn(option, painter, widget)) return;
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element == PE_FrameGroupBox && DrawGroupBoxFrame(option, painter, widget)) return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

bool ProgramStyle::IsFusion() const {
    return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

// Fusion's own frame, from the same pixels, placed as Fusion places it: below the title line,
// or a few pixels down for a box with neither title nor check box.
bool ProgramStyle::DrawGroupBoxFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    if (!IsFusion()) return false;
    constexpr int TitleGap = 3;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const int top = box && !box->isCheckable() && box->title().isEmpty()
                        ? TitleGap
                        : std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) +
                              TitleGap;
    const QRect frame = option->rect.adjusted(0, top, 0, 0);
    static const QString CacheKey = QStringLiteral("delk_groupbox_frame");
    QPixmap picture;
    if (!QPixmapCache::find(CacheKey, &picture)) {
        picture = GroupBoxFrame::Picture();
        QPixmapCache::insert(CacheKey, picture);
    }
    qDrawBorderPixmap(painter, frame, QMargins(6, 6, 6, 6), picture);
    return true;
}

// Fusion draws a horizontal toolbar as a top-to-bottom gradient with lines across it, so every
// row is one colour. Drawn whole, each line reaches the raster engine as hundreds of one-pixel
// runs, which it hands to a pool of threads it starts for them, at the first paint. One column,
// drawn by the style itself, gives each row's colour, and each row is filled with it.
bool ProgramStyle::DrawToolBarByColumn(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionToolBar*>(option);
    if (!bar || !(bar->state & State_Horizontal) || bar->rect.width() < 2 || bar->rect.height() < 1) return false;
    if (!IsFusion()) return false;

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
