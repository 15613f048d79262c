/*
 * Checks UtilINI::IniFile, which holds a settings file's lines as text and edits them in place,
 * together with the Utilities read and write helpers and the disk functions LoadIniFile and
 * SaveIniFile. Look-ups ignore case, trim keys and values, and use only the first section of a
 * name. Write replaces a key's line, adds a key after its section's last key or a new section at
 * the end, and refuses names the format cannot hold; Text puts out CRLF line ends. The number
 * helpers read a leading number, round halves to even and fall back to a lower bound. The disk
 * functions refuse odd or oversized files and read-only targets, leaving the file on disk as it
 * was.
 */
#include "settings/IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TestFiles.h"

namespace fs = std::filesystem;
using UtilINI::IniFile;

namespace {

// Mixes line ends, a padded key and value, a comment line, a blank line and a repeated section
// name in other case, so each test can probe one of these.
const std::string Sample =
    "[Settings]\r\n"
    "DefaultUnits=1\r\n"
    "  displayfontname =  Courier New  \r\n"
    "; a comment=not a key\r\n"
    "\r\n"
    "[FileMenu]\r\n"
    "MaxLastFiles=2\n"  // LF alone is accepted
    "LastFile1=a.QIL\r\n"
    "[settings]\r\n"  // a second section of the same name is never looked at
    "DefaultUnits=0\r\n";

}  // namespace

TEST(IniFile, FindsSectionsAndKeysRegardlessOfCase) {
    // A comment line never yields a key, a key under another section is not found, and an absent
    // section gives nullopt.
    const auto ini = IniFile::FromText(Sample);
    const struct {
        const char* section;
        const char* key;
        std::optional<std::string> value;
    } cases[] = {
        {"Settings", "DefaultUnits", "1"},
        {"SETTINGS", "defaultunits", "1"},
        {"Settings", "DisplayFontName", "Courier New"},  // key and value trimmed
        {"FileMenu", "MaxLastFiles", "2"},
        {"filemenu", "LASTFILE1", "a.QIL"},
        {"Settings", "; a comment", std::nullopt},
        {"Settings", "MaxLastFiles", std::nullopt},  // keys belong to their section
        {"Graph", "GridStyle", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ini.Value(c.section, c.key), c.value) << c.section << "/" << c.key;
    EXPECT_TRUE(ini.HasSection("fileMENU"));
    EXPECT_FALSE(ini.HasSection("Graph"));
}

TEST(IniFile, WritesInPlaceAtSectionEndAndNewSectionAtFileEnd) {
    auto ini = IniFile::FromText(Sample);
    // The replaced line takes the key as written here, so its case becomes DEFAULTUNITS.
    EXPECT_TRUE(ini.Write("settings", "DEFAULTUNITS", "0"));        // replaced in place
    EXPECT_TRUE(ini.Write("Settings", "KeepFileNames", "1"));       // after the last key
    EXPECT_TRUE(ini.Write("FileMenu", "LastFileMode1", "0"));
    EXPECT_TRUE(ini.Write("Graph", "GridStyle", "3"));               // a new section
    EXPECT_TRUE(ini.Write("Graph", "GraphStyle", "2"));
    // The new Settings key goes right after the last key line, ahead of the comment and blank
    // line, and the untouched padded line keeps its spaces. The LF-ended line comes out with CRLF,
    // the second [settings] is left alone, and the new Graph section follows one blank line.
    EXPECT_EQ(ini.Text(),
              "[Settings]\r\n"
              "DEFAULTUNITS=0\r\n"
              "  displayfontname =  Courier New  \r\n"
              "KeepFileNames=1\r\n"
              "; a comment=not a key\r\n"
              "\r\n"
              "[FileMenu]\r\n"
              "MaxLastFiles=2\r\n"
              "LastFile1=a.QIL\r\n"
              "LastFileMode1=0\r\n"
              "[settings]\r\n"
              "DefaultUnits=0\r\n"
              "\r\n"
              "[Graph]\r\n"
              "GridStyle=3\r\n"
              "GraphStyle=2\r\n");
}

// Look-ups between writes that add lines find every key where the writes left it.
TEST(IniFile, LookUpsFollowTheLinesWritesAdd) {
    // Adding a line to an earlier section moves every later line. These look-ups check that later
    // sections, and keys written after the move, are still found in their own section.
    auto ini = IniFile::FromText(Sample);
    EXPECT_EQ(ini.Value("FileMenu", "LastFile1"), "a.QIL");
    EXPECT_TRUE(ini.Write("Settings", "KeepFileNames", "1"));  // a line in the first section
    EXPECT_EQ(ini.Value("FileMenu", "LastFile1"), "a.QIL");
    EXPECT_EQ(ini.Value("FileMenu", "KeepFileNames"), std::nullopt);
    EXPECT_TRUE(ini.Write("Graph", "GridStyle", "3"));  // a new section at the end
    EXPECT_TRUE(ini.Write("FileMenu", "MaxLastFiles", "4"));
    EXPECT_EQ(ini.Value("Graph", "GridStyle"), "3");
    EXPECT_EQ(ini.Value("graph", "MaxLastFiles"), std::nullopt);
    EXPECT_EQ(ini.Value("FileMenu", "MaxLastFiles"), "4");
    EXPECT_EQ(ini.Value("Settings", "KeepFileNames"), "1");
}

TEST(IniFile, RewritingTheSameValueChangesNothing) {
    auto ini = IniFile::FromText(Sample);
    // The stored value is trimmed to the same text, so the write succeeds but the file is not
    // marked modified.
    EXPECT_TRUE(ini.Write("Settings", "DisplayFontName", "Courier New"));
    EXPECT_FALSE(ini.Modified());
    EXPECT_TRUE(ini.Write("Settings", "DisplayFontName", "Arial"));
    EXPECT_TRUE(ini.Modified());
    EXPECT_EQ(ini.Value("Settings", "DisplayFontName"), "Arial");
}

TEST(IniFile, ValuesAreReadWhole) {
    IniFile ini;
    // A value of over 400 characters must come back whole through Text and FromText.
    const std::string longPath = "/home/user/" + std::string(400, 'x') + "/project.QIL";
    ASSERT_TRUE(ini.Write("FileMenu", "LastFileLong1", longPath));
    EXPECT_EQ(IniFile::FromText(ini.Text()).Value("FileMenu", "LastFileLong1"), longPath);
}

TEST(IniFile, LineBreaksInAValueNeverAddLines) {
    const struct {
        const char* value;
        const char* stored;
    } cases[] = {
        {"two\r\nlines", "two lines"},
        {"two\nlines", "two lines"},
        {"two\rlines", "two lines"},
        {"[Version]\r\nINIFileVersion=1", "[Version] INIFileVersion=1"},
    };
    // Each CR, LF or CRLF in a value becomes one space, so a value holding a section header stays
    // inside its key and the next key still reads.
    for (const auto& c : cases) {
        IniFile ini;
        ASSERT_TRUE(ini.Write("Graph", "GraphTitle", c.value));
        ASSERT_TRUE(ini.Write("Graph", "GridStyle", "3"));
        const auto back = IniFile::FromText(ini.Text());
        EXPECT_EQ(back.Value("Graph", "GraphTitle"), c.stored) << c.value;
        EXPECT_EQ(back.Value("Graph", "GridStyle"), "3") << c.value;
        EXPECT_FALSE(back.HasSection("Version")) << c.value;
    }
}

TEST(IniFile, RefusesSectionsAndKeysTheFormatCannotHold) {
    // Refused are empty names, line breaks, ] in a section, = in a key, and keys starting with [
    // or ;, each of which would change how the line is read back.
    const struct {
        const char* section;
        const char* key;
    } cases[] = {
        {"", "Key"}, {"Sec", ""}, {"Sec\r\n[Other", "Key"}, {"Sec]", "Key"},
        {"Sec", "Key=1"}, {"Sec", "Key\nOther"}, {"Sec", "[Key"}, {"Sec", ";Key"},
    };
    for (const auto& c : cases) {
        IniFile ini;
        EXPECT_FALSE(ini.Write(c.section, c.key, "v")) << c.section << "/" << c.key;
        // WriteINI gives 0 for the same refusal and, like Write, leaves the file empty.
        EXPECT_EQ(Utilities::WriteINI(ini, c.section, c.key, "v"), 0);
        EXPECT_TRUE(ini.Empty());
    }
}

TEST(IniFile, ReadINIGivesTheDefaultOnlyForMissingOrEmptyValues) {
    // A value of spaces counts as empty and gets the default, but 0 is a real value; with no
    // default, both missing and empty give an empty string.
    const auto ini = IniFile::FromText("[S]\r\nEmpty=\r\nZero=0\r\nBlank=   \r\n");
    const struct {
        const char* key;
        std::optional<std::string_view> def;
        const char* expected;
    } cases[] = {
        {"Empty", "1", "1"}, {"Blank", "1", "1"}, {"Missing", "1", "1"}, {"Zero", "1", "0"},
        {"Missing", std::nullopt, ""}, {"Empty", std::nullopt, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Utilities::ReadINI(ini, "S", c.key, c.def), c.expected) << c.key;
}

TEST(IniFile, WriteINIWritesNumbersAsPlainText) {
    IniFile ini;
    // Whole floats lose their decimal point, as 10 shows, and negative integers keep the sign.
    Utilities::WriteINI(ini, "S", "Int", int16_t{-1});
    Utilities::WriteINI(ini, "S", "Float", 0.75f);
    Utilities::WriteINI(ini, "S", "Whole", 10.0f);
    Utilities::WriteINI(ini, "S", "Text", "Notepad.exe");
    EXPECT_EQ(ini.Text(), "[S]\r\nInt=-1\r\nFloat=0.75\r\nWhole=10\r\nText=Notepad.exe\r\n");
}

TEST(IniFile, ResetIfOutOfRangeTakesTheLowerBound) {
    // Values inside the bounds, ends included, are rounded half to even (10.5 to 10, 11.5 to 12);
    // any value outside gives the lower bound, so 30 in 7 to 24 gives 7, not 24.
    const struct {
        double v, lo, hi;
        int16_t result;
    } cases[] = {
        {5, 0, 1, 0},      {-1, 0, 1, 0},    {1, 0, 1, 1},       {30, 7, 24, 7},     {6, 7, 24, 7},
        {10.5, 7, 24, 10}, {11.5, 7, 24, 12}, {24, 7, 24, 24},   {1, -1, 0, -1},     {-1, -1, 0, -1},
        {2048, 4096, 16384, 4096},           {16385, 4096, 16384, 4096},
    };
    for (const auto& c : cases) {
        double v = c.v;
        EXPECT_EQ(Utilities::ResetIfOutOfRange(v, c.lo, c.hi), c.result) << c.v;
    }
}

TEST(IniFile, NumberKeysReadTheLeadingNumberHalvesToEven) {
    const auto ini = IniFile::FromText(
        "[S]\r\nA=12abc\r\nB=abc\r\nC=2.5\r\nD=3.5\r\nE=99999\r\nF=-0.4\r\nG=1 2\r\nH=\r\nI=1e3\r\n");
    const struct {
        const char* key;
        int16_t lo, hi, ranged, plain;
    } cases[] = {
        {"A", 0, 20, 12, 12},  {"B", 3, 20, 3, 0},     {"C", 0, 3, 2, 2},      {"D", 0, 3, 0, 4},
        {"E", 0, 16384, 0, 0}, {"F", 0, 1, 0, 0},      {"G", 0, 20, 12, 12},   {"H", 1, 3, 1, 0},
        {"I", 0, 4, 0, 1000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utilities::ReadINIRanged(ini, "S", c.key, c.lo, c.hi), c.ranged) << c.key;
        EXPECT_EQ(Utilities::ReadINIInteger(ini, "S", c.key), c.plain) << c.key;
    }
}

TEST(IniFile, LoadAndSaveGoThroughTheDisk) {
    const TestFiles::ScratchFolder folder("inifile");
    const fs::path& dir = folder.path;
    const std::string path = (dir / "DELK.INI").string();

    IniFile ini;
    auto r = UtilINI::LoadIniFile(path, ini);  // a missing file reads as an empty one
    EXPECT_TRUE(r.ok);
    // existed false tells a missing file apart from one that was read.
    EXPECT_FALSE(r.existed);
    EXPECT_TRUE(ini.Empty());

    TestFiles::WriteBytes(path, "[S]\nK=1\n");
    r = UtilINI::LoadIniFile(path, ini);
    EXPECT_TRUE(r.ok && r.existed);
    ini.Write("S", "K", "2");
    // The save puts out CRLF even though the file was read with LF endings.
    ASSERT_TRUE(UtilINI::SaveIniFile(path, ini).ok);
    EXPECT_EQ(TestFiles::ReadBytes(path), "[S]\r\nK=2\r\n");

    r = UtilINI::LoadIniFile(dir.string(), ini);  // a folder cannot be read as a file
    EXPECT_FALSE(r.ok);
    // existed stays true, so this failure is told apart from a missing file.
    EXPECT_TRUE(r.existed);
    // A save into a folder that does not exist fails.
    EXPECT_FALSE(UtilINI::SaveIniFile((dir / "missing" / "DELK.INI").string(), ini).ok);
}

TEST(IniFile, AFileTheUserMayNotWriteIsNeverReplaced) {
    const TestFiles::ScratchFolder folder("inifile");
    const std::string path = folder.File("DELK.INI");
    TestFiles::WriteBytes(path, "[S]\r\nK=1\r\n");
    // Read-only for everyone, so the save below must fail.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    IniFile ini;
    ASSERT_TRUE(UtilINI::LoadIniFile(path, ini).ok);  // it still reads
    ini.Write("S", "K", "2");
    const auto r = UtilINI::SaveIniFile(path, ini);
    EXPECT_FALSE(r.ok);
    // The failure carries error 70 and a message naming the path, and neither the content nor the
    // permissions on disk change.
    EXPECT_EQ(r.errorNumber, 70);
    EXPECT_EQ(r.message, "Permission denied: " + path);
    EXPECT_EQ(TestFiles::ReadBytes(path), "[S]\r\nK=1\r\n");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // Once writable again it is written as usual.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(UtilINI::SaveIniFile(path, ini).ok);
}

// A settings file the next start could not read (long axis titles, say) is never written:
// the save is refused with the limit named, and the file on disk stays as it was.
TEST(IniFile, ASaveLargerThanTheReadLimitIsRefused) {
    const TestFiles::ScratchFolder folder("inifile");
    const std::string path = folder.File("DELK.INI");
    TestFiles::WriteBytes(path, "[Graph]\r\nXAxisTitle0=Depth\r\n");
    IniFile ini;
    ASSERT_TRUE(UtilINI::LoadIniFile(path, ini).ok);
    // The file is this header plus the title, so a title of fits characters makes it exactly
    // MaxIniBytes long.
    const std::string header = "[Graph]\r\nXAxisTitle0=\r\n";
    const std::size_t fits = UtilINI::MaxIniBytes - header.size();
    ini.Write("Graph", "XAxisTitle0", std::string(fits, 'x'));
    ASSERT_TRUE(UtilINI::SaveIniFile(path, ini).ok) << "exactly the limit";
    ASSERT_TRUE(UtilINI::LoadIniFile(path, ini).ok);
    const std::string atLimit = TestFiles::ReadBytes(path);

    // One character more and the save is refused with error 75; the bytes on disk stay those of
    // the save at the limit, and they still load.
    ini.Write("Graph", "XAxisTitle0", std::string(fits + 1, 'x'));
    const auto r = UtilINI::SaveIniFile(path, ini);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorNumber, 75);
    EXPECT_NE(r.message.find("larger than 1 MB"), std::string::npos) << r.message;
    EXPECT_EQ(TestFiles::ReadBytes(path), atLimit);
    EXPECT_TRUE(UtilINI::LoadIniFile(path, ini).ok) << "the file still opens";
}

// However many byte-order marks lead the file, the first section is found, a write lands in
// it, and after a save and a load the written value is the one read back.
TEST(IniFile, LeadingByteOrderMarksAreSkipped) {
    // After the write the text holds no mark and a single Settings section, so the marks neither
    // hide the section nor are written back.
    const std::string bom = "\xEF\xBB\xBF";
    for (int marks = 0; marks <= 3; ++marks) {
        std::string text;
        for (int i = 0; i < marks; ++i) text += bom;
        text += "[Settings]\r\nDefaultUnits=0\r\n";
        auto ini = IniFile::FromText(text);
        EXPECT_EQ(ini.Value("Settings", "DefaultUnits"), std::optional<std::string>("0")) << marks;
        ASSERT_TRUE(ini.Write("Settings", "DefaultUnits", "1"));
        const auto again = IniFile::FromText(ini.Text());
        EXPECT_EQ(again.Value("Settings", "DefaultUnits"), std::optional<std::string>("1")) << marks;
        EXPECT_EQ(again.Text(), "[Settings]\r\nDefaultUnits=1\r\n") << "one section, no second [Settings]";
    }
}

// Settings files are regular files of at most MaxIniBytes; anything else is not read.
TEST(IniFile, OnlyRegularFilesOfBoundedSizeAreRead) {
    TestFiles::ScratchFolder dir("inifile");
    // resize_file pads the file to one byte past the limit, and /dev/zero exists but is not a
    // regular file. Both report PathFileAccessError with existed true and leave the IniFile empty.
    const fs::path big = dir.path / "DELK.INI";
    TestFiles::WriteBytes(big, "[Settings]\r\n");
    fs::resize_file(big, UtilINI::MaxIniBytes + 1);
    for (const std::string& path : {big.string(), std::string("/dev/zero")}) {
        IniFile ini;
        const auto r = UtilINI::LoadIniFile(path, ini);
        EXPECT_FALSE(r.ok) << path;
        EXPECT_TRUE(r.existed) << path;
        EXPECT_EQ(r.errorNumber, FileIO::PathFileAccessError) << path;
        EXPECT_TRUE(ini.Empty());
    }
}
