#pragma once
// A screen reader presses a button through its accessible interface. Qt's own presses it
// whenever it is enabled, even while a modal box blocks its window and a mouse click would do
// nothing, so that a window's handler could run, or the window close, under its own box. The
// program gives its buttons an interface of its own that acts as a click does: not at all while
// a modal window blocks the button's window, and a toggle of a check box or option button is a
// click, which Qt's is not. Names, roles, states and actions are Qt's.
class QAccessibleInterface;
class QObject;
class QString;

namespace Utilities {

// The program's interface for a button (null for anything else, and for a button with a menu,
// which keeps Qt's): the factory that InstallAccessibleButtons installs.
QAccessibleInterface* AccessibleButtonFactory(const QString& className, QObject* object);

// Installs the program's interface for buttons; buttons whose interface was made before keep
// theirs. Installing it again changes nothing.
void InstallAccessibleButtons();

}  // namespace Utilities
