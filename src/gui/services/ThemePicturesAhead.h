#pragma once
// Pictures read from the desktop's themes before a window first shows them: reading a theme
// takes longer than drawing most windows, and the platform and the style keep what they read.
#include <Qt>

// A mouse pointer shape, from the cursor theme; the platform keeps a cursor once made for every
// window after.
void LoadCursorAhead(Qt::CursorShape shape);

// The message boxes' icons (information, warning, error, question) at their size, from the icon
// theme: its index is read at the first icon, which the first message box would wait for.
void LoadMessageBoxIconsAhead();

// The file dialogs' icons (their buttons, folders, files and drives) and the dialog buttons':
// the style reads its pictures of them, every size of each, when they are first asked for. The
// style keeps them (style/KeptIcons.h), so that only the first file dialog would wait.
void LoadDialogIconsAhead();
