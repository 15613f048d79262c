#pragma once
// What a test that opens every dialog of the program in turn starts from: folders in a scratch
// folder, a new project holding the dialog example, and scripted boxes, file dialogs and
// document opener, so that no dialog touches the user's files or waits on a real box.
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

struct EveryDialogState {
    TestFiles::ScratchFolder dir;
    AppState app;
    NullHistory none;
    ScriptedShell shell;
    ScriptedFileDialogService dialogs;
    ScriptedDocumentLauncher launcher;

    explicit EveryDialogState(const std::string& topic) : dir(topic) {
        UseScratchFolders(app, dir);
        DELK::InitCatalogues(app.Cat);
        DELK::FileNew(app.Doc, app.Defaults, app.Cat, 0, 0, DELK::FileNewAtStartUp, none);
        app.Doc.ProjectParms = SampleProjects::DialogExample();
        app.Doc.ProjFileName = "/p/a.QIL";
    }
};
