#pragma once
// The settings dialog's model: its controls as plain values, filled from the settings, checked
// and stored back. The window shows these values and the messages; the rules live here.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "settings/Settings.h"

namespace SettingsDialog {

// The dialog's controls: option index, check boxes (1 on, 0 off) and texts as typed.
struct SettingsForm {
    int16_t DefaultUnits = 0;
    int16_t DisplayHistoryWin = 0;
    std::string MaxDisplaySize;  // the size box's text
    int16_t KeepFileNames = 0;
    int16_t ShowDisclaim = 0;
    int16_t MaxMainMenu = 0;
    int16_t EnableMainMenuToolbar = 0;
    int16_t ShortRecentFiles = 0;
    int16_t LoadLastInputFile = 0;
    int16_t RemindAnnualUpdates = 0;
    int16_t CopyExampleFiles = 0;
    std::string DataPath;
    std::string FileExtension;
    std::string ExternalEditor;
};

// The history size box's range and the name its messages give it.
inline constexpr double MinHistorySize = 4096;
inline constexpr double MaxHistorySize = 16384;
inline constexpr std::string_view HistorySizeField = "Size of Command History Window";
inline constexpr int ExtensionMaxLength = 3;
// The captions of the unit-system choices, by unit system.
inline constexpr std::string_view UnitSystemSummary[2] = {"ft, in, lbs, psi, pcf", "m, cm, kN, MPa, kN/m3"};

SettingsForm LoadSettingsForm(const Settings& s);

// The path box's text as the check leaves it: trimmed, with a final "/" ("" becomes "/").
std::string DataPathWithSeparator(std::string_view typed);

// Whether the extension box may be stored: empty (after trimming), or A-Z and 0-9 up to its
// trailing blanks (a leading blank is refused).
bool ExtensionIsValid(std::string_view typed);

// The messages of the check, in its order (the history size has its range check's own).
inline constexpr std::string_view InvalidPathMessage = "Invalid Path for Data Files";
inline constexpr std::string_view InvalidExtensionMessage = "Invalid character in file extension";

// Copies the controls into the settings (the size box as a whole number that fits 16 bits, the
// extension without the trailing blanks the check lets through).
void StoreSettingsForm(const SettingsForm& form, Settings& s);

// The history size of the size box: its leading number, nearest whole, halves to even, held
// to 16 bits (the check has already kept it within 4096 to 16384).
int16_t HistorySizeOf(std::string_view text);

}  // namespace SettingsDialog
