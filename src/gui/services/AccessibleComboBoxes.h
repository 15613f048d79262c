#pragma once
// A screen reader names a list box by what it names other boxes by. Qt's interface for a list
// box names it, on this desktop, by the item it shows ("0.75", "/"), whatever name it was given,
// so that a dialog's lists read as their values. The program's own interface names it as Qt names
// a text box: its own accessible name, else the caption whose buddy it is, else the title of the
// frame around it; by the item it shows only when it has none of these. Its value, children and
// actions are Qt's; its press, like a click, does nothing while a modal window blocks its window.
class QAccessibleInterface;
class QObject;
class QString;

namespace Utilities {

// The program's interface for a list box (null for anything else): the factory that
// InstallAccessibleComboBoxes installs.
QAccessibleInterface* AccessibleComboBoxFactory(const QString& className, QObject* object);

// Installs the program's interface for list boxes; list boxes whose interface was made before
// keep theirs. Installing it again changes nothing.
void InstallAccessibleComboBoxes();

}  // namespace Utilities
