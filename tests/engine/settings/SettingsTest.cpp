/*
 * Tests the program's settings against an in-memory IniFile and the disk. WriteSettings puts one
 * chosen section, or all of them, into an IniFile in a fixed order and form; LoadSettings reads
 * values back under range and default rules; SaveSettings writes a section to the file, logs each
 * call and leaves a file alone when its values do not change. The text of a new file is spelled
 * out section by section so that any change in order, key name or line end shows up.
 * TestEnvironment fixes the data folder, the screen font and a folder test that knows a single
 * folder.
 */
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "RecordingHistory.h"
#include "TestFiles.h"
#include "UnwritableFolders.h"
#include "settings/GraphSettings.h"
#include "text/NumberText.h"

namespace fs = std::filesystem;
using UtilINI::IniFile;

namespace {

using TestFiles::ReadBytes;

// The folder that an unusable DataPath falls back to when read, and the DataPath a new file is
// written with.
const std::string DataFolder = "/home/miner/Documents/MyHarrowmere/DELK/";

SettingsEnvironment TestEnvironment() {
    SettingsEnvironment env;
    env.DataFolder = DataFolder;
    env.ScreenFontName = "Arial";
    // Only /data/projects/ with its final slash exists, so a DataPath read without the slash must
    // get it before the test; every other folder counts as missing.
    env.DirExists = [](const std::string& path) { return path == "/data/projects/"; };
    return env;
}

GraphSettings StartupGraph() {
    GraphSettings g;
    // The last argument sets the graph units, 0 here, which is why the new file holds
    // GraphUnits=0.
    VORNUtils::SetStartupGraphSettings(g, "Brindlecap", 0);
    return g;
}

// The settings sections of a new file, in the order and form the program writes them; a blank
// line stands between two sections.
const std::string GeneralBlock =
    "[Settings]\r\n"
    "DefaultUnits=0\r\n"
    "DisplayHistoryWin=0\r\n"
    "MaxDisplaySize=2048\r\n"
    "DisplayFontName=Arial\r\n"
    "DisplayFontSize=10\r\n"
    "DisplayFontBold=0\r\n"
    "DisplayFontItalic=0\r\n"
    "KeepFileNames=1\r\n"
    "ShowDisclaim=1\r\n"
    "MaxMainMenu=0\r\n"
    "EnableMainMenuToolbar=1\r\n"
    "ShortRecentFiles=0\r\n"
    "LoadLastInputFile=0\r\n"
    "RemindAnnualUpdates=1\r\n"
    "CopyExampleFiles=1\r\n"
    "DataPath=/home/miner/Documents/MyHarrowmere/DELK/\r\n"
    "FileExtension=QIL\r\n"
    "ExternalEditor=Notepad.exe\r\n";
const std::string FileMenuBlock =
    "[FileMenu]\r\n"
    "MaxLastFiles=0\r\n";
const std::string TextBrowseBlock =
    "[TextBrowse]\r\n"
    "BrowseFontName=Arial\r\n"
    "BrowseFontSize=10\r\n"
    "BrowseFontBold=0\r\n"
    "BrowseFontItalic=0\r\n"
    "BrowseDefaultFilter=\r\n"
    "BrowseUseNotepad=0\r\n";
const std::string GraphBlock =
    "[Graph]\r\n"
    "GraphSetParams=0\r\n"
    "GridStyle=3\r\n"
    "GraphStyle=3\r\n"
    "CurveLegend=0\r\n"
    "SymbolSize=5\r\n"
    "GraphUnits=0\r\n"
    "GraphTitle=Brindlecap\r\n"
    "XAxisTitle0=\r\nXAxisTitle1=\r\nXAxisTitle2=\r\nXAxisTitle3=\r\nXAxisTitle4=\r\n"
    "XAxisTitle5=\r\nXAxisTitle6=\r\nXAxisTitle7=\r\nXAxisTitle8=\r\nXAxisTitle9=\r\n"
    "YAxisTitle0=\r\nYAxisTitle1=\r\nYAxisTitle2=\r\n";
const std::string OptionsBlock =
    "[VORNOptions]\r\n"
    "DefaultSteelStrength=0\r\n"
    "OutputStrUnits=0\r\n"
    "OutputStrGradUnits=0\r\n"
    "ShowInputScreenOnLoad=1\r\n"
    "ViewChildWindow=1\r\n"
    "PrintModuleHeader=1\r\n"
    "AskOfficeInstall=1\r\n";
// Sections are joined by one blank line, and the last section has none after it.
const std::string NewFileSections = GeneralBlock + "\r\n" + FileMenuBlock + "\r\n" + TextBrowseBlock + "\r\n" +
                                    GraphBlock + "\r\n" + OptionsBlock;

}  // namespace

TEST(Settings, NewFileHoldsEverySectionInOrder) {
    const auto env = TestEnvironment();
    auto s = NewFileSettings(env);
    const auto g = StartupGraph();
    IniFile ini;
    DELK::WriteSettings(ini, AllSettingsSections, s, g);
    EXPECT_EQ(ini.Text(), NewFileSections);
}

TEST(Settings, EachSectionNumberWritesItsOwnSection) {
    const struct {
        int16_t which;
        std::string written;
    } cases[] = {
        {2, GeneralBlock},  {3, FileMenuBlock}, {4, TextBrowseBlock}, {5, GraphBlock}, {6, OptionsBlock},
        {1, NewFileSections}, {0, ""},         {7, ""},               {-1, ""},
    };
    const auto env = TestEnvironment();
    for (const auto& c : cases) {
        auto s = NewFileSettings(env);
        IniFile ini;
        DELK::WriteSettings(ini, c.which, s, StartupGraph());
        EXPECT_EQ(ini.Text(), c.written) << c.which;
    }
}

TEST(Settings, NewFileReadsBackAsTheFirstStartReadsIt) {
    const auto env = TestEnvironment();
    const auto ini = IniFile::FromText(NewFileSections);
    Settings s;
    // MaxDisplaySize starts at 0, so the 4096 checked below can only come from reading.
    s.MaxDisplaySize = 0;
    auto g = StartupGraph();
    DELK::LoadSettings(ini, env, s, g);
    EXPECT_EQ(s.MaxDisplaySize, 4096);  // 2048 lies below the read range
    EXPECT_EQ(s.DisplayHistoryWin, 0);
    EXPECT_EQ(s.ShowDisclaim, 1);
    EXPECT_EQ(s.DataPath, DataFolder);
    EXPECT_EQ(g.GraphTitle, "Brindlecap");
    EXPECT_EQ(g.XAxisTitle[1], "");
}

// One setting as text, so that one table holds keys of every type.
using Getter = std::function<std::string(const Settings&, const GraphSettings&)>;
// Each macro makes a lambda that reads one member and turns it into text, so ints, floats and
// strings share one expected column; Text is looked up where the macro is used, after the
// overloads below are declared.
#define SETTING(member) [](const Settings& s, const GraphSettings&) { return Text(s.member); }
#define GRAPH(member) [](const Settings&, const GraphSettings& g) { return Text(g.member); }

namespace {
std::string Text(int16_t v) { return NumberText::IntText(v); }
std::string Text(float v) { return NumberText::FloatText(v); }
std::string Text(const std::string& v) { return v; }
}  // namespace

TEST(Settings, ReadingRules) {
    // Each case reads one file text and checks one value. For example, MaxDisplaySize 8000.4 gives
    // 8000, while 16385 and 99999 give 4096; DisplayFontSize 30 or 6 becomes 7, and a bold or
    // italic flag of 1 is read as -1. DataPath 0, empty or a missing folder falls back to the data
    // folder. MaxLastFiles=7 reads as 0 and no entry is read.
    const struct {
        const char* file;
        Getter get;
        const char* expected;
    } cases[] = {
        // Missing file, section or key.
        {"", SETTING(MaxDisplaySize), "4096"},
        {"", GRAPH(GridStyle), "0"},
        {"", GRAPH(GraphStyle), "1"},
        {"", SETTING(FileExtension), ""},
        {"", GRAPH(GraphTitle), ""},
        {"", SETTING(KeepFileNames), "0"},
        {"", SETTING(CopyExampleFiles), "1"},
        {"[Settings]\nCopyExampleFiles=\n", SETTING(CopyExampleFiles), "1"},
        {"[Settings]\nCopyExampleFiles=0\n", SETTING(CopyExampleFiles), "0"},
        {"", SETTING(DisplayFontName), "Arial"},
        {"", SETTING(BrowseFontName), "Arial"},
        {"[Settings]\nDisplayFontName=Courier New\n", SETTING(DisplayFontName), "Courier New"},
        // Numbers: leading number, halves to even, lower bound out of range.
        {"[Settings]\nMaxDisplaySize=8000.4\n", SETTING(MaxDisplaySize), "8000"},
        {"[Settings]\nMaxDisplaySize=16385\n", SETTING(MaxDisplaySize), "4096"},
        {"[Settings]\nMaxDisplaySize=99999\n", SETTING(MaxDisplaySize), "4096"},
        {"[Settings]\nDisplayHistoryWin=1x\n", SETTING(DisplayHistoryWin), "1"},
        {"[Settings]\nDisplayHistoryWin=yes\n", SETTING(DisplayHistoryWin), "0"},
        {"[Settings]\nDefaultUnits=0.5\n", SETTING(DefaultUnits), "0"},
        {"[Settings]\nDefaultUnits=1.5\n", SETTING(DefaultUnits), "0"},
        {"[Settings]\nDisplayFontSize=10.5\n", SETTING(DisplayFontSize), "10"},
        {"[Settings]\nDisplayFontSize=11.5\n", SETTING(DisplayFontSize), "12"},
        {"[Settings]\nDisplayFontSize=30\n", SETTING(DisplayFontSize), "7"},
        {"[Settings]\nDisplayFontSize=6\n", SETTING(DisplayFontSize), "7"},
        {"[TextBrowse]\nBrowseFontSize=24\n", SETTING(BrowseFontSize), "24"},
        {"[TextBrowse]\nBrowseFontSize=1e40\n", SETTING(BrowseFontSize), "7"},
        {"[TextBrowse]\nBrowseFontBold=1\n", SETTING(BrowseFontBold), "-1"},
        {"[TextBrowse]\nBrowseFontItalic=-1\n", SETTING(BrowseFontItalic), "-1"},
        {"[Settings]\nDisplayFontBold=-1\n", SETTING(DisplayFontBold), "-1"},
        // DataPath.
        {"[Settings]\nDataPath=0\n", SETTING(DataPath), DataFolder.c_str()},
        {"[Settings]\nDataPath=\n", SETTING(DataPath), DataFolder.c_str()},
        {"[Settings]\nDataPath=/data/projects\n", SETTING(DataPath), "/data/projects/"},
        {"[Settings]\nDataPath=/data/projects/\n", SETTING(DataPath), "/data/projects/"},
        {"[Settings]\nDataPath=/data/removed/\n", SETTING(DataPath), DataFolder.c_str()},
        // FileExtension.
        {"[Settings]\nFileExtension=0\n", SETTING(FileExtension), "QIL"},
        {"[Settings]\nFileExtension=abc\n", SETTING(FileExtension), "abc"},
        {"[Settings]\nExternalEditor=gedit\n", SETTING(ExternalEditor), "gedit"},
        // [Graph].
        {"[Graph]\nSymbolSize=2\n", GRAPH(SymbolSize), "3"},
        {"[Graph]\nSymbolSize=21\n", GRAPH(SymbolSize), "3"},
        {"[Graph]\nSymbolSize=20\n", GRAPH(SymbolSize), "20"},
        {"[Graph]\nGraphStyle=0\n", GRAPH(GraphStyle), "1"},
        {"[Graph]\nGridStyle=9\n", GRAPH(GridStyle), "0"},
        {"[Graph]\nGridStyle=4\n", GRAPH(GridStyle), "0"},
        {"[Graph]\nGraphUnits=1\n", GRAPH(GraphUnits), "1"},
        {"[Graph]\nXAxisTitle9=Roof Fall Angle (deg)\n", GRAPH(XAxisTitle[9]), "Roof Fall Angle (deg)"},
        {"[Graph]\nYAxisTitle2=Load\n", GRAPH(YAxisTitle[2]), "Load"},
        // [VORNOptions]: missing or empty values take each key's own default.
        {"", SETTING(DefaultSteelStrength), "0"},
        {"", SETTING(OutputStrUnits), "0"},
        {"", SETTING(OutputStrGradUnits), "0"},
        {"", SETTING(ShowInputScreenOnLoad), "1"},
        {"", SETTING(ViewChildWindow), "1"},
        {"", SETTING(PrintModuleHeader), "1"},
        {"", SETTING(AskOfficeInstall), "1"},
        {"[VORNOptions]\nShowInputScreenOnLoad=\n", SETTING(ShowInputScreenOnLoad), "1"},
        {"[VORNOptions]\nShowInputScreenOnLoad=0\n", SETTING(ShowInputScreenOnLoad), "0"},
        {"[VORNOptions]\nDefaultSteelStrength=1\n", SETTING(DefaultSteelStrength), "1"},
        {"[VORNOptions]\nAskOfficeInstall=5\n", SETTING(AskOfficeInstall), "0"},
        // [FileMenu].
        {"[FileMenu]\nMaxLastFiles=7\nLastFile1=a.QIL\n", SETTING(FileMenu.MaxLastFiles), "0"},
        {"[FileMenu]\nMaxLastFiles=7\nLastFile1=a.QIL\n", SETTING(FileMenu.LastFile[0]), "kept"},
        {"[FileMenu]\nMaxLastFiles=1\nLastFile1=a.QIL\nLastFileMode1=99999\n", SETTING(FileMenu.LastFileMode[0]),
         "0"},
    };
    const auto env = TestEnvironment();
    for (const auto& c : cases) {
        Settings s;
        // This marker in the first recent file shows whether any entry was read: in the
        // MaxLastFiles=7 case it must stay kept.
        s.FileMenu.LastFile[0] = "kept";
        auto g = StartupGraph();
        // Every case starts from default Settings and the startup graph, so a key missing from the
        // file must come out as the value in the table.
        DELK::LoadSettings(IniFile::FromText(c.file), env, s, g);
        EXPECT_EQ(c.get(s, g), c.expected) << c.file;
    }
}

TEST(Settings, RecentFilesReadUpToMaxLastFilesOnly) {
    const auto ini = IniFile::FromText(
        "[FileMenu]\r\nMaxLastFiles=2\r\n"
        "LastFile1=a.QIL\r\nLastFileMode1=1\r\nLastFileLong1=/p/a.QIL\r\n"
        "LastFile2=b.QIL\r\nLastFileMode2=0\r\nLastFileLong2=/p/b.QIL\r\n"
        "LastFile3=c.QIL\r\nLastFileMode3=1\r\nLastFileLong3=/p/c.QIL\r\n");
    // LastFile3 is in the file but past MaxLastFiles=2, so its slot stays empty with mode 0.
    Settings s;
    auto g = StartupGraph();
    DELK::LoadSettings(ini, TestEnvironment(), s, g);
    EXPECT_EQ(s.FileMenu.MaxLastFiles, 2);
    EXPECT_EQ(s.FileMenu.LastFile, (std::array<std::string, 4>{"a.QIL", "b.QIL", "", ""}));
    EXPECT_EQ(s.FileMenu.LastFileLong, (std::array<std::string, 4>{"/p/a.QIL", "/p/b.QIL", "", ""}));
    EXPECT_EQ(s.FileMenu.LastFileMode, (std::array<int16_t, 4>{1, 0, 0, 0}));
}

TEST(Settings, WritingRecentFilesHoldsTheCountToItsRange) {
    // A count of 2 is written with its two entries; 7 and -1 are written as they stand, no entries
    // follow, and the count in Settings is then set to 0.
    const struct {
        int16_t count;
        int16_t held;
        const char* written;
    } cases[] = {
        {2, 2,
         "[FileMenu]\r\nMaxLastFiles=2\r\n"
         "LastFile1=a.QIL\r\nLastFileMode1=1\r\nLastFileLong1=/p/a.QIL\r\n"
         "LastFile2=b.QIL\r\nLastFileMode2=0\r\nLastFileLong2=/p/b.QIL\r\n"},
        {7, 0, "[FileMenu]\r\nMaxLastFiles=7\r\n"},
        {-1, 0, "[FileMenu]\r\nMaxLastFiles=-1\r\n"},
    };
    for (const auto& c : cases) {
        Settings s;
        s.FileMenu.MaxLastFiles = c.count;
        s.FileMenu.LastFile = {"a.QIL", "b.QIL", "c.QIL", ""};
        s.FileMenu.LastFileLong = {"/p/a.QIL", "/p/b.QIL", "/p/c.QIL", ""};
        s.FileMenu.LastFileMode = {1, 0, 1, 0};
        IniFile ini;
        DELK::WriteSettings(ini, SettingsSectionFileMenu, s, StartupGraph());
        EXPECT_EQ(ini.Text(), c.written) << c.count;
        EXPECT_EQ(s.FileMenu.MaxLastFiles, c.held) << c.count;
    }
}

TEST(Settings, EverySectionRoundTrips) {
    const auto env = TestEnvironment();
    Settings s = NewFileSettings(env);
    s.DefaultUnits = 1;
    s.DisplayHistoryWin = 1;
    s.MaxDisplaySize = 16384;
    s.DisplayFontName = "DejaVu Sans Mono";
    s.DisplayFontSize = 12;
    s.DisplayFontBold = -1;
    s.DisplayFontItalic = -1;
    s.KeepFileNames = 0;
    s.ShowDisclaim = 0;
    s.MaxMainMenu = 1;
    s.EnableMainMenuToolbar = 0;
    s.ShortRecentFiles = 1;
    s.LoadLastInputFile = 1;
    s.RemindAnnualUpdates = 0;
    s.CopyExampleFiles = 0;
    s.DataPath = "/data/projects/";
    s.FileExtension = "PRJ";
    s.ExternalEditor = "kate";
    s.FileMenu.MaxLastFiles = 3;
    s.FileMenu.LastFile = {"a.QIL", "Mine 2.QIL", "ü.QIL", ""};
    s.FileMenu.LastFileMode = {1, 0, 1, 0};
    s.FileMenu.LastFileLong = {"/p/a.QIL", "/p q/Mine 2.QIL", "/ü/ü.QIL", ""};
    s.BrowseFontName = "Courier New";
    s.BrowseFontSize = 9;
    s.BrowseFontBold = -1;
    s.BrowseFontItalic = -1;
    s.BrowseDefaultFilter = "*.txt";
    s.BrowseUseNotepad = 1;
    s.DefaultSteelStrength = 1;
    s.OutputStrUnits = 1;
    s.OutputStrGradUnits = 1;
    s.ShowInputScreenOnLoad = 0;
    s.ViewChildWindow = 0;
    s.PrintModuleHeader = 0;
    s.AskOfficeInstall = 0;
    auto g = StartupGraph();
    g.GraphSetParams = 1;
    g.GridStyle = 1;
    g.GraphStyle = 2;
    g.CurveLegend = 1;
    g.SymbolSize = 20;
    g.GraphUnits = 1;
    // An equals sign inside a value must come back whole after writing and reading.
    g.GraphTitle = "Mine = North";
    for (std::size_t i = 0; i < g.XAxisTitle.size(); ++i) g.XAxisTitle[i] = "X" + std::to_string(i) + " (m)";
    for (std::size_t j = 0; j < g.YAxisTitle.size(); ++j) g.YAxisTitle[j] = "Y" + std::to_string(j);

    IniFile ini;
    DELK::WriteSettings(ini, AllSettingsSections, s, g);
    // back starts from default Settings, so every value checked afterwards came from the written
    // text.
    Settings back;
    GraphSettings gBack = StartupGraph();
    DELK::LoadSettings(IniFile::FromText(ini.Text()), env, back, gBack);
    IniFile again;
    DELK::WriteSettings(again, AllSettingsSections, back, gBack);
    // Writing what was read must give the same text again, which checks every key at once rather
    // than one by one.
    EXPECT_EQ(again.Text(), ini.Text());
    EXPECT_EQ(back.FileMenu.LastFileLong[1], "/p q/Mine 2.QIL");
    EXPECT_EQ(gBack.GraphTitle, "Mine = North");
    EXPECT_EQ(gBack.XAxisTitle[9], "X9 (m)");
}

TEST(Settings, SaveSettingsWritesOnlyItsSection) {
    const TestFiles::ScratchFolder folder("settings");
    const fs::path& dir = folder.path;
    const std::string path = (dir / "DELK.INI").string();
    const auto env = TestEnvironment();
    Settings s = NewFileSettings(env);
    auto g = StartupGraph();
    RecordingHistory history;

    // The first of four logged saves; it writes the whole new file.
    ASSERT_TRUE(DELK::SaveSettings(AllSettingsSections, path, s, g, history).ok);
    EXPECT_EQ(ReadBytes(path), NewFileSections);

    // Section 5 changes [Graph] and nothing else; an unchanged section leaves the file alone.
    g.GridStyle = 1;
    s.ShowDisclaim = 0;  // not part of [Graph]
    ASSERT_TRUE(DELK::SaveSettings(SettingsSectionGraph, path, s, g, history).ok);
    std::string expected = NewFileSections;
    // 11 is the length of GridStyle=3; that line is the only one the save of section 5 changes,
    // though ShowDisclaim changed too.
    expected.replace(expected.find("GridStyle=3"), 11, "GridStyle=1");
    EXPECT_EQ(ReadBytes(path), expected);

    // A file with LF line ends is not rewritten when nothing changes.
    std::string lf = expected;
    // Erasing one character at each CR LF leaves LF line ends; the next search starts at p, where
    // the LF now stands.
    for (auto p = lf.find("\r\n"); p != std::string::npos; p = lf.find("\r\n", p)) lf.erase(p, 1);
    TestFiles::WriteBytes(path, lf);
    ASSERT_TRUE(DELK::SaveSettings(SettingsSectionGraph, path, s, g, history).ok);
    // The values are unchanged, so the file keeps its LF line ends rather than being rewritten
    // with CR LF.
    EXPECT_EQ(ReadBytes(path), lf);

    // Any other number writes nothing, but the line is logged all the same.
    ASSERT_TRUE(DELK::SaveSettings(7, path, s, g, history).ok);
    EXPECT_EQ(ReadBytes(path), lf);
    // The four calls above, the one with 7 included, each logged the same line.
    EXPECT_EQ(history.lines, std::vector<std::string>(4, "Saving default settings to file: " + path));

    // A file that exists but cannot be read is never overwritten.
    EXPECT_FALSE(DELK::SaveSettings(SettingsSectionGraph, dir.string(), s, g, history).ok);
}

// A settings file the save may not write, as Settings OK saves it: error 70 every time (its
// error actions), the words saying why, so that a read-only file system is not taken for rights
// the user could change; the file is left as it was.
TEST(Settings, SaveSettingsSaysWhyTheFileRefusedIt) {
    const struct {
        const char* what;
        bool fileThere;
        bool mount;  // the folder and its file on a read-only mount; else the file made read-only
        std::string words;
    } cases[] = {
        {"read-only file", true, false, "Permission denied"},
        {"file on a read-only mount", true, true, "Read-only file system"},
        {"new file in a folder on a read-only mount", false, true, "Read-only file system"},
    };
    const auto env = TestEnvironment();
    std::string skipped;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TestFiles::ScratchFolder folder("settings");
        const fs::path dir = folder.path / "conf";
        fs::create_directories(dir);
        const std::string path = (dir / "DELK.INI").string();
        Settings s = NewFileSettings(env);
        const auto g = StartupGraph();
        RecordingHistory history;
        if (c.fileThere) {
            // The file is first written normally, so the failed save below can be checked against
            // the content it had.
            ASSERT_TRUE(DELK::SaveSettings(AllSettingsSections, path, s, g, history).ok);
        }
        const std::string before = ReadBytes(path);
        std::optional<UnwritableFolder> locked;
        if (c.mount) {
            // The folder and its file are put on a read-only mount; where that cannot be done a
            // reason is given and the case is skipped.
            locked.emplace(dir, UnwritableFolder::FileKept::ReadOnly);
            if (!locked->skipReason.empty()) {
                skipped += std::string(c.what) + ": " + locked->skipReason + "; ";
                continue;
            }
        } else {
            // Read-only rights on an ordinary folder give permission denied rather than a
            // read-only file system.
            fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
        // ShowDisclaim changes so that the save of the general section has something to write.
        s.ShowDisclaim = 0;
        const auto r = DELK::SaveSettings(SettingsSectionGeneral, path, s, g, history);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorNumber, 70);
        EXPECT_EQ(r.message, c.words + ": " + path);
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_EQ(fs::exists(path), c.fileThere);
        // The lock is released before the folder is listed; the listing then checks that the
        // failed save left no other file beside the settings file.
        locked.reset();
        EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(dir), {}).size(), c.fileThere ? 1u : 0u)
            << "nothing left beside it";
    }
    // Skipped cases are gathered into one skip at the end, so the other cases still run and count.
    if (!skipped.empty()) GTEST_SKIP() << skipped;
}

TEST(GraphSettings, StartupValuesAndDefaults) {
    GraphSettings g;
    // A left-over title and a curve count are set first to show that the startup values clear
    // them.
    g.XAxisTitle[3] = "left over";
    g.NumCurves = 2;
    VORNUtils::SetStartupGraphSettings(g, "Brindlecap", 1);
    EXPECT_EQ(g.GridStyle, 3);
    EXPECT_EQ(g.GraphStyle, 3);
    EXPECT_EQ(g.CurveLegend, 0);
    EXPECT_EQ(g.SymbolSize, 5);
    EXPECT_EQ(g.GraphUnits, 1);
    EXPECT_EQ(g.GraphSetParams, 0);
    EXPECT_EQ(g.NumCurves, 0);
    EXPECT_EQ(g.GraphTitle, "Brindlecap");
    EXPECT_EQ(g.XAxisTitle, (std::array<std::string, 10>{}));
    EXPECT_EQ(g.DefaultXAxisTitle[6], "Roof Fall Angle");
    EXPECT_EQ(g.DefaultYAxisTitle[2], "Rock Load Intersections");
    EXPECT_EQ(g.CurveColor, (std::array<uint32_t, 6>{0xFF0000, 0x5C5CCD, 0, 0x006400, 4, 5}));
}

TEST(GraphSettings, DefaultParmsBuildTitlesForTheUnitSystem) {
    const struct {
        int16_t units;
        std::array<std::string, 10> x;
        std::array<std::string, 3> y;
    } cases[] = {
        {0,
         {"CMRR", "Depth of Cover (ft)", "Stability Factor", "Sum of Diagonals (ft)", "Rock Load Height (ft)",
          "Entry Width (ft)", "Roof Fall Angle (deg)", "Rock Load Height (ft)", "Sum of Diagonals (ft)",
          "Roof Fall Angle (deg)"},
         {"Suggested PSUP", "Rock Load Entries (tons/ft)", "Rock Load Intersections (tons)"}},
        {1,
         {"CMRR", "Depth of Cover (m)", "Stability Factor", "Sum of Diagonals (m)", "Rock Load Height (m)",
          "Entry Width (m)", "Roof Fall Angle (deg)", "Rock Load Height (m)", "Sum of Diagonals (m)",
          "Roof Fall Angle (deg)"},
         {"Suggested PSUP", "Rock Load Entries (kN/m)", "Rock Load Intersections (kN)"}},
    };
    for (const auto& c : cases) {
        GraphSettings g;
        VORNUtils::SetStartupGraphSettings(g, "Brindlecap", 0);
        // These values differ from the startup ones, so the checks below show which
        // SetDefaultGraphParms resets and which it keeps.
        g.GridStyle = 0;
        g.GraphStyle = 1;
        g.CurveLegend = 1;
        g.SymbolSize = 9;
        g.GraphTitle = "Mine";
        g.GraphSetParams = 1;
        g.NumCurves = 1;
        VORNgraf::SetDefaultGraphParms(g, c.units);
        EXPECT_EQ(g.XAxisTitle, c.x);
        EXPECT_EQ(g.YAxisTitle, c.y);
        EXPECT_EQ(g.GridStyle, 3);
        EXPECT_EQ(g.GraphStyle, 3);
        EXPECT_EQ(g.CurveLegend, 0);
        EXPECT_EQ(g.SymbolSize, 5);
        EXPECT_EQ(g.GraphTitle, "Brindlecap");
        EXPECT_EQ(g.GraphUnits, c.units);
        EXPECT_EQ(g.GraphSetParams, 1);  // left alone
        EXPECT_EQ(g.NumCurves, 1);
    }
}

TEST(Settings, DataPathIsLookedUpOnDiskByDefault) {
    const TestFiles::ScratchFolder folder("datapath");
    const fs::path& dir = folder.path;
    fs::create_directories(dir / "Mine projects");
    TestFiles::WriteBytes(dir / "a file", "x");
    auto env = TestEnvironment();
    // With no folder test given, DataPath is checked against the disk: an existing folder is taken
    // with blanks trimmed and a final slash added, while a missing path or one naming a file falls
    // back to the data folder.
    env.DirExists = nullptr;
    const struct {
        std::string value;
        std::string expected;
    } cases[] = {
        {(dir / "Mine projects").string(), (dir / "Mine projects").string() + "/"},
        {"  " + (dir / "Mine projects").string() + "/  ", (dir / "Mine projects").string() + "/"},
        {(dir / "removed").string(), DataFolder},
        {(dir / "a file").string(), DataFolder},
    };
    for (const auto& c : cases) {
        Settings s;
        auto g = StartupGraph();
        DELK::LoadSettings(IniFile::FromText("[Settings]\nDataPath=" + c.value + "\n"), env, s, g);
        EXPECT_EQ(s.DataPath, c.expected) << c.value;
    }
}
