// The windows of the Help menu, the settings and the source-file viewer fit a 1366 x 768
// screen; with DELK_SCREENSHOT_DIR set, each is also saved there as a picture to look at.
#include <QCheckBox>
#include <QDir>
#include <QNetworkAccessManager>
#include <QTest>

#include <cstdlib>
#include <functional>

#include "help/frmDisclaimer.h"
#include "help/frmResource.h"
#include "helpwindow/HelpWindow.h"
#include "options/frmPath.h"
#include "options/frmSet.h"
#include "ScriptedShell.h"
#include "services/AppState.h"
#include "services/DocumentLauncher.h"
#include "services/FileDialogs.h"
#include "ScratchAppState.h"
#include "TestFiles.h"
#include "tools/frmTextBrow.h"
#include "updates/frmUpdate.h"
#include "WindowFit.h"

// Each window is built on the stack from one shared state and set of scripted services, set up
// where needed, and only then handed to CheckFits with the name it is reported under, so the size
// checked is the one the window has with that content.
TEST(HelpWindowsFit, OnA1366By768Screen) {
    TestFiles::ScratchFolder dir("fit");
    AppState app;
    UseScratchFolders(app, dir);
    ScriptedShell shell;
    ScriptedFileDialogService dialogs;
    ScriptedDocumentLauncher launcher;

    frmDisclaimer disclaimer(QStringLiteral("delk"));
    CheckFits(disclaimer, "disclaimer");
    frmResource resources("/nowhere/", "/nowhere/", launcher, shell.boxes);
    CheckFits(resources, "resource-files");
    frmSet settings(app, shell.services, dialogs, {});
    CheckFits(settings, "settings");
    QString chosen = QString::fromStdString(app.Set.DataPath);
    frmPath chooser(chosen, {chosen, QDir::homePath(), QString()}, shell.services);
    CheckFits(chooser, "path-chooser");
    frmTextBrow viewer(app, shell.services, launcher);
    // Selecting a file and then running the double-click handler means the viewer is checked in
    // the state that handler leaves it in for a chosen file, not as first built.
    viewer.SelectFile(QStringLiteral("DELK_105.qil"));
    viewer.File1_DblClick();
    CheckFits(viewer, "source-viewer");
    QNetworkAccessManager network;
    app.Update.WebPageURL = "https://brindlecap.example/";
    frmUpdate updates(app, shell.services, network, {});
    CheckFits(updates, "program-updates");
    HelpWindow help(QStringLiteral(DELK_HELP_DIR "DELK.qch"), QString::fromStdString(dir.File("DELK.qhc")));
    // A help page is opened by its context number before the check, so the help window is measured
    // while showing content.
    help.ShowContext(4100);
    CheckFits(help, "help");
}
