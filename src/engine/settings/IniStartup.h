#pragma once
// The settings file at start: checked against this build, created from the built-in values
// when missing, replaced (the old one kept beside it) when another build wrote it, and read
// into the settings, the graph settings, the design defaults and the catalogues; what
// interrupted saves of it left is found for the user to be told.
#include <string>
#include <vector>

#include "messages/History.h"
#include "project/Catalogues.h"
#include "project/Defaults.h"
#include "settings/GraphSettings.h"
#include "settings/Settings.h"

enum class IniStartOutcome {
    Loaded,     // a file of this build was read; it is left as it was
    Created,    // there was no file: one was written from the built-in values and read back
    Replaced,   // another build's file was kept as backupPath and a new one written
    NotWritten, // the new file could not be written: the built-in values are in use
    NotRead,    // the file exists but cannot be read, or cannot be backed up: it is left
                // alone, held unchanged for the run (UtilINI::HoldUnchanged), and the built-in
                // values are in use
};

struct IniStartResult {
    IniStartOutcome outcome = IniStartOutcome::Loaded;
    std::string backupPath;  // for Replaced
    std::string message;     // one line for the history; empty for Loaded and Created
    // What interrupted saves of the file left (InterruptedSettingsSaveNotices), whatever the outcome.
    std::vector<std::string> interruptedSaves;
};

// What reading the settings file only (ReadSettingsFileOnly) found.
enum class IniReadOutcome {
    Loaded,        // a file of this build was read
    Missing,       // there is no file
    NotRead,       // the file cannot be read (unreadable, too large, not a regular file)
    OtherVersion,  // not of this build (another's, or one that names none: empty, not text,
                   // another encoding): a start would replace it with the built-in values
};

struct IniReadResult {
    IniReadOutcome outcome = IniReadOutcome::Loaded;
    std::string message;  // why the file was not read; empty for Loaded and Missing
    // What interrupted saves of the file left (InterruptedSettingsSaveNotices), whatever the outcome.
    std::vector<std::string> interruptedSaves;
};

namespace DELK {

// The names another build's settings file may be kept aside under, in the order they are
// tried: iniPath + ".bak", then ".bak.2" to ".bak.9". A backup that is there is never
// replaced: the next free name is taken, or the one that already holds the same bytes.
std::vector<std::string> IniBackupPaths(const std::string& iniPath);

// The first of them.
std::string IniBackupPath(const std::string& iniPath);

// What the user is told at start about the settings file: empty for Loaded and Created, else
// the outcome's message as a sentence (what the file was, that it was replaced and where the old
// one was kept; or why the built-in settings are in use: a file left unchanged says why it could
// not be kept aside, its folder or every backup name taken).
std::string IniStartNotice(const IniStartResult& result);

// Expects every struct to hold its start-up values (NewFileSettings, SetStartupGraphSettings,
// a new DesignDefaults, InitCatalogues). A new file receives [Version], every settings section
// and the design defaults and bolt and cable lists, in that order; then the values are read
// back as every start reads them, the standing supports too when the file holds them.
// The file is read once and written at most once; a file of this build is never written.
IniStartResult OpenSettingsFile(const std::string& iniPath, const SettingsEnvironment& env, Settings& s,
                                GraphSettings& g, DesignDefaults& d, Catalogues& c, History& history);

// The settings file read as a start reads it, and never written: for a program that computes
// with the settings the window uses. Every struct holds its start-up values (as for
// OpenSettingsFile) and ends with the values a start would end with from this file: the
// file's when it is of this build (Loaded), else the built-in values read back.
IniReadResult ReadSettingsFileOnly(const std::string& iniPath, const SettingsEnvironment& env, Settings& s,
                                   GraphSettings& g, DesignDefaults& d, Catalogues& c);

}  // namespace DELK
