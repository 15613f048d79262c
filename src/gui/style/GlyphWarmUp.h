#pragma once
// The first window to show text in a font pays for the font: it is looked up, and each of its
// glyphs drawn is rasterized at the quarter-pixel offset it stands at. Paid while the program
// waits for the user, that is off the first open of the windows that show such text.
#include <QFont>
#include <QList>

#include <functional>

class QWidget;

// Draws the printable ASCII characters in each font, each at every offset Qt keeps, into an
// image drawn as Window's own pictures are (their format, dots per inch and pixel ratio) and
// then thrown away. One font at one offset a turn of the event loop (about a millisecond each),
// so that a key pressed meanwhile waits for no more; the turns end with Window. Then, when given,
// runs in the turn after the last.
void WarmGlyphs(QWidget& window, const QList<QFont>& fonts, std::function<void()> then = {});
