#pragma once
// The names of the fonts the program asks for, found among the installed families.
#include <QString>

namespace Utilities {

// The report font, on screen and on paper, so that the dot-padded report columns line up on
// every machine: the first of "Courier New", "Courier", the desktop's fixed-pitch font and
// "DejaVu Sans Mono" (the font the package depends on) that the font system, asked for it as a
// fixed-pitch font, gives as one; the family it gives (never an alias such as "monospace").
// Else any installed fixed-pitch family, and "DejaVu Sans Mono" as the last resort.
QString GetPrinterFontName();
// The screen texts' default font: "Arial", "Courier New", "System" or "Terminal", else the
// system's general font.
QString GetScreenFontName();

}  // namespace Utilities
