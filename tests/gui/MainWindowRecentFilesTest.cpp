// The recent-file entries of the File menu through opens, saves, a restart and a lost file.
#include <filesystem>

#include "MainWindowTestSupport.h"

namespace {

std::vector<std::string> Entries(const RecentFiles::RecentFileList& list) {
    return {list.LastFileLong.begin(), list.LastFileLong.begin() + list.MaxLastFiles};
}

}  // namespace

class MainWindowRecentTest : public MainWindowTest {
protected:
    void Open(const std::string& path) {
        dialogs.fileAnswers.push_back(QString::fromStdString(path));
        Trigger("mnuFileItem", 1);
    }
};

TEST_F(MainWindowRecentTest, OpeningListedAndNewFilesReordersTheMenu) {
    Start();
    app->Set.ShowInputScreenOnLoad = 0;  // no parameters dialog in between: the window closes at the end
    std::vector<std::string> p;
    for (const char* name : {"a", "b", "c", "d", "e"}) p.push_back(WriteProject(std::string("projects/") + name + ".QIL", name));
    for (int i : {3, 2, 1, 0}) Open(p[i]);  // list a, b, c, d
    EXPECT_EQ(RecentCaptions(), (std::vector<std::string>{p[0], p[1], p[2], p[3]}));
    Open(p[2]);  // c: first and third change places
    EXPECT_EQ(RecentCaptions(), (std::vector<std::string>{p[2], p[1], p[0], p[3]}));
    Open(p[4]);  // e: the oldest drops off
    EXPECT_EQ(RecentCaptions(), (std::vector<std::string>{p[4], p[2], p[1], p[0]}));
    EXPECT_EQ(Entries(app->Set.FileMenu), RecentCaptions());

    // Choosing an entry opens it and moves it up the same way.
    window->MenuItem("mnuFileArray", 3)->trigger();
    EXPECT_EQ(app->Doc.ProjTitle, "b");
    EXPECT_EQ(RecentCaptions(), (std::vector<std::string>{p[1], p[2], p[4], p[0]}));

    // The list survives a restart.
    window->close();
    window.reset();
    Start();
    EXPECT_EQ(RecentCaptions(), (std::vector<std::string>{p[1], p[2], p[4], p[0]}));
    EXPECT_TRUE(window->MenuItem("mnuFileArray", 0)->isVisible());
}

TEST_F(MainWindowRecentTest, ShortCaptionsShowFileNames) {
    PrepareSettings([](Settings& s) { s.ShortRecentFiles = 1; });
    Start();
    Open(WriteProject("projects/Grube Süd.QIL", "x"));
    EXPECT_EQ(RecentCaptions(), std::vector<std::string>{"Grube Süd.QIL"});
}

TEST_F(MainWindowRecentTest, ALostFileIsReportedAndItsEntryStays) {
    Start();
    app->Set.ShowInputScreenOnLoad = 0;  // no parameters dialog holding the window between commands
    const std::string lost = WriteProject("projects/lost.QIL", "lost");
    const std::string kept = WriteProject("projects/kept.QIL", "kept");
    Open(lost);
    Open(kept);
    std::filesystem::remove(lost);
    messages.Answer(MsgBox::ResultRetry);
    messages.Answer(MsgBox::ResultCancel);
    window->MenuItem("mnuFileArray", 2)->trigger();
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].style, MsgBox::RetryCancel);
    EXPECT_NE(messages.Shown()[0].text.find("File not found"), std::string::npos);
    EXPECT_EQ(RecentCaptions(), (std::vector<std::string>{kept, lost}));
    // Still usable: the other entry opens.
    window->MenuItem("mnuFileArray", 1)->trigger();
    EXPECT_EQ(app->Doc.ProjTitle, "kept");
}

TEST_F(MainWindowRecentTest, NotKeptMeansNoEntries) {
    PrepareSettings([](Settings& s) { s.KeepFileNames = 0; });
    Start();
    Open(WriteProject("projects/a.QIL", "a"));
    EXPECT_TRUE(RecentCaptions().empty());
    EXPECT_EQ(app->Set.FileMenu.MaxLastFiles, 0);
}

TEST_F(MainWindowRecentTest, TheSaveBeforeAnOpenLeavesTheListToTheOpen) {
    Start();
    app->Set.ShowInputScreenOnLoad = 0;  // no parameters dialog holding the window between commands
    std::vector<std::string> p;
    for (const char* name : {"a", "b", "c", "d"}) p.push_back(WriteProject(std::string("projects/") + name + ".QIL", name));
    for (int i : {3, 2, 1, 0}) Open(p[i]);  // list a, b, c, d
    Trigger("mnuFileItem", 0);              // an untitled project
    app->Doc.ProjTitle = "saved on the way";
    app->Doc.ProjSaved = FlagFalse;
    const std::string saved = Path("projects/saved.QIL");
    dialogs.fileAnswers.push_back(QString::fromStdString(p[2]));   // open c
    dialogs.fileAnswers.push_back(QString::fromStdString(saved));  // the save of the untitled one
    messages.Answer(MsgBox::ResultYes);
    Trigger("mnuFileItem", 1);
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(app->Doc.ProjTitle, "c");
    // Only the open moved the list: c and a changed places; the saved file is not listed.
    EXPECT_EQ(RecentCaptions(), (std::vector<std::string>{p[2], p[1], p[0], p[3]}));
    EXPECT_EQ(Entries(app->Set.FileMenu), RecentCaptions());
}

// A settings file at its limit cannot take a new entry: the user is told the entry is not kept,
// and the file stays as it was.
TEST_F(MainWindowRecentTest, AnEntryTheSettingsFileCannotTakeIsTold) {
    Start();
    app->Set.ShowInputScreenOnLoad = 0;
    const std::string project = WriteProject("projects/a.QIL", "a");
    std::string ini = TestFiles::ReadBytes(IniPath());
    ini += "[Notes]\r\nText=" + std::string(UtilINI::MaxIniBytes - ini.size() - 40, 'n') + "\r\n";
    TestFiles::WriteBytes(IniPath(), ini);
    messages.Answer(MsgBox::ResultOK);
    Open(project);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text.rfind("\"" + project + "\" was not added to the recent files for the next start: "
                                             "the settings file could not be written (Path/File access error: ", 0), 0u)
        << messages.Shown()[0].text;
    EXPECT_EQ(TestFiles::ReadBytes(IniPath()), ini);
}
