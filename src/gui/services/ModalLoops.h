#pragma once
// A modal box or dialog runs its own event loop inside the handler that opened it. A window
// closed while such a loop runs over it would be deleted under that handler, and with it a box on
// the handler's stack. So every modal window of the program runs through ExecModal, and while its
// loop runs no window it blocks is closed, whoever asks (a screen reader's action, the program's
// own code, the end of the program): the close is done once the loop has returned.
class QDialog;
class QWidget;

namespace Utilities {

// Runs Dialog modally (QDialog::exec) and returns its result.
int ExecModal(QDialog& dialog);

// The window whose close ends the program (the main window) closes at once: it closes the modal
// windows first itself, innermost first, each loop returning as after Cancel, and its close does
// not delete it. The windows it then closes that a loop still blocks close once it has returned.
void CloseEndsTheProgram(QWidget& window);

// True when a modal window other than Widget's own window, or one that window owns, blocks it:
// a click on it does nothing.
bool BlockedByModalWindow(const QWidget& widget);

}  // namespace Utilities
