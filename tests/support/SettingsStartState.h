#pragma once
// Everything start-up holds, with the values it has before the settings file is read, and the
// start-up's opening of that file; the history is the caller's choice.
#include <filesystem>
#include <string>

#include "settings/IniStartup.h"

template <class HistoryKind>
struct SettingsStartState {
    SettingsEnvironment env;
    Settings s;
    GraphSettings g;
    DesignDefaults d;
    Catalogues c;
    HistoryKind history;

    explicit SettingsStartState(const std::filesystem::path& dataFolder, const std::string& screenFont = "Arial") {
        env.DataFolder = dataFolder.string() + "/";
        env.ScreenFontName = screenFont;
        s = NewFileSettings(env);
        VORNUtils::SetStartupGraphSettings(g, "Brindlecap", 0);
        DELK::InitCatalogues(c);
    }
    IniStartResult Open(const std::filesystem::path& ini) {
        return DELK::OpenSettingsFile(ini.string(), env, s, g, d, c, history);
    }
};
