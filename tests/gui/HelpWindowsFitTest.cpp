// The windows of the Help menu, the settings and the source-file viewer fit a 1366 x 768
// screen; with DELK_SCREENSHOT_DIR set, each is also saved there as a picture to look at.
#include <QCheckBox>
#include <QDir>
#include <QTest>

#include <cstdlib>
#include <functional>

#include "AppState.h"
#include "DocumentLauncher.h"
#include "FileDialogs.h"
#include "HelpWindow.h"
#include "ScriptedShell.h"
#include "TestFiles.h"
#include "frmDisclaimer.h"
#include "frmPath.h"
#include "frmResource.h"
#include "frmSet.h"
#include "frmTextBrow.h"

namespace {

void CheckFits(QWidget& window, const char* name) {
    if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();  // as a dialog first shows
    window.show();
    const QSize needed = window.minimumSizeHint().expandedTo(window.minimumSize());
    EXPECT_LE(needed.width(), 1366) << name;
    EXPECT_LE(needed.height(), 768 - 60) << name;  // room for a panel and the title bar
    EXPECT_LE(window.width(), 1366) << name;
    EXPECT_LE(window.height(), 768 - 60) << name;
    const char* dir = std::getenv("DELK_SCREENSHOT_DIR");
    if (!dir || !*dir) return;
    QTest::qWait(300);  // a picture for a person: let the help build its contents first
    window.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name) + ".png"));
}

}  // namespace

TEST(HelpWindowsFit, OnA1366By768Screen) {
    TestFiles::ScratchFolder dir("fit");
    AppState app;
    app.Folders.DataFolder = dir.path.string() + "/";
    app.Folders.DataTempFolder = dir.path.string() + "/";
    app.Folders.UserTempFolder = dir.path.string() + "/";
    app.IniFile = dir.File("DELK.INI");
    app.Set.DataPath = std::string(DELK_TEST_DATA) + "/projectfile/";
    app.Set.DisplayHistoryWin = 1;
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
    frmPath chooser(chosen, {QDir::homePath(), QString(), QString(), chosen}, shell.services);
    CheckFits(chooser, "path-chooser");
    frmTextBrow viewer(app, shell.services, launcher);
    viewer.SelectFile(QStringLiteral("DELK_105.qil"));
    viewer.File1_DblClick();
    CheckFits(viewer, "source-viewer");
    HelpWindow help(QStringLiteral(DELK_HELP_DIR "DELK.qch"), QString::fromStdString(dir.File("DELK.qhc")));
    help.ShowContext(4100);
    CheckFits(help, "help");
}
