#pragma once
// The default project parameters and the catalogues in the settings file:
// 10 [DELKDefaults], 11 [DELKBoltParams] (bolt and cable lists), 12 [DELKStandSupportParams].
#include <cstdint>
#include <initializer_list>
#include <string>

#include "project/Catalogues.h"
#include "project/Defaults.h"
#include "settings/IniFile.h"

enum DesignDefaultsSection : int16_t {
    DesignDefaultsParms = 10,      // [DELKDefaults]
    DesignDefaultsBoltLists = 11,  // [DELKBoltParams]
    DesignDefaultsSupports = 12,   // [DELKStandSupportParams]
};

namespace VORNUtils {

// Reads one section into the defaults or the catalogues; other numbers read nothing. A
// missing key reads as 0. Last indexes are held to what each list can hold (-1 is an empty
// list); entries past a last index keep what they held.
void LoadDesignDefaults(int16_t which, const UtilINI::IniFile& ini, DesignDefaults& d, Catalogues& c);

// Writes one section from the values in memory; other numbers write nothing.
void SaveDesignDefaults(int16_t which, UtilINI::IniFile& ini, const DesignDefaults& d, const Catalogues& c);

// The same on the file at IniPath: read once, the sections written in the order given,
// saved once and only when something changed. A file that exists but cannot be read is left
// alone.
UtilINI::IniFileResult SaveDesignDefaults(std::initializer_list<int16_t> which, const std::string& iniPath,
                                          const DesignDefaults& d, const Catalogues& c);

}  // namespace VORNUtils
