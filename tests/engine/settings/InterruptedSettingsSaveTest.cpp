// A start, and a program that only reads the settings, name what interrupted saves of the
// settings file left: the copy of its old content stays, and the file is read as it stands.
#include "settings/InterruptedSettingsSave.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "RecordingHistory.h"
#include "SettingsStartState.h"
#include "TestFiles.h"
#include "files/FileIO.h"
#include "settings/IniFile.h"

namespace fs = std::filesystem;

namespace {

using TestFiles::ReadBytes;
using TestFiles::WriteBytes;
using StartState = SettingsStartState<RecordingHistory>;

std::string CopyNotice(const fs::path& ini, const std::string& copy) {
    const std::string file = "\"" + ini.string() + "\"";
    return "A save of " + file + " was interrupted before it finished, so the file may hold neither its old nor its "
           "new content. Its old content is kept in \"" + copy + "\". If the settings (catalogues, default "
           "parameters, recent files) are not as they should be, quit the program, put that copy in the place of " +
           file + " and start the program again; once the settings are right, delete the copy.";
}

std::vector<std::string> ToldWhenReadOnly(const fs::path& folder, const fs::path& ini) {
    StartState read(folder);
    return DELK::ReadSettingsFileOnly(ini.string(), read.env, read.s, read.g, read.d, read.c).interruptedSaves;
}

}  // namespace

// The settings file has a second name, so a save writes it where it stands; the save is killed
// part-way (by the process's file size limit, met in the middle of a line), leaving the file torn
// and the whole copy of its old content beside it.
TEST(InterruptedSettingsSave, ACopyASaveKilledInPlaceLeftIsNamedAndKept) {
    TestFiles::ScratchFolder dir{"interrupted-settings"};
    const fs::path ini = dir.path / "DELK.INI";
    StartState first(dir.path);
    ASSERT_EQ(first.Open(ini).outcome, IniStartOutcome::Created);
    const std::string old = ReadBytes(ini);
    fs::create_hard_link(ini, dir.path / "DELK-shared.INI");
    std::string notes = "[Notes]\r\n";
    for (int i = 0; i < 50; ++i) notes += "Note" + std::to_string(i) + "=kept for the next shift\r\n";
    const std::string longer = UtilINI::IniFile::FromText(old + notes).Text();
    const rlim_t cut = old.size() + 20;
    ASSERT_GT(longer.size(), cut);

    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit small{cut, cut};
        ::setrlimit(RLIMIT_FSIZE, &small);  // SIGXFSZ ends the process there
        ::_exit(UtilINI::SaveIniFile(ini.string(), UtilINI::IniFile::FromText(longer)).ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
    const std::string torn = ReadBytes(ini);
    ASSERT_EQ(torn, longer.substr(0, cut)) << "the save was killed while it wrote the file";
    const std::vector<std::string> copies = FileIO::LeftOversOfInterruptedSaves(ini.string()).keptCopies;
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(fs::path(copies[0]).parent_path(), dir.path);
    EXPECT_EQ(ReadBytes(copies[0]), old);

    const std::vector<std::string> told = {CopyNotice(ini, copies[0])};
    StartState start(dir.path);
    const IniStartResult opened = start.Open(ini);
    EXPECT_EQ(opened.outcome, IniStartOutcome::Loaded);
    EXPECT_EQ(opened.interruptedSaves, told);
    EXPECT_EQ(ToldWhenReadOnly(dir.path, ini), told);
    EXPECT_EQ(ReadBytes(ini), torn) << "the file is read as it stands";
    EXPECT_EQ(ReadBytes(copies[0]), old) << "the copy stays";
}

// Whatever a start does with the file, what was left is told, and a save of the start's own
// (another build's file replaced) leaves the copy where it is.
TEST(InterruptedSettingsSave, ToldWhateverTheStartDoesWithTheFile) {
    TestFiles::ScratchFolder dir{"interrupted-settings"};
    const fs::path ini = dir.path / "DELK.INI";
    const std::string copy = (dir.path / ".~delk-kept-Ab12Cd-DELK.INI").string();
    const std::string temporary = FileIO::SaveTemporaryPrefix(ini.string()) + "Zz9Yx8";
    const struct {
        const char* what;
        const char* file;  // null: none
        std::vector<std::string> left;
        IniStartOutcome outcome;
        std::vector<std::string> told;
    } cases[] = {
        {"this build's file, nothing left", "[Version]\r\nINIFileVersion=201030\r\n", {}, IniStartOutcome::Loaded, {}},
        {"no file, nothing left", nullptr, {}, IniStartOutcome::Created, {}},
        {"another build's file and a copy", "[Version]\r\nINIFileVersion=101010\r\n", {copy},
         IniStartOutcome::Replaced, {CopyNotice(ini, copy)}},
        {"this build's file and a temporary not provably the program's", "[Version]\r\nINIFileVersion=201030\r\n",
         {temporary}, IniStartOutcome::Loaded,
         {"\"" + temporary + "\" is named like the new content or a copy of the old content of a save of \"" +
          ini.string() + "\" that was interrupted, but it is not certain that this program wrote it, so it was left as it is. "
          "Open it to see what it holds, and delete it once it is not needed."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir.path);
        fs::create_directories(dir.path);
        if (c.file) WriteBytes(ini, c.file);
        for (const std::string& name : c.left) WriteBytes(name, "left");
        EXPECT_EQ(ToldWhenReadOnly(dir.path, ini), c.told);
        StartState start(dir.path);
        const IniStartResult opened = start.Open(ini);
        EXPECT_EQ(opened.outcome, c.outcome);
        EXPECT_EQ(opened.interruptedSaves, c.told);
        for (const std::string& name : c.left) EXPECT_EQ(ReadBytes(name), "left") << name;
    }
}
