#include "settings/IniStartup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "RecordingHistory.h"
#include "SampleProjects.h"
#include "SettingsStartState.h"
#include "TestFiles.h"
#include "MadeUpUsers.h"
#include "SaveProbes.h"
#include "options/OptionsDialog.h"
#include "settings/DesignDefaultsIni.h"

namespace fs = std::filesystem;

namespace {

using TestFiles::ReadBytes;
using TestFiles::WriteBytes;

using StartState = SettingsStartState<RecordingHistory>;

class IniStartup : public ::testing::Test {
protected:
    // The values a first start ends with, whatever happened to the file.
    static void ExpectFirstStartValues(const StartState& st) {
        EXPECT_EQ(st.s.INIFileVersion, "201030");
        EXPECT_EQ(st.s.MaxDisplaySize, 4096);
        EXPECT_EQ(st.s.DisplayHistoryWin, 0);
        EXPECT_EQ(st.s.ShowDisclaim, 1);
        EXPECT_EQ(st.s.KeepFileNames, 1);
        EXPECT_EQ(st.s.FileExtension, "QIL");
        EXPECT_EQ(st.g.GraphTitle, "Brindlecap");
        EXPECT_EQ(st.d, DesignDefaults{});
        const Catalogues& builtIn = SampleProjects::BuiltInCatalogues();
        EXPECT_EQ(st.c.BoltGradeENG, builtIn.BoltGradeENG);
        EXPECT_EQ(st.c.BoltGradeIndexENG, 5);
        EXPECT_EQ(st.c.CableCapMET, builtIn.CableCapMET);
        EXPECT_EQ(st.c.StandSupportType, builtIn.StandSupportType);
    }

    TestFiles::ScratchFolder folder{"inistart"};
    fs::path dir = folder.path;
    fs::path ini = dir / "DELK.INI";
};

}  // namespace

TEST_F(IniStartup, FirstStartCreatesTheFileAndReadsItBack) {
    StartState st(dir);
    const auto r = st.Open(ini);
    EXPECT_EQ(r.outcome, IniStartOutcome::Created);
    EXPECT_TRUE(r.message.empty());
    ExpectFirstStartValues(st);
    EXPECT_EQ(st.history.lines, std::vector<std::string>{"Saving default settings to file: " + ini.string()});

    const auto text = ReadBytes(ini);
    EXPECT_EQ(text.rfind("[Version]\r\nINIFileVersion=201030\r\n\r\n[Settings]\r\nDefaultUnits=0\r\n", 0), 0u);
    std::size_t last = 0;
    for (const char* section : {"[FileMenu]", "[TextBrowse]", "[Graph]", "[VORNOptions]", "[DELKDefaults]",
                                "[DELKBoltParams]"}) {
        const auto at = text.find(section);
        ASSERT_NE(at, std::string::npos) << section;
        EXPECT_GT(at, last) << section;
        last = at;
    }
    EXPECT_EQ(text.find("[DELKStandSupportParams]"), std::string::npos);
    EXPECT_NE(text.find("DataPath=" + st.env.DataFolder + "\r\n"), std::string::npos);
}

TEST_F(IniStartup, AFileOfThisBuildIsReadAndLeftByteForByte) {
    const std::string file =
        "; kept by hand\n"
        "[version]\n"
        "  INIFileVersion = 201030\n"
        "[Settings]\n"
        "ShowDisclaim=0\n"
        "MaxDisplaySize=8192\n"
        "DataPath=0\n"
        "[FileMenu]\r\n"
        "MaxLastFiles=1\r\n"
        "LastFile1=Mine 1.QIL\r\n"
        "LastFileLong1=/projects/Mine 1.QIL\r\n"
        "[Graph]\n"
        "GridStyle=1\n"
        "[DELKDefaults]\n"
        "DefaultCMRR=55\n"
        "[DELKBoltParams]\n"
        "DefaultCableIndexENG=0\n"
        "DefaultCableCapArrayENG0=30\n";
    WriteBytes(ini, file);
    StartState st(dir);
    const auto r = st.Open(ini);
    EXPECT_EQ(r.outcome, IniStartOutcome::Loaded);
    EXPECT_EQ(ReadBytes(ini), file);
    EXPECT_FALSE(fs::exists(DELK::IniBackupPath(ini.string())));
    EXPECT_TRUE(st.history.lines.empty());
    EXPECT_EQ(st.s.ShowDisclaim, 0);
    EXPECT_EQ(st.s.MaxDisplaySize, 8192);
    EXPECT_EQ(st.s.DataPath, st.env.DataFolder);
    EXPECT_EQ(st.s.FileMenu.LastFileLong[0], "/projects/Mine 1.QIL");
    EXPECT_EQ(st.g.GridStyle, 1);
    EXPECT_EQ(st.d.DefaultCMRR, 55);
    EXPECT_EQ(st.c.CableIndexENG, 0);
    EXPECT_EQ(st.c.CableCapENG[0], 30);

    // The file a first start writes is left alone by the next start as well.
    fs::remove(ini);
    StartState first(dir);
    first.Open(ini);
    const auto created = ReadBytes(ini);
    StartState second(dir);
    EXPECT_EQ(second.Open(ini).outcome, IniStartOutcome::Loaded);
    EXPECT_EQ(ReadBytes(ini), created);
    ExpectFirstStartValues(second);
}

// Everything the settings hold, as a new file would write it.
static std::string AllValues(StartState& st) {
    UtilINI::IniFile out;
    DELK::WriteSettings(out, AllSettingsSections, st.s, st.g);
    VORNUtils::SaveDesignDefaults(DesignDefaultsParms, out, st.d, st.c);
    VORNUtils::SaveDesignDefaults(DesignDefaultsBoltLists, out, st.d, st.c);
    return out.Text();
}

// A key the file lacks reads as a new file holds it; a key that is there is taken as read.
TEST_F(IniStartup, MissingKeysOfAFileOfThisBuildReadAsTheirDefaults) {
    StartState first(dir);
    first.Open(ini);
    const std::string firstStart = AllValues(first);

    const std::string versionOnly = "[Version]\r\nINIFileVersion=201030\r\n";
    WriteBytes(ini, versionOnly);
    StartState st(dir);
    EXPECT_EQ(st.Open(ini).outcome, IniStartOutcome::Loaded);
    EXPECT_EQ(ReadBytes(ini), versionOnly) << "a file of this build is not written";
    ExpectFirstStartValues(st);
    EXPECT_EQ(st.s.EnableMainMenuToolbar, 1);
    EXPECT_EQ(st.s.DataPath, st.env.DataFolder);
    EXPECT_EQ(AllValues(st), firstStart);

    WriteBytes(ini, versionOnly + "[Settings]\r\nFileExtension=\r\nEnableMainMenuToolbar=0\r\n");
    StartState present(dir);
    present.Open(ini);
    EXPECT_EQ(present.s.FileExtension, "") << "an empty value that is there is taken as read";
    EXPECT_EQ(present.s.EnableMainMenuToolbar, 0);
    EXPECT_EQ(present.s.KeepFileNames, 1);
}

TEST_F(IniStartup, AFileOfAnotherBuildIsReplacedAndKeptAside) {
    const struct {
        const char* versionLines;
    } cases[] = {
        {"[Version]\r\nINIFileVersion=201020\r\n"},
        {"[Version]\r\nINIFileVersion=\r\n"},
        {"[Version]\r\nINIFileVersion=2010300\r\n"},
        {""},
        {"\x01\x02 not a settings file at all \xff"},
    };
    for (const auto& c : cases) {
        const std::string old = std::string(c.versionLines) + "[Settings]\r\nShowDisclaim=0\r\n";
        fs::remove(DELK::IniBackupPath(ini.string()));
        WriteBytes(ini, old);
        StartState st(dir);
        const auto r = st.Open(ini);
        EXPECT_EQ(r.outcome, IniStartOutcome::Replaced) << c.versionLines;
        EXPECT_EQ(r.backupPath, ini.string() + ".bak");
        EXPECT_NE(r.message.find(r.backupPath), std::string::npos) << r.message;
        EXPECT_EQ(ReadBytes(r.backupPath), old);
        ExpectFirstStartValues(st);  // the old file's ShowDisclaim=0 is not taken over

        StartState again(dir);  // the new file is now in use as it stands
        EXPECT_EQ(again.Open(ini).outcome, IniStartOutcome::Loaded);
    }
}

TEST_F(IniStartup, AnUnwritableFileLeavesTheBuiltInValuesInUse) {
    WriteBytes(dir / "plain file", "x");
    for (const fs::path& unwritable : {dir / "missing folder" / "DELK.INI", dir / "plain file" / "DELK.INI"}) {
        StartState st(dir);
        const auto r = st.Open(unwritable);
        EXPECT_EQ(r.outcome, IniStartOutcome::NotWritten) << unwritable;
        EXPECT_NE(r.message.find("could not be written"), std::string::npos) << r.message;
        EXPECT_FALSE(fs::exists(unwritable));
        // The same values as after a successful first start: not zeros or empty catalogues.
        ExpectFirstStartValues(st);
    }
}

TEST_F(IniStartup, AFileThatCannotBeReadOrKeptAsideIsLeftAlone) {
    // A folder where the file should be cannot be read.
    fs::create_directory(ini);
    StartState st(dir);
    auto r = st.Open(ini);
    EXPECT_EQ(r.outcome, IniStartOutcome::NotRead);
    EXPECT_NE(r.message.find("could not be read"), std::string::npos) << r.message;
    EXPECT_TRUE(fs::is_directory(ini));
    ExpectFirstStartValues(st);
    fs::remove(ini);

    // Another build's file is not replaced when its backup cannot be written.
    const std::string old = "[Version]\r\nINIFileVersion=201020\r\n";
    WriteBytes(ini, old);
    for (const auto& backup : DELK::IniBackupPaths(ini.string())) fs::create_directory(backup);
    StartState other(dir);
    r = other.Open(ini);
    EXPECT_EQ(r.outcome, IniStartOutcome::NotRead);
    EXPECT_EQ(ReadBytes(ini), old);
    ExpectFirstStartValues(other);
}

// A backup that is there holds earlier settings: it stays, and the file replaced now is kept
// under the next free name, no more open than it was (and as the umask allows).
TEST_F(IniStartup, AnEarlierBackupIsNeverReplaced) {
    const std::string earlier = "[Version]\r\nINIFileVersion=201030\r\n[Settings]\r\nShowDisclaim=0\r\n";
    const std::string damaged = "\x01\x02 damaged \xff";
    const std::string backup = DELK::IniBackupPath(ini.string());
    WriteBytes(backup, earlier);
    WriteBytes(ini, damaged);
    fs::permissions(ini, fs::perms::owner_read | fs::perms::owner_write);
    const mode_t umask = ::umask(022);
    StartState st(dir);
    const auto r = st.Open(ini);
    ::umask(umask);
    EXPECT_EQ(r.outcome, IniStartOutcome::Replaced);
    EXPECT_EQ(ReadBytes(backup), earlier);
    EXPECT_EQ(r.backupPath, ini.string() + ".bak.2");
    EXPECT_EQ(ReadBytes(r.backupPath), damaged);
    EXPECT_EQ(fs::status(r.backupPath).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    // The same file again is not kept twice.
    WriteBytes(ini, damaged);
    StartState again(dir);
    EXPECT_EQ(again.Open(ini).backupPath, ini.string() + ".bak.2");
    EXPECT_FALSE(fs::exists(ini.string() + ".bak.3"));
}

// The first settings file is as open as the umask lets a new file be.
TEST_F(IniStartup, TheFirstFileFollowsTheUmask) {
    const mode_t umask = ::umask(077);
    StartState st(dir);
    const auto r = st.Open(ini);
    ::umask(umask);
    EXPECT_EQ(r.outcome, IniStartOutcome::Created);
    EXPECT_EQ(fs::status(ini).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(IniStartup, EditedStandingSupportsSurviveARestart) {
    StartState first(dir);
    first.Open(ini);
    // The options dialog closes with OK after editing a standing support.
    first.c.StandSupportType[3] = "Edited crib";
    first.c.StandSupportCap[3] = {44, 391};
    first.c.StandSupportIndex = 16;
    first.c.StandSupportType[16] = "New support";
    ASSERT_TRUE(VORNUtils::SaveDesignDefaults({DesignDefaultsParms, DesignDefaultsBoltLists, DesignDefaultsSupports},
                                              ini.string(), first.d, first.c)
                    .ok);

    StartState next(dir);
    EXPECT_EQ(next.Open(ini).outcome, IniStartOutcome::Loaded);
    EXPECT_EQ(next.c.StandSupportIndex, 16);
    EXPECT_EQ(next.c.StandSupportType[3], "Edited crib");
    EXPECT_EQ(next.c.StandSupportCap[3][1], 391);
    EXPECT_EQ(next.c.StandSupportType[16], "New support");
}

TEST_F(IniStartup, AReadOnlyFileIsReadButNeverWritten) {
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

    // A file of this build: read as usual; later section writes are refused silently.
    const std::string ours = "[Version]\r\nINIFileVersion=201030\r\n[Settings]\r\nShowDisclaim=0\r\n";
    WriteBytes(ini, ours);
    fs::permissions(ini, readOnly);
    StartState st(dir);
    EXPECT_EQ(st.Open(ini).outcome, IniStartOutcome::Loaded);
    EXPECT_EQ(st.s.ShowDisclaim, 0);
    st.s.ShowDisclaim = 1;
    EXPECT_EQ(DELK::SaveSettings(SettingsSectionGeneral, ini.string(), st.s, st.g, st.history).errorNumber, 70);
    EXPECT_EQ(VORNUtils::SaveDesignDefaults({DesignDefaultsParms}, ini.string(), st.d, st.c).errorNumber, 70);
    EXPECT_EQ(ReadBytes(ini), ours);
    fs::remove(ini);

    // A file of another build is kept aside but not replaced: the built-in values are in use.
    const std::string old = "[Version]\r\nINIFileVersion=201020\r\n[Settings]\r\nShowDisclaim=0\r\n";
    WriteBytes(ini, old);
    fs::permissions(ini, readOnly);
    StartState other(dir);
    const auto r = other.Open(ini);
    EXPECT_EQ(r.outcome, IniStartOutcome::NotWritten);
    EXPECT_NE(r.message.find("Permission denied"), std::string::npos) << r.message;
    EXPECT_TRUE(r.message.ends_with("; the old file stays, and a copy of it was kept as " +
                                    DELK::IniBackupPath(ini.string())))
        << r.message;
    EXPECT_EQ(ReadBytes(ini), old);
    EXPECT_EQ(ReadBytes(DELK::IniBackupPath(ini.string())), old);
    ExpectFirstStartValues(other);
}

// Reading only gives the values a start reads from the same file, whatever the file, and leaves
// its folder as it was: another build's file stays (a start would replace it with the built-in
// values, which are the values read), and so does one that cannot be read.
TEST_F(IniStartup, ReadingOnlyGivesTheValuesAStartReadsAndWritesNothing) {
    std::string supports;
    {
        StartState edited(dir);
        edited.c.StandSupportIndex = 0;
        edited.c.StandSupportType[0] = "Crib";
        UtilINI::IniFile out;
        VORNUtils::SaveDesignDefaults(DesignDefaultsSupports, out, edited.d, edited.c);
        supports = out.Text();
    }
    const std::string thisBuild = "[Version]\r\nINIFileVersion=201030\r\n";
    const struct {
        const char* what;
        std::string bytes;  // empty: a folder in its place
        IniReadOutcome outcome;
        std::string message;  // how it starts
    } cases[] = {
        {"version only", thisBuild, IniReadOutcome::Loaded, ""},
        {"user lists", thisBuild + "[DELKBoltParams]\r\nDefaultBoltGradeIndexENG=6\r\nDefaultBoltGradeArrayENG6=80\r\n"
                                   "DefaultCableIndexENG=0\r\nDefaultCableCapArrayENG0=30\r\n[DELKDefaults]\r\n"
                                   "DefaultCMRR=55\r\n[VORNOptions]\r\nDefaultSteelStrength=1\r\n" + supports,
         IniReadOutcome::Loaded, ""},
        {"another build", "[Version]\r\nINIFileVersion=101010\r\n[DELKBoltParams]\r\nDefaultCableIndexENG=0\r\n",
         IniReadOutcome::OtherVersion, "Settings file " + (dir / "read" / "DELK.INI").string() + " is of another version"},
        {"too large", thisBuild + std::string(UtilINI::MaxIniBytes, ';'), IniReadOutcome::NotRead,
         "Settings file could not be read (Path/File access error: "},
        {"a folder", "", IniReadOutcome::NotRead, "Settings file could not be read (Path/File access error: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        for (const char* each : {"start", "read"}) {
            fs::create_directories(dir / each);
            if (c.bytes.empty()) fs::create_directory(dir / each / "DELK.INI");
            else WriteBytes(dir / each / "DELK.INI", c.bytes);
        }
        StartState start(dir);
        start.Open(dir / "start" / "DELK.INI");
        StartState read(dir);
        const fs::path file = dir / "read" / "DELK.INI";
        const IniReadResult r = DELK::ReadSettingsFileOnly(file.string(), read.env, read.s, read.g, read.d, read.c);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_TRUE(r.message.starts_with(c.message)) << r.message;
        EXPECT_EQ(r.message.empty(), c.outcome == IniReadOutcome::Loaded);
        EXPECT_EQ(AllValues(read), AllValues(start));
        EXPECT_EQ(read.s.DefaultSteelStrength, start.s.DefaultSteelStrength);
        EXPECT_EQ(read.c.StandSupportType, start.c.StandSupportType);
        EXPECT_EQ(read.c.StandSupportIndex, start.c.StandSupportIndex);
        // Nothing written, nothing kept aside.
        if (!c.bytes.empty()) {
            EXPECT_EQ(ReadBytes(file), c.bytes);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(dir / "read"), fs::directory_iterator()), 1);
    }
    StartState none(dir);
    EXPECT_EQ(DELK::ReadSettingsFileOnly((dir / "none.INI").string(), none.env, none.s, none.g, none.d, none.c).outcome,
              IniReadOutcome::Missing);
}

// A file that names no build is told as what it is, at start and when only read, and kept whole.
TEST_F(IniStartup, AFileNotOfThisBuildIsToldAsWhatItIs) {
    const std::string versioned = "[Version]\r\nINIFileVersion=201030\r\n[Settings]\r\nShowDisclaim=0\r\n";
    std::string utf16le = "\xFF\xFE", utf16be;
    for (const char c : versioned) {
        utf16le += {c, '\0'};
        utf16be += {'\0', c};
    }
    const struct {
        const char* what;
        std::string bytes;
        std::string subject;    // at start
        std::string predicate;  // when only read
    } cases[] = {
        {"nothing", "", "Empty settings file", "is empty"},
        {"blank lines", "\r\n  \r\n\t\n", "Empty settings file", "is empty"},
        {"random bytes", std::string("\x01\x02\0\x9b not a settings file \xff\x10", 27), "Settings file that is not text",
         "is not a text file"},
        {"UTF-16 with its mark", utf16le, "Settings file in another text encoding (UTF-16)",
         "is text in another encoding (UTF-16)"},
        {"UTF-16 without a mark", utf16be, "Settings file in another text encoding (UTF-16)",
         "is text in another encoding (UTF-16)"},
        {"UTF-32", std::string("\xFF\xFE\0\0[\0\0\0", 8), "Settings file in another text encoding (UTF-32)",
         "is text in another encoding (UTF-32)"},
        {"no version line", "[Settings]\r\nShowDisclaim=0\r\n", "Settings file that names no version",
         "names no version"},
        {"an empty version", "[Version]\r\nINIFileVersion=\r\n", "Settings file that names no version",
         "names no version"},
        {"another version", "[Version]\r\nINIFileVersion=201020\r\n", "Settings file of another version",
         "is of another version"},
        {"another version in a code page", "[Version]\r\nINIFileVersion=201020\r\n[Settings]\r\nDataPath=/m\xE9ine/\x1A",
         "Settings file of another version", "is of another version"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(DELK::IniBackupPath(ini.string()));
        WriteBytes(ini, c.bytes);
        StartState read(dir);
        const auto r0 = DELK::ReadSettingsFileOnly(ini.string(), read.env, read.s, read.g, read.d, read.c);
        EXPECT_EQ(r0.outcome, IniReadOutcome::OtherVersion);
        EXPECT_EQ(r0.message, "Settings file " + ini.string() + " " + c.predicate);

        StartState st(dir);
        const auto r = st.Open(ini);
        EXPECT_EQ(r.outcome, IniStartOutcome::Replaced);
        EXPECT_EQ(r.message, c.subject + " replaced; the old file was kept as " + ini.string() + ".bak");
        EXPECT_EQ(ReadBytes(ini.string() + ".bak"), c.bytes);
    }
}

// What a start of File and every writer of the settings after it do: the start's message, then
// for each writer "written" or its error number and message, then whether File still holds Old.
static std::string StartAndWriteEverything(const fs::path& file, const std::string& old) {
    StartState st(file.parent_path());
    const auto r = st.Open(file);
    std::string report = r.message + "\n";
    st.s.ShowDisclaim = 1;
    // The recent files, the settings, the design defaults and lists, the options dialog's save.
    const UtilINI::IniFileResult written[] = {
        DELK::SaveSettings(SettingsSectionFileMenu, file.string(), st.s, st.g, st.history),
        DELK::SaveSettings(AllSettingsSections, file.string(), st.s, st.g, st.history),
        VORNUtils::SaveDesignDefaults({DesignDefaultsParms, DesignDefaultsBoltLists}, file.string(), st.d, st.c),
        Options::SaveOptionsFile(file.string(), st.s, st.d, st.c, st.history),
    };
    for (const auto& each : written)
        report += each.ok ? "written\n" : std::to_string(each.errorNumber) + " " + each.message + "\n";
    return report + (ReadBytes(file) == old ? "unchanged" : "changed");
}

// The same in a child process as the made-up user User.
static std::string AsUser(uid_t user, const std::function<std::string()>& body) {
    int ends[2];
    if (::pipe(ends) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        const std::string report = MadeUpUsers::Become(user, {user}) ? body() : "the kernel refused the user";
        const bool sent = ::write(ends[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(ends[1]);
    std::string report;
    char block[4096];
    for (ssize_t n; (n = ::read(ends[0], block, sizeof block)) > 0;) report.append(block, static_cast<std::size_t>(n));
    ::close(ends[0]);
    ::waitpid(child, nullptr, 0);
    return report;
}

// Another version's file that cannot be kept aside is left unchanged, and the start says why:
// every backup name taken, or a folder this user may not write (the file itself still writable,
// so that a save would write it where it stands). No writer of the settings puts the built-in
// values over it in that run; the next start, once a copy can be made, keeps it aside and
// replaces it as usual.
TEST_F(IniStartup, AFileThatCannotBeKeptAsideIsNotWrittenThatRun) {
    constexpr uid_t MadeUpUser = 41066;  // the folder's owner when the test runs as root
    const std::string old = "[Version]\r\nINIFileVersion=201020\r\n[Settings]\r\nShowDisclaim=0\r\n"
                            "[DELKDefaults]\r\nDefaultCMRR=55\r\n";
    const std::string refused = "70 it was left unchanged at start and is not written while the program runs\n";
    for (const bool folderRefuses : {false, true}) {
        SCOPED_TRACE(folderRefuses ? "folder not writable" : "every name taken");
        fs::remove_all(dir);
        const fs::path conf = dir / "conf", state = dir / "state", file = conf / "DELK.INI";
        fs::create_directories(conf);
        fs::create_directories(state);
        WriteBytes(file, old);
        const std::vector<std::string> names = DELK::IniBackupPaths(file.string());
        std::string report;
        if (!folderRefuses) {
            for (const auto& name : names) WriteBytes(name, "an earlier copy");
            report = StartAndWriteEverything(file, old);
            EXPECT_EQ(report, "Settings file of another version could not be kept aside (every name for a copy, " +
                                  names.front() + " to " + names.back() +
                                  ", is taken) and was left unchanged; the built-in settings are in use, and the "
                                  "file is not written while the program runs\n" +
                                  refused + refused + refused + refused + "unchanged");
            fs::remove(names.back());
        } else {
            // The folder and the file are the user's own; the folder has no write bits, which bind
            // every user but the superuser, who is not asked.
            const SaveProbes::StateHome kept(state);  // where a save in place keeps its copy
            const bool root = ::geteuid() == 0;
            if (root) {
                for (const fs::path& each : {dir, conf, state, file})
                    ASSERT_EQ(::chown(each.c_str(), MadeUpUser, MadeUpUser), 0) << each;
            }
            fs::permissions(conf, fs::perms::owner_read | fs::perms::owner_exec);
            const auto body = [&] { return StartAndWriteEverything(file, old); };
            report = root ? AsUser(MadeUpUser, body) : body();
            fs::permissions(conf, fs::perms::owner_all);
            const std::string told = "Settings file of another version could not be kept aside (its folder " +
                                     conf.string() + " may not be written: Permission denied) and was left "
                                     "unchanged; the built-in settings are in use, and the file is not written while "
                                     "the program runs\n";
            EXPECT_EQ(report, told + refused + refused + refused + refused + "unchanged");
        }
        // With a copy to be had again the next start keeps the file aside and replaces it.
        StartState next(dir);
        const auto r = next.Open(file);
        EXPECT_EQ(r.outcome, IniStartOutcome::Replaced) << r.message;
        EXPECT_EQ(ReadBytes(r.backupPath), old);
        EXPECT_TRUE(DELK::SaveSettings(SettingsSectionGeneral, file.string(), next.s, next.g, next.history).ok);
    }
}
