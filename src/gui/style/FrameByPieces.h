#pragma once
// A frame drawn by the style over a tall rectangle reaches the raster paint engine as lines of
// hundreds of one-pixel runs, and the engine hands every blend of more than 96 runs to a pool
// of threads, started at the first such paint: for a frame's thin lines, starting and waking
// them costs milliseconds, far more than the drawing. A frame whose every line along an edge
// and whose inside are each one colour is drawn instead from a small copy that the style draws
// itself: its corners copied, each of its lines and its inside filled with their colour, in
// blocks of rows too short for the threads. The pixels are the same.
#include <QRect>

#include <functional>

class QPainter;

namespace FrameByPieces {

// Paints what DRAW would paint over RECT (DRAW paints the frame with the painter and
// rectangle it is given). False, painting nothing, where the painter is scaled or turned, or
// RECT is too small for the pieces.
bool Paint(QPainter* painter, const QRect& rect, const std::function<void(QPainter&, const QRect&)>& draw);

}  // namespace FrameByPieces
