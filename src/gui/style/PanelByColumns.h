#pragma once
// A push button's panel under Fusion (a rounded outline over a top-to-bottom gradient) has
// every column alike but a few at each end. Fusion draws the panel whole, three antialiased
// rounded rectangles over the button's width, at the first paint of each size: for a dialog's
// row of buttons, a large part of its first paint. Drawn a few columns wide instead, with its
// middle column copied across, the panel has the same pixels; it is kept, as Fusion keeps its
// own, for the button's later paints.
#include <QRect>
#include <QString>

#include <functional>

class QPainter;

namespace PanelByColumns {

// Paints what DRAW (given a painter and the rectangle to paint, at the origin) would paint over
// RECT, from a copy ENDS columns wide at each end and one column between: DRAW must paint every
// column between the ends alike. The panel is kept in the pixmap cache under KEEPAS, which must
// name everything DRAW depends on and RECT's size, and drawn from there while it is kept.
// False, painting nothing, where the painter is scaled or turned or draws at a pixel ratio
// other than 1, or RECT is too narrow to gain.
bool Paint(QPainter* painter, const QRect& rect, int ends, const QString& keepAs,
           const std::function<void(QPainter&, const QRect&)>& draw);

}  // namespace PanelByColumns
