#pragma once
// What the other windows may ask of the main window: the program's state and shell services,
// its common dialogs and printing, who holds it, and re-opening an input dialog. Windows keep a
// reference to this, never to the main window itself, so that only the main window and the
// start-up know every window.
#include <cstdint>

struct AppState;
class FileDialogService;
class MainWindowHolds;
class PrintParts;
struct ShellServices;
class QWidget;

class MainWindowAccess {
public:
    virtual AppState& State() = 0;
    virtual ShellServices& Shell() = 0;
    virtual FileDialogService& Dialogs() = 0;
    // The printing module's parts, loaded when first used; null, after a box saying why, when
    // the module cannot be loaded.
    virtual PrintParts* Printing() = 0;
    // Who keeps the main window from taking input.
    virtual MainWindowHolds& Holds() = 0;
    // Opens input dialog Kind (the Input menu's item of that index) again.
    virtual void ReopenInputDialog(int16_t kind) = 0;
    // The main window as a widget: the parent of the windows' hosts, the owner of the cursor.
    virtual QWidget& Window() = 0;

protected:
    ~MainWindowAccess() = default;
};
