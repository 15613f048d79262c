// The source-file viewer: first use, what it remembers, viewing here (text, binary, large)
// and through the external viewer with its copy-then-start rule.
#include <QCheckBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

#include "MainWindowTestSupport.h"
#include "ModalDriver.h"
#include "ScreenReader.h"
#include "ScriptedShell.h"
#include "services/AppState.h"
#include "services/DocumentLauncher.h"
#include "TestFiles.h"
#include "tools/frmTextBrow.h"

namespace {

// Fixture that gives each test its own data and temp folders and an AppState pointed at them. The
// shell, launcher and font chooser are scripted members, so a test must configure them before
// calling Open. Of the two data files, only a.QIL matches the default "*.QIL" pattern, so the
// pattern tests can tell the two files apart.
class TextViewerTest : public ::testing::Test {
protected:
    // The folders must exist before any viewer lists them. UserTempFolder and DataPath end in "/"
    // because paths are built by appending a file name, as in UserTempFolder + "~tmpbr.tmp" in
    // ViewerThatCannotStartIsNamed.
    TextViewerTest() : dir("viewer") {
        std::filesystem::create_directories(dir.path / "data");
        std::filesystem::create_directories(dir.path / "temp");
        app.Folders.UserTempFolder = dir.File("temp") + "/";
        app.IniFile = dir.File("DELK.INI");
        app.Set.DataPath = dir.File("data") + "/";
        app.Set.FileExtension = "QIL";
        TestFiles::WriteBytes(dir.File("data/a.QIL"), "DELK_105\nfirst project\n");
        TestFiles::WriteBytes(dir.File("data/notes.txt"), "notes\r\n");
    }

    // Builds the viewer from the fixture's members as they are at the moment of the call. Changes
    // to app.Set, chooseFont or launcher.answers must therefore come first;
    // ReopeningReturnsToFolderPatternViewerChoiceAndFont relies on this when it opens a second
    // viewer on the same AppState.
    std::unique_ptr<frmTextBrow> Open() {
        auto viewer = std::make_unique<frmTextBrow>(app, shell.services, launcher, chooseFont);
        viewer->show();
        return viewer;
    }

    // Returns names in the list widget's own order, so the expected lists in the tests fix that
    // order as well as the set of names.
    static QStringList Files(frmTextBrow& v) {
        QStringList names;
        auto* list = v.findChild<QListWidget*>(QStringLiteral("File1"));
        for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
        return names;
    }
    static QString Shown(frmTextBrow& v) { return v.findChild<QPlainTextEdit*>(QStringLiteral("RichTextBox1"))->toPlainText(); }
    static QLabel* Note(frmTextBrow& v) { return v.findChild<QLabel*>(QStringLiteral("lblNote")); }
    // A failed ASSERT inside a void helper only returns from the helper. The double-click is then
    // skipped, while the calling test goes on to its own checks.
    static void View(frmTextBrow& v, const char* name) {
        ASSERT_TRUE(v.SelectFile(QString::fromLatin1(name))) << name;
        v.File1_DblClick();
    }
    // Uses click() rather than setChecked(), so the checkbox goes through the same clicked/toggled
    // path that a user's click takes.
    static void UseExternalViewer(frmTextBrow& v) { v.findChild<QCheckBox*>(QStringLiteral("Check1"))->click(); }

    TestFiles::ScratchFolder dir;
    AppState app;
    ScriptedShell shell;
    ScriptedDocumentLauncher launcher;
    // Left default-constructed unless a test assigns a lambda.
    // ClosedUnderItsFontDialogItClosesOnceTheDialogIsAnswered relies on this to get the real
    // QFontDialog.
    frmTextBrow::FontChooser chooseFont;
};

}  // namespace

TEST_F(TextViewerTest, FirstUseShowsTheProjectFilesOfTheDataFolder) {
    auto v = Open();
    EXPECT_EQ(v->windowTitle(), QStringLiteral("View Source Files"));
    EXPECT_EQ(v->findChild<QLineEdit*>(QStringLiteral("Text2"))->text(), QStringLiteral("*.QIL"));
    EXPECT_EQ(v->Folder().toStdString(), dir.File("data"));
    EXPECT_EQ(Files(*v), QStringList{QStringLiteral("a.QIL")});
    // Setting the pattern text alone refreshes the list; a ";" separates several patterns.
    v->findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("*.txt;*.QIL"));
    EXPECT_EQ(Files(*v), (QStringList{QStringLiteral("a.QIL"), QStringLiteral("notes.txt")}));
    v->findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("[unclosed"));  // invalid: every file
    EXPECT_EQ(Files(*v).size(), 2);
}

TEST_F(TextViewerTest, ReopeningReturnsToFolderPatternViewerChoiceAndFont) {
    // The chooser keeps the preset font and changes only its size and italic flag, so the test can
    // check that exactly these two values reach the settings.
    chooseFont = [](const QFont& preset) {
        QFont f = preset;
        f.setPointSize(14);
        f.setItalic(true);
        return std::optional<QFont>(f);
    };
    {
        auto v = Open();
        v->findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("*.txt"));
        // Calls the folder-change handler directly with the temp folder, which holds no project
        // files.
        v->Dir1_Change(QString::fromStdString(dir.File("temp")));
        v->cmdSetFont_Click();
        UseExternalViewer(*v);
        EXPECT_FALSE(v->findChild<QPushButton*>(QStringLiteral("cmdSetFont"))->isEnabled());
        // Command1 closes the viewer. Leaving the inner scope destroys it, and only then are the
        // stored settings checked.
        v->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    }
    EXPECT_EQ(app.Set.BrowseDefaultFilter, "*.txt");
    EXPECT_EQ(app.Set.BrowseFolder, dir.File("temp"));
    EXPECT_EQ(app.Set.BrowseUseNotepad, 1);
    EXPECT_EQ(app.Set.BrowseFontSize, 14);
    // The italic setting is stored as -1 for true and is compared as an integer.
    EXPECT_EQ(app.Set.BrowseFontItalic, -1);
    const std::string ini = TestFiles::ReadBytes(app.IniFile);
    EXPECT_NE(ini.find("BrowseDefaultFilter=*.txt"), std::string::npos) << ini;
    EXPECT_NE(ini.find("BrowseUseNotepad=1"), std::string::npos);

    // Reopens on the same AppState, so every restored value has to come from app.Set.
    auto again = Open();
    EXPECT_EQ(again->Folder().toStdString(), dir.File("temp"));
    EXPECT_EQ(again->findChild<QLineEdit*>(QStringLiteral("Text2"))->text(), QStringLiteral("*.txt"));
    EXPECT_TRUE(again->findChild<QCheckBox*>(QStringLiteral("Check1"))->isChecked());
    EXPECT_EQ(again->findChild<QPlainTextEdit*>(QStringLiteral("RichTextBox1"))->font().pointSize(), 14);
}

// A screen reader's Toggle on "Use external viewer" does what a click does: Set Font follows it.
TEST_F(TextViewerTest, AScreenReadersToggleSwitchesTheViewerAsAClickDoes) {
    auto v = Open();
    auto* external = v->findChild<QCheckBox*>(QStringLiteral("Check1"));
    auto* setFont = v->findChild<QPushButton*>(QStringLiteral("cmdSetFont"));
    ASSERT_FALSE(external->isChecked());
    ASSERT_TRUE(setFont->isEnabled());
    ToggleAccessibly(external);
    EXPECT_TRUE(external->isChecked());
    EXPECT_FALSE(setFont->isEnabled());
    ToggleAccessibly(external);
    EXPECT_FALSE(external->isChecked());
    EXPECT_TRUE(setFont->isEnabled());
}

TEST_F(TextViewerTest, ViewsTheFileItself) {
    auto v = Open();
    View(*v, "a.QIL");
    EXPECT_EQ(Shown(*v), QStringLiteral("DELK_105\nfirst project\n"));
    EXPECT_EQ(v->findChild<QLabel*>(QStringLiteral("Label1"))->text().toStdString(), dir.File("data/a.QIL"));
    EXPECT_TRUE(Note(*v)->isHidden());
    EXPECT_TRUE(launcher.requests.empty());
    // Viewing inside the window makes no temporary copy and no launcher request; only the
    // external-viewer path writes ~tmpbr.tmp.
    EXPECT_FALSE(std::filesystem::exists(dir.File("temp/~tmpbr.tmp")));
}

TEST_F(TextViewerTest, BinaryFileGetsAClearMessage) {
    // The explicit length of 12 keeps the embedded zero bytes, which a std::string built from a
    // char pointer alone would stop at.
    TestFiles::WriteBytes(dir.File("data/prog.QIL"), std::string("\x7f" "ELF\x02\x01\x01\0\0\0\0\0", 12));
    auto v = Open();
    View(*v, "prog.QIL");
    EXPECT_EQ(Shown(*v).toStdString(), "The file " + dir.File("data/prog.QIL") + " is not a text file and cannot be shown.");
    // The refusal goes into the text area, not a message box.
    EXPECT_TRUE(shell.boxes.Shown().empty());
}

// How fast: bench/TextViewBench.cpp.
TEST_F(TextViewerTest, LargeFileShowsItsFirstPart) {
    {
        std::ofstream out(dir.File("data/big.QIL"), std::ios::binary);
        const std::string line(99, 'x');
        // 1,000,000 lines of 99 characters plus a newline make 100,000,000 bytes; divided by
        // 1,048,576 that is about 95.37, shown as "95.4 MB".
        for (int i = 0; i < 1000000; ++i) out << line << '\n';  // 100 MB
    }
    auto v = Open();
    View(*v, "big.QIL");
    EXPECT_FALSE(Note(*v)->isHidden());
    EXPECT_TRUE(Note(*v)->text().startsWith(QStringLiteral("This file holds 95.4 MB; the view shows its first 1.0 MB.")))
        << Note(*v)->text().toStdString();
    // 1.0 MB is 1,048,576 bytes; 1,048,576 / 100 = 10,485.76, so 10,485 whole lines give 1,048,500
    // characters.
    EXPECT_EQ(Shown(*v).size(), 1048500);  // 10485 whole lines of 100 characters
    // A following view of a small file must hide the note again.
    View(*v, "a.QIL");
    EXPECT_TRUE(Note(*v)->isHidden());
}

// One external-viewer case. name labels the test; editor is stored in ExternalEditor;
// desktopDefault says whether the launcher gets a document request on the copy rather than a
// program run with the copy as its argument.
struct ExternalCase {
    const char* name;
    const char* editor;
    bool desktopDefault;
};
// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const ExternalCase& c, std::ostream* os) { *os << c.name; }
class ExternalViewerTest : public TextViewerTest, public ::testing::WithParamInterface<ExternalCase> {};

TEST_P(ExternalViewerTest, CopiesThenStartsTheViewerOnTheCopy) {
    const ExternalCase& c = GetParam();
    app.Set.ExternalEditor = c.editor;
    const std::string source = TestFiles::ReadBytes(dir.File("data/a.QIL"));
    auto v = Open();
    UseExternalViewer(*v);
    View(*v, "a.QIL");
    const std::string copy = dir.File("temp/~tmpbr.tmp");
    // The copy has its LF line ends turned into CRLF, while the source file stays byte for byte
    // the same.
    EXPECT_EQ(TestFiles::ReadBytes(copy), "DELK_105\r\nfirst project\r\n");
    EXPECT_EQ(TestFiles::ReadBytes(dir.File("data/a.QIL")), source);
    ASSERT_EQ(launcher.requests.size(), 1u);
    EXPECT_EQ(launcher.requests[0].document, c.desktopDefault);
    if (c.desktopDefault) {
        EXPECT_EQ(launcher.requests[0].target.toStdString(), copy);
    } else {
        EXPECT_EQ(launcher.requests[0].target.toStdString(), c.editor);
        EXPECT_EQ(launcher.requests[0].arguments, QStringList{QString::fromStdString(copy)});
    }
    // Nothing is shown inside the window when the external viewer is used.
    EXPECT_TRUE(Shown(*v).isEmpty());
}

// A stored executable name and an empty setting both go to the desktop default. A real program
// path goes to the launcher as the target, with the copy as one argument, so the space in "my
// viewer" is not split.
INSTANTIATE_TEST_SUITE_P(Viewers, ExternalViewerTest,
                         ::testing::Values(ExternalCase{"StoredDefault", "Notepad.exe", true},
                                           ExternalCase{"Empty", "", true},
                                           ExternalCase{"Program", "/usr/bin/my viewer", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextViewerTest, FailedCopyStartsNoViewer) {
    // The temp folder does not exist, so writing the copy fails.
    app.Folders.UserTempFolder = dir.File("no/such/folder") + "/";
    auto v = Open();
    UseExternalViewer(*v);
    // The box answer is queued before the box appears; the scripted shell hands it out when the
    // box is shown.
    shell.boxes.Answer(MsgBox::ResultOK);
    View(*v, "a.QIL");
    ASSERT_EQ(shell.boxes.Shown().size(), 1u);
    EXPECT_EQ(shell.boxes.Shown()[0].text, "File I/O problem with TMP file: " + dir.File("no/such/folder") + "/~tmpbr.tmp");
    EXPECT_TRUE(launcher.requests.empty());
}

TEST_F(TextViewerTest, MissingSourceStartsNoViewer) {
    auto v = Open();
    UseExternalViewer(*v);
    ASSERT_TRUE(v->SelectFile(QStringLiteral("a.QIL")));
    // The source is removed after selection, and a stale copy is left in temp, so launching that
    // old copy would show up as a launcher request.
    std::filesystem::remove(dir.File("data/a.QIL"));
    TestFiles::WriteBytes(dir.File("temp/~tmpbr.tmp"), "an older copy\r\n");
    shell.boxes.Answer(MsgBox::ResultOK);
    v->File1_DblClick();
    ASSERT_EQ(shell.boxes.Shown().size(), 1u);
    EXPECT_EQ(shell.boxes.Shown()[0].text, "Requested File not found: " + dir.File("data/a.QIL"));
    EXPECT_TRUE(launcher.requests.empty());
}

TEST_F(TextViewerTest, ViewerThatCannotStartIsNamed) {
    // Turns the history display on, so the history keeps the "Not opened" line that this test
    // checks.
    shell.history.SetDisplayHistoryWin(1);
    app.Set.ExternalEditor = "/nowhere/viewer";
    // The launcher answers false to the one start request.
    launcher.answers.push_back(false);
    auto v = Open();
    UseExternalViewer(*v);
    shell.boxes.Answer(MsgBox::ResultOK);
    View(*v, "a.QIL");
    ASSERT_EQ(shell.boxes.Shown().size(), 1u);
    // The message names the viewer; the history keeps the full path of the copy it was to open.
    EXPECT_EQ(shell.boxes.Shown()[0].text, "Shell operation failed. Check status of External Viewer: /nowhere/viewer");
    EXPECT_NE(shell.history.Text().find("Not opened: " + app.Folders.UserTempFolder + "~tmpbr.tmp"), std::string::npos);
}

TEST_F(MainWindowTest, ViewSourceFilesOpensTheViewer) {
    Start();
    bool shown = false;
    // The callback runs once the viewer is shown modally. Pressing Command1 inside it ends the
    // modal loop, so Trigger can return.
    WhenModalShown<frmTextBrow>([&shown](frmTextBrow& v) {
        shown = true;
        v.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    // Closing the viewer writes the default pattern to the INI file, which is what the last check
    // finds.
    Trigger("mnuFileItem", 9);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(Contains(TestFiles::ReadBytes(IniPath()), "BrowseDefaultFilter=*.QIL"));
}

// Closed by code while its font dialog is open, the viewer stays until the dialog is answered.
TEST_F(TextViewerTest, ClosedUnderItsFontDialogItClosesOnceTheDialogIsAnswered) {
    auto v = Open();  // with the real font dialog
    bool openUnderTheDialog = false;
    // close() is called while the font dialog's own modal loop is running. Visibility is recorded
    // before reject() answers the dialog, and checked again after cmdSetFont_Click returns.
    WhenModalShown<QFontDialog>([&](QFontDialog& dialog) {
        v->close();
        openUnderTheDialog = v->isVisible();
        dialog.reject();
    });
    v->cmdSetFont_Click();
    EXPECT_TRUE(openUnderTheDialog);
    EXPECT_FALSE(v->isVisible());
}
