/*
 * Replaces a chart background gradient that paints one opaque colour with a plain brush of that
 * colour. OneColour accepts a gradient only when it has stops, the first stop is valid and fully
 * opaque, and every stop's RGBA equals it; Use applies the result.
 */
#include "graph/PlainChartBackground.h"

#include <QBrush>
#include <QChart>
#include <QColor>
#include <QGradient>

namespace PlainChartBackground {

bool OneColour(const QBrush& brush, QColor& colour) {
    const QGradient* gradient = brush.gradient();
    if (!gradient || gradient->stops().isEmpty()) return false;
    const QColor first = gradient->stops().front().second;
    if (!first.isValid() || first.alpha() != 255) return false;
    for (const QGradientStop& stop : gradient->stops())
        if (stop.second.rgba() != first.rgba()) return false;
    colour = first;
    return true;
}

bool Use(QChart& chart) {
    QColor colour;
    if (!OneColour(chart.backgroundBrush(), colour)) return false;
    chart.setBackgroundBrush(QBrush(colour));
    return true;
}

}  // namespace PlainChartBackground
