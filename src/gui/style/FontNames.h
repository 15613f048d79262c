#pragma once
// The names of the fonts the program asks for, found among the installed families.
#include <QString>

namespace Utilities {

// The report font: "Courier New", else "Courier", else the system's fixed-pitch font, so that
// report columns always line up.
QString GetPrinterFontName();
// The screen texts' default font: "Arial", "Courier New", "System" or "Terminal", else the
// system's general font.
QString GetScreenFontName();

}  // namespace Utilities
