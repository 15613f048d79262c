#pragma once
// The fonts the help pages are set in, as the help window sets them: the pages' own style sheet
// (built into the program from the same file) over the window's font, for each kind of text the
// pages hold. Made ready ahead, they are off the help window's first open.
#include <QFont>
#include <QList>

// The distinct fonts of headings, body text, bold text, code and table headings of a help page
// set over Base.
QList<QFont> HelpPageFonts(const QFont& base);
