// The program: starts, shows the main window and runs until the main window closes.
#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FirstPaintQuits.h"
#include "ProgramArguments.h"
#include "services/AppState.h"
#include "services/FileDialogs.h"
#include "services/ModuleLoader.h"
#include "services/QtMessageService.h"
#include "shell/frmMain.h"
#include "shell/StartUp.h"
#include "style/ProgramStyle.h"

namespace {

// The command line as one text: a path with blanks that arrives in pieces is joined again.
// The bytes are taken as they stand, so names with non-ASCII letters reach the file system
// unchanged.
// A leading "--" only marks the end of the options.
std::string JoinedArguments(int argc, char** argv) {
    std::string joined;
    const int first = argc > 1 && std::string_view(argv[1]) == "--" ? 2 : 1;
    for (int i = first; i < argc; ++i) {
        if (i > first) joined += ' ';
        joined += argv[i];
    }
    return joined;
}

// Hooks for the start-up benchmark and for screenshots: DELK_QUIT_AFTER_SHOW=1 ends the program
// once the main window has been painted, printing its first-paint stamp; DELK_SCREENSHOT=file.png
// saves the window there first.
void InstallQuitHooks(frmMain& window) {
    const char* screenshot = std::getenv("DELK_SCREENSHOT");
    const char* quit = std::getenv("DELK_QUIT_AFTER_SHOW");
    const bool wantShot = screenshot && *screenshot;
    if (!wantShot && !(quit && *quit == '1')) return;
    const QString shotFile = wantShot ? QString::fromLocal8Bit(screenshot) : QString();
    if (wantShot) {
        QTimer::singleShot(500, &window, [&window, shotFile] {
            window.grab().save(shotFile);
            QApplication::exit(0);
        });
        return;
    }
    QuitAfterFirstPaint(window);
}

}  // namespace

int main(int argc, char** argv) {
    // --help, --version and a mistyped option are answered before any display is needed.
    const ProgramArguments::Outcome arguments = ProgramArguments::Read({argv + 1, argv + argc});
    if (arguments.action == ProgramArguments::Outcome::Action::Print) {
        std::fputs(arguments.text.c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (arguments.action == ProgramArguments::Outcome::Action::Refuse) {
        std::fputs(arguments.text.c_str(), stderr);
        return 2;
    }

    QApplication application(argc, argv);  // takes its own options out of argv
    QApplication::setStyle(new ProgramStyle);
    QApplication::setApplicationName(QStringLiteral("Brindlecap"));

    // The build's check of the modules: DELK_CHECK_MODULES=1 loads them all and ends.
    if (const char* check = std::getenv("DELK_CHECK_MODULES"); check && *check == '1') {
        QString failures;
        if (ModuleLoader::LoadAll(failures)) return 0;
        std::fputs(failures.toLocal8Bit().constData(), stderr);
        return 1;
    }

    AppState state;
    QtMessageService messages;
    QtFileDialogService dialogs;
    StartUpOptions options;
    options.programName = QFileInfo(QString::fromLocal8Bit(argv[0])).baseName().toUpper().toStdString();
    if (options.programName.empty()) options.programName = "DELK";
    options.appFolder = QApplication::applicationDirPath().toStdString() + "/";
    options.commandLine = JoinedArguments(argc, argv);
    // A screenshot or start-up measurement runs unattended: the disclaimer counts as accepted
    // for this run only.
    const char* shot = std::getenv("DELK_SCREENSHOT");
    const char* quit = std::getenv("DELK_QUIT_AFTER_SHOW");
    if ((shot && *shot) || (quit && *quit == '1')) options.disclaimer = [] { return DisclaimerAnswer{true, false}; };

    auto window = StartProgram(state, messages, dialogs, options);
    if (!window) return 0;  // the disclaimer was refused
    InstallQuitHooks(*window);
    return QApplication::exec();
}
