#pragma once
// The Fusion style's group box frame: a picture among Qt's resources, which the style reads
// with an image reader at a window's first group box. Reading that first picture file looks up
// and loads every image plugin (six more libraries, about 1 ms and 1 MB of memory at the
// first dialog); the same pixels are kept here instead.
#include <QPixmap>

namespace GroupBoxFrame {

// The frame picture, 98 by 38 pixels, drawn with 6-pixel borders as Fusion draws it.
QPixmap Picture();

}  // namespace GroupBoxFrame
