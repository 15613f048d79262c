/*
 * Answers a group box part's rectangle from a short list of earlier answers, found by a key built
 * from every option field the places depend on. On a miss it calls the caller's measure and
 * appends the result.
 */
#include "style/GroupBoxPlaces.h"

#include <algorithm>
#include <utility>

bool GroupBoxPlaces::Key::operator==(const Key& other) const {
    return part == other.part && rect == other.rect && text == other.text && metrics == other.metrics &&
           textAlignment == other.textAlignment && features == other.features && subControls == other.subControls &&
           state == other.state && direction == other.direction && lineWidth == other.lineWidth &&
           midLineWidth == other.midLineWidth;
}

QRect GroupBoxPlaces::Rect(const QStyleOptionGroupBox& option, QStyle::SubControl part,
                           const std::function<QRect()>& measure) {
    Key key{part,
            option.rect,
            option.text,
            option.fontMetrics,
            int(option.textAlignment),
            option.features,
            option.subControls,
            option.state,
            option.direction,
            option.lineWidth,
            option.midLineWidth};
    const auto kept = std::find_if(places_.begin(), places_.end(), [&](const auto& place) { return place.first == key; });
    if (kept != places_.end()) return kept->second;
    // The list is searched in order and holds at most MostKept entries: when it is full, the front
    // entry, the oldest, is dropped before the new one is appended.
    if (places_.size() >= MostKept) places_.erase(places_.begin());
    const QRect rect = measure();
    places_.emplace_back(std::move(key), rect);
    return rect;
}
