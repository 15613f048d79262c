#pragma once
// The project-file association for the current user: the program made the default for project
// files. When the package's desktop entry is installed and starts this program, the default
// names that entry and nothing else is written (an own entry would hide it and outlive an
// uninstall). Otherwise the MIME type of project files, a desktop entry that opens them with
// this program and its icon are written for the user first. Each step's result is checked; a
// failure names the step.
#include <QString>

#include <string>

#include "services/AppState.h"
#include "services/ShellServices.h"

namespace File_Assoc {

struct Outcome {
    bool ok = true;
    std::string failedStep;  // such as "writing the desktop entry /home/ann/.local/share/applications/delk.desktop"
    std::string detail;      // the reason the system gave
};

// $XDG_DATA_HOME, or ~/.local/share when it is not set.
QString DataHome();

// Writes the association of project files *.Ext (any letter case) with the executable Exe in
// Folder, then shows the closing message: the association made, or the step that failed.
Outcome AssociateFile(ShellServices& shell, const QString& folder, const QString& exe, const QString& ext,
                      const std::string& programName);

// The options dialog's file-association command: asks, associates, logs. Exe is the
// executable's file name in AppFolder; empty means the running program's.
void AssociateFileExtension(ShellServices& shell, const AppState& app, const QString& exe = {});

}  // namespace File_Assoc
