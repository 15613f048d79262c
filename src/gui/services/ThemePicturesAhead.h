#pragma once
// Pictures read from the desktop's themes before a window first shows them: reading a theme
// takes longer than drawing most windows, and the platform and the style keep what they read.
#include <Qt>

class QObject;

// A mouse pointer shape, from the cursor theme; the platform keeps a cursor once made for every
// window after.
void LoadCursorAhead(Qt::CursorShape shape);

// The icons of message boxes (at their size), of file dialogs (their buttons, folders, files and
// drives) and of dialog buttons, which the style keeps (style/KeptIcons.h): the icon theme's index
// is read at the first, and the style's own pictures, every size of each, at every icon. One icon
// a turn of the event loop while CONTEXT lives (1 to 7 ms each), so that a key pressed meanwhile
// waits for no more.
void LoadIconsAhead(QObject& context);
