#pragma once
// A dialog whose settings are in use but could not be written to the settings file says so in a
// box, with its history line: the settings stay in use until the program closes.
#include <string_view>

#include "services/AppState.h"
#include "services/ShellServices.h"
#include "settings/IniFile.h"

// What names the dialog's settings, as the box's first words: "The options", "The settings",
// "The graph options".
void TellIfNotSaved(ShellServices& shell, AppState& app, std::string_view what, const UtilINI::IniFileResult& saved);
