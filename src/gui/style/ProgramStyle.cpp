#include "style/ProgramStyle.h"

#include <QGuiApplication>

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>
#include <QTextLayout>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "style/Artwork.h"
#include "style/FrameByPieces.h"
#include "style/PaintByBands.h"
#include "style/PaintedArea.h"
#include "style/PanelByColumns.h"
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

namespace {

// A scroll bar's parts that stop along it, where its rows change.
constexpr QStyle::SubControl ScrollBarEnds[] = {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine,
                                                QStyle::SC_ScrollBarSlider};

// Pixels Fusion may draw beyond a scroll bar part's rectangle.
constexpr int ScrollBarSpare = 4;

// Whether the rectangle of an end (null: the bar has no such part) comes near ROWS.
bool Near(const QRect& end, const QRect& rows) {
    return !end.isNull() && end.adjusted(-ScrollBarSpare, -ScrollBarSpare, ScrollBarSpare, ScrollBarSpare).intersects(rows);
}

// The parts (of ALL) that a band of ROWS draws: the slider and arrow buttons (at ENDS, in the
// order of ScrollBarEnds) only where they come near the rows; the groove and the pages
// between, which run the bar's length, everywhere.
QStyle::SubControls PartsMeeting(QStyle::SubControls all, const std::vector<QRect>& ends, const QRect& rows) {
    for (std::size_t i = 0; i < ends.size(); ++i)
        if (!Near(ends[i], rows)) all &= ~ScrollBarEnds[i];
    return all;
}

// Along a vertical bar, a band that no end comes near has every row alike: it lies along the
// bare groove or within the slider.
bool EveryRowAlike(const std::vector<QRect>& ends, const QRect& rows) {
    for (const QRect& end : ends) {
        const bool within = end.top() + ScrollBarSpare <= rows.top() && end.bottom() - ScrollBarSpare >= rows.bottom();
        if (Near(end, rows) && !within) return false;
    }
    return true;
}

}  // namespace

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element == CE_ToolBar && DrawToolBarByColumn(option, painter, widget)) return;
    if (element == CE_ItemViewItem && DrawViewItemTextOnce(option, painter, widget)) return;
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const {
    const auto* box = control == CC_GroupBox ? qstyleoption_cast<const QStyleOptionGroupBox*>(option) : nullptr;
    if (box && (box->subControls & SC_GroupBoxLabel) && IsFusion()) {
        // A repaint that does not reach the title (a button pressed inside the box) leaves it
        // as it is: drawing it would lay its text out for nothing. The focus frame reaches 2
        // pixels beyond the title's rectangle, and a glyph may overhang it.
        constexpr int TitleSpare = 4;
        const QRect title = subControlRect(control, box, SC_GroupBoxLabel, widget);
        if (!title.adjusted(-TitleSpare, -TitleSpare, TitleSpare, TitleSpare).intersects(PaintedArea(*painter))) {
            QStyleOptionGroupBox untitled(*box);
            untitled.subControls &= ~SC_GroupBoxLabel;
            QProxyStyle::drawComplexControl(control, &untitled, painter, widget);
            return;
        }
    }
    const auto* bar = control == CC_ScrollBar ? qstyleoption_cast<const QStyleOptionSlider*>(option) : nullptr;
    if (bar && IsFusion()) {
        std::vector<QRect> ends;  // where Fusion draws the bar's slider and arrow buttons
        for (const SubControl part : ScrollBarEnds)
            ends.push_back(bar->subControls & part ? subControlRect(CC_ScrollBar, bar, part, widget) : QRect());
        // A band draws only the parts of the bar that reach into it: the others' pixels fall
        // outside it anyway.
        const auto draw = [&](QPainter& band, const QRect& rows) {
            QStyleOptionSlider part = *bar;
            part.subControls = PartsMeeting(bar->subControls, ends, rows);
            QProxyStyle::drawComplexControl(control, &part, &band, widget);
        };
        const auto alike = [&](const QRect& rows) { return bar->orientation == Qt::Vertical && EveryRowAlike(ends, rows); };
        if (PaintByBands::Paint(painter, option->rect, draw, alike)) return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element == PE_FrameGroupBox && DrawGroupBoxFrame(option, painter, widget)) return;
    // Fusion's own drawing of the element, with the painter and over the rectangle given.
    const auto fusionOver = [&](QPainter& target, const QRect& rect) {
        std::unique_ptr<QStyleOption> copy = CopyOption(element, option);
        copy->rect = rect;
        QProxyStyle::drawPrimitive(element, copy.get(), &target, widget);
    };
    // Past its rounded corners, every column of a button's panel is alike.
    constexpr int CornerColumns = 6;
    if (element == PE_PanelButtonCommand && option && IsFusion() &&
        PanelByColumns::Paint(painter, option->rect, CornerColumns, PanelKey(option), fusionOver))
        return;
    if (IsPlainFrame(element) && option && IsFusion() && FrameByPieces::Paint(painter, option->rect, fusionOver)) return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QRect ProgramStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
    const bool itemPart = element == SE_ItemViewItemCheckIndicator || element == SE_ItemViewItemDecoration ||
                          element == SE_ItemViewItemText || element == SE_ItemViewItemFocusRect;
    const auto* item = itemPart ? qstyleoption_cast<const QStyleOptionViewItem*>(option) : nullptr;
    if (item && ViewItemMeasures::PlacesLeaveTextOut(*item) && IsFusion()) {
        const QStyleOptionViewItem placed = ViewItemMeasures::WithoutText(*item);
        return QProxyStyle::subElementRect(element, &placed, widget);
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QSize ProgramStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                     const QWidget* widget) const {
    const auto* item = type == CT_ItemViewItem ? qstyleoption_cast<const QStyleOptionViewItem*>(option) : nullptr;
    if (item && !contentsSize.isValid() && IsFusion())
        return itemSizes_.Size(*item, [&] { return QProxyStyle::sizeFromContents(type, option, contentsSize, widget); });
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

QRect ProgramStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                   const QWidget* widget) const {
    const auto* box = control == CC_GroupBox ? qstyleoption_cast<const QStyleOptionGroupBox*>(option) : nullptr;
    if (box && IsFusion())
        return groupBoxPlaces_.Rect(*box, part, [&] { return QProxyStyle::subControlRect(control, option, part, widget); });
    return QProxyStyle::subControlRect(control, option, part, widget);
}

// What Fusion's drawing of a button's panel depends on, as Fusion keys its own picture of it.
QString ProgramStyle::PanelKey(const QStyleOption* option) {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    return QStringLiteral("delk_button_panel-%1-%2-%3-%4-%5x%6")
        .arg(option->state.toInt())
        .arg(int(option->direction))
        .arg(option->palette.cacheKey())
        .arg(button ? button->features.toInt() : -1)
        .arg(option->rect.width())
        .arg(option->rect.height());
}

// Fusion's frames whose lines and inside are each of one colour, as FrameByPieces needs.
bool ProgramStyle::IsPlainFrame(PrimitiveElement element) { return element == PE_FrameTabWidget || element == PE_Frame; }

// A copy of OPTION of the type the element's drawing looks for.
std::unique_ptr<QStyleOption> ProgramStyle::CopyOption(PrimitiveElement element, const QStyleOption* option) {
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
        return std::make_unique<QStyleOptionButton>(*button);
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

// Fusion's cell without its text, then the text as Fusion draws it after the icon, from the
// one layout that finds it fits on its line. Where anything is drawn over the text (the focus
// frame, the frame of a cell being edited), or the text is shortened or spans lines, Fusion
// draws the whole cell.
bool ProgramStyle::DrawViewItemTextOnce(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    if (!item || item->text.isEmpty() || (item->state & (State_HasFocus | State_Editing))) return false;
    if (!ViewItemMeasures::PlacesLeaveTextOut(*item) || !IsFusion()) return false;
    const int margin = proxy()->pixelMetric(PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect line = proxy()->subElementRect(SE_ItemViewItemText, item, widget).adjusted(margin, 0, -margin, 0);
    QTextLayout layout(item->text, item->font);
    if (!ViewItemMeasures::LaysOutOnOneLine(layout, *item, line)) return false;

    QStyleOptionViewItem rest(*item);
    rest.text.clear();
    QProxyStyle::drawControl(CE_ItemViewItem, &rest, painter, widget);

    painter->save();
    painter->setClipRegion(painter->hasClipping() ? painter->clipRegion() & item->rect : QRegion(item->rect));
    QPalette::ColorGroup group = item->state & State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(item->state & State_Active)) group = QPalette::Inactive;
    painter->setPen(item->palette.color(group, item->state & State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, item->displayAlignment,
                                             layout.boundingRect().size().toSize(), line);
    layout.draw(painter, QPointF(line.x(), placed.top()));
    painter->restore();
    return true;
}
