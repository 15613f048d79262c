#pragma once
// A mouse pointer shape read from the cursor theme before a window first shows it: reading the
// theme's pictures takes longer than drawing most windows, and the platform keeps a cursor once
// made for every window after.
#include <Qt>

void LoadCursorAhead(Qt::CursorShape shape);
