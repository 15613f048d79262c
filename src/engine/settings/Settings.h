#pragma once
// The program's settings: one member per key of the settings file, named after the key, with
// the value a new settings file receives. DELK::LoadSettings reads them all at start;
// DELK::SaveSettings writes one section or all of them.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "messages/History.h"
#include "settings/IniFile.h"
#include "settings/RecentFiles.h"

struct GraphSettings;

// The code of this build; a settings file stamped with any other code is replaced.
inline constexpr std::string_view BuildCode = "201030";
inline constexpr std::string_view DefaultFileExtension = "QIL";

struct Settings {
    // [Version]
    std::string INIFileVersion;

    // [Settings]
    int16_t DefaultUnits = 0;           // 0..1
    int16_t DisplayHistoryWin = 0;      // 0..1
    int16_t MaxDisplaySize = 2048;      // 4096..16384 on reading
    std::string DisplayFontName;        // empty: the screen font
    float DisplayFontSize = 10;         // 7..24, then a whole number
    int16_t DisplayFontBold = 0;        // -1..0
    int16_t DisplayFontItalic = 0;      // -1..0
    int16_t KeepFileNames = 1;          // 0..1
    int16_t ShowDisclaim = 1;           // 0..1
    int16_t MaxMainMenu = 0;            // 0..1
    int16_t EnableMainMenuToolbar = 1;  // 0..1
    int16_t ShortRecentFiles = 0;       // 0..1
    int16_t LoadLastInputFile = 0;      // 0..1
    int16_t RemindAnnualUpdates = 1;    // 0..1
    int16_t CopyExampleFiles = 1;       // 0..1, missing or empty: 1
    std::string DataPath;               // empty, "0" or a removed folder: the data folder
    std::string FileExtension{DefaultFileExtension};  // "0": the default extension
    std::string ExternalEditor = "Notepad.exe";

    // [FileMenu]: MaxLastFiles (0..4) and entries LastFile<i>, LastFileMode<i>, LastFileLong<i>
    RecentFiles::RecentFileList FileMenu;

    // [TextBrowse]
    std::string BrowseFontName;     // empty: the screen font
    float BrowseFontSize = 10;      // 7..24, then a whole number
    int16_t BrowseFontBold = 0;     // -1..0
    int16_t BrowseFontItalic = 0;   // -1..0
    std::string BrowseDefaultFilter;
    int16_t BrowseUseNotepad = 0;   // 0..1
    std::string BrowseFolder;       // the viewer's last folder: kept for the run, not in the file

    // [VORNOptions], each 0..1
    int16_t DefaultSteelStrength = 0;   // missing or empty: 0
    int16_t OutputStrUnits = 0;         // 0
    int16_t OutputStrGradUnits = 0;     // 0
    int16_t ShowInputScreenOnLoad = 1;  // 1
    int16_t ViewChildWindow = 1;        // 1
    int16_t PrintModuleHeader = 1;      // 1
    int16_t AskOfficeInstall = 1;       // 1
};

// What reading the settings needs from outside the file.
struct SettingsEnvironment {
    std::string DataFolder;      // the per-user data folder, ending with "/"
    std::string ScreenFontName;  // the font used where a font name is empty
    std::string DefaultFileExtension{::DefaultFileExtension};
    // True when the path names an existing folder or file; the file system when empty.
    std::function<bool(const std::string&)> DirExists;
};

// The built-in settings of a new settings file: the defaults above, both font names the
// screen font and DataPath the data folder.
Settings NewFileSettings(const SettingsEnvironment& env);

// The section numbers of SaveSettings.
enum SettingsSection : int16_t {
    AllSettingsSections = 1,
    SettingsSectionGeneral = 2,   // [Settings]
    SettingsSectionFileMenu = 3,  // [FileMenu]
    SettingsSectionTextBrowse = 4,
    SettingsSectionGraph = 5,
    SettingsSectionOptions = 6,   // [VORNOptions]
};

namespace UtilINI {
std::string ReadINIVersion(const IniFile& ini, Settings& s);
void WriteINIVersion(IniFile& ini, const Settings& s);
// 2 [Settings], 3 [FileMenu], 4 [TextBrowse]; other numbers do nothing.
void ReadINISettings(const IniFile& ini, int16_t which, const SettingsEnvironment& env, Settings& s);
void WriteINISettings(IniFile& ini, int16_t which, Settings& s);
}  // namespace UtilINI

namespace DELK {

// Reads [Settings], [FileMenu], [TextBrowse], [Graph] and [VORNOptions], in that order.
void LoadSettings(const UtilINI::IniFile& ini, const SettingsEnvironment& env, Settings& s, GraphSettings& g);

// Writes into the settings file in memory: 1 every section but [Version], 2 [Settings],
// 3 [FileMenu], 4 [TextBrowse], 5 [Graph], 6 [VORNOptions]; other numbers write nothing.
// Writing [FileMenu] holds MaxLastFiles to 0..4 after writing it.
void WriteSettings(UtilINI::IniFile& ini, int16_t which, Settings& s, const GraphSettings& g);

// The same on the file at IniPath: logs "Saving default settings to file: " and the path,
// reads the file once, writes the section(s) in memory and saves the file once, atomically,
// and only when something changed. A file that exists but cannot be read is left alone.
UtilINI::IniFileResult SaveSettings(int16_t which, const std::string& iniPath, Settings& s,
                                    const GraphSettings& g, History& history);

}  // namespace DELK
