// The module's side of HelpParts: the help window with its help engine.
#include "helpwindow/HelpWindow.h"
#include "services/HelpParts.h"

namespace {

// Forwards each HelpParts call unchanged to the matching HelpWindow method.
class EngineHelpParts final : public HelpParts {
public:
    HelpWindow* NewWindow(const QString& helpFile, const QString& collectionFile) override {
        // The window is made without a parent; the caller owns it.
        return new HelpWindow(helpFile, collectionFile);
    }
    void ShowContents(HelpWindow& window) override { window.ShowContents(); }
    void ShowIndex(HelpWindow& window) override { window.ShowIndex(); }
    void ShowContext(HelpWindow& window, int context) override { window.ShowContext(context); }
};

}  // namespace

// C linkage and default visibility let the loader find this by name; the caller owns the returned
// object.
extern "C" __attribute__((visibility("default"))) HelpParts* delk_helpwindow_create() { return new EngineHelpParts; }
