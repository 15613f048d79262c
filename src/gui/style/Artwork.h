#pragma once
// The program's own pictures: the five toolbar images (drawn) and the logo of the main
// window (a 256-colour picture among the resources, kept as plain colour indexes).
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace Artwork {

enum class ToolImage { Open, Save, Print, Description, Parameters };

QIcon ToolbarIcon(ToolImage image);

// A picture in the program's plain indexed form; a null image when the data is cut short.
QImage IndexedPicture(const QByteArray& data);

// The logo: 500 by 281 pixels.
QPixmap Logo();

// The chevron of a menu bar's or toolbar's overflow button, pointing along the bar.
QIcon ExtensionIcon(Qt::Orientation bar);

// The window icon.
QIcon ProgramIcon();

}  // namespace Artwork
