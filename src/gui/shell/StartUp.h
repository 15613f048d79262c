#pragma once
// Start-up: built-in values, catalogues, folders and the settings file before any window,
// then the main window, a new project, the reopened recent project and the file named on the
// command line.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/UpdateCheck.h"
#include "help/HelpMenu.h"
#include "services/AppState.h"

class DocumentLauncher;
class FileDialogService;
class MessageService;
class frmMain;

struct StartUpOptions {
    std::string programName = "DELK";  // the executable's name in capitals
    std::string appFolder;             // the executable's folder, ending with "/"
    // Empty: the desktop's documents folder, configuration and cache homes. A documents folder
    // given alone (tests, benchmarks) keeps the other two below it, in ".config" and ".cache".
    std::string documentsFolder;
    std::string configFolder;
    std::string cacheFolder;
    std::string screenFontName;        // empty: the first of the usual screen fonts found
    // The command line as one text; double quotes are removed, a relative path is taken
    // from the current folder.
    std::string commandLine;
    bool show = true;
    // The update location; when not given, the one this build was configured with.
    std::optional<UpdateCheck::UpdateLocation> update;
    // Seams for tests: the disclaimer's answer and the program that opens documents (empty or
    // null: the real disclaimer window and the desktop).
    std::function<DisclaimerAnswer()> disclaimer;
    DocumentLauncher* launcher = nullptr;
};

// The update location this build was configured with (empty addresses when none).
UpdateCheck::UpdateLocation BuildUpdateLocation();

// Everything before the main window exists (the settings file read included). Returns what the
// user is to be told about the settings file once the window is up, one box each, each with
// its history line written already: what interrupted saves of it left, then how it was opened.
std::vector<std::string> PrepareProgramState(AppState& app, const StartUpOptions& options);

// The whole start-up. The window is shown (unless options.show is false) and any project
// named by the settings or the command line is open when this returns. Nothing when the user
// refused the disclaimer: the program ends.
std::unique_ptr<frmMain> StartProgram(AppState& app, MessageService& messages, FileDialogService& dialogs,
                                      const StartUpOptions& options);

// The project file named by a command line: double quotes removed, nothing else trimmed or
// split; a relative path is made absolute against the current folder. Empty when no file.
std::string CommandLineProjectPath(const std::string& commandLine);
