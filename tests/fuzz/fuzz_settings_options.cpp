// Whatever a settings file holds: its defaults and catalogues make a new project, the
// parameters dialog opens on it and runs Results, and the options dialog opens on them. When
// its OK passes, what it stores is written to a settings file, read back as a start reads it,
// and written again: both writings are the same text.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "messages/History.h"
#include "messages/MessageTitles.h"
#include "options/OptionsDialog.h"
#include "parms/ParmsCommands.h"
#include "parms/ParmsLoad.h"
#include "project/Catalogues.h"
#include "project/Defaults.h"
#include "project/Document.h"
#include "settings/DesignDefaultsIni.h"
#include "settings/GraphSettings.h"
#include "settings/IniFile.h"
#include "settings/Settings.h"

namespace {

SettingsEnvironment Environment() {
    SettingsEnvironment env;
    env.DataFolder = "/nonexistent-delk-fuzz/";
    env.ScreenFontName = "Sans";
    env.DirExists = [](const std::string&) { return false; };
    return env;
}

struct Loaded {
    Settings settings;
    GraphSettings graph;
    DesignDefaults defaults;
    Catalogues catalogues;
};

// The settings file read as the program's start reads it.
Loaded Load(const UtilINI::IniFile& ini, const SettingsEnvironment& env) {
    Loaded l{NewFileSettings(env), GraphSettings{}, DesignDefaults{}, Catalogues{}};
    DELK::InitCatalogues(l.catalogues);
    DELK::LoadSettings(ini, env, l.settings, l.graph);
    for (int16_t which : {DesignDefaultsParms, DesignDefaultsBoltLists, DesignDefaultsSupports})
        VORNUtils::LoadDesignDefaults(which, ini, l.defaults, l.catalogues);
    return l;
}

// What the options dialog's save writes, in a file of its own.
std::string OptionsText(Settings s, const DesignDefaults& d, const Catalogues& c) {
    UtilINI::IniFile ini;
    DELK::WriteSettings(ini, SettingsSectionOptions, s, GraphSettings{});
    for (int16_t which : {DesignDefaultsParms, DesignDefaultsBoltLists, DesignDefaultsSupports})
        VORNUtils::SaveDesignDefaults(which, ini, d, c);
    return ini.Text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const SettingsEnvironment env = Environment();
    Loaded l = Load(UtilINI::IniFile::FromText(std::string_view(reinterpret_cast<const char*>(data), size)), env);
    NullHistory history;

    Document doc;
    DELK::FileNew(doc, l.defaults, l.catalogues, l.settings.DefaultUnits, l.settings.DefaultSteelStrength,
                  DELK::FileNewAtStartUp, history);
    Parms::ParmsOpening parms = Parms::OpenParms(doc, l.catalogues, history);
    Parms::PressResults(parms.Controls, doc, l.catalogues, 0);

    Utilities::MessageTitles titles;
    Options::OptionsControls options = Options::LoadOptions(l.settings, l.defaults, l.catalogues, titles, history);
    if (Options::PressOK(options).Failure) return 0;
    const Options::StoredOptions stored = Options::StoreOptions(options, l.settings, l.defaults, l.catalogues);
    const std::string written = OptionsText(stored.Set, stored.Defaults, stored.Cat);
    const Loaded back = Load(UtilINI::IniFile::FromText(written), env);
    Fuzz::Require(back.defaults == stored.Defaults, "the stored defaults read back");
    Fuzz::Require(OptionsText(back.settings, back.defaults, back.catalogues) == written,
                  "the stored options read back and written again give the same file");
    return 0;
}
