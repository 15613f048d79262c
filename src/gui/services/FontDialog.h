#pragma once
// The font dialog behind a seam.
#include <QFont>

#include <functional>
#include <optional>

class QWidget;

namespace Utilities {

// The chosen font, nothing when cancelled. Tests hand in their own; empty means the real dialog.
using FontChooser = std::function<std::optional<QFont>(const QFont&)>;
std::optional<QFont> ChooseFont(const FontChooser& chooser, const QFont& preset, QWidget* parent);

}  // namespace Utilities
