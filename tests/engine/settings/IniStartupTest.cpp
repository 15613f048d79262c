#include "settings/IniStartup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <vector>

#include "RecordingHistory.h"
#include "SampleProjects.h"
#include "SettingsStartState.h"
#include "TestFiles.h"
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
