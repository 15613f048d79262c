#include "settings/IniStartup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "files/FileIO.h"
#include "settings/DesignDefaultsIni.h"
#include "settings/InterruptedSettingsSave.h"
#include "settings/SettingsFileKind.h"

namespace {

// A new file from the values in memory, as the first start writes it.
UtilINI::IniFile NewSettingsFile(Settings& s, const GraphSettings& g,
                                 const DesignDefaults& d, const Catalogues& c) {
    UtilINI::IniFile ini;
    s.INIFileVersion = std::string(BuildCode);
    UtilINI::WriteINIVersion(ini, s);
    DELK::WriteSettings(ini, AllSettingsSections, s, g);
    VORNUtils::SaveDesignDefaults(DesignDefaultsParms, ini, d, c);
    VORNUtils::SaveDesignDefaults(DesignDefaultsBoltLists, ini, d, c);
    return ini;
}

void ReadEverything(const UtilINI::IniFile& ini, const SettingsEnvironment& env, Settings& s, GraphSettings& g,
                    DesignDefaults& d, Catalogues& c) {
    DELK::LoadSettings(ini, env, s, g);
    VORNUtils::LoadDesignDefaults(DesignDefaultsParms, ini, d, c);
    VORNUtils::LoadDesignDefaults(DesignDefaultsBoltLists, ini, d, c);
    // Standing supports edited in the options dialog survive a restart; a file that never
    // held them keeps the built-in list.
    if (ini.Value("DELKStandSupportParams", "DefaultStandSupportIndex"))
        VORNUtils::LoadDesignDefaults(DesignDefaultsSupports, ini, d, c);
}

// A file of this build read as every start reads it; false, nothing read, for another build's.
bool ReadIfOfThisBuild(const std::string& bytes, const SettingsEnvironment& env, Settings& s, GraphSettings& g,
                       DesignDefaults& d, Catalogues& c) {
    auto ini = UtilINI::IniFile::FromText(bytes);
    Settings version = s;  // another build's version is not taken
    if (UtilINI::ReadINIVersion(ini, version) != BuildCode) return false;
    // A key the file lacks reads as a new file would hold it; the file is not written.
    ini.AddMissingKeys(NewSettingsFile(s, g, d, c));
    ReadEverything(ini, env, s, g, d, c);
    return true;
}

bool IsMissing(const FileIO::ReadResult& read) {
    return read.errorNumber == FileIO::FileNotFound || read.errorNumber == FileIO::PathNotFound;
}

const std::string BuiltInInUse = "; the built-in settings are in use";

bool IsTaken(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Why a copy could not be written as the new file Path: its folder named when this user may not
// write there (a read-only mount binds the superuser too), else the write's own reason.
std::string WhyNotWritten(const std::string& path, const FileIO::WriteResult& written) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "its folder " + folder + " may not be written: " + std::generic_category().message(errno);
    return written.message;
}

// Keeps Bytes, the settings file's content, under the first free backup name (or one holding
// them already), no more open than the settings file itself. Empty once kept (as Kept), else
// why not: every name taken, or why the first free one could not be written.
std::string KeepAside(const std::string& iniPath, const std::string& bytes, std::string& kept) {
    struct stat st {};
    const unsigned mode = ::stat(iniPath.c_str(), &st) == 0 ? (st.st_mode & 0666) : 0666;
    const std::vector<std::string> names = DELK::IniBackupPaths(iniPath);
    for (const auto& backup : names) {
        if (IsTaken(backup)) {
            const auto there = FileIO::ReadFile(backup, {UtilINI::MaxIniBytes, {}});
            if (there.ok && there.bytes == bytes) {
                kept = backup;
                return {};
            }
            continue;
        }
        const auto written = FileIO::WriteNewFile(backup, bytes, mode, UtilINI::MaxIniBytes);
        if (written.ok) {
            kept = backup;
            return {};
        }
        if (IsTaken(backup)) continue;  // taken meanwhile
        return WhyNotWritten(backup, written);
    }
    return "every name for a copy, " + names.front() + " to " + names.back() + ", is taken";
}

}  // namespace

namespace DELK {

std::vector<std::string> IniBackupPaths(const std::string& iniPath) {
    std::vector<std::string> paths{iniPath + ".bak"};
    for (int n = 2; n <= 9; ++n) paths.push_back(iniPath + ".bak." + std::to_string(n));
    return paths;
}

std::string IniBackupPath(const std::string& iniPath) { return IniBackupPaths(iniPath).front(); }

std::string IniStartNotice(const IniStartResult& result) {
    if (result.outcome == IniStartOutcome::Loaded || result.outcome == IniStartOutcome::Created) return {};
    return result.message + ".";
}

IniStartResult OpenSettingsFile(const std::string& iniPath, const SettingsEnvironment& env, Settings& s,
                                GraphSettings& g, DesignDefaults& d, Catalogues& c, History& history) {
    IniStartResult result;
    UtilINI::HoldUnchanged(iniPath, false);  // this start decides
    // Found before the file is read or written: told whatever the start then finds.
    result.interruptedSaves = InterruptedSettingsSaveNotices(iniPath);
    const auto existing = UtilINI::ReadIniBytes(iniPath);
    const bool exists = existing.ok || !IsMissing(existing);

    if (existing.ok) {
        if (ReadIfOfThisBuild(existing.bytes, env, s, g, d, c)) return result;
        const std::string kind = DELK::KindOfSettingsFile(existing.bytes).subject;
        std::string backup;
        const std::string whyNot = KeepAside(iniPath, existing.bytes, backup);
        if (whyNot.empty()) {
            result.outcome = IniStartOutcome::Replaced;
            result.backupPath = backup;
            result.message = kind + " replaced; the old file was kept as " + backup;
        } else {
            result.outcome = IniStartOutcome::NotRead;
            result.message = kind + " could not be kept aside (" + whyNot + ") and was left unchanged" + BuiltInInUse +
                             ", and the file is not written while the program runs";
        }
    } else if (exists) {
        result.outcome = IniStartOutcome::NotRead;
        result.message = "Settings file could not be read (" + existing.message + ")" + BuiltInInUse;
    } else {
        result.outcome = IniStartOutcome::Created;
    }

    const auto fresh = NewSettingsFile(s, g, d, c);
    if (result.outcome != IniStartOutcome::NotRead) {
        history.AddHistory("Saving default settings to file: " + iniPath);
        const auto saved = UtilINI::SaveIniFile(iniPath, fresh);
        if (!saved.ok) {
            result.message = "Settings file could not be written (" + saved.message + ")" + BuiltInInUse;
            if (result.outcome == IniStartOutcome::Replaced)
                result.message += "; the old file stays, and a copy of it was kept as " + result.backupPath;
            result.outcome = IniStartOutcome::NotWritten;
            result.backupPath.clear();
        }
    }
    // Left unchanged: no write of this run may put the built-in values over what it holds.
    if (result.outcome == IniStartOutcome::NotRead) UtilINI::HoldUnchanged(iniPath, true);
    // Read back as every start reads, so that the built-in values pass the same rules.
    ReadEverything(fresh, env, s, g, d, c);
    return result;
}

IniReadResult ReadSettingsFileOnly(const std::string& iniPath, const SettingsEnvironment& env, Settings& s,
                                   GraphSettings& g, DesignDefaults& d, Catalogues& c) {
    IniReadResult result;
    result.interruptedSaves = InterruptedSettingsSaveNotices(iniPath);
    const auto existing = UtilINI::ReadIniBytes(iniPath);
    if (existing.ok && ReadIfOfThisBuild(existing.bytes, env, s, g, d, c)) return result;
    if (existing.ok) {
        result.outcome = IniReadOutcome::OtherVersion;
        result.message = "Settings file " + iniPath + " " + KindOfSettingsFile(existing.bytes).predicate;
    } else if (IsMissing(existing)) {
        result.outcome = IniReadOutcome::Missing;
    } else {
        result.outcome = IniReadOutcome::NotRead;
        result.message = "Settings file could not be read (" + existing.message + ")";
    }
    // The built-in values, read back as a start that does not read the file reads them.
    ReadEverything(NewSettingsFile(s, g, d, c), env, s, g, d, c);
    return result;
}

}  // namespace DELK
