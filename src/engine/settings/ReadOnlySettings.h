#pragma once
// The user's settings for a program that computes as the window does without being the window
// (delk-report): the settings file the window reads at start, found where the window finds it
// and read as the window reads it. Nothing is written, moved or made, no folder either: an
// earlier version's file that the window's next start would move is read where it stands.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "project/Catalogues.h"
#include "project/Defaults.h"
#include "settings/Settings.h"

namespace DELK {

struct ReadOnlySettings {
    Settings settings;
    DesignDefaults defaults;
    Catalogues catalogues;
    std::string notice;  // why a settings file that is there was not read, one sentence; else empty
    std::vector<std::string> interruptedSaves;  // what interrupted saves of the file left, one notice each
};

// The value of an environment variable, null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The settings file the window of program ProgramName ("DELK") reads at its next start, for
// the environment's $HOME, $XDG_CONFIG_HOME and $XDG_CACHE_HOME: the earlier version's file
// that it would move to <config folder>/<ProgramName>.INI first, else that file (which may
// not be there).
std::string WindowSettingsFile(const EnvironmentLookup& environment, std::string_view programName);

// The settings, design defaults and catalogues that start ends with from that file; the
// built-in ones when there is no file, or when it cannot be read or another version wrote it
// (which notice then says).
ReadOnlySettings ReadWindowSettings(const EnvironmentLookup& environment, std::string_view programName);

}  // namespace DELK
