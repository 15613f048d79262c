/*
 * Converts between a QFont and the four font settings; StoreFontSettings writes back what
 * FontFromSettings reads.
 */
#include "style/FontChoice.h"

namespace Utilities {

QFont FontFromSettings(const std::string& name, float size, int16_t bold, int16_t italic, const QString& fallbackName) {
    QFont font(name.empty() ? fallbackName : QString::fromStdString(name));
    font.setPointSizeF(size > 0 ? size : 10);
    font.setBold(bold != 0);
    font.setItalic(italic != 0);
    return font;
}

void StoreFontSettings(const QFont& font, std::string& name, float& size, int16_t& bold, int16_t& italic) {
    name = font.family().toStdString();
    size = static_cast<float>(font.pointSizeF());
    // On is stored as -1. FontFromSettings takes any nonzero value as on, so a stored font reads
    // back the same.
    bold = font.bold() ? -1 : 0;
    italic = font.italic() ? -1 : 0;
}

}  // namespace Utilities
