#pragma once
// The widgets of the project parameters dialog, laid out page by page. Every control carries
// its object name (elements of control arrays as "name(index)"); the dialog binds them to its
// model by those names. No behaviour lives here.
#include <QWidget>

class QTabWidget;

namespace ParmsDialogPages {

// The four pages of SSTab1 (with SSTab2 and SSTab3 inside) and the command buttons below them,
// built into `dialog`'s layout.
void Build(QWidget* dialog);

}  // namespace ParmsDialogPages
