#pragma once
// What a test that opens every dialog of the program in turn starts from: folders in a scratch
// folder, a new project holding the dialog example, and scripted boxes, file dialogs and
// document opener, so that no dialog touches the user's files or waits on a real box.
#include <QDir>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

#include "SampleProjects.h"
#include "ScratchAppState.h"
#include "ScriptedShell.h"
#include "TestFiles.h"
#include "messages/History.h"
#include "project/Catalogues.h"
#include "project/Defaults.h"
#include "services/AppState.h"
#include "services/DocumentLauncher.h"
#include "services/FileDialogs.h"
#include "estimator/frmCMRREst.h"
#include "help/frmDisclaimer.h"
#include "help/frmResource.h"
#include "input/frmQUILParm.h"
#include "input/frmVORNDesc.h"
#include "options/frmPath.h"
#include "options/frmSet.h"
#include "options/frmVORNOpts.h"
#include "tools/frmConvert.h"
#include "tools/frmTextBrow.h"
#include "tools/frmUnits.h"
#include "tools/frmVORNCost.h"

struct EveryDialogState {
    TestFiles::ScratchFolder dir;
    AppState app;
    NullHistory none;
    ScriptedShell shell;
    ScriptedFileDialogService dialogs;
    ScriptedDocumentLauncher launcher;
    QString chosenPath;  // the path chooser's

    explicit EveryDialogState(const std::string& topic) : dir(topic) {
        UseScratchFolders(app, dir);
        DELK::InitCatalogues(app.Cat);
        DELK::FileNew(app.Doc, app.Defaults, app.Cat, 0, 0, DELK::FileNewAtStartUp, none);
        app.Doc.ProjectParms = SampleProjects::DialogExample();
        app.Doc.ProjFileName = "/p/a.QIL";
        chosenPath = QString::fromStdString(app.Set.DataPath);
    }
};

struct NamedDialog {
    const char* name;
    std::function<QWidget*()> make;  // a new one, which the caller owns
};

// Every dialog the program opens by itself (the update dialog aside, which needs a network),
// each made on State as the program makes it.
inline std::vector<NamedDialog> EveryDialog(EveryDialogState& state) {
    AppState& app = state.app;
    ScriptedShell& shell = state.shell;
    return {
        {"disclaimer", [] { return new frmDisclaimer(QStringLiteral("delk")); }},
        {"resource files", [&] { return new frmResource("/nowhere/", "/nowhere/", state.launcher, shell.boxes); }},
        {"settings", [&] { return new frmSet(app, shell.services, state.dialogs, {}); }},
        {"path chooser",
         [&] { return new frmPath(state.chosenPath, {state.chosenPath, QDir::homePath(), QString()}, shell.services); }},
        {"source viewer", [&] { return new frmTextBrow(app, shell.services, state.launcher); }},
        {"description", [&] { return new frmVORNDesc(app, shell.services); }},
        {"parameters", [&] { return new frmQUILParm(app, shell.services); }},
        {"estimator", [&] { return new frmCMRREst(app, shell.services); }},
        {"options",
         [&] {
             auto* options = new frmVORNOpts(app, shell.services);
             options->Form_Load();
             return options;
         }},
        {"unit calculator", [&] { return new frmUnits(shell.services); }},
        {"file conversion", [&] { return new frmConvert(app, shell.services); }},
        {"cost", [&] { return new frmVORNCost(app, shell.services, nullptr); }},
    };
}
