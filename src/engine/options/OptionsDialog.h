#pragma once
// The options dialog as a whole, without its window: what it shows when it opens, what OK
// checks, and what the close stores. OK stores everything or nothing: the program options,
// the defaults and the catalogues change together, and only after every check has passed.
#include <optional>
#include <string>
#include <vector>

#include "messages/History.h"
#include "messages/MessageTitles.h"
#include "options/OptionsControls.h"
#include "options/OptionsFailure.h"
#include "project/Catalogues.h"
#include "project/Defaults.h"
#include "settings/IniFile.h"
#include "settings/Settings.h"

namespace Options {

inline constexpr const char* EditingHistoryLine = "Editing DELK Options";
inline constexpr const char* NotModifiedHistoryLine = "Options Not Modified";
inline constexpr int16_t OptionsFormNo = 7;  // message titles "Program Options: ..."

// Every control filled from the settings, the defaults and a working copy of the catalogues; the
// English and metric editors on their grade list, the Australian one on its UTS list; page 0
// shown. Nothing else changes.
OptionsControls ReadOptions(const Settings& s, const DesignDefaults& d, const Catalogues& cat);

// The load: message titles of the dialog, its history line, and the controls as ReadOptions
// fills them.
OptionsControls LoadOptions(const Settings& s, const DesignDefaults& d, const Catalogues& cat,
                            Utilities::MessageTitles& titles, History& history);

struct OptionsCheck {
    std::optional<OptionsFailure> Failure;  // the one message to show; OK refused
    std::vector<OptionsWarning> Warnings;   // asked only when nothing failed
};

// The defaults' range checks, then the pairing of the grade and UTS lists, then the cells of
// the English cable grid, the metric cable grid and the standing-support grid.
OptionsCheck CheckOptions(const OptionsControls& c);

// OK: ends any open cell edit (standing supports, English cables, metric cables, in this
// order), then checks. The window asks the warnings and, when every one is accepted, sets
// OKPressed and closes.
OptionsCheck PressOK(OptionsControls& c);

// What OK stores, computed from the controls alone.
struct StoredOptions {
    Settings Set;
    DesignDefaults Defaults;
    Catalogues Cat;
};
StoredOptions StoreOptions(const OptionsControls& c, const Settings& s, const DesignDefaults& d, const Catalogues& cat);

// Writes [VORNOptions], [DELKDefaults], [DELKBoltParams] and [DELKStandSupportParams] in one
// save of the settings file (read once, written once, atomically), after the history line
// "Saving default settings to file: " and the path. A file that exists but cannot be read is
// left alone.
UtilINI::IniFileResult SaveOptionsFile(const std::string& iniPath, Settings& s, const DesignDefaults& d,
                                       const Catalogues& cat, History& history);

// The close: after OK every value takes the dialog's contents and the settings file is
// written; otherwise "Options Not Modified" is logged and nothing changes. The result of the
// file write (ok when nothing was written).
UtilINI::IniFileResult CloseOptions(const OptionsControls& c, Settings& s, DesignDefaults& d, Catalogues& cat,
                                    const std::string& iniPath, History& history);

}  // namespace Options
