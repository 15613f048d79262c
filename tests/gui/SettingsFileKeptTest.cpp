// The user's settings file through the real start-up and dialogs: another version's file that
// the start could not keep aside is never written over in that run, whatever asks for a write,
// and a dialog whose save the file refuses says so in a box.
#include <QCheckBox>
#include <QPushButton>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "MainWindowTestSupport.h"
#include "ModalDriver.h"
#include "UnwritableFolders.h"
#include "options/frmSet.h"
#include "options/frmVORNOpts.h"
#include "settings/IniStartup.h"

namespace {

namespace fs = std::filesystem;

class SettingsFileKeptTest : public MainWindowTest {
protected:
    std::string Folder() const { return Path("conf/brindlecap"); }

    // Settings OK, then Options OK, each answered box's text in the order shown.
    void PressSettingsAndOptionsOk() {
        WhenModalShown<frmSet>([](frmSet& d) { d.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click(); });
        Trigger("mnuUtilItem", 0);
        WhenModalShown<frmVORNOpts>(
            [](frmVORNOpts& d) { d.findChild<QPushButton*>(QStringLiteral("Command2"))->click(); });
        Trigger("mnuUtilItem", 1);
    }

    std::string NotSaved(const std::string& what, const std::string& why) const {
        return what + " are in use but could not be saved to the settings file " + IniPath() + ": " + why;
    }
};

}  // namespace

// An earlier version's file with the user's data path, font, default CMRR and bolt grades. The
// start cannot keep it aside (every backup name is taken, or its folder may not be written) and
// says so; opening a project, Settings OK, Options OK and Exit then leave it byte for byte, the
// two dialogs saying in a box that their settings are in use but not saved.
TEST_F(SettingsFileKeptTest, AnotherVersionsFileThatCannotBeKeptAsideIsNeverWrittenOver) {
    const std::string old = "[Version]\r\nINIFileVersion=201020\r\n[Settings]\r\nDataPath=/mine/data/\r\n"
                            "DisplayFontName=Courier New\r\n[DELKDefaults]\r\nDefaultCMRR=55\r\n"
                            "[DELKBoltParams]\r\nDefaultBoltGradeArrayENG0=44\r\n";
    for (const bool folderRefuses : {false, true}) {
        SCOPED_TRACE(folderRefuses ? "folder not writable" : "every name taken");
        fs::remove_all(Folder());
        fs::create_directories(Folder());
        TestFiles::WriteBytes(IniPath(), old);
        const std::vector<std::string> names = DELK::IniBackupPaths(IniPath());
        std::string because = "every name for a copy, " + names.front() + " to " + names.back() + ", is taken";
        std::optional<UnwritableFolder> locked;
        if (folderRefuses) {
            locked.emplace(Folder(), UnwritableFolder::FileKept::Writable, IniPath());
            if (!locked->skipReason.empty()) GTEST_SKIP() << locked->skipReason;
            because = "its folder " + Folder() + " may not be written: ";
        } else {
            for (const auto& name : names) TestFiles::WriteBytes(name, "an earlier copy");
        }
        const auto before = [&] {
            std::vector<std::string> held;
            for (const auto& entry : fs::directory_iterator(Folder())) held.push_back(entry.path().string());
            return held;
        }();

        messages.Answer(MsgBox::ResultOK);
        Start();
        ASSERT_EQ(messages.Shown().size(), 1u);
        const std::string told = messages.Shown()[0].text;
        EXPECT_TRUE(told.starts_with("Settings file of another version could not be kept aside (" + because)) << told;
        EXPECT_TRUE(told.ends_with(") and was left unchanged; the built-in settings are in use, and the file is not "
                                   "written while the program runs."))
            << told;

        app->Set.ShowInputScreenOnLoad = 0;  // no parameters dialog holding the window between commands
        const std::string project = WriteProject("projects/pillar.QIL", "Pillar line");
        dialogs.fileAnswers.push_back(QString::fromStdString(project));
        Trigger("mnuFileItem", 1);
        EXPECT_EQ(RecentCaptions(), std::vector<std::string>{project}) << "in use for the run";

        messages.Answer(MsgBox::ResultOK);
        messages.Answer(MsgBox::ResultOK);
        PressSettingsAndOptionsOk();
        const std::string why = "it was left unchanged at start and is not written while the program runs";
        ASSERT_EQ(messages.Shown().size(), 3u);
        EXPECT_EQ(messages.Shown()[1].text, NotSaved("The settings", why));
        EXPECT_EQ(messages.Shown()[2].text, NotSaved("The options", why));

        Trigger("mnuFileItem", 11);
        EXPECT_FALSE(window->isVisible());
        window.reset();
        EXPECT_EQ(messages.Shown().size(), 3u);
        EXPECT_EQ(TestFiles::ReadBytes(IniPath()), old);
        std::vector<std::string> after;
        for (const auto& entry : fs::directory_iterator(Folder())) after.push_back(entry.path().string());
        EXPECT_EQ(after, before) << "nothing left beside it";
        messages.Reset();
    }
}

// A settings file this user may not write, read-only or on a read-only mount: Settings OK keeps
// the settings in use and says in a box that they were not saved, as Options OK does, with the
// system's reason: a read-only mount is told for what it is, not as rights the user could change.
TEST_F(SettingsFileKeptTest, SettingsOkSaysWhenTheFileRefusesTheSave) {
    const struct {
        const char* name;
        bool mount;
        std::string words;
    } cases[] = {
        {"read-only file", false, "Permission denied"},
        {"read-only mount", true, "Read-only file system"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrepareSettings([](Settings& s) { s.ShowDisclaim = 1; });
        const std::string settings = TestFiles::ReadBytes(IniPath());
        std::optional<UnwritableFolder> locked;
        if (c.mount) {
            locked.emplace(Folder(), UnwritableFolder::FileKept::ReadOnly);
            if (!locked->skipReason.empty()) GTEST_SKIP() << locked->skipReason;
        } else {
            fs::permissions(IniPath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
        Start();
        ASSERT_TRUE(messages.Shown().empty());
        messages.Answer(MsgBox::ResultOK);
        WhenModalShown<frmSet>([](frmSet& d) {
            d.findChild<QCheckBox*>(QStringLiteral("chkShowDiscl"))->click();
            d.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        Trigger("mnuUtilItem", 0);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, NotSaved("The settings", c.words + ": " + IniPath()));
        EXPECT_EQ(messages.Shown()[0].style, MsgBox::Critical);
        EXPECT_EQ(app->Set.ShowDisclaim, 0) << "the settings stay in use";
        EXPECT_EQ(TestFiles::ReadBytes(IniPath()), settings);
        window->close();
        window.reset();
        messages.Reset();
        locked.reset();
        fs::permissions(IniPath(), fs::perms::owner_write, fs::perm_options::add);
    }
}
