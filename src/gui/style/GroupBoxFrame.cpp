#include "style/GroupBoxFrame.h"

#include <QColor>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <iterator>

#include <array>
#include <cstdint>

namespace GroupBoxFrame {

namespace {

constexpr int Width = 98, Height = 38, Border = 6, Core = 2 * Border + 1;

// The picture's distinct pixels (ARGB): its 6-pixel corners and edges and one pixel of its
// middle, which the picture repeats along the edges and across the inside.
constexpr std::array<uint32_t, Core * Core> CorePixels = {
    0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff,
    0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff,  //
    0x00ffffff, 0x0d272727, 0x345d5d5d, 0x346c6c6c, 0x32757575, 0x32757575, 0x32757575, 0x32757575, 0x32757575,
    0x32757575, 0x346c6c6c, 0x37666666, 0x0c151515,  //
    0x00ffffff, 0x39626262, 0x1f5a5a5a, 0x0a000000, 0x08000000, 0x07000000, 0x07000000, 0x07000000, 0x07000000,
    0x08000000, 0x0a000000, 0x1e5e5e5e, 0x355b5b5b,  //
    0x00ffffff, 0x346c6c6c, 0x09000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
    0x03000000, 0x03000000, 0x09000000, 0x346c6c6c,  //
    0x00ffffff, 0x32757575, 0x08000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
    0x03000000, 0x03000000, 0x08000000, 0x32757575,  //
    0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
    0x03000000, 0x03000000, 0x07000000, 0x32757575,  //
    0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
    0x03000000, 0x03000000, 0x07000000, 0x32757575,  //
    0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
    0x03000000, 0x03000000, 0x07000000, 0x32757575,  //
    0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
    0x03000000, 0x03000000, 0x07000000, 0x32757575,  //
    0x00ffffff, 0x32757575, 0x08000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
    0x03000000, 0x03000000, 0x08000000, 0x32757575,  //
    0x00ffffff, 0x346c6c6c, 0x09000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
    0x03000000, 0x03000000, 0x09000000, 0x346c6c6c,  //
    0x00ffffff, 0x355b5b5b, 0x1e5e5e5e, 0x0a000000, 0x08000000, 0x07000000, 0x07000000, 0x07000000, 0x07000000,
    0x08000000, 0x0a000000, 0x1f5a5a5a, 0x39626262,  //
    0x00ffffff, 0x0c151515, 0x37666666, 0x346c6c6c, 0x32757575, 0x32757575, 0x32757575, 0x32757575, 0x32757575,
    0x32757575, 0x346c6c6c, 0x345d5d5d, 0x0d272727,  //
};

// A pixel of the whole picture to its place in the distinct ones.
int CoreIndex(int at, int size) { return at < Border ? at : at >= size - Border ? at - (size - Core) : Border; }

QColor CoreColour(int row, int column) { return QColor::fromRgba(CorePixels[row * Core + column]); }

}  // namespace

QPixmap Picture() {
    QImage picture(Width, Height, QImage::Format_ARGB32);
    for (int y = 0; y < Height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < Width; ++x) row[x] = CorePixels[CoreIndex(y, Height) * Core + CoreIndex(x, Width)];
    }
    return QPixmap::fromImage(picture);
}

bool Draw(QPainter* painter, const QRect& frame, const QPixmap& picture) {
    // Smaller frames, where the corners meet, are left to the stretched picture; so are frames
    // on a scaled painter, whose rows are not the device's.
    if (frame.width() < Core || frame.height() < Core) return false;
    if (painter->worldTransform().type() > QTransform::TxTranslate) return false;
    if (painter->device() && painter->device()->devicePixelRatioF() != 1.0) return false;
    // The corners and edges are the picture's pieces, placed and stretched as a border picture's
    // are; the inside, one colour, is filled.
    const qreal left = frame.left(), top = frame.top();
    const qreal insideWidth = frame.width() - 2 * Border, insideHeight = frame.height() - 2 * Border;
    const qreal right = left + Border + insideWidth, bottom = top + Border + insideHeight;
    const qreal middleWidth = Width - 2 * Border, middleHeight = Height - 2 * Border;
    const qreal sourceRight = Width - Border, sourceBottom = Height - Border;
    const qreal scaleX = insideWidth / middleWidth, scaleY = insideHeight / middleHeight;
    const qreal half = Border / 2.0, middleX = left + Border + insideWidth / 2, middleY = top + Border + insideHeight / 2;
    using Fragment = QPainter::PixmapFragment;
    const Fragment pieces[] = {
        Fragment::create({left + half, top + half}, {0, 0, Border, Border}),
        Fragment::create({middleX, top + half}, {Border, 0, middleWidth, Border}, scaleX, 1),
        Fragment::create({right + half, top + half}, {sourceRight, 0, Border, Border}),
        Fragment::create({left + half, middleY}, {0, Border, Border, middleHeight}, 1, scaleY),
        Fragment::create({right + half, middleY}, {sourceRight, Border, Border, middleHeight}, 1, scaleY),
        Fragment::create({left + half, bottom + half}, {0, sourceBottom, Border, Border}),
        Fragment::create({middleX, bottom + half}, {Border, sourceBottom, middleWidth, Border}, scaleX, 1),
        Fragment::create({right + half, bottom + half}, {sourceRight, sourceBottom, Border, Border}),
    };
    // In bands of rows too few for the raster engine to hand to its threads (see
    // FrameByPieces.h): the edges are stretched pictures, whose pixels only the same stretched
    // drawing gives, clipped to each band in turn.
    constexpr int BandRows = 64;
    for (int band = frame.top(); band <= frame.bottom(); band += BandRows) {
        painter->save();
        painter->setClipRect(QRect(frame.left(), band, frame.width(), std::min(BandRows, frame.bottom() + 1 - band)),
                             Qt::IntersectClip);
        painter->drawPixmapFragments(pieces, int(std::size(pieces)), picture);
        painter->fillRect(QRectF(left + Border, top + Border, insideWidth, insideHeight), CoreColour(Border, Border));
        painter->restore();
    }
    return true;
}

}  // namespace GroupBoxFrame
