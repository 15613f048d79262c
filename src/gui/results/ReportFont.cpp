#include "results/ReportFont.h"

#include "style/FontNames.h"

QFont ReportFont() {
    QFont font(Utilities::GetPrinterFontName(), 9);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}
