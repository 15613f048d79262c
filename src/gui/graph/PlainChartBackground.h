#pragma once
// The chart's theme fills the chart's background with a gradient whose every stop is white.
// A gradient is filled pixel by pixel, and the raster paint engine hands a blend of 96 runs or
// more to a pool of threads, which it starts at the first such paint: at the graph window's
// first paint that cost more than the filling. An opaque plain colour is filled by the
// engine's own loop on the painting thread, several times faster, and gives the same pixels.
class QBrush;
class QChart;
class QColor;

namespace PlainChartBackground {

// The opaque colour that fills every pixel of BRUSH, when BRUSH is a gradient whose stops are
// all that colour; false otherwise.
bool OneColour(const QBrush& brush, QColor& colour);

// Gives CHART its background's one colour as a plain brush; false, changing nothing, when the
// background is not one opaque colour.
bool Use(QChart& chart);

}  // namespace PlainChartBackground
