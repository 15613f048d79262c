#pragma once
// The widgets of the project parameters dialog, laid out page by page. Every control carries
// its object name (elements of control arrays as "name(index)"); the dialog binds them to its
// model by those names. No behaviour lives here.
#include <QWidget>

class QTabWidget;

namespace ParmsDialogPages {

// SSTab1 with its four pages and the command buttons below, built into `dialog`'s layout. Only
// page 0 is filled; the others stay empty until BuildPage fills them, so that the dialog comes
// up fast.
void Build(QWidget* dialog);

// Fills page 1, 2 or 3 of SSTab1 (SSTab2 and SSTab3 are on pages 2 and 3). False when the page
// was filled before.
bool BuildPage(QWidget* dialog, int page);

}  // namespace ParmsDialogPages
