#pragma once
// A screen reader reads a list box by the item it shows and knows it by its caption. On this
// desktop Qt's interface gives the item as the box's name, and a change of item reaches the
// reader as a change of that name; the caption reaches it only through a caption whose buddy the
// box is, so a box named after its caption in code, or framed, would be heard without one. The
// program's own interface names the box as Qt's does and describes it by its caption: its own
// description, else its own accessible name, the caption whose buddy it is or its frame's title.
// Its value, children, the child typing goes to and its actions are Qt's; its press, like a
// click, does nothing while a modal window blocks its window.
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
