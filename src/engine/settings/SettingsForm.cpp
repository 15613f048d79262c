/*
 * Copies settings into the dialog's form and back. LoadSettingsForm turns MaxDisplaySize into text
 * and the editor into its shown text. StoreSettingsForm parses the size back through
 * HistorySizeOf, trims the extension and turns the editor text back into its stored form.
 * ExtensionIsValid and DataPathWithSeparator check and normalize what was typed.
 */
#include "settings/SettingsForm.h"

#include "settings/TextBrowse.h"
#include "text/NumberText.h"
#include "text/Utilities.h"

namespace SettingsDialog {

SettingsForm LoadSettingsForm(const Settings& s) {
    SettingsForm f;
    f.DefaultUnits = s.DefaultUnits;
    f.DisplayHistoryWin = s.DisplayHistoryWin;
    f.MaxDisplaySize = NumberText::IntText(s.MaxDisplaySize);
    f.KeepFileNames = s.KeepFileNames;
    f.ShowDisclaim = s.ShowDisclaim;
    f.MaxMainMenu = s.MaxMainMenu;
    f.EnableMainMenuToolbar = s.EnableMainMenuToolbar;
    f.ShortRecentFiles = s.ShortRecentFiles;
    f.LoadLastInputFile = s.LoadLastInputFile;
    f.RemindAnnualUpdates = s.RemindAnnualUpdates;
    f.CopyExampleFiles = s.CopyExampleFiles;
    f.DataPath = s.DataPath;
    f.FileExtension = s.FileExtension;
    f.ExternalEditor = TextBrowse::ViewerShownText(s.ExternalEditor);
    return f;
}

std::string DataPathWithSeparator(std::string_view typed) {
    std::string path(Utilities::TrimBlanks(typed));
    // Example: " /data/p " gives "/data/p/", and a box of blanks gives "/".
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

bool ExtensionIsValid(std::string_view typed) {
    // The first n characters of the box as typed, n being its trimmed length: a leading blank
    // is refused, trailing ones are not part of the extension.
    for (char c : typed.substr(0, Utilities::TrimBlanks(typed).size())) {
        const bool letter = c >= 'A' && c <= 'Z';
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit) return false;
    }
    return true;
}

int16_t HistorySizeOf(std::string_view text) {
    const double value = NumberText::Val(text);
    // A value that fits int16_t is kept; otherwise its sign picks MinHistorySize or
    // MaxHistorySize.
    if (const auto whole = NumberText::ToInt16(value)) return *whole;
    return static_cast<int16_t>(value < 0 ? MinHistorySize : MaxHistorySize);
}

void StoreSettingsForm(const SettingsForm& f, Settings& s) {
    s.DefaultUnits = f.DefaultUnits;
    s.DisplayHistoryWin = f.DisplayHistoryWin;
    s.MaxDisplaySize = HistorySizeOf(f.MaxDisplaySize);
    s.KeepFileNames = f.KeepFileNames;
    s.ShowDisclaim = f.ShowDisclaim;
    s.MaxMainMenu = f.MaxMainMenu;
    s.EnableMainMenuToolbar = f.EnableMainMenuToolbar;
    s.ShortRecentFiles = f.ShortRecentFiles;
    s.LoadLastInputFile = f.LoadLastInputFile;
    s.RemindAnnualUpdates = f.RemindAnnualUpdates;
    s.CopyExampleFiles = f.CopyExampleFiles;
    // DataPath is stored as it stands in the form; no separator is added here.
    s.DataPath = f.DataPath;
    s.FileExtension = std::string(Utilities::TrimBlanks(f.FileExtension));  // "QI " lists *.QI files
    s.ExternalEditor = TextBrowse::ViewerStoredText(f.ExternalEditor);
}

}  // namespace SettingsDialog
