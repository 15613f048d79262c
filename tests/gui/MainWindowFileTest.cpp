// File New, Open, Save and Save As through the menus, with their dialogs answered by script.
#include <chrono>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>

#include "MainWindowTestSupport.h"
#include "project/ProjectFile.h"
#include "shell/HistoryWindow.h"
#include "text/FormCaption.h"

// Menu item 1 of the File menu is Open. The scripted file dialog returns the answer queued
// beforehand when it is asked, and it records every request it receives for the checks below.
TEST_F(MainWindowTest, OpenShowsTheProjectInCaptionHistoryAndRecentFiles) {
    Start();
    LogHistory();
    const std::string path = WriteProject("projects/pillar.QIL", "Pillar line");
    dialogs.fileAnswers.push_back(QString::fromStdString(path));
    Trigger("mnuFileItem", 1);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileDialogRequest& asked = dialogs.fileRequests[0];
    EXPECT_EQ(asked.mode, FileDialogRequest::Mode::Open);
    EXPECT_EQ(asked.fileName.toStdString(), "Untitled") << "the project's own name is proposed";
    // The Open dialog is asked with two filters, with the project filter selected, and with a
    // suffix to add to names typed without one.
    EXPECT_EQ(asked.filters.size(), 2);
    EXPECT_EQ(asked.selectedFilter.toStdString(), "DELK Files (*.QIL *.qil)");
    EXPECT_EQ(asked.defaultSuffix.toStdString(), "QIL");

    EXPECT_EQ(app->Doc.ProjFileName, path);
    EXPECT_EQ(app->Doc.ProjTitle, "Pillar line");
    EXPECT_EQ(app->Doc.ProjSaved, FlagTrue);
    EXPECT_EQ(app->Doc.ProjEmpty, FlagFalse);
    EXPECT_EQ(app->Doc.ProjHasData, FlagTrue);
    // After an open, the caption holds the full path. The recent-files list holds that path as its
    // only entry, and its first menu entry becomes visible.
    EXPECT_EQ(Caption(), "DELK: " + path);
    EXPECT_TRUE(Contains(app->HistoryText.Text(), ". Opening: " + path + "\r\n"));
    EXPECT_EQ(RecentCaptions(), std::vector<std::string>{path});
    EXPECT_TRUE(window->MenuItem("mnuFileArray", 0)->isVisible());
}

TEST_F(MainWindowTest, NextOpenDialogStartsWhereTheLastOpenLeftOff) {
    Start();
    app->Set.ShowInputScreenOnLoad = 0;  // no parameters dialog holding the window between commands
    const std::string path = WriteProject("projects/a.QIL", "a");
    dialogs.fileAnswers.push_back(QString::fromStdString(path));
    Trigger("mnuFileItem", 1);
    dialogs.fileAnswers.push_back(std::nullopt);  // cancelled
    Trigger("mnuFileItem", 1);
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    // The second dialog starts in the folder the first open came from and proposes that file's
    // name, not the project's.
    EXPECT_EQ(dialogs.fileRequests[1].initialFolder.toStdString(), Path("projects"));
    EXPECT_EQ(dialogs.fileRequests[1].fileName.toStdString(), "a.QIL");
}

TEST_F(MainWindowTest, CancelledOpenLeavesProjectPathAndCaption) {
    Start();
    // The caption is set first so that the check after the cancel compares against a caption the
    // window has really shown.
    window->SetFormCaption();
    app->Doc.ProjTitle = "kept";
    dialogs.fileAnswers.push_back(std::nullopt);
    Trigger("mnuFileItem", 1);
    EXPECT_TRUE(window->Cancelled());
    EXPECT_EQ(app->Doc.ProjTitle, "kept");
    EXPECT_EQ(app->Doc.ProjFileName, "Untitled");
    EXPECT_EQ(Caption(), "DELK: Untitled");
    // A cancel is not an error, so no message box is shown.
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(MainWindowTest, RefusedFileIsReportedAndNothingOfItIsKept) {
    Start();
    const std::string path = Path("projects/other.QIL");
    // The file lacks the format tag, so the open is refused with one box, which the queued OK
    // answers.
    TestFiles::WriteBytes(path, "NOT_DELK\r\n");
    dialogs.fileAnswers.push_back(QString::fromStdString(path));
    messages.Answer(MsgBox::ResultOK);
    Trigger("mnuFileItem", 1);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Invalid DELK file format. File can not be opened.");
    EXPECT_EQ(app->Doc.ProjFileName, "Untitled");  // a later save never writes over the refused file
    EXPECT_TRUE(RecentCaptions().empty());
}

// A copy of the old content that a save killed while it wrote the file in place left beside it
// is named in a box before the file is read; the file opens as ever.
TEST_F(MainWindowTest, OpenTellsOfTheCopyAnInterruptedSaveKept) {
    Start();
    app->Set.ShowInputScreenOnLoad = 0;
    const std::string path = WriteProject("projects/pillar.QIL", "Pillar line");
    // A leftover copy is recognised by its name: the prefix, a middle part and the project file's
    // name. The copy made for a different file in the same folder must not add a second box.
    const std::string copy = Path("projects/.~delk-kept-Ab12Cd-pillar.QIL");
    TestFiles::WriteBytes(copy, "the old content");
    TestFiles::WriteBytes(Path("projects/.~delk-kept-Ab12Cd-other.QIL"), "another file's");
    dialogs.fileAnswers.push_back(QString::fromStdString(path));
    messages.Answer(MsgBox::ResultOK);
    Trigger("mnuFileItem", 1);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_TRUE(Contains(messages.Shown()[0].text, "Its old content is kept in \"" + copy + "\"."))
        << messages.Shown()[0].text;
    EXPECT_EQ(app->Doc.ProjFileName, path);
    EXPECT_EQ(TestFiles::ReadBytes(copy), "the old content") << "the copy stays";
}

TEST_F(MainWindowTest, SaveOfAnUntitledProjectAsksForANameAndAddsTheExtension) {
    Start();
    LogHistory();
    // Because the project is unsaved, not empty and still untitled, Save (item 2) asks for a file
    // name instead of writing directly.
    app->Doc.ProjSaved = FlagFalse;
    app->Doc.ProjEmpty = FlagFalse;
    app->Doc.ProjTitle = "Main entry";
    // The name is answered without an extension, and the file is expected with ".QIL" added.
    dialogs.fileAnswers.push_back(QString::fromStdString(Path("projects/main entry")));
    Trigger("mnuFileItem", 2);
    const std::string path = Path("projects/main entry.QIL");
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].mode, FileDialogRequest::Mode::Save);
    // The dialog's folder has no trailing slash while DataFolder ends in one, hence the added "/".
    EXPECT_EQ(dialogs.fileRequests[0].initialFolder.toStdString() + "/", app->Folders.DataFolder);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(Contains(TestFiles::ReadBytes(path), "DELK_105\r\n"));
    EXPECT_EQ(app->Doc.ProjFileName, path);
    EXPECT_EQ(app->Doc.ProjSaved, FlagTrue);
    // After a save, the caption carries the path in the form ShortenedProjectPath gives it,
    // whereas the open test above expects the full path.
    EXPECT_EQ(Caption(), "DELK: " + Utilities::ShortenedProjectPath(path));
    EXPECT_TRUE(Contains(app->HistoryText.Text(), "Saving: " + path));
    EXPECT_EQ(RecentCaptions(), std::vector<std::string>{path});
    // A new entry writes the [FileMenu] section at once.
    EXPECT_TRUE(Contains(TestFiles::ReadBytes(IniPath()), "LastFileLong1=" + path));
}

TEST_F(MainWindowTest, SaveOfANamedProjectWritesWithoutADialog) {
    Start();
    app->Set.ShowInputScreenOnLoad = 0;  // no parameters dialog holding the window between commands
    const std::string path = WriteProject("projects/named.QIL", "before");
    // Opening first gives the project a file name, so the later Save has somewhere to write and
    // needs no dialog; the request count stays at 1.
    dialogs.fileAnswers.push_back(QString::fromStdString(path));
    Trigger("mnuFileItem", 1);
    app->Doc.ProjTitle = "after";
    app->Doc.ProjSaved = FlagFalse;
    window->SetFormCaption();
    // A trailing "*" marks unsaved changes, and it disappears once the save has written the file.
    EXPECT_EQ(Caption(), "DELK: " + path + "*");
    Trigger("mnuFileItem", 2);
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);
    // The title is written on a line of its own, between CRLF endings.
    EXPECT_TRUE(Contains(TestFiles::ReadBytes(path), "\r\nafter\r\n"));
    EXPECT_EQ(Caption(), "DELK: " + path);
}

// A file another program changed since it was opened is overwritten only after a Yes; a
// file as this program left it is saved without a question.
TEST_F(MainWindowTest, SaveOverAFileChangedElsewhereAsksFirst) {
    Start();
    app->Set.ShowInputScreenOnLoad = 0;  // no parameters dialog holding the window between commands
    const std::string path = WriteProject("projects/shared.QIL", "before");
    dialogs.fileAnswers.push_back(QString::fromStdString(path));
    Trigger("mnuFileItem", 1);
    app->Doc.ProjTitle = "ours";
    app->Doc.ProjSaved = FlagFalse;
    std::string theirs = TestFiles::ReadBytes(path);
    // "theirs" has the same six letters as "before", so only the title line changes and the file
    // keeps its layout.
    theirs.replace(theirs.find("before"), 6, "theirs");
    TestFiles::WriteBytes(path, theirs);
    // The other program's write a second later, as the clock may not have moved since the open.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(1));

    // No leaves the other program's content on disk and the project unsaved.
    messages.Answer(MsgBox::ResultNo);
    Trigger("mnuFileItem", 2);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, DELK::ChangedSinceOpenedQuestion(path));
    // The question defaults to its second button, so pressing Enter keeps the other program's
    // file.
    EXPECT_EQ(messages.Shown()[0].style, MsgBox::YesNo + MsgBox::Exclamation + MsgBox::DefaultButton2);
    EXPECT_EQ(TestFiles::ReadBytes(path), theirs);
    EXPECT_EQ(app->Doc.ProjSaved, FlagFalse);

    // Yes writes over the file and counts as saved; this is the second box.
    messages.Answer(MsgBox::ResultYes);
    Trigger("mnuFileItem", 2);
    EXPECT_EQ(messages.Shown().size(), 2u);
    EXPECT_TRUE(Contains(TestFiles::ReadBytes(path), "\r\nours\r\n"));
    EXPECT_EQ(app->Doc.ProjSaved, FlagTrue);

    app->Doc.ProjTitle = "ours again";
    Trigger("mnuFileItem", 2);
    EXPECT_EQ(messages.Shown().size(), 2u) << "our own save is no change by another program";
    EXPECT_TRUE(Contains(TestFiles::ReadBytes(path), "\r\nours again\r\n"));
}

TEST_F(MainWindowTest, CancelledSaveLeavesEverythingUnsaved) {
    Start();
    window->SetFormCaption();
    app->Doc.ProjSaved = FlagFalse;
    dialogs.fileAnswers.push_back(std::nullopt);
    Trigger("mnuFileItem", 2);
    EXPECT_TRUE(window->Cancelled());
    EXPECT_EQ(app->Doc.ProjSaved, FlagFalse);
    EXPECT_EQ(app->Doc.ProjFileName, "Untitled");
    EXPECT_EQ(Caption(), "DELK: Untitled");
    EXPECT_TRUE(RecentCaptions().empty());
}

TEST_F(MainWindowTest, SaveAsOverAnExistingFileAsksFirst) {
    Start();
    const std::string existing = WriteProject("projects/taken.QIL", "old content");
    app->Doc.ProjTitle = "new content";
    // No: the dialog comes back, and a cancel there writes nothing.
    dialogs.fileAnswers.push_back(QString::fromStdString(existing));
    // The second answer is for the Save As dialog shown again after the No.
    dialogs.fileAnswers.push_back(std::nullopt);
    messages.Answer(MsgBox::ResultNo);
    Trigger("mnuFileItem", 3);
    ASSERT_EQ(messages.Shown().size(), 1u);
    // The question names only the file, not its folder, and breaks the text with a CRLF.
    EXPECT_EQ(messages.Shown()[0].text, "taken.QIL already exists.\r\nDo you want to replace it?");
    // Two dialog requests show that No led back to choosing another name rather than ending Save
    // As.
    EXPECT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_TRUE(Contains(TestFiles::ReadBytes(existing), "old content"));
    // Yes: written over.
    dialogs.fileAnswers.push_back(QString::fromStdString(existing));
    messages.Answer(MsgBox::ResultYes);
    Trigger("mnuFileItem", 3);
    EXPECT_TRUE(Contains(TestFiles::ReadBytes(existing), "new content"));
    EXPECT_EQ(app->Doc.ProjFileName, existing);
}

TEST_F(MainWindowTest, FailedSaveIsReportedAndNeverCountsAsSaved) {
    Start();
    app->Doc.ProjSaved = FlagFalse;
    window->SetFormCaption();
    // A folder that does not exist.
    dialogs.fileAnswers.push_back(QString::fromStdString(Path("nowhere/x.QIL")));
    // The one error box is answered OK. The project stays untitled and unsaved, so its caption
    // keeps the "*".
    messages.Answer(MsgBox::ResultOK);
    Trigger("mnuFileItem", 3);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_TRUE(Contains(messages.Shown()[0].text, "Error occurred: "));
    EXPECT_EQ(app->Doc.ProjSaved, FlagFalse);
    EXPECT_EQ(app->Doc.ProjFileName, "Untitled");
    EXPECT_EQ(Caption(), "DELK: Untitled*");
    EXPECT_TRUE(RecentCaptions().empty());
}

TEST_F(MainWindowTest, ReadOnlyFolderOffersRetryThenGivesUp) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    Start();
    std::filesystem::create_directories(Path("locked"));
    // Mode 0555 leaves the folder readable but not writable, so creating the file in it fails.
    chmod(Path("locked").c_str(), 0555);
    app->Doc.ProjSaved = FlagFalse;
    dialogs.fileAnswers.push_back(QString::fromStdString(Path("locked/x.QIL")));
    // There are two answers for two boxes: the first failure offers Retry, the retried write fails
    // again, and Cancel then ends the save.
    messages.Answer(MsgBox::ResultRetry);
    messages.Answer(MsgBox::ResultCancel);
    Trigger("mnuFileItem", 3);
    // Write permission is restored before the assertions, because a failing ASSERT_EQ returns at
    // once and would otherwise leave a folder the scratch cleanup may not be able to empty.
    chmod(Path("locked").c_str(), 0755);
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].style, MsgBox::RetryCancel);
    EXPECT_EQ(app->Doc.ProjSaved, FlagFalse);
    EXPECT_FALSE(std::filesystem::exists(Path("locked/x.QIL")));
}

TEST_F(MainWindowTest, NewAsksAboutUnsavedChanges) {
    Start();
    app->Doc.ProjTitle = "work";
    app->Doc.ProjSaved = FlagFalse;
    // Cancel keeps the project.
    messages.Answer(MsgBox::ResultCancel);
    // New (item 0) asks with Yes, No and Cancel, and names the project by its file name.
    Trigger("mnuFileItem", 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Save changes to: Untitled?");
    EXPECT_EQ(messages.Shown()[0].style, MsgBox::YesNoCancel + MsgBox::Question);
    EXPECT_EQ(app->Doc.ProjTitle, "work");
    // No replaces it.
    messages.Answer(MsgBox::ResultNo);
    Trigger("mnuFileItem", 0);
    // After No, the new project has an empty title and counts as saved, so its caption has no "*".
    EXPECT_EQ(app->Doc.ProjTitle, "");
    EXPECT_EQ(app->Doc.ProjSaved, FlagTrue);
    EXPECT_EQ(Caption(), "DELK: Untitled");
}

TEST_F(MainWindowTest, OpenWithUnsavedChangesSavesFirstOnYes) {
    Start();
    app->Set.ShowInputScreenOnLoad = 0;  // no parameters dialog holding the window between commands
    const std::string first = WriteProject("projects/first.QIL", "first");
    const std::string second = WriteProject("projects/second.QIL", "second");
    dialogs.fileAnswers.push_back(QString::fromStdString(first));
    Trigger("mnuFileItem", 1);
    app->Doc.ProjTitle = "first, changed";
    app->Doc.ProjSaved = FlagFalse;
    dialogs.fileAnswers.push_back(QString::fromStdString(second));
    // Yes answers the question asked before the second open. The first file is then saved under
    // its own name with no dialog, and the second file is loaded.
    messages.Answer(MsgBox::ResultYes);
    Trigger("mnuFileItem", 1);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Save changes to: " + first + "?");
    // Unlike New, the question before an Open offers only Yes and No, with No as the default.
    EXPECT_EQ(messages.Shown()[0].style, MsgBox::YesNo + MsgBox::Question + MsgBox::DefaultButton2);
    EXPECT_TRUE(Contains(TestFiles::ReadBytes(first), "first, changed"));
    EXPECT_EQ(app->Doc.ProjTitle, "second");
}

TEST_F(MainWindowTest, OpenStopsWhenTheSaveBeforeItIsCancelled) {
    Start();
    const std::string other = WriteProject("projects/other.QIL", "other");
    app->Doc.ProjTitle = "unsaved work";
    app->Doc.ProjSaved = FlagFalse;
    // Answers are taken in order: the first goes to the Open dialog, which is asked before the
    // save question, and the second goes to the Save dialog that the Yes leads to.
    dialogs.fileAnswers.push_back(QString::fromStdString(other));
    dialogs.fileAnswers.push_back(std::nullopt);  // the save dialog of the untitled project
    messages.Answer(MsgBox::ResultYes);
    Trigger("mnuFileItem", 1);
    // With the save cancelled, the open does not go on, and the unsaved project stays as it was.
    EXPECT_EQ(app->Doc.ProjTitle, "unsaved work");
    EXPECT_EQ(app->Doc.ProjSaved, FlagFalse);
}

TEST_F(MainWindowTest, HistoryItemsClearHideAndCopy) {
    Start();
    LogHistory();
    app->HistoryText.AddHistory("one");
    // Util item 7 copies the history to the clipboard, item 6 hides and restores the history
    // window, and item 5 clears the history.
    Trigger("mnuUtilItem", 7);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), app->HistoryText.Text());
    Trigger("mnuUtilItem", 6);
    EXPECT_FALSE(window->History()->isVisible());
    // While the window is hidden, the item offers to restore it and Copy is disabled. Lines added
    // meanwhile appear once the window is restored.
    EXPECT_EQ(window->MenuItem("mnuUtilItem", 6)->text().toStdString(), "Restore History &Window");
    EXPECT_FALSE(window->MenuItem("mnuUtilItem", 7)->isEnabled());
    app->HistoryText.AddHistory("while hidden");
    Trigger("mnuUtilItem", 6);
    EXPECT_TRUE(window->History()->isVisible());
    EXPECT_TRUE(Contains(window->History()->toPlainText().toStdString(), "while hidden"));
    Trigger("mnuUtilItem", 5);
    EXPECT_TRUE(app->HistoryText.Text().empty());
}

TEST_F(MainWindowTest, DamagedFileNamesItsLineAndLeavesAnUntitledProject) {
    Start();
    Utilities::SetMessageTitles(app->Titles, 2);  // as the parameters dialog leaves them
    const std::string path = Path("projects/damaged.QIL");
    // The damaged file is a copy from the test data, so the message can be checked for the error,
    // the file path and a line.
    std::filesystem::copy_file(std::string(DELK_TEST_DATA) + "/projectfile/damaged_not_a_number.qil", path);
    dialogs.fileAnswers.push_back(QString::fromStdString(path));
    messages.Answer(MsgBox::ResultOK);
    Trigger("mnuFileItem", 1);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_TRUE(Contains(messages.Shown()[0].text, "Type mismatch (13)")) << messages.Shown()[0].text;
    EXPECT_TRUE(Contains(messages.Shown()[0].text, path)) << messages.Shown()[0].text;
    EXPECT_TRUE(Contains(messages.Shown()[0].text, "line ")) << messages.Shown()[0].text;
    EXPECT_EQ(messages.Shown()[0].title, "Project Parameters: Error");  // the titles stay in force
    EXPECT_EQ(app->Doc.ProjFileName, "Untitled");
    EXPECT_TRUE(RecentCaptions().empty());
}

// A file that is missing or carries no known format tag costs the open project nothing: it
// stays, under its name and caption. Only a failure past the tag check leaves a new project.
TEST_F(MainWindowTest, UnreadableOrForeignFileLeavesTheOpenProject) {
    Start();
    app->Set.ShowInputScreenOnLoad = 0;  // no parameters dialog holding the window between commands
    const std::string kept = WriteProject("projects/kept.QIL", "kept project");
    // LoadProjFile returns whether the load succeeded. The kept project is loaded first, so each
    // failure below can be seen to leave it in place.
    ASSERT_TRUE(window->LoadProjFile(kept));
    const std::string foreign = Path("projects/foreign.QIL");
    // This content carries no known format tag, so the file is refused at the tag check.
    TestFiles::WriteBytes(foreign, "PK\x03\x04 not a project\r\n");
    const std::string empty = Path("projects/empty.QIL");
    TestFiles::WriteBytes(empty, "");
    const std::string missing = Path("projects/missing.QIL");

    messages.Answer(MsgBox::ResultOK);      // the refusal
    messages.Answer(MsgBox::ResultCancel);  // empty: input past end, Retry or Cancel
    messages.Answer(MsgBox::ResultCancel);  // missing: file not found, Retry or Cancel
    // Each of the three paths fails in a different way, but every one leaves the kept project's
    // name, title, empty flag and caption unchanged.
    for (const std::string& path : {foreign, empty, missing}) {
        EXPECT_FALSE(window->LoadProjFile(path)) << path;
        EXPECT_EQ(app->Doc.ProjFileName, kept) << path;
        EXPECT_EQ(app->Doc.ProjTitle, "kept project") << path;
        EXPECT_EQ(app->Doc.ProjEmpty, FlagFalse) << path;
        EXPECT_EQ(Caption(), "DELK: " + kept) << path;
    }
    // There is one box per file, each answered from the queue above, and the recent-files list
    // still holds only the kept project.
    EXPECT_EQ(messages.Shown().size(), 3u);
    EXPECT_EQ(RecentCaptions(), std::vector<std::string>{kept});
}

// An older-format file opened after another project shows the values a newly started
// program shows for it, and Save As writes those.
TEST_F(MainWindowTest, OlderFormatAfterAnotherProjectStartsFromANewProject) {
    const std::string data = std::string(DELK_TEST_DATA) + "/projectfile/";
    Start();
    app->Set.ShowInputScreenOnLoad = 0;  // the record as the file gives it, no dialog adjusting it
    ASSERT_TRUE(window->LoadProjFile(data + "DELK_104.qil"));
    // This is the record that the older-format file gives a newly started program.
    const ProjectRecord alone = app->Doc.ProjectParms;
    ASSERT_TRUE(window->LoadProjFile(data + "DELK_105.qil"));
    // The newer file must differ in this field; otherwise reloading the older one could not show
    // that the field's value was reset.
    ASSERT_NE(app->Doc.ProjectParms.Primary.BoltTableDescPrimary, alone.Primary.BoltTableDescPrimary);
    ASSERT_TRUE(window->LoadProjFile(data + "DELK_104.qil"));
    // Reloading the older file after the newer one must give the same record, so nothing of the
    // newer project carries over.
    EXPECT_EQ(app->Doc.ProjectParms, alone);
}
