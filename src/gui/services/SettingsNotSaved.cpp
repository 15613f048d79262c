/*
 * Shows a logged critical box naming the settings file and the save error only when the save
 * result is not ok; a successful save shows nothing.
 */
#include "services/SettingsNotSaved.h"

#include <string>

#include "messages/MessageStyles.h"
#include "services/MsgBoxLog.h"

void TellIfNotSaved(ShellServices& shell, AppState& app, std::string_view what, const UtilINI::IniFileResult& saved) {
    if (saved.ok) return;
    Utilities::MsgBoxLog(shell,
                         std::string(what) + " are in use but could not be saved to the settings file " + app.IniFile +
                             ": " + saved.message,
                         MsgBox::Critical, app.Titles.ErrorTitle);
}
