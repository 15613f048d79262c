#pragma once
// A screen reader hears a frame by its title. Qt's interface names a frame that has no name of
// its own after the frame around it, as it names a box inside one, so that frames inside a frame
// all take the outer title, and a list box labelled by its frame is heard with the wrong caption.
// The program's own interface names a frame after its own title as it stands (units included,
// when the title changes with them), its own accessible name first; its mnemonic key is its
// title's too. Roles, states, relations and actions are Qt's, but a toggle of a checkable frame
// is a click, and does nothing while a modal window blocks its window, as a click does.
class QAccessibleInterface;
class QObject;
class QString;

namespace Utilities {

// The program's interface for a frame (null for anything else): the factory that
// InstallAccessibleGroupBoxes installs.
QAccessibleInterface* AccessibleGroupBoxFactory(const QString& className, QObject* object);

// Installs the program's interface for frames; frames whose interface was made before keep
// theirs. Installing it again changes nothing.
void InstallAccessibleGroupBoxes();

}  // namespace Utilities
