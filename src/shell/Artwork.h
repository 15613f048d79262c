#pragma once
// The program's own pictures, drawn rather than loaded so that start-up reads no files:
// the five toolbar images and the logo of the main window.
#include <QIcon>
#include <QPixmap>

namespace Artwork {

enum class ToolImage { Open, Save, Print, Description, Parameters };

// The desktop theme's icon where the theme has one, else our own drawing.
QIcon ToolbarIcon(ToolImage image);

// The logo: 500 by 281 pixels.
QPixmap Logo();

// The window icon.
QIcon ProgramIcon();

}  // namespace Artwork
