#include "style/ProgramStyle.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "style/Artwork.h"
#include "style/FrameByPieces.h"
#include "style/PaintByBands.h"
#include "style/GroupBoxFrame.h"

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

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const {
    if (control == CC_ScrollBar && option && IsFusion() &&
        PaintByBands::Paint(painter, option->rect,
                            [&](QPainter& band) { QProxyStyle::drawComplexControl(control, option, &band, widget); }))
        return;
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element == PE_FrameGroupBox && DrawGroupBoxFrame(option, painter, widget)) return;
    if (IsPlainFrame(element) && option && IsFusion()) {
        const auto draw = [&](QPainter& target, const QRect& rect) {
            std::unique_ptr<QStyleOption> copy = CopyOption(element, option);
            copy->rect = rect;
            QProxyStyle::drawPrimitive(element, copy.get(), &target, widget);
        };
        if (FrameByPieces::Paint(painter, option->rect, draw)) return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// Fusion's frames whose lines and inside are each of one colour, as FrameByPieces needs.
bool ProgramStyle::IsPlainFrame(PrimitiveElement element) { return element == PE_FrameTabWidget || element == PE_Frame; }

// A copy of OPTION of the type the element's drawing looks for.
std::unique_ptr<QStyleOption> ProgramStyle::CopyOption(PrimitiveElement element, const QStyleOption* option) {
    if (element == PE_FrameTabWidget)
        if (const auto* frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option))
            return std::make_unique<QStyleOptionTabWidgetFrame>(*frame);
    if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option))
        return std::make_unique<QStyleOptionFrame>(*frame);
    return std::make_unique<QStyleOption>(*option);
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
    if (GroupBoxFrame::Draw(painter, frame, picture)) return true;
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
