// Saving and opening project files: the layout, the four format versions, and what a failed
// save or open leaves behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <csignal>
#include <chrono>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "RecordingHistory.h"
#include "TestFiles.h"
#include "files/FileIO.h"
#include "messages/History.h"
#include "project/Catalogues.h"
#include "project/Defaults.h"
#include "project/Document.h"
#include "project/ProjectFile.h"
#include "text/Utilities.h"

namespace fs = std::filesystem;

namespace {

using TestFiles::ReadBytes;
using TestFiles::WriteBytes;

// Fixture files are read from the projectfile folder under DELK_TEST_DATA, so the working folder
// of the test run does not matter.
std::string Fixture(const std::string& name) {
    return std::string(DELK_TEST_DATA) + "/projectfile/" + name;
}

// A folder of its own for each test, removed afterwards.
struct ScratchFolder : TestFiles::ScratchFolder {
    ScratchFolder() : TestFiles::ScratchFolder("projectfile") {}
};

// What the program has at hand when it opens a file: defaults, catalogues, the settings'
// unit system and strength basis.
struct OpenContext {
    // The defaults and catalogues that every NewProject and Open of this context passes on.
    DesignDefaults defaults;
    Catalogues catalogues;
    // The settings' unit system, 0 in most tests. ProjectFileDamaged sets it to 1 so that the new
    // project a failed open leaves is told apart from the default.
    int16_t defaultUnits = 0;
    int16_t defaultSteelStrength = 0;
    // Records every history line that saves and opens write, so that tests can compare the whole
    // list.
    RecordingHistory history;

    // The first stand-support type is named before any project is made, so every project made or
    // opened through this context sees a catalogue with that entry.
    OpenContext() { catalogues.StandSupportType[0] = "Wood Crib"; }

    // Makes the new project with a NullHistory, so that its lines never reach the recorded
    // history. A test's history therefore starts with whatever the open or save itself writes.
    Document NewProject() {
        Document doc;
        NullHistory quiet;
        DELK::FileNew(doc, defaults, catalogues, defaultUnits, defaultSteelStrength,
                      DELK::FileNewAtStartUp, quiet);
        return doc;
    }

    // Opens with no OpenedFor argument. As OnlyAnOpenForEditingStampsTheFile shows, such an open
    // stamps the file as read, the way the program's window does.
    DELK::ProjectFileResult Open(Document& doc, const std::string& path) {
        return DELK::FileOpen(doc, path, defaults, catalogues, defaultUnits, defaultSteelStrength,
                              history);
    }
};

// A quarter is exact in binary, so n + 0.25 survives the seven-digit text form unchanged. For
// example, F(5) is 5.25, written as "5.25" and read back equal.
float F(int n) { return static_cast<float>(n) + 0.25f; }
std::string T(int n) { return "Text of value " + std::to_string(n); }

// The 122 values of the fixture files, set by name: value n holds n (int16), n + 0.25
// (float) or "Text of value n" (text). Every one differs from its new-project default.
ProjectRecord FixtureRecord() {
    // Each field gets the value number it holds in the file's order. These numbers are the ones
    // error messages name ("value 61") and the ones VersionCase lists for the values older formats
    // lack.
    ProjectRecord r;
    auto& g = r.General;
    g.CMRR = 1; g.CMRRRockType = 2; g.CMRRRegion = 3; g.CMRRManual = 4;
    g.DepthofCover = F(5); g.UnitWeight = F(6); g.ActualSpanDiagonals = F(7); g.EntryWidth = F(8);
    g.PrimSupport = 9; g.SecondSupEntries = 10; g.SecondSupInter = 11;
    auto& p = r.Primary;
    p.StabilityFactor = F(12); p.BoltLengthPrimary = F(13);
    p.BoltOptionsPrimary = 14; p.BoltTableRowPrimary = 15; p.BoltTableDiamPrimary = F(16);
    p.BoltTableGradePrimary = F(17); p.BoltTableDescPrimary = T(18);
    p.BoltDiameterOptPrimary = 19; p.BoltDiameterStdPrimary = F(20); p.BoltDiameterPrimary = F(21);
    p.BoltGradeOptPrimary = 22; p.BoltGradeStdPrimary = F(23); p.BoltGradePrimary = F(24);
    p.BoltsperRowPrimary = F(25); p.RowSpacingPrimary = F(26);
    auto& e = r.SecEntry;
    e.RockLoadHeight = F(27); e.RockFallAngle = F(28);
    e.SecEntriesSys = {29, 30, 31, 32};
    e.CableLengthSecEntry = F(33); e.CableCapModeSecEntry = 34; e.CableCapacityOptSecEntry = 35;
    e.CableDiamSecEntry = F(36); e.CableCapacityStdSecEntry = F(37); e.CableCapacitySecEntry = F(38);
    e.CableBoltsPerRowSecEntry = F(39); e.CableRowSpacingSecEntry = F(40);
    e.TrussLengthMemberSecEntry = F(41); e.TrussAngleSecEntry = F(42);
    e.TrussCapacitySecEntry = F(43); e.TrussSpacingSecEntry = F(44);
    e.BoltLengthSecEntry = F(45); e.BoltOptionsSecEntry = 46; e.BoltTableRowSecEntry = 47;
    e.BoltTableDiamSecEntry = F(48); e.BoltTableGradeSecEntry = F(49); e.BoltTableDescSecEntry = T(50);
    e.BoltDiameterOptSecEntry = 51; e.BoltDiameterStdSecEntry = F(52); e.BoltDiameterSecEntry = F(53);
    e.BoltGradeOptSecEntry = 54; e.BoltGradeStdSecEntry = F(55); e.BoltGradeSecEntry = F(56);
    e.BoltsperRowSecEntry = F(57); e.RowSpacingSecEntry = F(58);
    e.SupportTypeOptSecEntry = 59; e.SupportTypeSecEntry = T(60); e.SupportCapSecEntry = F(61);
    e.NumberSupPerRowSecEntry = F(62); e.SupportRowSpacingSecEntry = F(63);
    auto& s = r.SecInter;
    s.RockLoadHeightInter = F(64); s.RockFallAngleEntry = F(65); s.RockFallAngleXcut = F(66);
    s.SecInterSys = {67, 68, 69, 70};
    s.CableLengthSecInter = F(71); s.CableCapModeSecInter = 72; s.CableCapacityOptSecInter = 73;
    s.CableDiamSecInter = F(74); s.CableCapacityStdSecInter = F(75); s.CableCapacitySecInter = F(76);
    s.CableNumberSecInter = F(77); s.TrussLengthMemberSecInter = F(78); s.TrussAngleSecInter = F(79);
    s.TrussCapacitySecInter = F(80); s.TrussNumberSecInter = F(81);
    s.BoltLengthSecInter = F(82); s.BoltOptionsSecInter = 83; s.BoltTableRowSecInter = 84;
    s.BoltTableDiamSecInter = F(85); s.BoltTableGradeSecInter = F(86); s.BoltTableDescSecInter = T(87);
    s.BoltDiameterOptSecInter = 88; s.BoltDiameterStdSecInter = F(89); s.BoltDiameterSecInter = F(90);
    s.BoltGradeOptSecInter = 91; s.BoltGradeStdSecInter = F(92); s.BoltGradeSecInter = F(93);
    s.BoltNumberSecInter = F(94); s.SupportTypeOptSecInter = 95; s.SupportTypeSecInter = T(96);
    s.SupportCapSecInter = F(97); s.SupportNumberSecInter = F(98);
    auto& c = r.Cost;
    c.BoltCost = F(99); c.PlateCost = F(100); c.ResinCost = F(101); c.BitCost = F(102);
    c.HeaderCost = F(103); c.StrapCost = F(104); c.nBoltsShift = F(105); c.nBoltsRow = F(106);
    c.RowSpacing = F(107); c.nOperShift = F(108); c.TotalLabor = F(109); c.HoursShift = F(110);
    c.MaintainHrs = F(111); c.MaintainCost = F(112); c.TranspCost = F(113); c.CapitalCost = F(114);
    c.YearsDepr = F(115); c.AdvanceShift = F(116); c.AdvanceRate = F(117);
    c.CleanProduction = F(118); c.ShiftsWeek = F(119); c.WeeksYear = F(120);
    c.UseProductionCalc = 121; c.UseAdvanceCalc = 122;
    return r;
}

// The fixture files hold this title on their title line. The version tests compare the opened
// title against it.
const char* kFixtureTitle = "Fixture project: every value distinct";
const char* kFixtureDescription =
    "Headings, commas, and \"quotes\" stay as they are.\r\n  Indented second line.";

// ---- writing -----------------------------------------------------------------------------

TEST(ProjectFileSave, WritesTheLayoutOfTheFormat) {
    OpenContext context;
    Document doc = context.NewProject();
    doc.ProjectParms = FixtureRecord();
    doc.UnitSystem = 1;
    doc.GradeBasis = 1;
    doc.UseAUSTable = 1;
    doc.ProjTitle = kFixtureTitle;
    doc.ProjDescription = kFixtureDescription;
    // The whole text is compared byte for byte with the fixture. Any change in number form,
    // blanks, line ends or value order shows here, and no file on disk is needed.
    EXPECT_EQ(DELK::ProjectFileText(doc), ReadBytes(Fixture("DELK_105.qil")));
}

TEST(ProjectFileSave, EmptyDescriptionIsOneEmptyLine) {
    OpenContext context;
    Document doc = context.NewProject();
    doc.ProjTitle = "T";
    const std::string text = DELK::ProjectFileText(doc);
    // An empty description still takes one empty line between the tags. Each int16 header flag is
    // written with a sign column and a trailing blank, as " 0 ".
    const std::string header = "DELK_105\r\n 0 \r\n 0 \r\n 0 \r\nT\r\n##StartDesc##\r\n\r\n##EndDesc##\r\n45\r\n";
    EXPECT_EQ(text.substr(0, header.size()), header);
}

TEST(ProjectFileSave, NumbersAsTheFileWritesThem) {
    OpenContext context;
    Document doc = context.NewProject();
    doc.ProjectParms.General.CMRR = 45;
    doc.ProjectParms.General.DepthofCover = 1.2f;
    doc.ProjectParms.Cost.CapitalCost = 1000000.0f;
    doc.ProjectParms.Cost.UseProductionCalc = -1;
    doc.GradeBasis = -3;
    const std::string text = DELK::ProjectFileText(doc);
    // CMRR (value 1) comes right after the end tag. As a non-negative int16 it is written with a
    // leading blank and a trailing one.
    EXPECT_NE(text.find("##EndDesc##\r\n45\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n1.2\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n1000000\r\n"), std::string::npos);
    // Negative int16 values take the sign in place of the leading blank. The new project's value
    // 122 is 1, which gives the expected "-1 " then " 1 ".
    EXPECT_NE(text.find("\r\n-1 \r\n 1 \r\n"), std::string::npos) << "values 121 and 122";
    // The first 20 bytes cover the tag and the first two header flags. A grade basis of -3 is
    // written as "-3 ", since the header flags follow the same int16 form.
    EXPECT_EQ(text.substr(0, 20), "DELK_105\r\n 0 \r\n-3 \r\n");
}

TEST(ProjectFileSave, LineBreaksInsideOneLineTextsBecomeBlanks) {
    OpenContext context;
    Document doc = context.NewProject();
    // A line break inside the title or a text value would split that value over two lines and
    // shift every value after it. Each break, CR LF counted as one, becomes a single blank.
    doc.ProjTitle = "two\r\nlines";
    doc.ProjectParms.SecEntry.SupportTypeSecEntry = "a\nb";
    const std::string text = DELK::ProjectFileText(doc);
    EXPECT_NE(text.find("\r\ntwo lines\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\na b\r\n"), std::string::npos);
}

TEST(ProjectFileSave, SavesAndMarksTheProjectSaved) {
    ScratchFolder folder;
    OpenContext context;
    Document doc = context.NewProject();
    doc.ProjSaved = FlagFalse;
    doc.ProjDescription = "\r\n  \r\nkept\r\n\r\n";
    const std::string path = folder.File("saved.qil");
    // The description starts with blank lines and ends with an empty line, so the re-flow the save
    // applies has something to drop on both sides.
    const auto result = DELK::FileSave(doc, path, context.history);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(doc.ProjSaved, FlagTrue);
    EXPECT_EQ(doc.ProjDescription, "kept") << "the re-flowed text that was written";
    EXPECT_EQ(doc.ProjFileName, path);
    // The file holds exactly the text of the document as it stands after the save, re-flowed
    // description included.
    EXPECT_EQ(ReadBytes(path), DELK::ProjectFileText(doc));
    // A successful save writes a single history line naming the path.
    EXPECT_EQ(context.history.lines, std::vector<std::string>{"Saving: " + path});
}

TEST(ProjectFileSave, DescriptionOfBlankLinesSavesEmpty) {
    OpenContext context;
    Document doc = context.NewProject();
    doc.ProjDescription = "   \r\n\r\n \r\n";
    // A description of blanks alone is written the same way as an empty one: one empty line
    // between the tags.
    EXPECT_NE(DELK::ProjectFileText(doc).find("##StartDesc##\r\n\r\n##EndDesc##\r\n"), std::string::npos);
}

// A description line that reads like the block's end would cut the block short and shift
// every value after it; it is written with a trailing blank and reads back as text.
TEST(ProjectFileSave, DescriptionLineLikeTheEndTagStaysInside) {
    ScratchFolder folder;
    OpenContext context;
    Document doc = context.NewProject();
    doc.ProjectParms = FixtureRecord();
    doc.ProjDescription = "##StartDesc##\r\n##EndDesc##\r\nafter";
    const std::string path = folder.File("tags.qil");
    ASSERT_TRUE(DELK::FileSave(doc, path, context.history).ok);
    // The trailing blank goes into the document as well, since a save keeps the re-flowed
    // description it wrote.
    EXPECT_EQ(doc.ProjDescription, "##StartDesc## \r\n##EndDesc## \r\nafter");

    Document opened = context.NewProject();
    const auto result = context.Open(opened, path);
    ASSERT_TRUE(result.ok) << result.message;
    // The lines keep their trailing blanks when read back, because the end tag ends the block only
    // when it stands alone on its line. Reading adds CR LF after the last line.
    EXPECT_EQ(opened.ProjDescription, "##StartDesc## \r\n##EndDesc## \r\nafter\r\n");
    // The values after the block are not shifted: each one lands in its own field.
    EXPECT_EQ(opened.ProjectParms, FixtureRecord());
}

// Tests run as root, for whom file modes do not count: an unwritable place is a path whose
// folder is missing or is a file.
TEST(ProjectFileSave, FailureNamesTheFileAndChangesNothing) {
    ScratchFolder folder;
    WriteBytes(folder.File("plain-file"), "x");
    const std::string targets[] = {folder.File("missing-folder/p.qil"), folder.File("plain-file/p.qil")};
    for (const std::string& path : targets) {
        OpenContext context;
        Document doc = context.NewProject();
        doc.ProjSaved = FlagFalse;
        doc.ProjDescription = "a\r\n\r\nb";
        // Taken before the save, so that every field a failed save could touch can be compared
        // afterwards.
        const Document before = doc;
        const auto result = DELK::FileSave(doc, path, context.history);
        EXPECT_FALSE(result.ok) << path;
        EXPECT_NE(result.errorNumber, 0) << path;
        EXPECT_NE(result.message.find(path), std::string::npos) << result.message;
        EXPECT_EQ(doc.ProjSaved, FlagFalse);
        EXPECT_EQ(doc.ProjFileName, before.ProjFileName);
        // The description "a\r\n\r\nb" would lose its empty line to the re-flow. Its being
        // unchanged shows that the re-flow is kept in the document only when the save succeeds.
        EXPECT_EQ(doc.ProjDescription, before.ProjDescription);
        // No file, temporary or final, appears under the target name.
        EXPECT_FALSE(fs::exists(path));
    }
}

// A write that fails half-way (as on a full disk: here the process's file-size limit)
// leaves the old file byte for byte, under every name a hard-linked file has.
TEST(ProjectFileSave, FailedWriteLeavesTheOldFileWhole) {
    // Runs once with a single name and once with a hard link to the same file. Both kinds of
    // target must keep the old bytes.
    for (const bool hardLinked : {false, true}) {
        ScratchFolder folder;
        const std::string path = folder.File("old.qil");
        const std::string twin = folder.File("twin.qil");
        const std::string oldBytes = ReadBytes(Fixture("DELK_105.qil"));
        WriteBytes(path, oldBytes);
        if (hardLinked) fs::create_hard_link(path, twin);

        OpenContext context;
        Document doc = context.NewProject();
        // Far more than the 1 KB limit set below, so the write fails part-way through.
        doc.ProjDescription = std::string(5000, 'w');

        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // SIGXFSZ is ignored so that a write past the limit fails with an error instead of ending
        // the test process.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 1024;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        // The limit and the handler are put back right after the save and before any check. A
        // failing ASSERT returns at once and would otherwise leave the 1 KB limit on for every
        // later test.
        const auto result = DELK::FileSave(doc, path, context.history);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_FALSE(result.ok) << hardLinked;
        // Going past the file-size limit is reported as FileIO::DiskFull, the error the save gives
        // when a write runs out of room.
        EXPECT_EQ(result.errorNumber, FileIO::DiskFull) << hardLinked;
        EXPECT_NE(result.message.find(path), std::string::npos) << result.message;
        EXPECT_EQ(ReadBytes(path), oldBytes) << hardLinked;
        if (hardLinked) {
            EXPECT_EQ(ReadBytes(twin), oldBytes);
        }
        // The folder holds only the old file, or the old file and its twin, so no file written
        // during the failed save remains.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), hardLinked ? 2 : 1)
            << "no temporary file is left behind";
    }
}

// Saving one name of a hard-linked project gives that name the new file; the history and the
// result tell that the other names keep the previous content.
TEST(ProjectFileSave, HardLinkedFileIsWrittenWhereItStandsAndTheHistorySaysSo) {
    ScratchFolder folder;
    const std::string path = folder.File("linked.qil");
    WriteBytes(path, ReadBytes(Fixture("DELK_105.qil")));
    fs::create_hard_link(path, folder.File("twin.qil"));
    OpenContext context;
    Document doc = context.NewProject();
    const auto result = DELK::FileSave(doc, path, context.history);
    ASSERT_TRUE(result.ok) << result.message;
    // The note counts the file's other names, one here with a single twin.
    const std::string note = "Written where it stands, as it has 1 other name (hard link): " + path;
    EXPECT_EQ(result.note, note);
    EXPECT_EQ(context.history.lines, (std::vector<std::string>{"Saving: " + path, note}));
    // The twin shares the file's content, so it now holds the new text too. This is what the note
    // warns of.
    EXPECT_EQ(ReadBytes(folder.File("twin.qil")), DELK::ProjectFileText(doc));
    EXPECT_EQ(ReadBytes(path), DELK::ProjectFileText(doc));
    // With one name again, the file is replaced as usual and there is nothing to tell.
    fs::remove(folder.File("twin.qil"));
    // Removing the twin leaves the file with one name. The save then replaces it as usual and the
    // note is empty.
    EXPECT_EQ(DELK::FileSave(doc, path, context.history).note, "");
}

// The description is written re-flowed with CR LF line ends, so a project that opened may
// grow past the largest file the program opens: such a save is refused before the file on
// disk is touched, with a message naming the limit (here 46 MB of one-letter LF lines, which
// would become 69 MB).
TEST(ProjectFileSave, SaveThatCouldNotBeOpenedAgainIsRefused) {
    ScratchFolder folder;
    const std::string path = folder.File("large.qil");
    const std::string fixture = ReadBytes(Fixture("DELK_105.qil"));
    // The fixture up to and including "##StartDesc##\r\n", which is 15 bytes.
    std::string bytes = fixture.substr(0, fixture.find("##StartDesc##\r\n") + 15);
    // 23 Mi lines of "x\n" make 46 MiB of description. Each line becomes "x\r\n" once re-flowed,
    // 69 MiB in all, which is over the 64 MB the open accepts.
    const std::size_t lines = 23u * 1024u * 1024u;
    bytes.reserve(bytes.size() + 2 * lines + fixture.size());
    for (std::size_t i = 0; i < lines; ++i) bytes += "x\n";
    // The rest of the fixture, from the end tag on, so every value after the block is read as
    // usual.
    bytes += fixture.substr(fixture.find("##EndDesc##\r\n"));
    WriteBytes(path, bytes);
    // Frees the 46 MiB copy before the open reads the file, which holds the same amount again.
    bytes = {};

    OpenContext context;
    Document doc = context.NewProject();
    const auto opened = context.Open(doc, path);
    ASSERT_TRUE(opened.ok) << opened.message;
    const FileIO::FileStamp before = FileIO::StampOf(path);
    const Document asOpened = doc;
    const auto saved = DELK::FileSave(doc, path, context.history);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.errorNumber, FileIO::PathFileAccessError);
    EXPECT_NE(saved.message.find("larger than 64 MB"), std::string::npos) << saved.message;
    EXPECT_NE(saved.message.find(path), std::string::npos) << saved.message;
    // The stamp of the file on disk is unchanged, so the refusal came before anything was written
    // to it.
    EXPECT_EQ(FileIO::StampOf(path), before);
    // Equal sizes show that the re-flowed description, which would be smaller by its last CR LF,
    // was not kept in the document.
    EXPECT_EQ(doc.ProjDescription.size(), asOpened.ProjDescription.size());
    // Only the large file remains, so no temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 1);
}

// A save over the opened file asks first when another program changed or replaced it since
// this program last read or wrote it; a file that is gone, another target, or a file as it was
// need no question.
TEST(ProjectFileSave, ChangedSinceOpenedTellsAnotherProgramsChange) {
    const struct {
        const char* change;
        bool changed;
    } cases[] = {
        {"nothing", false}, {"rewritten", true}, {"rewritten, its time put back", true},
        {"touched", false}, {"the same bytes written again", false}, {"replaced by another file", true},
        {"replaced by the same bytes", false}, {"removed", false}, {"saved here", false}, {"other target", false},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        const std::string path = folder.File("open.qil");
        WriteBytes(path, ReadBytes(Fixture("DELK_105.qil")));
        OpenContext context;
        Document doc = context.NewProject();
        // Before any open there is no stamp to compare against, so the answer is no.
        EXPECT_FALSE(DELK::ChangedSinceOpened(doc, path)) << "nothing opened yet";
        ASSERT_TRUE(context.Open(doc, path).ok);
        const std::string change = c.change;
        std::string target = path;
        // Changes one byte, the first 'F' of "Fixture", into 'f'. The size stays the same, so only
        // the content tells the two files apart.
        const auto rewrite = [&path] {
            std::string bytes = ReadBytes(path);
            bytes[bytes.find("Fixture")] = 'f';
            return bytes;
        };
        // Taken after the open and before any change, so the "time put back" case can give the
        // rewritten file the open's access and modification times.
        struct stat opened {};
        ::stat(path.c_str(), &opened);
        if (change == "rewritten") {
            WriteBytes(path, rewrite());
        } else if (change == "rewritten, its time put back") {
            WriteBytes(path, rewrite());
            // utimensat takes the access time first and then the modification time.
            const struct timespec times[2] = {opened.st_atim, opened.st_mtim};
            ::utimensat(AT_FDCWD, path.c_str(), times, 0);
        } else if (change == "touched") {
            ::utimensat(AT_FDCWD, path.c_str(), nullptr, 0);
        } else if (change == "the same bytes written again") {
            WriteBytes(path, ReadBytes(path));
        } else if (change == "replaced by another file" || change == "replaced by the same bytes") {
            WriteBytes(folder.File("new.qil"), change == "replaced by another file" ? rewrite() : ReadBytes(path));
            fs::rename(folder.File("new.qil"), path);
        } else if (change == "removed") {
            fs::remove(path);
        } else if (change == "saved here") {
            ASSERT_TRUE(DELK::FileSave(doc, path, context.history).ok);
        } else if (change == "other target") {
            target = folder.File("other.qil");
            WriteBytes(target, "another file");
        }
        // The expected answers show which changes count. A touch, or the same bytes written or
        // renamed in, is not a change. A rewrite still counts when its time is put back. A removed
        // file, this program's own save, and a target other than the opened file need no question.
        EXPECT_EQ(DELK::ChangedSinceOpened(doc, target), c.changed) << change;
    }
    // The question quotes the path.
    EXPECT_NE(DELK::ChangedSinceOpenedQuestion("/p/x.qil").find("\"/p/x.qil\" was changed by another program"),
              std::string::npos);
}

// The window's open stamps the file as read; a report's, which never saves over it, does not,
// and leaves no stamp of a file opened before into the same project.
TEST(ProjectFileOpen, OnlyAnOpenForEditingStampsTheFile) {
    ScratchFolder folder;
    const std::string path = folder.File("open.qil");
    WriteBytes(path, ReadBytes(Fixture("DELK_105.qil")));
    OpenContext context;
    Document doc = context.NewProject();
    ASSERT_TRUE(context.Open(doc, path).ok);
    // The stamp stored by the editing open equals the file's stamp as FileIO::StampOf reads it.
    EXPECT_EQ(doc.ProjFileStamp, FileIO::StampOf(path));

    const auto reportOpen = [&] {
        return DELK::FileOpen(doc, path, context.defaults, context.catalogues, context.defaultUnits,
                              context.defaultSteelStrength, context.history, DELK::OpenedFor::Reporting);
    };
    ASSERT_TRUE(reportOpen().ok);
    // The report's open clears the stamp the editing open left, rather than keeping it.
    EXPECT_FALSE(doc.ProjFileStamp.known);
    std::string bytes = ReadBytes(path);
    bytes[bytes.find("Fixture")] = 'f';
    WriteBytes(path, bytes);
    // With no stamp known, even a real change is not reported.
    EXPECT_FALSE(DELK::ChangedSinceOpened(doc, path));
}

// Each header line carries its own value: one flag set at a time shows which line holds it,
// in the file written and in the project read back.
TEST(ProjectFileHeader, EachValueOnItsOwnLine) {
    const struct {
        int16_t unitSystem, gradeBasis, ausTable;
        const char* header;
    } cases[] = {
        {1, 0, 0, "DELK_105\r\n 1 \r\n 0 \r\n 0 \r\nTitle\r\n"},
        {0, 1, 0, "DELK_105\r\n 0 \r\n 1 \r\n 0 \r\nTitle\r\n"},
        {0, 0, 1, "DELK_105\r\n 0 \r\n 0 \r\n 1 \r\nTitle\r\n"},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        OpenContext context;
        Document doc = context.NewProject();
        doc.UnitSystem = c.unitSystem;
        doc.GradeBasis = c.gradeBasis;
        doc.UseAUSTable = c.ausTable;
        doc.ProjTitle = "Title";
        // Three lines after the tag hold the unit system, the grade basis and the AUS flag, in
        // that order.
        const std::string header = c.header;
        EXPECT_EQ(DELK::ProjectFileText(doc).substr(0, header.size()), header);

        const std::string path = folder.File("header.qil");
        ASSERT_TRUE(DELK::FileSave(doc, path, context.history).ok);
        Document opened = context.NewProject();
        // Preset to 0, so that in the third case the 1 can only come from the file.
        opened.UseAUSTable = 0;
        ASSERT_TRUE(context.Open(opened, path).ok);
        EXPECT_EQ(opened.UnitSystem, c.unitSystem) << c.header;
        EXPECT_EQ(opened.GradeBasis, c.gradeBasis) << c.header;
        EXPECT_EQ(opened.UseAUSTable, c.ausTable) << c.header;
    }
}

// A float with no number text (an infinity, not a number) would be written as "--", a line no
// open accepts: the save is refused with the value's number, and the old file stays.
TEST(ProjectFileSave, ValueWithoutNumberTextIsNotWritten) {
    const float infinity = std::numeric_limits<float>::infinity();
    const struct {
        // Sets the value under test in the record. The cases put a non-number into an early, a
        // middle and the last float value.
        void (*set)(ProjectRecord&, float);
        float value;
        // Each ends in a blank, so that "value 5" cannot match inside "value 50" or "value 5x" in
        // the message.
        const char* valueNumber;
    } cases[] = {
        {[](ProjectRecord& r, float v) { r.General.DepthofCover = v; }, infinity, "value 5 "},
        {[](ProjectRecord& r, float v) { r.SecInter.CableCapacitySecInter = v; }, -infinity, "value 76 "},
        {[](ProjectRecord& r, float v) { r.Cost.WeeksYear = v; }, std::nanf(""), "value 120 "},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        const std::string path = folder.File("old.qil");
        const std::string oldBytes = ReadBytes(Fixture("DELK_105.qil"));
        WriteBytes(path, oldBytes);
        OpenContext context;
        Document doc = context.NewProject();
        doc.ProjSaved = FlagFalse;
        c.set(doc.ProjectParms, c.value);
        const auto result = DELK::FileSave(doc, path, context.history);
        EXPECT_FALSE(result.ok) << c.valueNumber;
        // Error 6 is the same number an open gives for a value too large for its type.
        EXPECT_EQ(result.errorNumber, 6) << c.valueNumber;
        EXPECT_NE(result.message.find(c.valueNumber), std::string::npos) << result.message;
        EXPECT_NE(result.message.find(path), std::string::npos) << result.message;
        EXPECT_EQ(doc.ProjSaved, FlagFalse);
        // The save fails before the old file on disk is touched.
        EXPECT_EQ(ReadBytes(path), oldBytes);
    }
}

// ---- reading -----------------------------------------------------------------------------

// What a file of an older format gives: the fixture values, except those the format lacks,
// which keep what a new project holds (the standard-table picks keep their earlier values).
struct VersionCase {
    const char* file;
    // The version the document records is one below the tag's number: DELK_105 gives 104.
    int16_t fileVersion;
    // The value numbers this flag covers, matching FixtureRecord.
    bool hasBoltTablePicks;     // values 14 to 18, 46 to 50, 83 to 87
    bool hasCableOptions;       // values 35, 38, 73, 76
    bool hasGradeBasis;
    bool hasAusFlag;
};

void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.file; }

class ProjectFileVersions : public ::testing::TestWithParam<VersionCase> {};

TEST_P(ProjectFileVersions, ReadsEveryValueTheFormatHas) {
    const VersionCase& c = GetParam();
    OpenContext context;
    context.defaultUnits = 0;
    context.defaultSteelStrength = 0;
    Document doc = context.NewProject();
    // Preset to 0, so a file with no AUS flag shows 0 and a file with the flag shows its 1.
    doc.UseAUSTable = 0;
    // A previous file name, which the open must replace with the fixture's path.
    doc.ProjFileName = "earlier.qil";

    // What the document holds where the file has no value: a new project in the settings'
    // unit system, made before the file's own unit system is known.
    const Document fresh = doc;

    const auto result = context.Open(doc, Fixture(c.file));
    ASSERT_TRUE(result.ok) << result.message;

    ProjectRecord expected = FixtureRecord();
    const ProjectRecord& d = fresh.ProjectParms;
    // For each part the format lacks, the expected value is the one the new project held before
    // the open.
    if (!c.hasBoltTablePicks) {
        expected.Primary.BoltOptionsPrimary = d.Primary.BoltOptionsPrimary;
        expected.Primary.BoltTableRowPrimary = d.Primary.BoltTableRowPrimary;
        expected.Primary.BoltTableDiamPrimary = d.Primary.BoltTableDiamPrimary;
        expected.Primary.BoltTableGradePrimary = d.Primary.BoltTableGradePrimary;
        expected.Primary.BoltTableDescPrimary = d.Primary.BoltTableDescPrimary;
        expected.SecEntry.BoltOptionsSecEntry = d.SecEntry.BoltOptionsSecEntry;
        expected.SecEntry.BoltTableRowSecEntry = d.SecEntry.BoltTableRowSecEntry;
        expected.SecEntry.BoltTableDiamSecEntry = d.SecEntry.BoltTableDiamSecEntry;
        expected.SecEntry.BoltTableGradeSecEntry = d.SecEntry.BoltTableGradeSecEntry;
        expected.SecEntry.BoltTableDescSecEntry = d.SecEntry.BoltTableDescSecEntry;
        expected.SecInter.BoltOptionsSecInter = d.SecInter.BoltOptionsSecInter;
        expected.SecInter.BoltTableRowSecInter = d.SecInter.BoltTableRowSecInter;
        expected.SecInter.BoltTableDiamSecInter = d.SecInter.BoltTableDiamSecInter;
        expected.SecInter.BoltTableGradeSecInter = d.SecInter.BoltTableGradeSecInter;
        expected.SecInter.BoltTableDescSecInter = d.SecInter.BoltTableDescSecInter;
    }
    if (!c.hasCableOptions) {
        expected.SecEntry.CableCapacityOptSecEntry = d.SecEntry.CableCapacityOptSecEntry;
        expected.SecEntry.CableCapacitySecEntry = d.SecEntry.CableCapacitySecEntry;
        expected.SecInter.CableCapacityOptSecInter = d.SecInter.CableCapacityOptSecInter;
        expected.SecInter.CableCapacitySecInter = d.SecInter.CableCapacitySecInter;
        // The fixtures hold the metric unit system, yet the missing cable values take the default
        // of the settings' unit system (0 here), since the new project is filled before the file's
        // unit system is read.
        EXPECT_EQ(doc.ProjectParms.SecEntry.CableCapacitySecEntry, 27.0f)
            << "the default of the settings' unit system, filled before the file is read";
    }
    EXPECT_EQ(doc.ProjectParms, expected);
    EXPECT_EQ(doc.FileVersion, c.fileVersion);
    // All four fixtures hold unit system 1.
    EXPECT_EQ(doc.UnitSystem, 1);
    // A file without a grade basis keeps the settings' basis, which is 0 here.
    EXPECT_EQ(doc.GradeBasis, c.hasGradeBasis ? 1 : 0);
    EXPECT_EQ(doc.UseAUSTable, c.hasAusFlag ? 1 : 0);
    EXPECT_EQ(doc.ProjTitle, kFixtureTitle);
    // Reading ends every description line with CR LF, the last one included.
    EXPECT_EQ(doc.ProjDescription, std::string(kFixtureDescription) + "\r\n");
    EXPECT_EQ(doc.ProjFileName, Fixture(c.file));
    EXPECT_EQ(doc.ProjSaved, FlagTrue);
    EXPECT_EQ(doc.ProjEmpty, FlagFalse);
    EXPECT_EQ(doc.ProjHasData, FlagTrue);
    // The new-project line is written by the open itself, which starts from a new project before
    // reading. NewProject's own history stays quiet.
    const std::vector<std::string> history = {
        DELK::FileNewHistoryLine, "Opening: " + Fixture(c.file)};
    EXPECT_EQ(context.history.lines, history);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, ProjectFileVersions,
    ::testing::Values(VersionCase{"DELK_105.qil", 104, true, true, true, true},
                      VersionCase{"DELK_104.qil", 103, false, true, true, false},
                      VersionCase{"DELK_103.qil", 102, false, false, true, false},
                      VersionCase{"DELK_102.qil", 101, false, false, false, false}),
    [](const auto& info) {
        // Names the instances after the tag, as in "DELK_104", by cutting the file name at its
        // first '.'.
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

TEST(ProjectFileOpen, Delk102KeepsTheSettingsStrengthBasis) {
    OpenContext context;
    // The strength basis of the settings. DELK_102 has no line for it, so the open keeps this
    // value.
    context.defaultSteelStrength = 1;
    Document doc = context.NewProject();
    ASSERT_TRUE(context.Open(doc, Fixture("DELK_102.qil")).ok);
    EXPECT_EQ(doc.GradeBasis, 1);
    // DELK_102 has only the tag and the unit system before the title, so the title comes one line
    // earlier than in the later formats.
    EXPECT_EQ(doc.ProjTitle, kFixtureTitle) << "line 3 is the title";
}

TEST(ProjectFileOpen, StoredResultsKeepWhatTheyHeld) {
    OpenContext context;
    Document doc = context.NewProject();
    // Both fields lie outside the file's 122 values, so the open has nothing to put in their
    // place.
    doc.ProjectParms.SecEntry.RockLoadEntry = 12.5f;
    doc.ProjectParms.SecInter.StabFactorInter4 = 1.75f;
    ASSERT_TRUE(context.Open(doc, Fixture("DELK_105.qil")).ok);
    EXPECT_EQ(doc.ProjectParms.SecEntry.RockLoadEntry, 12.5f);
    EXPECT_EQ(doc.ProjectParms.SecInter.StabFactorInter4, 1.75f);
}

// Variants of the DELK_105 fixture, with one line replaced.
std::string FixtureWithLine(int lineNumber, const std::string& content) {
    const std::string bytes = ReadBytes(Fixture("DELK_105.qil"));
    std::size_t start = 0;
    for (int line = 1; line < lineNumber; ++line) start = bytes.find("\r\n", start) + 2;
    const std::size_t end = bytes.find("\r\n", start);
    // The replaced line keeps its own CR LF, because the tail is taken from the line end on.
    return bytes.substr(0, start) + content + bytes.substr(end);
}

struct UnitSystemCase {
    const char* line;
    int16_t unitSystem;
};

TEST(ProjectFileOpen, UnitSystemOutsideZeroToOneReadsAsEnglish) {
    // Any number other than 0 or 1 reads as 0 (English). Blanks around the digits, or none at all,
    // do not matter.
    const UnitSystemCase cases[] = {{" 7 ", 0}, {"-1 ", 0}, {" 1 ", 1}, {"0", 0}, {"  1", 1}};
    for (const auto& c : cases) {
        ScratchFolder folder;
        const std::string path = folder.File("units.qil");
        WriteBytes(path, FixtureWithLine(2, c.line));
        OpenContext context;
        Document doc = context.NewProject();
        const auto result = context.Open(doc, path);
        ASSERT_TRUE(result.ok) << result.message;
        EXPECT_EQ(doc.UnitSystem, c.unitSystem) << c.line;
    }
}

TEST(ProjectFileOpen, AcceptsLfLineEndsAndNumbersWithBlanks) {
    ScratchFolder folder;
    // "1.0" is value 1's own number, so the record still equals FixtureRecord and only the line's
    // form differs.
    std::string bytes = FixtureWithLine(10, "   1.0  ");  // value 1, CMRR
    std::string lf;
    // Drops every CR, which leaves LF line ends throughout, the description included.
    for (char ch : bytes)
        if (ch != '\r') lf += ch;
    const std::string path = folder.File("lf.qil");
    WriteBytes(path, lf);
    OpenContext context;
    Document doc = context.NewProject();
    const auto result = context.Open(doc, path);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(doc.ProjectParms, FixtureRecord());
    // LF-ended description lines still come back ended with CR LF.
    EXPECT_EQ(doc.ProjDescription, std::string(kFixtureDescription) + "\r\n");
}

// Every form of number the program writes, or wrote, reads back: exponent forms, a sign,
// blanks and tabs around the digits, no digit before or after the point. An int16 takes the
// nearest whole number, halves to even. A line without a number is a fault, as is a number
// followed by anything else: the program never writes such a line, and taking it as 0 would
// hide a damaged file.
TEST(ProjectFileOpen, NumberFormsOfAValueLine) {
    constexpr int kCMRRLine = 10;          // value 1, int16
    constexpr int kDepthofCoverLine = 14;  // value 5, float
    const struct {
        int line;
        const char* text;
        // The number the field should hold, which is used only when errorNumber is 0.
        double value;     // read
        // 13 marks a line that holds no valid number. 6 marks a number too large for its type.
        int errorNumber;  // or refused with this error
    } cases[] = {
        {kDepthofCoverLine, "1E+07", 1e7, 0},
        {kDepthofCoverLine, "1.5E-05", 1.5e-5, 0},
        {kDepthofCoverLine, "-1.234568E+09", -1.234568e9, 0},
        {kDepthofCoverLine, "1e3", 1000, 0},
        {kDepthofCoverLine, "1D+02", 100, 0},
        {kDepthofCoverLine, "-0", 0, 0},
        {kDepthofCoverLine, " 2.5 ", 2.5, 0},
        {kDepthofCoverLine, "\t2.5\t", 2.5, 0},
        {kDepthofCoverLine, ".5", 0.5, 0},
        {kDepthofCoverLine, " -.5 ", -0.5, 0},
        {kDepthofCoverLine, "5.", 5, 0},
        {kDepthofCoverLine, "+3", 3, 0},
        {kCMRRLine, " 45 ", 45, 0},
        {kCMRRLine, "-0", 0, 0},
        {kCMRRLine, "45.5", 46, 0},
        {kCMRRLine, "44.5", 44, 0},
        {kCMRRLine, "1E+02", 100, 0},
        {kCMRRLine, "-32768", -32768, 0},
        {kDepthofCoverLine, "", 0, 13},
        {kDepthofCoverLine, "   ", 0, 13},
        {kDepthofCoverLine, "1,5", 0, 13},
        {kDepthofCoverLine, "12abc", 0, 13},
        {kDepthofCoverLine, "1E", 0, 13},
        {kDepthofCoverLine, ".", 0, 13},
        {kCMRRLine, "", 0, 13},
        {kCMRRLine, "1E+07", 0, 6},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        const std::string path = folder.File("forms.qil");
        WriteBytes(path, FixtureWithLine(c.line, c.text));
        OpenContext context;
        Document doc = context.NewProject();
        const auto result = context.Open(doc, path);
        if (c.errorNumber != 0) {
            EXPECT_FALSE(result.ok) << "\"" << c.text << "\"";
            EXPECT_EQ(result.errorNumber, c.errorNumber) << result.message;
            EXPECT_NE(result.message.find("line " + std::to_string(c.line) + ":"), std::string::npos)
                << result.message;
            continue;
        }
        ASSERT_TRUE(result.ok) << "\"" << c.text << "\": " << result.message;
        ProjectRecord expected = FixtureRecord();
        if (c.line == kCMRRLine) {
            // The cases' int16 values are whole numbers already rounded by the reader, 46 for
            // "45.5", so the cast is exact.
            expected.General.CMRR = static_cast<int16_t>(c.value);
        } else {
            expected.General.DepthofCover = static_cast<float>(c.value);
        }
        EXPECT_EQ(doc.ProjectParms, expected) << "\"" << c.text << "\"";
    }
}

TEST(ProjectFileOpen, Windows1252TextsBecomeUtf8) {
    ScratchFolder folder;
    const std::string path = folder.File("ansi.qil");
    // The file starts with a UTF-8 byte-order mark, yet its title line is Windows-1252. The mark
    // does not decide the encoding, which is chosen for each line alone, and it does not get in
    // the way of the tag.
    WriteBytes(path, "\xEF\xBB\xBF" + FixtureWithLine(5, "Caf\xE9 \x96 r\xE9sum\xE9"));
    OpenContext context;
    Document doc = context.NewProject();
    const auto result = context.Open(doc, path);
    ASSERT_TRUE(result.ok) << result.message;
    // Each byte of the title becomes its Windows-1252 character in UTF-8.
    EXPECT_EQ(doc.ProjTitle, "Caf\xC3\xA9 \xE2\x80\x93 r\xC3\xA9sum\xC3\xA9");
}

// A project opened from the DELK_105 fixture, saved and with data: what a failed open
// must leave alone.
Document OpenedProject(OpenContext& context) {
    Document doc = context.NewProject();
    // Called where an ASSERT cannot return, so a failed open here is reported and the test goes
    // on.
    EXPECT_TRUE(context.Open(doc, Fixture("DELK_105.qil")).ok);
    // Clears the lines of this first open, so that checks see only what the open under test
    // writes.
    context.history.lines.clear();
    return doc;
}

// Compares the fields a refused or unreadable open must leave. FileVersion is checked apart from
// these where it matters.
void ExpectSameProject(const Document& doc, const Document& before) {
    EXPECT_EQ(doc.ProjFileName, before.ProjFileName);
    EXPECT_EQ(doc.ProjectParms, before.ProjectParms);
    EXPECT_EQ(doc.ProjTitle, before.ProjTitle);
    EXPECT_EQ(doc.ProjDescription, before.ProjDescription);
    EXPECT_EQ(doc.UnitSystem, before.UnitSystem);
    EXPECT_EQ(doc.GradeBasis, before.GradeBasis);
    EXPECT_EQ(doc.ProjSaved, before.ProjSaved);
    EXPECT_EQ(doc.ProjEmpty, before.ProjEmpty);
    EXPECT_EQ(doc.ProjHasData, before.ProjHasData);
}

// An older file opened after another project shows what it shows in a newly started program:
// the standard-table picks and cable options it lacks never come from the project before.
TEST(ProjectFileOpen, OlderFormatAfterAnotherProjectStartsFromANewProject) {
    for (const char* older : {"DELK_104.qil", "DELK_103.qil", "DELK_102.qil"}) {
        OpenContext context;
        Document first = context.NewProject();
        // The older file opened into a new project gives the reference result.
        ASSERT_TRUE(context.Open(first, Fixture(older)).ok);

        Document second = context.NewProject();
        ASSERT_TRUE(context.Open(second, Fixture("DELK_105.qil")).ok);
        // Makes sure the project holds DELK_105's table picks before the older file is opened over
        // it.
        ASSERT_EQ(second.ProjectParms.Primary.BoltTableDescPrimary, T(18));
        ASSERT_TRUE(context.Open(second, Fixture(older)).ok);
        EXPECT_EQ(second.ProjectParms, first.ProjectParms) << older;
        // The empty description and the zero diameter are a new project's values, not the T(18)
        // and F(85) of the DELK_105 open.
        EXPECT_EQ(second.ProjectParms.Primary.BoltTableDescPrimary, "") << older;
        EXPECT_EQ(second.ProjectParms.SecInter.BoltTableDiamSecInter, 0.0f) << older;
    }
}

TEST(ProjectFileOpen, EmptyFileLeavesTheOpenProject) {
    ScratchFolder folder;
    const std::string path = folder.File("empty.qil");
    WriteBytes(path, "");
    // Both a file of zero bytes and the damaged_empty fixture fail in the same way.
    for (const std::string& file : {path, Fixture("damaged_empty.qil")}) {
        OpenContext context;
        Document doc = OpenedProject(context);
        const Document before = doc;
        const auto result = context.Open(doc, file);
        EXPECT_FALSE(result.ok);
        // The empty file is found before the project is reset. The history holds only the
        // "Opening:" line, with no new-project line.
        EXPECT_FALSE(result.projectReplaced);
        EXPECT_EQ(result.errorNumber, 62);
        EXPECT_NE(result.message.find("line 1: the file is empty"), std::string::npos) << result.message;
        ExpectSameProject(doc, before);
        EXPECT_EQ(context.history.lines, std::vector<std::string>{"Opening: " + file});
    }
}

// Every open that fails past the tag check ends with a new, empty project named "Untitled" and an error naming the
// file and the line.
struct DamagedCase {
    const char* file;
    int errorNumber;
    // The file line the message must name. The message carries it followed by a colon.
    const char* line;       // "line N" in the message
    const char* mentions;   // a further part of the message
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.file; }

class ProjectFileDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(ProjectFileDamaged, GivesAClearErrorAndAnUntitledProject) {
    const DamagedCase& c = GetParam();
    OpenContext context;
    // Unit system 1 for the new project, so that the project a failed open leaves is seen to be
    // made in the settings' system.
    context.defaultUnits = 1;
    Document doc = context.NewProject();
    // Captured before the earlier project's values are set below. A failed open must give back
    // this new project and none of those values.
    const Document expected = doc;
    doc.ProjectParms.Primary.BoltTableDescPrimary = "picked earlier";
    doc.ProjFileName = "previous.qil";
    doc.ProjTitle = "previous project";
    doc.ProjSaved = FlagFalse;
    doc.ProjEmpty = FlagFalse;
    doc.ProjHasData = FlagTrue;
    doc.ProjectParms.General.CMRR = 77;
    doc.FileVersion = 103;

    const std::string path = Fixture(c.file);
    const auto result = context.Open(doc, path);
    EXPECT_FALSE(result.ok);
    // The tag passed, so the file is not refused for its format; it fails while being read.
    EXPECT_FALSE(result.formatRefused);
    EXPECT_EQ(result.errorNumber, c.errorNumber) << result.message;
    EXPECT_NE(result.message.find(path), std::string::npos) << result.message;
    EXPECT_NE(result.message.find(std::string(c.line) + ":"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find(c.mentions), std::string::npos) << result.message;

    EXPECT_TRUE(result.projectReplaced);
    EXPECT_EQ(doc.ProjFileName, "Untitled");
    EXPECT_EQ(doc.ProjectParms, expected.ProjectParms) << "a new project's values, no earlier pick";
    EXPECT_EQ(doc.UnitSystem, 1);
    EXPECT_EQ(doc.ProjTitle, "");
    EXPECT_EQ(doc.ProjDescription, "");
    EXPECT_EQ(doc.ProjSaved, FlagTrue);
    EXPECT_EQ(doc.ProjEmpty, FlagTrue);
    EXPECT_EQ(doc.ProjHasData, FlagFalse);
    // One line for the new project the open starts from, and one "Opening:" line.
    EXPECT_EQ(context.history.lines.size(), 2u) << "one new project, one opening line";
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProjectFileDamaged,
    ::testing::Values(
        DamagedCase{"damaged_missing_enddesc.qil", 62, "line 131", "##EndDesc##"},
        DamagedCase{"damaged_truncated.qil", 62, "line 70", "value 61"},
        DamagedCase{"damaged_not_a_number.qil", 13, "line 42", "\"ten\" is not a number"},
        DamagedCase{"damaged_unit_system_text.qil", 13, "line 2", "\"metric\" is not a number"},
        DamagedCase{"damaged_int16_too_large.qil", 6, "line 23", "40000"},
        DamagedCase{"damaged_float_too_large.qil", 6, "line 14", "1E+39"}),
    [](const auto& info) {
        std::string name = info.param.file;
        // Cuts "damaged_", 8 characters, and the extension: "damaged_truncated.qil" gives
        // "truncated".
        return name.substr(8, name.find('.') - 8);
    });

TEST(ProjectFileOpen, UnreadableFileGivesItsError) {
    ScratchFolder folder;
    WriteBytes(folder.File("plain-file"), "x");
    fs::create_directory(folder.File("a-folder.qil"));
    const struct {
        std::string path;
        int errorNumber;
    } cases[] = {{folder.File("no-such.qil"), FileIO::FileNotFound},
                 {folder.File("a-folder.qil"), FileIO::PathFileAccessError},
                 {folder.File("plain-file/p.qil"), FileIO::PathNotFound}};
    for (const auto& c : cases) {
        OpenContext context;
        Document doc = OpenedProject(context);
        const Document before = doc;
        const auto result = context.Open(doc, c.path);
        EXPECT_FALSE(result.ok);
        // None of these opens gets as far as replacing the project.
        EXPECT_FALSE(result.projectReplaced);
        EXPECT_EQ(result.errorNumber, c.errorNumber) << c.path;
        EXPECT_NE(result.message.find(c.path), std::string::npos) << result.message;
        ExpectSameProject(doc, before);
    }
}

TEST(ProjectFileOpen, UnknownTagIsRefused) {
    // An older and a newer tag, the right tag in lowercase, and a first line of binary bytes are
    // all refused.
    const std::string tags[] = {"DELK_101", "delk_105", "DELK_106", "PK\x03\x04"};
    for (const std::string& tag : tags) {
        ScratchFolder folder;
        const std::string path = folder.File("refused.qil");
        WriteBytes(path, FixtureWithLine(1, tag));
        OpenContext context;
        Document doc = OpenedProject(context);
        doc.FileVersion = 103;
        const Document before = doc;
        const auto result = context.Open(doc, path);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.formatRefused) << tag;
        EXPECT_FALSE(result.projectReplaced);
        // The refusal message is fixed text without the path.
        EXPECT_EQ(result.message, "Invalid DELK file format. File can not be opened.");
        ExpectSameProject(doc, before);
        EXPECT_EQ(doc.FileVersion, 103) << "kept when the tag is refused";
    }
}

TEST(ProjectFileOpen, RefusedFixture) {
    OpenContext context;
    Document doc = context.NewProject();
    doc.ProjFileName = "previous.qil";
    const auto result = context.Open(doc, Fixture("refused_tag_DELK_101.qil"));
    EXPECT_TRUE(result.formatRefused);
    // A refused tag leaves even the file name of the project before.
    EXPECT_EQ(doc.ProjFileName, "previous.qil");
}

struct TagCase {
    const char* firstLine;
    int16_t version;  // 0: refused
};

TEST(ProjectFileFormat, FirstFieldDecides) {
    const TagCase cases[] = {{"DELK_105", 104}, {"DELK_104", 103}, {"DELK_103", 102},
                             {"DELK_102", 101}, {"  DELK_105", 104}, {"DELK_105,extra", 104},
                             {"DELK_101", 0},   {"DELK_105x", 0},   {"", 0}};
    for (const auto& c : cases) {
        ScratchFolder folder;
        const std::string path = folder.File("tag.qil");
        // Only the tag line and one more line, so the check reads no more than the file's first
        // line.
        WriteBytes(path, std::string(c.firstLine) + "\r\n 0 \r\n");
        Document doc;
        doc.FileVersion = 7;
        const auto result = DELK::CheckProjectFileFormat(doc, path);
        EXPECT_EQ(result.ok, c.version != 0) << c.firstLine;
        EXPECT_EQ(result.formatRefused, c.version == 0) << c.firstLine;
        // A refused tag leaves the preset 7 in place.
        EXPECT_EQ(doc.FileVersion, c.version != 0 ? c.version : 7) << c.firstLine;
    }
}

// ---- round trip ----------------------------------------------------------------------------

// Values chosen to be awkward for a text form (the file keeps 7 significant digits, as typed
// values have): fractions that need all 7 digits, extremes of
// the 16-bit range, tiny and huge floats, texts with commas, quotes, blanks and accents.
ProjectRecord AwkwardRecord(ProjectRecord r) {
    r.General.CMRR = -32768;
    r.General.CMRRRegion = 32767;
    // A fraction that needs all seven digits.
    r.General.DepthofCover = 0.3333333f;
    // Close to the largest float, so it is written in exponent form.
    r.General.UnitWeight = 3.4e38f;
    r.General.EntryWidth = 1.5e-5f;
    r.Primary.StabilityFactor = -0.1f;
    // Leading and trailing blanks, commas, quotes and a two-byte letter must all survive a
    // one-line text value.
    r.Primary.BoltTableDescPrimary = "  No. 6, \"Grade 60\" r\xC3\xA9sin  ";
    // An empty text value keeps an empty line of its own.
    r.SecEntry.SupportTypeSecEntry = "";
    // The end tag as a value after the block is plain text and does not end anything.
    r.SecInter.SupportTypeSecInter = "##EndDesc##";
    r.Cost.CapitalCost = 1234567.0f;
    // A negative int16 is written with its sign in place of the leading blank.
    r.Cost.UseAdvanceCalc = -7;
    return r;
}

struct RoundTripCase {
    const char* name;
    int16_t unitSystem;
    int16_t gradeBasis;
    int16_t ausTable;
    // When true, the awkward values are laid over the fixture's values.
    bool awkward;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class ProjectFileRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(ProjectFileRoundTrip, GivesBackEveryValue) {
    const RoundTripCase& c = GetParam();
    ScratchFolder folder;
    OpenContext context;
    Document doc = context.NewProject();
    doc.ProjectParms = c.awkward ? AwkwardRecord(FixtureRecord()) : FixtureRecord();
    doc.UnitSystem = c.unitSystem;
    doc.GradeBasis = c.gradeBasis;
    doc.UseAUSTable = c.ausTable;
    doc.ProjTitle = "Panel 7, \"north\" mains \xE2\x80\x93 r\xC3\xA9vision 2";
    // 100 'a' with no blank are wrapped into 60 and 40. The empty line is dropped. The last line
    // of 110 characters is cut after the blank at column 60, and the blank stays at the end of the
    // first piece.
    doc.ProjDescription = std::string(100, 'a') + "\r\n\r\nshort, \"quoted\"\r\n" +
                          std::string(59, 'b') + " " + std::string(50, 'c');
    doc.ProjSaved = FlagFalse;

    // The path holds a blank and a two-byte letter.
    const std::string path = folder.File("round trip \xC3\xA9.qil");
    ASSERT_TRUE(DELK::FileSave(doc, path, context.history).ok);
    const std::string reflowed = std::string(60, 'a') + "\r\n" + std::string(40, 'a') +
                                 "\r\nshort, \"quoted\"\r\n" + std::string(59, 'b') + " \r\n" +
                                 std::string(50, 'c');
    // The save puts the re-flowed description into the document.
    EXPECT_EQ(doc.ProjDescription, reflowed);

    Document opened = context.NewProject();
    const auto result = context.Open(opened, path);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(opened.ProjectParms, doc.ProjectParms);
    EXPECT_EQ(opened.UnitSystem, c.unitSystem);
    EXPECT_EQ(opened.GradeBasis, c.gradeBasis);
    EXPECT_EQ(opened.UseAUSTable, c.ausTable);
    EXPECT_EQ(opened.ProjTitle, doc.ProjTitle);
    // Reading adds CR LF after the last line.
    EXPECT_EQ(opened.ProjDescription, reflowed + "\r\n");
    EXPECT_EQ(opened.ProjFileName, path);

    // Saving what was opened writes the same bytes again.
    const std::string again = folder.File("again.qil");
    ASSERT_TRUE(DELK::FileSave(opened, again, context.history).ok);
    // A second save of the opened project writes the same bytes. The re-flow drops the trailing CR
    // LF that reading added and changes nothing else.
    EXPECT_EQ(ReadBytes(again), ReadBytes(path));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectFileRoundTrip,
    ::testing::Values(RoundTripCase{"English", 0, 0, 0, false},
                      RoundTripCase{"Metric", 1, 1, 1, false},
                      RoundTripCase{"EnglishAwkward", 0, 1, 0, true},
                      RoundTripCase{"MetricAwkward", 1, 0, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectFileRoundTrip, EmptyDescriptionReadsBackEmpty) {
    ScratchFolder folder;
    OpenContext context;
    Document doc = context.NewProject();
    const std::string path = folder.File("empty.qil");
    ASSERT_TRUE(DELK::FileSave(doc, path, context.history).ok);
    Document opened = context.NewProject();
    // A text that the open must replace.
    opened.ProjDescription = "something";
    ASSERT_TRUE(context.Open(opened, path).ok);
    // An empty block reads back as an empty text, with no CR LF added.
    EXPECT_EQ(opened.ProjDescription, "");
    EXPECT_EQ(opened.ProjectParms, doc.ProjectParms);
}

}  // namespace

// ---- hostile files ---------------------------------------------------------------------------

// Opens the DELK_105 fixture with line LineNumber replaced by Content into a new project.
DELK::ProjectFileResult OpenFixtureWithLine(int lineNumber, const std::string& content, Document& doc) {
    // The scratch folder is removed when this function returns. By then the open has finished
    // reading the file, and only the result and the document are kept.
    ScratchFolder folder;
    const std::string path = folder.File("variant.qil");
    WriteBytes(path, FixtureWithLine(lineNumber, content));
    OpenContext context;
    // The caller's document is replaced by a new project before the open, so each case starts
    // alike.
    doc = context.NewProject();
    return context.Open(doc, path);
}

// A number line is judged by its value: what a float cannot hold is refused, what lies below
// the smallest double reads as 0, and the largest float's own text is taken.
TEST(ProjectFileOpen, NumberLinesAreJudgedByTheirValue) {
    const struct {
        std::string line;  // value 5, the depth of cover (a float), on line 14
        bool ok;
        float depth;
    } cases[] = {
        {"0." + std::string(323, '0') + "1", true, 0.0f},
        {"1" + std::string(500, '0') + "e-10", false, 0.0f},
        {"3.4028235E+38", true, FLT_MAX},
        {"-3.4028235E+38", true, -FLT_MAX},
        {"3.4028236E+38", false, 0.0f},
    };
    for (const auto& c : cases) {
        Document doc;
        const auto result = OpenFixtureWithLine(14, c.line, doc);
        EXPECT_EQ(result.ok, c.ok) << c.line.substr(0, 20) << ": " << result.message;
        if (c.ok) {
            EXPECT_EQ(doc.ProjectParms.General.DepthofCover, c.depth);
        } else {
            EXPECT_EQ(result.errorNumber, 6);
            EXPECT_NE(result.message.find("line 14"), std::string::npos) << result.message;
        }
    }
}

// A message quotes only the start of an offending value, however long its line.
TEST(ProjectFileOpen, MessagesQuoteAShortPrefixOfAValue) {
    // Lines of over a million characters, one that is not a number and one that is too large.
    const std::string longText = "ten" + std::string(1000000, 'x');
    const std::string longNumber = "9" + std::string(1000000, '9');
    for (const std::string& line : {longText, longNumber}) {
        Document doc;
        const auto result = OpenFixtureWithLine(14, line, doc);
        ASSERT_FALSE(result.ok);
        // The message stays under 400 bytes whatever the line's length.
        EXPECT_LT(result.message.size(), 400u) << result.message.substr(0, 500);
        // The quote is the first Utilities::QuotedChars characters followed by an ellipsis.
        EXPECT_NE(result.message.find(line.substr(0, Utilities::QuotedChars) + "\u2026"), std::string::npos)
            << result.message;
    }
}

// A file of a valid tag and then millions of empty lines fails on its second line at once:
// no line after the fault is ever split out.
TEST(ProjectFileOpen, ManyEmptyLinesFailOnTheFirstOne) {
    ScratchFolder folder;
    const std::string path = folder.File("lines.qil");
    // A valid tag followed by 20 million empty lines.
    WriteBytes(path, "DELK_105\n" + std::string(20'000'000, '\n'));
    OpenContext context;
    Document doc = context.NewProject();
    const auto result = context.Open(doc, path);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorNumber, 13);
    EXPECT_NE(result.message.find("line 2: \"\" is not a number (the unit system)"), std::string::npos)
        << result.message;
}

// Devices and FIFOs are not read (nor waited on), and the open project stays.
TEST(ProjectFileOpen, OnlyRegularFilesAreOpened) {
    ScratchFolder folder;
    const std::string fifo = folder.File("fifo.qil");
    // mkfifo gives a FIFO with read and write for the owner only. An open that read it would wait
    // for a writer that never comes, and the test would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {std::string("/dev/zero"), fifo}) {
        OpenContext context;
        Document doc = OpenedProject(context);
        const Document before = doc;
        const auto result = context.Open(doc, path);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.projectReplaced);
        // The message names the path and the reason, and the project stays as it was.
        EXPECT_EQ(result.message, "Path/File access error: " + path + " is not a regular file");
        ExpectSameProject(doc, before);
    }
}

TEST(ProjectFileOpen, OnlyALargeRegularFileMayTakeLong) {
    ScratchFolder folder;
    // Gives an empty file the exact size asked for, without writing that many bytes.
    const auto sized = [&folder](const std::string& name, std::uintmax_t bytes) {
        const std::string path = folder.File(name);
        WriteBytes(path, "");
        fs::resize_file(path, bytes);
        return path;
    };
    // A file of exactly DELK::SlowOpenBytes, the size from which an open may take long.
    const std::string large = sized("large.qil", DELK::SlowOpenBytes);
    const std::string link = folder.File("link.qil");
    // A link to the large file is judged by the file it names.
    fs::create_symlink(large, link);
    const std::string fifo = folder.File("fifo.qil");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        bool mayTakeLong;
    } cases[] = {
        {Fixture("DELK_105.qil"), false},
        {sized("just-below.qil", DELK::SlowOpenBytes - 1), false},
        {large, true},
        {link, true},  // the file it names
        {folder.File("missing.qil"), false},
        {folder.path.string(), false},
        {fifo, false},
        {"/dev/zero", false},
    };
    // Only a regular file, or a link to one, of at least SlowOpenBytes may take long. A file one
    // byte smaller, a missing file, a folder, a FIFO and a device do not.
    for (const auto& c : cases) EXPECT_EQ(DELK::OpenMayTakeLong(c.path), c.mayTakeLong) << c.path;
}
