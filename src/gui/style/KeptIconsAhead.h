#pragma once
// The icons the style keeps (style/KeptIcons.h), read before a window first asks for them: the
// icon theme's index is read at the first, and the style's own pictures, every size of each, at
// every icon.
class QObject;

// Asks the application's style for each kept icon, a message box's at the size a message box
// draws it, one icon a turn of the event loop while CONTEXT lives (up to about 9 ms each), so that a
// key pressed meanwhile waits for no more.
void LoadKeptIconsAhead(QObject& context);
