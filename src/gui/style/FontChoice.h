#pragma once
// A font as the settings keep it: name, size in points and bold and italic as -1 (on) or 0.
#include <QFont>

#include <cstdint>
#include <string>

namespace Utilities {

// The four settings of a font. FallbackName stands in for an empty name, 10 points for a size
// of 0 or less.
QFont FontFromSettings(const std::string& name, float size, int16_t bold, int16_t italic,
                       const QString& fallbackName = QString());
void StoreFontSettings(const QFont& font, std::string& name, float& size, int16_t& bold, int16_t& italic);

}  // namespace Utilities
