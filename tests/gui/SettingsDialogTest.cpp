// The settings dialog and its path chooser.
#include <QCheckBox>
#include <QDir>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "Eventually.h"
#include "MainWindowTestSupport.h"
#include "ModalDriver.h"
#include "options/frmPath.h"
#include "options/frmSet.h"
#include "ScreenReader.h"
#include "ScriptedShell.h"
#include "services/AppState.h"
#include "services/FileDialogs.h"
#include "settings/UserFolders.h"
#include "shell/HistoryWindow.h"
#include "TestFiles.h"

namespace {

// Finds the child of W with this object name and of type T (any widget by default). A missing
// child is recorded as a failure through EXPECT_NE, which lets the test go on, and the null
// pointer is still handed back to the caller.
template <typename T = QWidget>
T* Child(QWidget& w, const char* name) {
    auto* child = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// A settings dialog built on a program state of its own. Every folder, the settings file and the
// data path lie in a scratch folder, and the history is on. The hooks count how often the dialog
// applies the main window's options and the text font instead of touching a main window.
class SettingsDialogTest : public ::testing::Test {
protected:
    SettingsDialogTest() : dir("settings") {
        // These constructor lines can use dir because members are built in the order they are
        // declared, and dir comes before app.
        app.Folders.DataFolder = dir.path.string() + "/";
        app.Folders.UserFolder = dir.path.string() + "/";
        app.IniFile = dir.File("DELK.INI");
        app.Set.DataPath = dir.path.string() + "/";
        app.Set.DisplayHistoryWin = 1;
        // 4096 is the lowest size the range check accepts: the SizeTooSmall case rejects 4095. A
        // dialog confirmed as it opens therefore passes that check.
        app.Set.MaxDisplaySize = 4096;
        app.HistoryText.SetDisplayHistoryWin(1);
        // Each hook only raises a counter, so a test can tell whether, and how many times, OK or
        // the font button asked for the change.
        hooks.applyMainFormOptions = [this] { ++applied; };
        hooks.applyTextFont = [this] { ++fontApplied; };
    }

    // The dialog takes the fixture's hooks when it is built, so a test that sets hooks.chooseFont
    // or hooks.choosePath does so before calling Open.
    std::unique_ptr<frmSet> Open() {
        auto dialog = std::make_unique<frmSet>(app, services, dialogs, hooks);
        dialog->show();
        return dialog;
    }

    // Type sets the whole text at once. ExtensionShowsInCapitals types key by key instead, because
    // there the typing itself is what is checked.
    void Type(frmSet& d, const char* box, const QString& text) { Child<QLineEdit>(d, box)->setText(text); }
    void Press(frmSet& d, const char* button) { Child<QPushButton>(d, button)->click(); }

    TestFiles::ScratchFolder dir;
    AppState app;
    // The shell supplies the scripted message boxes and titles. Its own services write to its own
    // history, so the fixture builds services on app.HistoryText instead, and the dialog's log
    // lines land where the tests read them.
    ScriptedShell shell;
    // The history of the program: the settings reach it.
    ShellServices services{shell.boxes, app.HistoryText, shell.titles};
    // Answers file requests from fileAnswers in turn, and records each request in fileRequests.
    ScriptedFileDialogService dialogs;
    frmSet::Hooks hooks;
    int applied = 0;
    int fontApplied = 0;
};

// Has tells whether Part occurs anywhere in Text; Q turns a std::string into a QString.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// With KeepFileNames at 0 the short-names box starts disabled, because it follows the
// recent-file-list box. Opening the dialog writes the history's first numbered line.
TEST_F(SettingsDialogTest, LoadShowsTheSettings) {
    app.Set.DefaultUnits = 1;
    app.Set.FileExtension = "QIL";
    app.Set.KeepFileNames = 0;
    auto d = Open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Settings"));
    EXPECT_TRUE(Child<QRadioButton>(*d, "optUnits_1")->isChecked());
    EXPECT_EQ(Child<QRadioButton>(*d, "optUnits_0")->text(), QStringLiteral("ft, in, lbs, psi, pcf"));
    EXPECT_EQ(Child<QRadioButton>(*d, "optUnits_1")->text(), QStringLiteral("m, cm, kN, MPa, kN/m3"));
    EXPECT_EQ(Child<QLineEdit>(*d, "Text1")->text(), QStringLiteral("QIL"));
    EXPECT_EQ(Child<QLineEdit>(*d, "Text3")->text(), QStringLiteral("4096"));
    // The stored default is shown as what it does here.
    EXPECT_EQ(Child<QLineEdit>(*d, "Text4")->text(), QStringLiteral("Desktop default viewer"));
    EXPECT_FALSE(Child<QCheckBox>(*d, "chkShortNames")->isEnabled());  // follows Keep recent filelist
    EXPECT_EQ(Child<QCheckBox>(*d, "chkShortNames")->text(), QStringLiteral("Short names in  file list"));
    EXPECT_TRUE(Has(app.HistoryText.Text(), "1. Editing Settings"));
    EXPECT_EQ(shell.titles.ErrorTitle, "Error");
    EXPECT_TRUE(shell.boxes.Shown().empty());
}

// The history starts off and the chkDispHist click turns it on. "Settings Modified" is therefore
// logged only because OK applies the new settings before the change is logged.
TEST_F(SettingsDialogTest, OkStoresWritesAndHandsTheHistoryItsSettings) {
    app.Set.DisplayHistoryWin = 0;
    app.HistoryText.SetDisplayHistoryWin(0);
    auto d = Open();
    Child<QCheckBox>(*d, "chkDispHist")->click();
    Type(*d, "Text3", QStringLiteral("8000"));
    Child<QRadioButton>(*d, "optUnits_1")->click();
    Child<QCheckBox>(*d, "chkShowDiscl")->setChecked(false);
    Type(*d, "Text4", QStringLiteral("/usr/bin/gedit"));
    // OK hides the dialog and leaves OK() true. The main window's options are applied once, and
    // the settings file is written with the new values.
    Press(*d, "cmdOK");
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(d->OK());
    EXPECT_EQ(app.Set.DisplayHistoryWin, 1);
    EXPECT_EQ(app.Set.MaxDisplaySize, 8000);
    EXPECT_EQ(app.Set.DefaultUnits, 1);
    EXPECT_EQ(app.Set.ShowDisclaim, 0);
    EXPECT_EQ(app.Set.ExternalEditor, "/usr/bin/gedit");
    EXPECT_EQ(app.HistoryText.DisplayHistoryWin(), 1);
    EXPECT_EQ(app.HistoryText.MaxDisplaySize(), 8000);
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(Has(app.HistoryText.Text(), "Settings Modified"));  // logged now that the history is on
    const std::string ini = TestFiles::ReadBytes(app.IniFile);
    EXPECT_TRUE(Has(ini, "MaxDisplaySize=8000")) << ini;
    EXPECT_TRUE(Has(ini, "DisplayHistoryWin=1"));
    EXPECT_TRUE(Has(ini, "ExternalEditor=/usr/bin/gedit"));
}

// The font button applies its font at once: fontApplied becomes 1 before Cancel, and the font
// stays in the settings after Cancel. Every other change is dropped and no settings file is
// written. A bold font is stored as -1 and a plain one as 0.
TEST_F(SettingsDialogTest, CancelKeepsEverythingButTheHistoryFont) {
    const Settings before = app.Set;
    hooks.chooseFont = [](const QFont& preset) {
        QFont f = preset;
        f.setFamily(QStringLiteral("DejaVu Sans Mono"));
        f.setPointSize(12);
        f.setBold(true);
        return std::optional<QFont>(f);
    };
    auto d = Open();
    Type(*d, "Text3", QStringLiteral("9000"));
    Child<QCheckBox>(*d, "chkEnableTB")->click();
    Press(*d, "Command5");
    EXPECT_EQ(fontApplied, 1);
    Press(*d, "cmdCancel");
    EXPECT_FALSE(d->OK());
    EXPECT_EQ(app.Set.MaxDisplaySize, before.MaxDisplaySize);
    EXPECT_EQ(app.Set.EnableMainMenuToolbar, before.EnableMainMenuToolbar);
    EXPECT_EQ(app.Set.DisplayFontName, "DejaVu Sans Mono");
    EXPECT_EQ(app.Set.DisplayFontSize, 12);
    EXPECT_EQ(app.Set.DisplayFontBold, -1);
    EXPECT_EQ(app.Set.DisplayFontItalic, 0);
    EXPECT_EQ(applied, 0);
    EXPECT_TRUE(Has(app.HistoryText.Text(), "Settings Not Modified"));
    EXPECT_FALSE(std::filesystem::exists(app.IniFile));
}

// A chooser that returns an empty optional stands for a cancelled font dialog: nothing is applied
// and the font name is kept.
TEST_F(SettingsDialogTest, CancelledFontDialogChangesNothing) {
    hooks.chooseFont = [](const QFont&) { return std::optional<QFont>(); };
    app.Set.DisplayFontName = "DejaVu Sans";
    auto d = Open();
    Press(*d, "Command5");
    EXPECT_EQ(fontApplied, 0);
    EXPECT_EQ(app.Set.DisplayFontName, "DejaVu Sans");
}

// With the history off, the size box starts disabled while the font button starts enabled. Only
// after the box is switched on and off again does the font button follow it.
TEST_F(SettingsDialogTest, HistoryBoxSwitchesSizeAndFont) {
    app.Set.DisplayHistoryWin = 0;
    auto d = Open();
    EXPECT_FALSE(Child(*d, "Text3")->isEnabled());
    EXPECT_TRUE(Child(*d, "Command5")->isEnabled());  // until the box is switched
    Child<QCheckBox>(*d, "chkDispHist")->click();
    EXPECT_TRUE(Child(*d, "Text3")->isEnabled());
    EXPECT_TRUE(Child(*d, "Command5")->isEnabled());
    Child<QCheckBox>(*d, "chkDispHist")->click();
    EXPECT_FALSE(Child(*d, "Text3")->isEnabled());
    EXPECT_FALSE(Child(*d, "Command5")->isEnabled());
}

// A screen reader's Toggle on a check box does what a click does: the box's own handler runs.
TEST_F(SettingsDialogTest, AScreenReadersToggleRunsTheBoxsHandler) {
    // Each case gives the box to toggle, a check that its handler ran, and how many message boxes
    // the toggle shows.
    struct Case {
        const char* box;
        std::function<bool(frmSet&)> handled;
        std::size_t boxesShown;
    };
    const Case cases[] = {
        {"chkDispHist", [](frmSet& d) { return Child(d, "Text3")->isEnabled() && Child(d, "Command5")->isEnabled(); }, 0},
        {"chkKeepRecentFL", [](frmSet& d) { return !Child(d, "chkShortNames")->isEnabled(); }, 0},
        {"chkShortNames", [](frmSet&) { return true; }, 1},
        {"chkCopyExamples", [](frmSet&) { return true; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // The settings are reset and a fresh dialog is built for each case, so every box starts
        // from the same state.
        app.Set.DisplayHistoryWin = 0;
        app.Set.KeepFileNames = 1;
        app.Set.CopyExampleFiles = 0;
        frmSet d(app, services, dialogs, hooks);
        d.show();
        // The shell and its list of shown boxes outlive each dialog, so the count is measured from
        // what was shown before this case.
        const std::size_t shownBefore = shell.boxes.Shown().size();
        // The answer is queued before the toggle because the short-names and example-files boxes
        // show a message that must be answered while the toggle runs.
        if (c.boxesShown) shell.boxes.Answer(MsgBox::ResultOK);
        auto* box = Child<QCheckBox>(d, c.box);
        const bool was = box->isChecked();
        ToggleAccessibly(box);
        EXPECT_NE(box->isChecked(), was);
        EXPECT_TRUE(c.handled(d));
        EXPECT_EQ(shell.boxes.Shown().size() - shownBefore, c.boxesShown);
    }
}

// One check of OK. The path is relative to the scratch folder, or "-" for the folder itself. On
// failure, Message, Title and Focus are the first failing box's text, its title and the control
// that should get the focus.
struct SettingsCheckCase {
    const char* name;
    const char* path;  // relative to the scratch folder; "-" for the folder itself
    const char* size;
    const char* extension;
    bool ok;
    const char* message;  // of the first failure
    const char* title;
    const char* focus;
};
// Lets gtest print a case by its name.
void PrintTo(const SettingsCheckCase& c, std::ostream* os) { *os << c.name; }

class SettingsCheckTest : public SettingsDialogTest, public ::testing::WithParamInterface<SettingsCheckCase> {};

// A failing case queues one answer, so the message box closes; the dialog then stays visible with
// OK() false. A passing case shows no box, and the path is stored with a slash at its end.
TEST_P(SettingsCheckTest, Ok) {
    const SettingsCheckCase& c = GetParam();
    std::filesystem::create_directories(dir.path / "data");
    auto d = Open();
    // For example, "data" becomes the scratch folder's data file path, and "-" the scratch folder
    // itself.
    const QString path = QString::fromStdString(std::string(c.path) == "-" ? dir.path.string() : dir.File(c.path));
    Type(*d, "Text2", path);
    Type(*d, "Text3", QString::fromLatin1(c.size));
    Type(*d, "Text1", QString::fromLatin1(c.extension));
    if (!c.ok) shell.boxes.Answer(MsgBox::ResultOK);
    Press(*d, "cmdOK");
    EXPECT_EQ(d->OK(), c.ok);
    EXPECT_EQ(d->isVisible(), !c.ok);
    if (c.ok) {
        EXPECT_TRUE(shell.boxes.Shown().empty());
        // "data" is stored as "data/", while "data/" is kept as it is.
        EXPECT_EQ(app.Set.DataPath, path.toStdString() + (path.endsWith('/') ? "" : "/"));
        EXPECT_EQ(app.Set.FileExtension, c.extension);
        return;
    }
    ASSERT_EQ(shell.boxes.Shown().size(), 1u);
    EXPECT_EQ(shell.boxes.Shown()[0].text, c.message);
    EXPECT_EQ(shell.boxes.Shown()[0].title, c.title);
    EXPECT_EQ(shell.boxes.Shown()[0].style, MsgBox::Critical);
    // The control named by the case has the focus, or no widget has the focus at all.
    EXPECT_TRUE(Child(*d, c.focus)->hasFocus() || QApplication::focusWidget() == nullptr);
}

// The size is read from the number it starts with, so "5000.5" and "5000e" both pass as 5000. The
// range is 4096 to 16384 inclusive, so 16384 passes and 16385 fails. An empty extension passes,
// but a dash in it fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsCheckTest,
    ::testing::Values(
        SettingsCheckCase{"Accepted", "data", "4096", "QIL", true, "", "", ""},
        SettingsCheckCase{"UpperBound", "data/", "16384", "Q1", true, "", "", ""},
        SettingsCheckCase{"EmptyExtension", "-", "5000", "", true, "", "", ""},
        // The size is the number the box starts with.
        SettingsCheckCase{"FractionalSize", "data", "5000.5", "QIL", true, "", "", ""},
        SettingsCheckCase{"SizeWithAnOpenExponent", "data", "5000e", "QIL", true, "", "", ""},
        SettingsCheckCase{"MissingFolder", "nowhere", "4096", "QIL", false, "Invalid Path for Data Files", "Error", "Text2"},
        SettingsCheckCase{"SizeTooSmall", "data", "4095", "QIL", false,
                  "Size of Command History Window: Value '4095' is outside input range\r\nValid range is: 4096-16384",
                  "Range Error", "Text3"},
        SettingsCheckCase{"SizeTooLarge", "data", "16385", "QIL", false,
                  "Size of Command History Window: Value '16385' is outside input range\r\nValid range is: 4096-16384",
                  "Range Error", "Text3"},
        SettingsCheckCase{"SizeBlank", "data", "", "QIL", false, "Size of Command History Window: Blank field not allowed",
                  "Range Error", "Text3"},
        SettingsCheckCase{"ExtensionDash", "data", "4096", "Q-L", false, "Invalid character in file extension",
                  "Invalid Character", "Text1"}),
    [](const auto& info) { return std::string(info.param.name); });

// ValidateSettings puts the slash into the path box itself, not only into the stored setting.
TEST_F(SettingsDialogTest, PathGetsItsSlashInTheBoxBeforeTheCheck) {
    std::filesystem::create_directories(dir.path / "data");
    auto d = Open();
    Type(*d, "Text2", QString::fromStdString(dir.File("data")));
    EXPECT_TRUE(d->ValidateSettings());
    EXPECT_EQ(Child<QLineEdit>(*d, "Text2")->text().toStdString(), dir.File("data") + "/");
}

// Typed keys come out in capitals, and the box stops at three characters: "qilx" leaves "QIL".
TEST_F(SettingsDialogTest, ExtensionShowsInCapitals) {
    auto d = Open();
    QLineEdit* box = Child<QLineEdit>(*d, "Text1");
    box->clear();
    QTest::keyClicks(box, QStringLiteral("qilx"));
    EXPECT_EQ(box->text(), QStringLiteral("QIL"));
}

// Two answers are queued for the two messages: the short-names click and the first example-files
// click. Switching example files off again shows nothing. The second message names the user
// folder.
TEST_F(SettingsDialogTest, ShortNamesAndExampleFilesExplainThemselves) {
    app.Set.KeepFileNames = 1;
    app.Set.CopyExampleFiles = 0;
    auto d = Open();
    shell.boxes.Answer(MsgBox::ResultOK);
    shell.boxes.Answer(MsgBox::ResultOK);
    Child<QCheckBox>(*d, "chkShortNames")->click();
    Child<QCheckBox>(*d, "chkCopyExamples")->click();
    Child<QCheckBox>(*d, "chkCopyExamples")->click();  // switched off: no message
    ASSERT_EQ(shell.boxes.Shown().size(), 2u);
    EXPECT_EQ(shell.boxes.Shown()[0].text, "Option will take effect upon restarting this program");
    EXPECT_EQ(shell.boxes.Shown()[0].title, "Message");
    EXPECT_TRUE(Has(shell.boxes.Shown()[1].text, "to the " + app.Folders.UserFolder + " directory."));
    EXPECT_EQ(shell.boxes.Shown()[1].title, "Brindlecap");
}

// The file answers are used in turn: first the viewer's path, then nullopt, which stands for a
// cancelled dialog and leaves the box as it was. Set Default puts back the text that stands for
// the desktop's viewer.
TEST_F(SettingsDialogTest, ViewerSelectAndReset) {
    TestFiles::WriteBytes(dir.File("viewer"), "#!/bin/sh\n");
    app.Set.FileExtension = "QIL";
    auto d = Open();
    dialogs.fileAnswers.push_back(QString::fromStdString(dir.File("viewer")));
    Press(*d, "cmdSelect");
    EXPECT_EQ(Child<QLineEdit>(*d, "Text4")->text().toStdString(), dir.File("viewer"));
    ASSERT_FALSE(dialogs.fileRequests.empty());
    EXPECT_EQ(dialogs.fileRequests.back().title, QStringLiteral("Select External Editor"));
    dialogs.fileAnswers.push_back(std::nullopt);  // cancelled: unchanged
    Press(*d, "cmdSelect");
    EXPECT_EQ(Child<QLineEdit>(*d, "Text4")->text().toStdString(), dir.File("viewer"));
    EXPECT_EQ(Child<QLineEdit>(*d, "Text1")->text(), QStringLiteral("QIL"));
    Press(*d, "cmdSetDefault");
    EXPECT_EQ(Child<QLineEdit>(*d, "Text4")->text(), QStringLiteral("Desktop default viewer"));
}

// The hook gets the path box's text by reference and replaces it; the dialog puts what comes back
// into the box.
TEST_F(SettingsDialogTest, PathChooserHandsBackItsFolderOrNothing) {
    std::filesystem::create_directories(dir.path / "chosen");
    hooks.choosePath = [this](QString& path) {
        EXPECT_EQ(path.toStdString(), "/typed/by/hand");
        path = QString::fromStdString(dir.File("chosen") + "/");
    };
    auto d = Open();
    Type(*d, "Text2", QStringLiteral("/typed/by/hand"));
    Press(*d, "cmdSetPath");
    EXPECT_EQ(Child<QLineEdit>(*d, "Text2")->text().toStdString(), dir.File("chosen") + "/");
}

// frmPath edits Chosen through a reference. Command1 leaves it unchanged and Command2 writes the
// current folder back with its end slash.
TEST(PathChooser, StartsOnTheFolderAndReturnsItsChoice) {
    TestFiles::ScratchFolder dir("path");
    for (const char* sub : {"data/sub", "app", "temp"}) std::filesystem::create_directories(dir.path / sub);
    ScriptedShell shell;
    const auto folder = [&dir](const char* name) { return QString::fromStdString(dir.File(name)); };
    // The folders of the User home, Application and User temporary presets, which are options 0, 1
    // and 3. Option 2, Current, is the folder the chooser opens on.
    const frmPath::Roots roots{folder("data"), folder("app"), folder("temp")};
    {
        // Cancel hands back the text unchanged, even for a folder that is gone.
        QString chosen = folder("gone");
        frmPath chooser(chosen, roots, shell.services);
        chooser.show();
        chooser.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        EXPECT_EQ(chosen.toStdString(), dir.File("gone"));
    }
    {
        // The presets and their folders; "Current" is chosen when the chooser opens.
        struct Preset {
            const char* caption;
            QString folder;
        };
        const Preset presets[] = {{"User home", folder("data")},
                                  {"Application ", folder("app")},
                                  {"Current", folder("data/sub")},
                                  {"User temporary", folder("temp")}};
        QString chosen = folder("data/sub");
        frmPath chooser(chosen, roots, shell.services);
        EXPECT_EQ(chooser.CurrentFolder().toStdString(), dir.File("data/sub"));
        EXPECT_TRUE(chooser.findChild<QRadioButton*>(QStringLiteral("Option1_2"))->isChecked());
        // Each click in this order moves away from another folder. Current comes last, which shows
        // it returns to the folder the chooser opened on, not to the last one shown.
        for (int i : {3, 1, 0, 2}) {
            auto* option = chooser.findChild<QRadioButton*>(QStringLiteral("Option1_%1").arg(i));
            EXPECT_EQ(option->text().toStdString(), presets[i].caption);
            option->click();
            EXPECT_EQ(chooser.CurrentFolder().toStdString(), presets[i].folder.toStdString()) << presets[i].caption;
        }
        chooser.findChild<QRadioButton*>(QStringLiteral("Option1_3"))->click();
        chooser.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        EXPECT_EQ(chosen.toStdString(), dir.File("temp") + "/");
    }
    {
        // A preset whose folder is missing leaves the lists where they were.
        QString chosen = folder("app");
        // The first root is missing, so option 0 leaves the current folder at "app".
        frmPath chooser(chosen, {folder("missing"), folder("app"), folder("temp")}, shell.services);
        chooser.findChild<QRadioButton*>(QStringLiteral("Option1_0"))->click();
        EXPECT_EQ(chooser.CurrentFolder().toStdString(), dir.File("app"));
    }
    {
        // The root of a drive comes back with its single slash.
        QString chosen = QStringLiteral("/");
        // The root comes back as "/", not as "//".
        frmPath chooser(chosen, roots, shell.services);
        chooser.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        EXPECT_EQ(chosen, QStringLiteral("/"));
    }
    // None of these cases shows a message box, not even the one with a missing preset folder.
    EXPECT_TRUE(shell.boxes.Shown().empty());
}

namespace {

// A home of the test's own laid out as the program lays out a user's folders, the temporary folder
// in the cache below the hidden .cache, the program below the hidden .local and the typed path
// below a hidden folder too, each beside other folders, hidden ones among them.
class PathPresetTest : public SettingsDialogTest, public ::testing::WithParamInterface<int> {
protected:
    // The home is made canonical so its paths compare equal to the ones the folder list reports,
    // whatever links the scratch path runs through.
    PathPresetTest() {
        home = std::filesystem::canonical(dir.path).string();
        // Hidden folders lie beside and above each preset's folder, such as .projects, whose two
        // children include the Current folder, roof, and a .lock folder inside the program's
        // cache.
        for (const char* sub : {"Music", ".local/lib/brindlecap", ".local/share", ".projects/roof", ".projects/floor",
                                ".cache/fontconfig", ".cache/brindlecap/.lock"})
            std::filesystem::create_directories(home + "/" + sub);
        Utilities::SetUserFolders(app.Folders, {home + "/Documents", home + "/.config", home + "/.cache"}, "DELK");
        app.Folders.AppFolder = home + "/.local/lib/brindlecap/";
        app.Set.DataPath = home + "/.projects/roof/";
    }

    // The folder of each preset, in the order of the buttons.
    std::string Expected(int preset) const {
        // The folders in button order, each ending with '/'. The test chops that slash off to
        // compare them with the list's paths.
        const std::string folders[] = {app.Folders.DataFolder, app.Folders.AppFolder, home + "/.projects/roof/",
                                       home + "/.cache/brindlecap/Temp/"};
        return folders[preset];
    }

    // Whether the folder list shows every folder beside each folder on the way from the home to
    // Folder that it shows when hidden folders are left out: the list has read them all.
    static bool ListHasRead(QTreeView& list, const QString& home, const QString& folder) {
        // Walks up from Folder's parent to the home. At each level the list must have a row for
        // that folder, and its rows must include every subfolder on disk that QDir lists without
        // hidden ones. It returns false at the first gap and true on reaching the home.
        for (QString above = QFileInfo(folder).absolutePath();; above = QFileInfo(above).absolutePath()) {
            const QModelIndex at = IndexOf(list, above);
            if (!at.isValid()) return false;
            QStringList shown;
            for (int row = 0; row < list.model()->rowCount(at); ++row)
                shown << FolderOf(list.model()->index(row, 0, at));
            for (const QFileInfo& beside : QDir(above).entryInfoList(QDir::AllDirs | QDir::NoDotAndDotDot))
                if (!shown.contains(beside.absoluteFilePath())) return false;
            if (above == home) return true;
        }
    }

    static QString FolderOf(const QModelIndex& index) {
        return index.data(QFileSystemModel::FilePathRole).toString();
    }

    // The row of the list that stands for Folder, found by walking down from the top.
    static QModelIndex IndexOf(QTreeView& list, const QString& folder) {
        QModelIndex at;
        // Starts above the top row and, at each level, goes into the child that is Folder or one
        // of the folders above it. The '/' added before the prefix test keeps "/a/b" from being
        // taken for a folder above "/a/bc". For example, a folder .projects/roof in the home is
        // reached through home, then .projects, then roof.
        for (bool deeper = true; deeper && FolderOf(at) != folder;) {
            deeper = false;
            for (int row = 0; row < list.model()->rowCount(at); ++row) {
                const QModelIndex child = list.model()->index(row, 0, at);
                const QString path = FolderOf(child);
                if (path == folder || folder.startsWith(path.endsWith('/') ? path : path + '/')) {
                    at = child;
                    deeper = true;
                    break;
                }
            }
        }
        // If the walk stops short of Folder, an invalid index comes back.
        return FolderOf(at) == folder ? at : QModelIndex();
    }

    std::string home;
};

}  // namespace

// Each preset of the path chooser shows its own folder selected in the folder list, whatever
// hidden folders lie on its way, once the list has read the folders it shows, and Set Path
// hands back that folder.
TEST_P(PathPresetTest, ShowsItsFolderAndSetPathTakesIt) {
    const int preset = GetParam();
    const QString expected = Q(Expected(preset));
    // Expected ends with '/', while the list's paths do not, so the slash is chopped off.
    const QString folder = expected.chopped(1);
    const auto showsIt = [&](frmPath& chooser) {
        auto* list = chooser.findChild<QTreeView*>(QStringLiteral("Dir1"));
        ASSERT_NE(list, nullptr);
        chooser.findChild<QRadioButton*>(QStringLiteral("Option1_%1").arg(preset))->click();
        // QFileSystemModel reads folders on a thread of its own, so both the reading and the
        // selection that follows it are waited for rather than checked at once.
        ASSERT_EVENTUALLY(ListHasRead(*list, Q(home), folder));
        ASSERT_EVENTUALLY(FolderOf(list->currentIndex()) == folder);
        EXPECT_EQ(list->currentIndex(), IndexOf(*list, folder));
        EXPECT_TRUE(list->selectionModel()->isSelected(list->currentIndex()));
        // A non-empty rectangle shows the row can be seen, so every folder above it is expanded.
        EXPECT_FALSE(list->visualRect(list->currentIndex()).isEmpty());  // its folders above are open
    };
    auto d = Open();
    bool driven = false;
    // An ASSERT failing inside showsIt returns only from that lambda, so Set Path is still clicked
    // and the modal chooser closes.
    WhenModalShown<frmPath>([&](frmPath& chooser) {
        driven = true;
        showsIt(chooser);
        chooser.findChild<QPushButton*>(QStringLiteral("Command2"))->click();  // also after a failure: the test ends
    });
    Press(*d, "cmdSetPath");
    EXPECT_TRUE(driven);
    EXPECT_EQ(Child<QLineEdit>(*d, "Text2")->text().toStdString(), expected.toStdString());
}

// The preset names, in the same order as the buttons and as Expected.
std::string PresetName(const ::testing::TestParamInfo<int>& info) {
    const char* names[] = {"UserHome", "Application", "Current", "UserTemporary"};
    return names[info.param];
}
INSTANTIATE_TEST_SUITE_P(Presets, PathPresetTest, ::testing::Values(0, 1, 2, 3), PresetName);

// The handler is set up before the menu item is triggered. The dialog is modal and has to be
// answered while it is open, before Trigger returns.
TEST_F(MainWindowTest, SettingsItemOpensTheDialogAndOkAppliesTheWindowOptions) {
    Start();
    ASSERT_FALSE(window->History()->isVisible());
    WhenModalShown<frmSet>([](frmSet& d) {
        d.findChild<QCheckBox*>(QStringLiteral("chkDispHist"))->click();
        d.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    Trigger("mnuUtilItem", 0);
    EXPECT_EQ(app->Set.DisplayHistoryWin, 1);
    EXPECT_TRUE(window->History()->isVisible());
    EXPECT_TRUE(Contains(app->HistoryText.Text(), "Settings Modified"));
    EXPECT_TRUE(Contains(TestFiles::ReadBytes(IniPath()), "DisplayHistoryWin=1"));
}
