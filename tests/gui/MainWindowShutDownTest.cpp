// Closing the main window: the save question and its answers, and the recent files written.
#include <filesystem>

#include "MainWindowTestSupport.h"

TEST_F(MainWindowTest, ExitWithoutChangesAsksNothingAndWritesTheRecentFiles) {
    Start();
    app->Set.ShowInputScreenOnLoad = 0;  // no parameters dialog open, which would hold the window
    const std::string path = WriteProject("projects/a.QIL", "a");
    dialogs.fileAnswers.push_back(QString::fromStdString(path));
    Trigger("mnuFileItem", 1);
    // Removing the settings file after the open means the later check can only pass if Exit itself
    // writes it again, with the opened path as the first recent entry.
    std::filesystem::remove(IniPath());
    Trigger("mnuFileItem", 11);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_TRUE(Contains(TestFiles::ReadBytes(IniPath()), "LastFileLong1=" + path));
    window.reset();
}

// One row of the parameterized exit test: the box answers and save-dialog answers queued before
// Exit, and whether the window should close and the target file exist afterwards.
struct ExitCase {
    const char* name;
    std::vector<int32_t> answers;               // to the question, then to any later box
    std::vector<std::optional<QString>> files;  // answers of the save dialog
    bool closed;
    bool saved;
};

// Lets googletest print a case by its name alone instead of dumping its bytes in failure messages.
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class MainWindowExitTest : public MainWindowTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(MainWindowExitTest, UnsavedChanges) {
    const ExitCase& c = GetParam();
    Start();
    app->Doc.ProjTitle = "unsaved work";
    app->Doc.ProjSaved = FlagFalse;
    const std::string target = Path("projects/kept.QIL");
    // A std::nullopt answer stands for a cancelled save dialog and is passed on as it is; a
    // QString is appended to the target path, so the empty QString of YesSaves picks
    // projects/kept.QIL itself.
    for (const auto& file : c.files) dialogs.fileAnswers.push_back(file ? QString::fromStdString(target + file->toStdString()) : file);
    for (int32_t answer : c.answers) messages.Answer(answer);
    Trigger("mnuFileItem", 11);

    ASSERT_GE(messages.Shown().size(), 1u);
    const MessageBoxRequest& question = messages.Shown()[0];
    // The project was never saved under a file name, so the question calls it Untitled rather than
    // using its title.
    EXPECT_EQ(question.text, "Save changes to: Untitled?");
    EXPECT_EQ(question.style, MsgBox::YesNoCancel + MsgBox::Question);
    EXPECT_EQ(question.title, "Brindlecap");
    EXPECT_EQ(window->isVisible(), !c.closed);
    EXPECT_EQ(std::filesystem::exists(target), c.saved);
    if (c.saved) {
        EXPECT_TRUE(Contains(TestFiles::ReadBytes(target), "unsaved work"));
        EXPECT_TRUE(Contains(TestFiles::ReadBytes(IniPath()), "LastFileLong1=" + target));
    }
    // Only a window that closed is released here.
    if (c.closed) window.reset();
}

// The last argument names each instance after its case, as in
// Answers/MainWindowExitTest.UnsavedChanges/YesSaves.
INSTANTIATE_TEST_SUITE_P(
    Answers, MainWindowExitTest,
    ::testing::Values(ExitCase{"YesSaves", {MsgBox::ResultYes}, {QString()}, true, true},
                      ExitCase{"YesThenCancelledDialogStays", {MsgBox::ResultYes}, {std::nullopt}, false, false},
                      ExitCase{"NoDiscards", {MsgBox::ResultNo}, {}, true, false},
                      ExitCase{"CancelStays", {MsgBox::ResultCancel}, {}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ExitWhoseSaveFailsKeepsTheProgramRunning) {
    Start();
    app->Doc.ProjTitle = "unsaved work";
    app->Doc.ProjSaved = FlagFalse;
    // The save goes to a path under a folder the test never creates; the two queued answers are
    // Yes to the save question and OK to the box that follows.
    dialogs.fileAnswers.push_back(QString::fromStdString(Path("nowhere/x.QIL")));
    messages.Answer(MsgBox::ResultYes);
    messages.Answer(MsgBox::ResultOK);
    // Closing the window directly goes through the same save question as the Exit command; two
    // boxes and a visible window mean the failed save was reported and the close was refused.
    window->close();
    EXPECT_EQ(messages.Shown().size(), 2u);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(app->Doc.ProjSaved, FlagFalse);
    EXPECT_EQ(app->Doc.ProjTitle, "unsaved work");
}
