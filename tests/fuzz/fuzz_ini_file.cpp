// The settings file: any text reads without fault into the settings, and a value written is
// the value read back, also after the file is written out and read in again.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "project/Catalogues.h"
#include "project/Defaults.h"
#include "settings/DesignDefaultsIni.h"
#include "settings/GraphSettings.h"
#include "settings/IniFile.h"
#include "settings/Settings.h"

namespace {

// What a value reads back as: blanks and tabs at either end dropped, each line break a blank.
std::string AsReadBack(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\r' || value[i] == '\n') {
            if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
            out += ' ';
        } else {
            out += value[i];
        }
    }
    const auto first = out.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return out.substr(first, out.find_last_not_of(" \t") - first + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto ini = UtilINI::IniFile::FromText(text);

    SettingsEnvironment env;
    env.DataFolder = "/nonexistent-delk-fuzz/";
    env.ScreenFontName = "Sans";
    env.DirExists = [](const std::string&) { return false; };
    Settings settings = NewFileSettings(env);
    GraphSettings graph;
    DesignDefaults defaults;
    Catalogues catalogues;
    DELK::InitCatalogues(catalogues);
    DELK::LoadSettings(ini, env, settings, graph);
    VORNUtils::LoadDesignDefaults(DesignDefaultsParms, ini, defaults, catalogues);
    VORNUtils::LoadDesignDefaults(DesignDefaultsBoltLists, ini, defaults, catalogues);
    VORNUtils::LoadDesignDefaults(DesignDefaultsSupports, ini, defaults, catalogues);

    // The last part of the input, as a value written into the first and a new section.
    const std::string_view value = text.substr(text.size() / 2);
    for (const char* section : {"Settings", "Fuzzed Section"}) {
        if (!ini.Write(section, "FuzzedKey", value)) continue;
        const auto read = ini.Value(section, "FuzzedKey");
        Fuzz::Require(read && *read == AsReadBack(value), "a written value reads back");
        const auto again = UtilINI::IniFile::FromText(ini.Text()).Value(section, "FuzzedKey");
        Fuzz::Require(again && *again == *read, "a written value reads back after a save");
    }
    return 0;
}
