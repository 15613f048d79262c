#pragma once
// The Fusion style's group box frame: a picture among Qt's resources, which the style reads
// with an image reader at a window's first group box. Reading that first picture file looks up
// and loads every image plugin (3 to 4 ms on a dialog's first open); the same pixels are kept
// here instead. Stretched over a whole box, the picture's middle costs a scaled drawing of
// every pixel inside the box at each paint, while it is all one colour: a frame of ordinary
// size has its middle filled instead.
#include <QPixmap>
#include <QRect>

class QPainter;

namespace GroupBoxFrame {

// The frame picture, 98 by 38 pixels, drawn with 6-pixel borders as Fusion draws it.
QPixmap Picture();

// Draws the frame PICTURE over FRAME as the stretched picture would; false, drawing nothing, for
// a frame too small to hold its corners.
bool Draw(QPainter* painter, const QRect& frame, const QPixmap& picture);

}  // namespace GroupBoxFrame
