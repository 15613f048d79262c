#pragma once
// The Help menu's way to the help window, which lives in the module "helpwindow" with the help
// engine and its database driver (see ModuleLoader.h).
#include <QString>

#include <memory>
#include <string>

#include "services/ShellServices.h"

class HelpWindow;

class HelpParts {
public:
    virtual ~HelpParts() = default;
    virtual HelpWindow* NewWindow(const QString& helpFile, const QString& collectionFile) = 0;
    virtual void ShowContents(HelpWindow& window) = 0;
    virtual void ShowIndex(HelpWindow& window) = 0;
    virtual void ShowContext(HelpWindow& window, int context) = 0;
};

// The help parts, the module loaded on the first call; null after the user was told why, when
// the module cannot be loaded.
std::unique_ptr<HelpParts> LoadHelpParts(ShellServices& shell, const std::string& title);

// The database driver plugin the help engine loads: the first plugin folder's that holds it;
// empty when none does.
QString HelpDatabaseDriverFile();

// The module's factory.
extern "C" HelpParts* delk_helpwindow_create();
