#pragma once
// The main window's way to the update check and the Program Updates dialog, which live in the
// module "updates" with the network code (see ModuleLoader.h).
#include <QString>

#include <functional>
#include <memory>

#include "services/AppState.h"
#include "services/ShellServices.h"
#include "services/UpdateHandOver.h"

class QDialog;
class QWidget;
class frmUpdate;

class UpdateParts {
public:
    virtual ~UpdateParts() = default;
    // Starts fetching Url into FileName in the background; Done(ok) when it is over. False, and
    // no Done, when it could not start.
    virtual bool StartCheck(const QString& url, const QString& fileName, int timeoutMs,
                            std::function<void(bool ok)> done) = 0;
    virtual bool CheckRunning() const = 0;
    virtual void AbortCheck() = 0;
    // A new Program Updates dialog, owned by Parent.
    virtual frmUpdate* NewDialog(AppState& app, ShellServices& shell, UpdateHandOver handOver, QWidget* parent) = 0;
    virtual QDialog* AsDialog(frmUpdate* dialog) = 0;
    virtual void RunAutoUpdate(frmUpdate* dialog) = 0;
};

// The update parts, the module loaded on the first call; null after the user was told why, when
// the module cannot be loaded.
std::unique_ptr<UpdateParts> LoadUpdateParts(ShellServices& shell, const std::string& title);

// The module's factory.
extern "C" UpdateParts* delk_updates_create();
