/*
 * Backs the three shortcuts the item-view style takes for its cells: a test for cells placed the
 * same with or without text, a copy of an option with its text feature cleared, a one-line layout
 * check, and a hash of cell sizes keyed by every option field a size depends on. Key's equality
 * and qHash name the same fields, which equal keys need in order to hash alike.
 */
#include "style/ViewItemMeasures.h"

#include <QHashFunctions>
#include <QPointF>
#include <QStyle>
#include <QTextOption>

namespace ViewItemMeasures {

// True only when the selection covers the whole cell and the icon is Left or Right; a Top or
// Bottom icon gives false.
bool PlacesLeaveTextOut(const QStyleOptionViewItem& option) {
    return option.showDecorationSelected && (option.decorationPosition == QStyleOptionViewItem::Left ||
                                             option.decorationPosition == QStyleOptionViewItem::Right);
}

QStyleOptionViewItem WithoutText(const QStyleOptionViewItem& option) {
    QStyleOptionViewItem copy(option);
    // Only the HasDisplay feature is cleared; option.text itself stays in the copy.
    copy.features &= ~QStyleOptionViewItem::HasDisplay;
    return copy;
}

bool LaysOutOnOneLine(QTextLayout& layout, const QStyleOptionViewItem& option, const QRect& line) {
    // A wrapped cell may take several lines, so it is refused before any layout is made.
    if (option.features & QStyleOptionViewItem::WrapText) return false;
    QTextOption textOption;
    // ManualWrap breaks nowhere by itself, so a text too wide still comes out as one line; the
    // width test in the return catches that.
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    if (first.isValid()) {
        first.setLineWidth(line.width());
        first.setPosition(QPointF(0, 0));
    }
    // A second valid line means text was left over after the first line.
    const bool more = layout.createLine().isValid();
    layout.endLayout();
    return first.isValid() && !more && first.textLength() == option.text.size() &&
           first.naturalTextWidth() <= line.width() && first.height() <= line.height();
}

}  // namespace ViewItemMeasures

bool ViewItemSizes::Key::operator==(const Key& other) const {
    return text == other.text && font == other.font && features == other.features &&
           decorationPosition == other.decorationPosition && decorationSize == other.decorationSize &&
           state == other.state && direction == other.direction && lineHeight == other.lineHeight;
}

size_t qHash(const ViewItemSizes::Key& key, size_t seed) {
    return qHashMulti(seed, key.text, key.font, key.features.toInt(), int(key.decorationPosition),
                      key.decorationSize.width(), key.decorationSize.height(), key.state.toInt(), int(key.direction),
                      key.lineHeight);
}

QSize ViewItemSizes::Size(const QStyleOptionViewItem& option, const std::function<QSize()>& measure) {
    // A wrapped cell's size depends on its width, which the key does not hold.
    if (option.features & QStyleOptionViewItem::WrapText) return measure();
    Key key{option.text, option.font,  option.features, option.decorationPosition, option.decorationSize,
            option.state, option.direction, option.fontMetrics.height()};
    if (const auto kept = sizes_.constFind(key); kept != sizes_.constEnd()) return *kept;
    // At MostKept entries (4096) the whole hash is emptied before the next insert, so it never
    // holds more than 4096 sizes.
    if (sizes_.size() >= MostKept) sizes_.clear();
    // MEASURE is called only when no kept size matches.
    const QSize size = measure();
    sizes_.insert(std::move(key), size);
    return size;
}
