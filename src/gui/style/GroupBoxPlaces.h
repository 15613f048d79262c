#pragma once
// Fusion places a group box's title, check box and frame from a measure of its title, taken
// anew for each of the three at every paint: a box repainted behind a pressed button measures
// its title three times over. The places are kept for boxes alike.
#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QStyleOption>

#include <functional>
#include <vector>

class GroupBoxPlaces {
public:
    // The rectangle of OPTION's PART: as before for a box alike, otherwise MEASURE's, kept.
    QRect Rect(const QStyleOptionGroupBox& option, QStyle::SubControl part, const std::function<QRect()>& measure);

private:
    // Everything the places depend on; the font metrics are alike only for the same font.
    struct Key {
        QStyle::SubControl part;
        QRect rect;
        QString text;
        QFontMetrics metrics;
        int textAlignment;
        QStyleOptionFrame::FrameFeatures features;
        QStyle::SubControls subControls;
        QStyle::State state;
        Qt::LayoutDirection direction;
        int lineWidth;
        int midLineWidth;
        bool operator==(const Key& other) const;
    };

    // A dialog holds a few dozen boxes' places; past this many the oldest go.
    static constexpr std::size_t MostKept = 64;
    std::vector<std::pair<Key, QRect>> places_;
};
