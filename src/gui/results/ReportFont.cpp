#include "results/ReportFont.h"

#include "style/FontNames.h"

QFont ReportFont() {
    QFont font(Utilities::GetPrinterFontName(), 9);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // Report text is Latin in a fixed pitch: each character its own glyph, one column wide, so
    // the text shaper's rules (ligatures, contextual forms) could only break the columns, and
    // setting a page without them takes a third of the time.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}
