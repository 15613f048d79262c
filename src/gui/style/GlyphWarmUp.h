#pragma once
// The first window to show text in a font pays for the font: it is looked up, and each of its
// glyphs drawn is rasterized at the quarter-pixel offset it stands at. Paid while the program
// waits for the user, that is off the first open of the windows that show such text.
#include <QFont>
#include <QImage>
#include <QList>

// Draws the printable ASCII characters in each font, at each quarter-pixel offset, into an
// image of Format (that of the windows' backing store) that is then thrown away.
void WarmGlyphs(const QList<QFont>& fonts, QImage::Format format);
