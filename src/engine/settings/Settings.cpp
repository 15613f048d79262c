/*
 * Maps the program's settings to the sections of the settings file. Most keys are rows of the
 * KeyRule tables, each naming a key, the member it fills, a numeric range and a missing-value
 * text. ReadKeys and WriteKeys walk a table in order and pick the read or write by the member's
 * type. The [FileMenu] entries and the graph axis titles are numbered keys handled by hand.
 * ReadINISettings and WriteINISettings cover [Settings], [FileMenu] and [TextBrowse]; the DELK
 * functions add [Graph] and [VORNOptions], and SaveSettings wraps the load, write and save of the
 * file.
 */
#include "settings/Settings.h"

#include <optional>
#include <variant>

#include "settings/GraphSettings.h"
#include "settings/Paths.h"
#include "text/NumberText.h"
#include "text/Utilities.h"

namespace {

// Section names exactly as they appear in the file; renaming one would stop the values in existing
// files from being found.
constexpr std::string_view VersionSection = "Version";
constexpr std::string_view GeneralSection = "Settings";
constexpr std::string_view FileMenuSection = "FileMenu";
constexpr std::string_view TextBrowseSection = "TextBrowse";
constexpr std::string_view GraphSection = "Graph";
constexpr std::string_view OptionsSection = "VORNOptions";

// One key of a section: its name, the member it fills, the range of a number and the text
// that stands for a missing or empty value.
template <class Record>
struct KeyRule {
    std::string_view name;
    // The member pointer's type decides which reader and writer a key uses. int16_t keys are read
    // within lo..hi, strings are read as text, and floats go through ReadFontSize.
    std::variant<int16_t Record::*, float Record::*, std::string Record::*> member;
    // lo and hi matter only for number members; string rows leave both at 0.
    int16_t lo = 0;
    int16_t hi = 0;
    // Passed to the reader for a missing or empty key; nullopt leaves the reader's own handling in
    // place.
    std::optional<std::string_view> missing = std::nullopt;
};

using SettingsKey = KeyRule<Settings>;
using GraphKey = KeyRule<GraphSettings>;

// [Settings] in the order written and read.
const SettingsKey GeneralKeys[] = {
    {"DefaultUnits", &Settings::DefaultUnits, 0, 1},
    {"DisplayHistoryWin", &Settings::DisplayHistoryWin, 0, 1},
    {"MaxDisplaySize", &Settings::MaxDisplaySize, 4096, 16384},
    {"DisplayFontName", &Settings::DisplayFontName},
    {"DisplayFontSize", &Settings::DisplayFontSize, 7, 24},
    {"DisplayFontBold", &Settings::DisplayFontBold, -1, 0},
    {"DisplayFontItalic", &Settings::DisplayFontItalic, -1, 0},
    {"KeepFileNames", &Settings::KeepFileNames, 0, 1},
    {"ShowDisclaim", &Settings::ShowDisclaim, 0, 1},
    {"MaxMainMenu", &Settings::MaxMainMenu, 0, 1},
    {"EnableMainMenuToolbar", &Settings::EnableMainMenuToolbar, 0, 1},
    {"ShortRecentFiles", &Settings::ShortRecentFiles, 0, 1},
    {"LoadLastInputFile", &Settings::LoadLastInputFile, 0, 1},
    {"RemindAnnualUpdates", &Settings::RemindAnnualUpdates, 0, 1},
    {"CopyExampleFiles", &Settings::CopyExampleFiles, 0, 1, "1"},
    {"DataPath", &Settings::DataPath},
    {"FileExtension", &Settings::FileExtension},
    {"ExternalEditor", &Settings::ExternalEditor},
};

// Row order is the order in which the keys are read and written.
const SettingsKey TextBrowseKeys[] = {
    {"BrowseFontName", &Settings::BrowseFontName},
    {"BrowseFontSize", &Settings::BrowseFontSize, 7, 24},
    {"BrowseFontBold", &Settings::BrowseFontBold, -1, 0},
    {"BrowseFontItalic", &Settings::BrowseFontItalic, -1, 0},
    {"BrowseDefaultFilter", &Settings::BrowseDefaultFilter},
    {"BrowseUseNotepad", &Settings::BrowseUseNotepad, 0, 1},
};

// Each row gives its own missing text, so a file without [VORNOptions] reads the same values as
// the struct's defaults.
const SettingsKey OptionsKeys[] = {
    {"DefaultSteelStrength", &Settings::DefaultSteelStrength, 0, 1, "0"},
    {"OutputStrUnits", &Settings::OutputStrUnits, 0, 1, "0"},
    {"OutputStrGradUnits", &Settings::OutputStrGradUnits, 0, 1, "0"},
    {"ShowInputScreenOnLoad", &Settings::ShowInputScreenOnLoad, 0, 1, "1"},
    {"ViewChildWindow", &Settings::ViewChildWindow, 0, 1, "1"},
    {"PrintModuleHeader", &Settings::PrintModuleHeader, 0, 1, "1"},
    {"AskOfficeInstall", &Settings::AskOfficeInstall, 0, 1, "1"},
};

// [Graph] numbers; the header and the axis titles follow them.
const GraphKey GraphKeys[] = {
    {"GraphSetParams", &GraphSettings::GraphSetParams, 0, 1},
    {"GridStyle", &GraphSettings::GridStyle, 0, 3},
    {"GraphStyle", &GraphSettings::GraphStyle, 1, 3},
    {"CurveLegend", &GraphSettings::CurveLegend, 0, 1},
    {"SymbolSize", &GraphSettings::SymbolSize, 3, 20},
    {"GraphUnits", &GraphSettings::GraphUnits, 0, 1},
    {"GraphTitle", &GraphSettings::GraphTitle},
};

// A font size: read as a float, held to its range, then kept as the reset's whole number.
float ReadFontSize(const UtilINI::IniFile& ini, std::string_view section, const SettingsKey& k) {
    // ToFloat yields no value when the text cannot be taken as a float; the low bound then stands
    // in, which is 7 for both font sizes.
    const auto read = NumberText::ToFloat(NumberText::Val(Utilities::ReadINI(ini, section, k.name, k.missing)));
    double v = read ? static_cast<double>(*read) : static_cast<double>(k.lo);
    // ResetIfOutOfRange takes a double, which is why the value is widened first.
    return Utilities::ResetIfOutOfRange(v, k.lo, k.hi);
}

template <class Record, std::size_t N>
void ReadKeys(const UtilINI::IniFile& ini, std::string_view section, const KeyRule<Record> (&keys)[N], Record& r) {
    for (const auto& k : keys) {
        // get_if picks the branch by the member's type, and the member pointer it returns is
        // applied to r with .* after dereferencing.
        if (auto m = std::get_if<int16_t Record::*>(&k.member)) {
            r.**m = Utilities::ReadINIRanged(ini, section, k.name, k.lo, k.hi, k.missing);
        } else if (auto m = std::get_if<std::string Record::*>(&k.member)) {
            r.**m = Utilities::ReadINI(ini, section, k.name, k.missing);
        } else if constexpr (std::is_same_v<Record, Settings>) {
            r.*std::get<float Record::*>(k.member) = ReadFontSize(ini, section, k);
        }
    }
}

template <class Record, std::size_t N>
void WriteKeys(UtilINI::IniFile& ini, std::string_view section, const KeyRule<Record> (&keys)[N], const Record& r) {
    for (const auto& k : keys)
        std::visit([&](auto member) { Utilities::WriteINI(ini, section, k.name, r.*member); }, k.member);
}

// Builds numbered keys such as the LastFile key of entry 2 or the XAxisTitle key of title 0.
std::string Numbered(std::string_view name, int i) { return std::string(name) + NumberText::IntText(i); }

// The folder of project files: the data folder unless the value names an existing folder.
std::string ReadDataPath(const std::string& value, const SettingsEnvironment& env) {
    // Example: "" or "0" give env.DataFolder; " /home/u/p " becomes "/home/u/p/" before the folder
    // test.
    if (value.empty() || value == "0") return env.DataFolder;
    std::string path(Utilities::TrimBlanks(value));
    if (path.empty() || path.back() != '/') path += '/';
    // The quiet folder test: a folder that cannot be looked at counts as missing.
    const bool exists = env.DirExists ? env.DirExists(path) : Utilities::DirExists(path);
    return exists ? path : env.DataFolder;
}

void ReadGeneral(const UtilINI::IniFile& ini, const SettingsEnvironment& env, Settings& s) {
    ReadKeys(ini, GeneralSection, GeneralKeys, s);
    // The fallbacks run after the table read, so they act on what the file held.
    if (s.DisplayFontName.empty()) s.DisplayFontName = env.ScreenFontName;
    s.DataPath = ReadDataPath(s.DataPath, env);
    // Only the text "0" falls back; an empty extension stays empty.
    if (s.FileExtension == "0") s.FileExtension = env.DefaultFileExtension;
}

void ReadFileMenu(const UtilINI::IniFile& ini, Settings& s) {
    // The count is held to 0..MaxEntries before it bounds the loop, so no entry past MaxEntries is
    // read. Elements beyond the count keep whatever s already held.
    s.FileMenu.MaxLastFiles = Utilities::ReadINIRanged(ini, FileMenuSection, "MaxLastFiles", 0, RecentFiles::MaxEntries);
    for (int i = 1; i <= s.FileMenu.MaxLastFiles; ++i) {
        const auto e = static_cast<std::size_t>(i - 1);
        s.FileMenu.LastFile[e] = Utilities::ReadINI(ini, FileMenuSection, Numbered("LastFile", i));
        s.FileMenu.LastFileMode[e] = Utilities::ReadINIInteger(ini, FileMenuSection, Numbered("LastFileMode", i));
        s.FileMenu.LastFileLong[e] = Utilities::ReadINI(ini, FileMenuSection, Numbered("LastFileLong", i));
    }
}

void WriteFileMenu(UtilINI::IniFile& ini, Settings& s) {
    Utilities::WriteINI(ini, FileMenuSection, "MaxLastFiles", s.FileMenu.MaxLastFiles);
    // The key has already been written with the count as held in memory. The count is then held to
    // 0..MaxEntries, so the loop below indexes only inside the arrays.
    double count = s.FileMenu.MaxLastFiles;
    s.FileMenu.MaxLastFiles = Utilities::ResetIfOutOfRange(count, 0, RecentFiles::MaxEntries);
    for (int i = 1; i <= s.FileMenu.MaxLastFiles; ++i) {
        const auto e = static_cast<std::size_t>(i - 1);
        Utilities::WriteINI(ini, FileMenuSection, Numbered("LastFile", i), s.FileMenu.LastFile[e]);
        Utilities::WriteINI(ini, FileMenuSection, Numbered("LastFileMode", i), s.FileMenu.LastFileMode[e]);
        Utilities::WriteINI(ini, FileMenuSection, Numbered("LastFileLong", i), s.FileMenu.LastFileLong[e]);
    }
}

void ReadTextBrowse(const UtilINI::IniFile& ini, const SettingsEnvironment& env, Settings& s) {
    ReadKeys(ini, TextBrowseSection, TextBrowseKeys, s);
    if (s.BrowseFontName.empty()) s.BrowseFontName = env.ScreenFontName;
}

void ReadGraph(const UtilINI::IniFile& ini, GraphSettings& g) {
    ReadKeys(ini, GraphSection, GraphKeys, g);
    // Indices run from 0 to XTitleMax inclusive, so XTitleMax + 1 titles are read; WriteGraph uses
    // the same bounds.
    for (int i = 0; i <= GraphSettings::XTitleMax; ++i)
        g.XAxisTitle[static_cast<std::size_t>(i)] = Utilities::ReadINI(ini, GraphSection, Numbered("XAxisTitle", i));
    for (int j = 0; j <= GraphSettings::YTitleMax; ++j)
        g.YAxisTitle[static_cast<std::size_t>(j)] = Utilities::ReadINI(ini, GraphSection, Numbered("YAxisTitle", j));
}

void WriteGraph(UtilINI::IniFile& ini, const GraphSettings& g) {
    WriteKeys(ini, GraphSection, GraphKeys, g);
    for (int i = 0; i <= GraphSettings::XTitleMax; ++i)
        Utilities::WriteINI(ini, GraphSection, Numbered("XAxisTitle", i), g.XAxisTitle[static_cast<std::size_t>(i)]);
    for (int j = 0; j <= GraphSettings::YTitleMax; ++j)
        Utilities::WriteINI(ini, GraphSection, Numbered("YAxisTitle", j), g.YAxisTitle[static_cast<std::size_t>(j)]);
}

}  // namespace

Settings NewFileSettings(const SettingsEnvironment& env) {
    // Starts from the member initializers, then fills in the values that depend on the
    // environment.
    Settings s;
    s.DisplayFontName = env.ScreenFontName;
    s.BrowseFontName = env.ScreenFontName;
    s.DataPath = env.DataFolder;
    s.FileExtension = env.DefaultFileExtension;
    return s;
}

namespace UtilINI {

std::string ReadINIVersion(const IniFile& ini, Settings& s) {
    // The value is stored in s as well as returned.
    s.INIFileVersion = Utilities::ReadINI(ini, VersionSection, "INIFileVersion");
    return s.INIFileVersion;
}

void WriteINIVersion(IniFile& ini, const Settings& s) {
    Utilities::WriteINI(ini, VersionSection, "INIFileVersion", s.INIFileVersion);
}

void ReadINISettings(const IniFile& ini, int16_t which, const SettingsEnvironment& env, Settings& s) {
    switch (which) {
        // Numbers 5 and 6 fall to the default; [Graph] and [VORNOptions] are read by
        // DELK::LoadSettings itself.
        case SettingsSectionGeneral: ReadGeneral(ini, env, s); break;
        case SettingsSectionFileMenu: ReadFileMenu(ini, s); break;
        case SettingsSectionTextBrowse: ReadTextBrowse(ini, env, s); break;
        default: break;
    }
}

void WriteINISettings(IniFile& ini, int16_t which, Settings& s) {
    switch (which) {
        // Values are written as held in memory, including a DataPath that was already resolved
        // when it was read.
        case SettingsSectionGeneral: WriteKeys(ini, GeneralSection, GeneralKeys, s); break;
        case SettingsSectionFileMenu: WriteFileMenu(ini, s); break;
        case SettingsSectionTextBrowse: WriteKeys(ini, TextBrowseSection, TextBrowseKeys, s); break;
        default: break;
    }
}

}  // namespace UtilINI

namespace DELK {

void LoadSettings(const UtilINI::IniFile& ini, const SettingsEnvironment& env, Settings& s, GraphSettings& g) {
    // Graph and the options are read outside ReadINISettings, because it has no case for them.
    UtilINI::ReadINISettings(ini, SettingsSectionGeneral, env, s);
    UtilINI::ReadINISettings(ini, SettingsSectionFileMenu, env, s);
    UtilINI::ReadINISettings(ini, SettingsSectionTextBrowse, env, s);
    ReadGraph(ini, g);
    ReadKeys(ini, OptionsSection, OptionsKeys, s);
}

void WriteSettings(UtilINI::IniFile& ini, int16_t which, Settings& s, const GraphSettings& g) {
    // Number 1 writes the five sections below; [Version] is written only by WriteINIVersion.
    const bool all = which == AllSettingsSections;
    if (all || which == SettingsSectionGeneral) UtilINI::WriteINISettings(ini, SettingsSectionGeneral, s);
    if (all || which == SettingsSectionFileMenu) UtilINI::WriteINISettings(ini, SettingsSectionFileMenu, s);
    if (all || which == SettingsSectionTextBrowse) UtilINI::WriteINISettings(ini, SettingsSectionTextBrowse, s);
    if (all || which == SettingsSectionGraph) WriteGraph(ini, g);
    if (all || which == SettingsSectionOptions) WriteKeys(ini, OptionsSection, OptionsKeys, s);
}

UtilINI::IniFileResult SaveSettings(int16_t which, const std::string& iniPath, Settings& s, const GraphSettings& g,
                                    History& history) {
    // The line is logged before the section number is checked, so an out-of-range number is logged
    // too.
    history.AddHistory("Saving default settings to file: " + iniPath);
    // Section numbers outside 1..6 return a default result without opening the file.
    if (which < AllSettingsSections || which > SettingsSectionOptions) return {};
    UtilINI::IniFile ini;
    auto result = UtilINI::LoadIniFile(iniPath, ini);
    if (!result.ok) return result;  // never overwrite a file we could not read
    WriteSettings(ini, which, s, g);
    // An unchanged file is not rewritten; the load result is returned instead.
    if (!ini.Modified()) return result;
    return UtilINI::SaveIniFile(iniPath, ini);
}

}  // namespace DELK
