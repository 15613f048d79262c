#pragma once
// The program's own pictures: the five toolbar images (drawn) and the logo of the main
// window (a 256-colour picture among the resources).
#include <QIcon>
#include <QPixmap>

namespace Artwork {

enum class ToolImage { Open, Save, Print, Description, Parameters };

QIcon ToolbarIcon(ToolImage image);

// The logo: 500 by 281 pixels.
QPixmap Logo();

// The window icon.
QIcon ProgramIcon();

}  // namespace Artwork
