#pragma once
// A tall control that the style draws in many layers (a scroll bar's groove, edges, slider
// and arrows) reaches the raster paint engine as blends of hundreds of rows, which the engine
// hands to a pool of threads, started at the first such paint: waking them costs far more
// than the drawing (see FrameByPieces.h). Drawn instead into pictures a few rows high, one
// after the other, each blend stays on the painting thread; each picture is then copied in
// place. The control must paint every one of its pixels opaquely, as a scroll bar does: the
// copy then gives the same pixels.
#include <QRect>

#include <functional>

class QPainter;

namespace PaintByBands {

// Paints what DRAW (given a painter whose coordinates are PAINTER's, and the band it paints, in
// those coordinates) paints over RECT, in bands. False, painting nothing, where the painter is
// scaled or turned or RECT is short.
// ALIKE, when given, tells the bands that look just as the band before them when that one is
// such a band too (along a scroll bar's bare groove or its slider's middle, every row alike;
// between the two always comes a band that holds the slider's end): those are copies of it.
bool Paint(QPainter* painter, const QRect& rect, const std::function<void(QPainter&, const QRect& band)>& draw,
           const std::function<bool(const QRect& band)>& alike = {});

}  // namespace PaintByBands
