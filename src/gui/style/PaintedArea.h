#pragma once
// A widget repainted over a small region (a button pressed) repaints the widgets behind it
// there too: a group box behind the button need not draw its title when the title lies
// outside that region.
#include <QRect>

class QPainter;

// The part of the plane that PAINTER's drawing can reach, in its coordinates: its paint
// engine's system clip (a widget's region being painted) within its own clip. Every point
// where neither is set, or where the painter is scaled or turned.
QRect PaintedArea(const QPainter& painter);
