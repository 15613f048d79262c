#pragma once
// An item view's cell is placed and sized by the style from a full layout of its text, and
// the views ask again and again: a table sizing its columns and rows asks each cell's size
// several times, and every cell drawn lays its text out once to place its parts and twice
// more to draw it (the first time to find whether it must be shortened). Three of those
// layouts tell nothing new:
// - With the icon beside the text (left or right of it), in a view that shows the selection
//   over the whole cell (tables, and trees that select rows), the parts' places within the
//   cell depend only on whether the cell has text, and a cell with text is placed just as one
//   without: the icon and check box sit at the cell's ends and the text takes the rest.
// - A cell's size depends only on its text, font and features; a cell asked again gets the
//   size it was given before.
// - A cell's text that fits on one line is drawn from the one layout that finds it fits.
#include <QFont>
#include <QHash>
#include <QSize>
#include <QString>
#include <QStyleOption>
#include <QTextLayout>

#include <functional>

namespace ViewItemMeasures {

// Whether the places of OPTION's parts leave its text out (its icon left or right of the text,
// its selection shown over the whole cell).
bool PlacesLeaveTextOut(const QStyleOptionViewItem& option);

// OPTION as one without text, for the places of its parts.
QStyleOptionViewItem WithoutText(const QStyleOptionViewItem& option);

// Lays OPTION's text out in LAYOUT (made with its text and font) as the style does to draw it
// within LINE, and tells whether it is drawn so, whole, on one line: false where the text
// would be shortened, broken into lines or wrapped, or the line is taller than LINE.
bool LaysOutOnOneLine(QTextLayout& layout, const QStyleOptionViewItem& option, const QRect& line);

}  // namespace ViewItemMeasures

// The sizes of cells without wrapped text, kept by everything they depend on.
class ViewItemSizes {
public:
    // OPTION's size: as before for a cell alike, otherwise MEASURE's, kept. Cells of wrapped
    // text (whose size depends on their width) are measured every time.
    QSize Size(const QStyleOptionViewItem& option, const std::function<QSize()>& measure);

private:
    struct Key {
        QString text;
        QFont font;
        QStyleOptionViewItem::ViewItemFeatures features;
        QStyleOptionViewItem::Position decorationPosition;
        QSize decorationSize;
        QStyle::State state;
        Qt::LayoutDirection direction;
        int lineHeight;  // of the option's font metrics: the height of a cell without text
        bool operator==(const Key& other) const;
    };
    friend size_t qHash(const Key& key, size_t seed);

    // A view of many rows (the help's index) leaves sizes of rows long gone; past this many
    // the sizes start afresh.
    static constexpr qsizetype MostKept = 4096;
    QHash<Key, QSize> sizes_;
};
