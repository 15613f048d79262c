/*
 * Returns a font from a test's chooser when one is given. Otherwise a modal font dialog opens at
 * the preset, and cancelling yields nothing.
 */
#include "services/FontDialog.h"

#include <QFontDialog>

#include "services/ModalLoops.h"

namespace Utilities {

std::optional<QFont> ChooseFont(const FontChooser& chooser, const QFont& preset, QWidget* parent) {
    if (chooser) return chooser(preset);
    QFontDialog dialog(preset, parent);
    dialog.setWindowTitle(QStringLiteral("Font"));
    if (ExecModal(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.selectedFont();
}

}  // namespace Utilities
