#pragma once
// Program state whose folders and settings file all lie in a test's scratch folder, with the
// project fixtures as its data path and the history window on: what a window test opens
// dialogs on without touching the user's own files.
#include <string>

#include "TestFiles.h"
#include "services/AppState.h"

inline void UseScratchFolders(AppState& app, const TestFiles::ScratchFolder& dir) {
    app.Folders.DataFolder = dir.path.string() + "/";
    app.Folders.HelpCacheFolder = dir.path.string() + "/";
    app.Folders.UserTempFolder = dir.path.string() + "/";
    app.IniFile = dir.File("DELK.INI");
    app.Set.DataPath = std::string(DELK_TEST_DATA) + "/projectfile/";
    app.Set.DisplayHistoryWin = 1;
}
