// Start-up: the settings file, the window and its menus, the reopened recent project and the
// project named on the command line.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "MainWindowTestSupport.h"
#include "VisibleWindow.h"
#include "input/frmQUILParm.h"
#include "tools/frmVORNCost.h"
#include "shell/HistoryWindow.h"
#include "text/FormCaption.h"
#include "text/Utilities.h"

// A first start with no settings file creates it and the program's document and cache folders, and
// comes up with an empty untitled project, no recent entries and no boxes.
TEST_F(MainWindowTest, FirstStartWritesSettingsAndShowsAnUntitledProject) {
    // The fixture must begin without a settings file, or this test would not cover a first start.
    ASSERT_FALSE(std::filesystem::exists(IniPath()));
    Start();
    EXPECT_TRUE(std::filesystem::exists(IniPath()));
    EXPECT_TRUE(std::filesystem::is_directory(Path("docs/MyHarrowmere/DELK")));
    EXPECT_TRUE(std::filesystem::is_directory(Path("cache/brindlecap/Temp")));
    EXPECT_NE(TestFiles::ReadBytes(IniPath()).find("INIFileVersion=201030"), std::string::npos);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Caption(), "DELK");  // the design caption until a command sets it
    EXPECT_EQ(app->Doc.ProjFileName, "Untitled");
    EXPECT_EQ(app->Doc.UnitSystem, 0);
    EXPECT_EQ(app->Doc.ProjSaved, FlagTrue);
    EXPECT_EQ(app->Doc.ProjEmpty, FlagTrue);
    EXPECT_FALSE(window->History()->isVisible());  // DisplayHistoryWin 0 on a new file
    EXPECT_TRUE(RecentCaptions().empty());
    // With an empty recent list the first recent-file slot stays hidden.
    EXPECT_FALSE(window->MenuItem("mnuFileArray", 0)->isVisible());
    EXPECT_TRUE(messages.Shown().empty());
}

// A settings file found only at the old place in the documents folder is moved to the settings
// path once, and its values stay in use.
TEST_F(MainWindowTest, ASettingsFileAtTheOldPlaceMovesOnceWithAHistoryLine) {
    PrepareSettings([](Settings& s) {
        s.DisplayHistoryWin = 1;
        s.EnableMainMenuToolbar = 0;
    });
    const std::string old = Path("docs/MyHarrowmere/DELK/DELK.INI");
    // The prepared file is renamed to the old place, so Start finds nothing at IniPath and only
    // the old file.
    std::filesystem::rename(IniPath(), old);
    Start();
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_NE(app->HistoryText.Text().find("Settings file moved from " + old + " to " + IniPath()), std::string::npos)
        << app->HistoryText.Text();
    EXPECT_EQ(app->Set.EnableMainMenuToolbar, 0);  // the moved file's settings are in use
    window->close();
    window.reset();

    // The second start finds the file already in place, so the history gets no move line.
    Start();  // nothing to move a second time
    EXPECT_EQ(app->HistoryText.Text().find("moved"), std::string::npos);
}

// A settings file replaced or left unread at start is told in a box, not only in the history.
TEST_F(MainWindowTest, ASettingsFileReplacedOrNotReadIsTold) {
    // Each case sets up one broken settings file, starts, expects exactly one exclamation box with
    // the given text, then removes the folder for the next case.
    const struct {
        const char* name;
        bool folder;  // a folder stands where the file should be: it cannot be read
        std::string text;
    } cases[] = {
        {"another version", false, "Settings file of another version replaced; the old file was kept as " + IniPath() + ".bak."},
        {"not readable", true, "Settings file could not be read (Path/File access error: " + IniPath() +
                                   "); the built-in settings are in use."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is recreated on each pass because the end of the previous pass removed it
        // with everything in it.
        std::filesystem::create_directories(Path("conf/brindlecap"));
        if (c.folder) {
            std::filesystem::create_directory(IniPath());
        } else {
            // A version other than the 201030 that a first start writes marks the file as another
            // version's, so it is replaced and kept as .bak.
            TestFiles::WriteBytes(IniPath(), "[Version]\r\nINIFileVersion=201020\r\n");
        }
        // The answer is queued before Start because the box is shown during start-up.
        messages.Answer(MsgBox::ResultOK);
        Start();
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, c.text);
        EXPECT_EQ(messages.Shown()[0].style, MsgBox::OKOnly + MsgBox::Exclamation);
        window->close();
        window.reset();
        // Clearing the recorded boxes lets the next case expect exactly one again.
        messages.Reset();
        std::filesystem::remove_all(Path("conf/brindlecap"));
    }
}

// The copy of the settings file's old content that a save killed while it wrote the file in
// place left is told in a box, with its history line, before what became of the file; the
// copy and the file stay as they are.
TEST_F(MainWindowTest, ACopyAnInterruptedSaveOfTheSettingsKeptIsTold) {
    // The history window is turned on so the test can check that the box's text also lands in the
    // history.
    PrepareSettings([](Settings& s) { s.DisplayHistoryWin = 1; });
    // A file of this name beside the settings file is taken as the copy an interrupted save left.
    const std::string copy = Path("conf/brindlecap/.~delk-kept-Ab12Cd-DELK.INI");
    TestFiles::WriteBytes(copy, "the old settings");
    const std::string settings = TestFiles::ReadBytes(IniPath());
    messages.Answer(MsgBox::ResultOK);
    Start();
    ASSERT_EQ(messages.Shown().size(), 1u);
    const std::string told = messages.Shown()[0].text;
    // The box names the settings path and the copy and tells the user to quit and put the copy in
    // place; the program itself leaves both files as they are.
    EXPECT_TRUE(told.starts_with("A save of \"" + IniPath() + "\" was interrupted before it finished")) << told;
    EXPECT_TRUE(Contains(told, "Its old content is kept in \"" + copy + "\".")) << told;
    EXPECT_TRUE(Contains(told, "quit the program, put that copy in the place of \"" + IniPath() + "\"")) << told;
    EXPECT_EQ(messages.Shown()[0].style, MsgBox::OKOnly + MsgBox::Exclamation);
    EXPECT_TRUE(Contains(app->HistoryText.Text(), told)) << app->HistoryText.Text();
    EXPECT_EQ(TestFiles::ReadBytes(IniPath()), settings);
    EXPECT_EQ(TestFiles::ReadBytes(copy), "the old settings");
    window->close();
    window.reset();
    messages.Reset();

    // Another version's file, replaced at start: the copy first, then the replacement.
    TestFiles::WriteBytes(IniPath(), "[Version]\r\nINIFileVersion=201020\r\n");
    // Two answers: one for the copy's box and one for the replacement's, which must be shown in
    // that order.
    messages.Answer(MsgBox::ResultOK);
    messages.Answer(MsgBox::ResultOK);
    Start();
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].text, told);
    EXPECT_TRUE(messages.Shown()[1].text.starts_with("Settings file of another version replaced"))
        << messages.Shown()[1].text;
    // Replacing the settings file does not touch the kept copy.
    EXPECT_EQ(TestFiles::ReadBytes(copy), "the old settings");
}

TEST_F(MainWindowTest, ExportsOlderThanAWeekAreRemovedAtStart) {
    const std::filesystem::path exports = Path("cache/brindlecap/Exports");
    std::filesystem::create_directories(exports);
    TestFiles::WriteBytes(exports / "Graph 0 old.xlsx", "x");
    TestFiles::WriteBytes(exports / "Graph 1 recent.xlsx", "x");
    // The old export's time is set eight days back, past the one-week limit; the other file keeps
    // its fresh time and must survive.
    std::filesystem::last_write_time(exports / "Graph 0 old.xlsx",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 8));
    Start();
    EXPECT_FALSE(std::filesystem::exists(exports / "Graph 0 old.xlsx"));
    EXPECT_TRUE(std::filesystem::exists(exports / "Graph 1 recent.xlsx"));
}

// Checks each menu item by menu name and index for caption, shortcut and HelpContextID property,
// then the separators, enabled states and the four top-level menus.
TEST_F(MainWindowTest, MenusCarryTheirCaptionsShortcutsAndHelpContexts) {
    Start();
    struct Item {
        const char* menu;
        int index;
        const char* caption;
        const char* shortcut;
        int helpContext;
    };
    const Item items[] = {
        {"mnuFileItem", 0, "&New", "Ctrl+N", 1100},
        {"mnuFileItem", 1, "&Open...", "Ctrl+O", 1200},
        {"mnuFileItem", 2, "&Save ", "Ctrl+S", 1300},
        {"mnuFileItem", 3, "Save &As...", "", 1400},
        {"mnuFileItem", 5, "Printer Set&up...", "", 1500},
        {"mnuFileItem", 6, "&Print", "Ctrl+P", 1550},
        {"mnuFileItem", 7, "Print Pre&view...", "", 1600},
        {"mnuFileItem", 9, "&View Source Files...", "Ctrl+B", 1700},
        {"mnuFileItem", 11, "E&xit", "", 1800},
        {"mnuEditItem", 0, "Project &Description...", "", 2000},
        {"mnuEditItem", 1, "Project &Parameters...", "Ctrl+E", 2000},
        {"mnuUtilItem", 0, "&Settings...", "", 4100},
        {"mnuUtilItem", 1, "&Options...", "", 4200},
        {"mnuUtilItem", 2, "&Unit Conversions...", "", 4300},
        {"mnuUtilItem", 3, "&File Conversion...", "", 4400},
        {"mnuUtilItem", 5, "&Clear History Window", "", 4000},
        {"mnuUtilItem", 6, "Close History &Window", "", 4000},
        {"mnuUtilItem", 7, "Co&py History &Window", "", 4000},
        {"mnuHelpItem", 0, "Help &Contents...", "F1", 5000},
        {"mnuHelpItem", 1, "Help &Index...", "", 5000},
        {"mnuHelpItem", 2, "Help in &PDF format...", "", 0},
        {"mnuHelpItem", 4, "&Resource Files...", "", 5040},
        {"mnuHelpItem", 6, "&Disclaimer...", "", 5020},
        {"mnuHelpItem", 8, "Program Updates...", "", 5030},
        {"mnuHelpItem", 10, "&About the Program...", "", 5010},
    };
    // The ASSERT stops at the first missing item, since the checks after it would use a null
    // action.
    for (const auto& item : items) {
        QAction* action = window->MenuItem(item.menu, item.index);
        ASSERT_NE(action, nullptr) << item.menu << item.index;
        EXPECT_EQ(action->text().toStdString(), item.caption);
        EXPECT_EQ(action->shortcut().toString().toStdString(), item.shortcut) << item.caption;
        EXPECT_EQ(action->property("HelpContextID").toInt(), item.helpContext) << item.caption;
    }
    // Indexes 4, 8 and 10 of the File menu are left out of the table because they are separators.
    for (int separator : {4, 8, 10}) EXPECT_TRUE(window->MenuItem("mnuFileItem", separator)->isSeparator());
    // The windows behind these come later; their items stand disabled.
    EXPECT_TRUE(window->MenuItem("mnuEditItem", 0)->isEnabled());
    EXPECT_TRUE(window->MenuItem("mnuEditItem", 1)->isEnabled());
    for (int i : {0, 1, 2, 3, 5, 6, 7, 9}) EXPECT_TRUE(window->MenuItem("mnuFileItem", i)->isEnabled());
    for (int i : {0, 1, 2, 3}) EXPECT_TRUE(window->MenuItem("mnuUtilItem", i)->isEnabled()) << i;
    for (int i : {0, 1, 2, 4, 6, 8, 10}) EXPECT_TRUE(window->MenuItem("mnuHelpItem", i)->isEnabled()) << i;
    for (int separator : {3, 5, 7, 9}) EXPECT_TRUE(window->MenuItem("mnuHelpItem", separator)->isSeparator());
    EXPECT_TRUE(window->MenuItem("mnuUtilItem", 4)->isSeparator());

    struct TopMenu {
        const char* name;
        const char* caption;
        int helpContext;
    };
    const TopMenu menus[] = {{"mnuFile", "&File", 1000}, {"mnuEdit", "&Input", 2000},
                             {"mnuUtil", "&Utilities", 4000}, {"mnuHelp", "&Help", 5000}};
    // The menu bar must hold exactly these four menus in this order.
    const QList<QAction*> bar = window->menuBar()->actions();
    ASSERT_EQ(bar.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bar[i]->objectName().toStdString(), menus[i].name);
        EXPECT_EQ(bar[i]->text().toStdString(), menus[i].caption);
        EXPECT_EQ(bar[i]->property("HelpContextID").toInt(), menus[i].helpContext) << menus[i].name;
    }
}

TEST_F(MainWindowTest, ToolbarAndVersionLabel) {
    Start();
    auto* toolbar = window->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    ASSERT_NE(toolbar, nullptr);
    EXPECT_TRUE(toolbar->isVisible());
    const char* tips[] = {"Open Data File", "Save Data File", "Print Data File", "Edit Description",
                          "Edit Roof Bolt System Data"};
    for (int i = 0; i < 5; ++i) {
        auto* button = window->findChild<QAction*>(QStringLiteral("Toolbar1_%1").arg(i + 1));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip().toStdString(), tips[i]);
        EXPECT_FALSE(button->icon().isNull());
    }
    // Open and Save run the File menu's commands.
    window->findChild<QAction*>(QStringLiteral("Toolbar1_1"))->trigger();
    window->findChild<QAction*>(QStringLiteral("Toolbar1_2"))->trigger();
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(dialogs.fileRequests[0].mode, FileDialogRequest::Mode::Open);
    EXPECT_EQ(dialogs.fileRequests[1].mode, FileDialogRequest::Mode::Save);
    auto* label = window->findChild<QLabel*>(QStringLiteral("lblver"));
    ASSERT_NE(label, nullptr);
    // The version label keeps a trailing blank after the number.
    EXPECT_EQ(label->text().toStdString(), "1.0.34 ");
    // The logo comes from the program's resources at its full size.
    auto* logo = window->findChild<QWidget*>(QStringLiteral("Picture1"));
    ASSERT_NE(logo, nullptr);
    // A size hint equal to the logo's full image size shows it was not scaled down.
    EXPECT_EQ(logo->sizeHint(), QSize(500, 281));
}

// History window on and toolbar off in the settings must show at start, and with the history shown
// its copy item is enabled.
TEST_F(MainWindowTest, WindowOptionsFromTheSettings) {
    PrepareSettings([](Settings& s) {
        s.DisplayHistoryWin = 1;
        s.EnableMainMenuToolbar = 0;
    });
    Start();
    EXPECT_TRUE(window->History()->isVisible());
    EXPECT_FALSE(window->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->isVisible());
    EXPECT_TRUE(window->MenuItem("mnuUtilItem", 7)->isEnabled());
    // The window fits the screen it is on.
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_LE(window->width(), screen.width());
    EXPECT_LE(window->height(), screen.height());
}

TEST_F(MainWindowTest, CommandLineFileWithBlanksAndLettersBeyondAscii) {
    // The first start only writes the project; the window is then closed so that the second start
    // reads the command line.
    Start();
    const std::string path = WriteProject("projects/Grube Müller 1.QIL", "Nordfeld");
    window->close();
    window.reset();
    // The quotes keep the blanks from splitting the path into several arguments.
    options.commandLine = "\"" + path + "\"";
    Start();
    EXPECT_EQ(app->Doc.ProjFileName, path);
    EXPECT_EQ(app->Doc.ProjTitle, "Nordfeld");
    EXPECT_EQ(Caption(), "DELK: " + Utilities::ShortenedProjectPath(path));
    EXPECT_EQ(app->Set.FileMenu.LastFileLong[0], path);
}

TEST_F(MainWindowTest, RelativeCommandLinePathIsTakenFromTheCurrentFolder) {
    Start();
    const std::string path = WriteProject("projects/mine.QIL", "relative");
    window->close();
    window.reset();
    // The current folder is changed only around Start and restored before the checks, so a failing
    // check does not leave later tests running inside projects.
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(Path("projects"));
    options.commandLine = "mine.QIL";
    Start();
    std::filesystem::current_path(before);
    EXPECT_EQ(app->Doc.ProjFileName, path);
    EXPECT_EQ(app->Doc.ProjTitle, "relative");
}

// A command-line file that does not exist is reported in a Retry/Cancel box; Cancel leaves the
// untitled project and adds no recent entry.
TEST_F(MainWindowTest, MissingCommandLineFileIsReportedAndTheProgramGoesOn) {
    options.commandLine = Path("projects/none.QIL");
    messages.Answer(MsgBox::ResultCancel);  // Retry or Cancel
    Start();
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_NE(messages.Shown()[0].text.find("(53)"), std::string::npos);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(app->Doc.ProjEmpty, FlagTrue);
    EXPECT_TRUE(RecentCaptions().empty());
}

// With the input screen on, the parameters dialog opens once, on the project that stays open.
TEST_F(MainWindowTest, LastFileReopensFirstThenTheCommandLineFile) {
    Start();
    const std::string recent = WriteProject("projects/recent.QIL", "recent");
    const std::string named = WriteProject("projects/named.QIL", "named");
    window->close();
    window.reset();
    // Settings are prepared after the window is gone so the next start reads them: one recent
    // entry, plus the options to reopen it and to show the parameters dialog.
    PrepareSettings([&](Settings& s) {
        s.LoadLastInputFile = 1;
        s.ShowInputScreenOnLoad = 1;
        s.FileMenu.MaxLastFiles = 1;
        s.FileMenu.LastFile[0] = "recent.QIL";
        s.FileMenu.LastFileLong[0] = recent;
    });
    options.commandLine = named;
    Start();
    EXPECT_EQ(app->Doc.ProjTitle, "named");
    // The command-line file opens after the reopened recent one, so it heads the list and stays
    // the open project.
    EXPECT_EQ(RecentCaptions(), (std::vector<std::string>{named, recent}));
    EXPECT_TRUE(window->MenuItem("mnuFileArray", 0)->isVisible());
    std::vector<frmQUILParm*> dialogs;
    // Only visible parameters dialogs among the top-level widgets are counted; a second one would
    // mean the dialog also opened for the project that was replaced.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<frmQUILParm*>(w); dialog && dialog->isVisible()) dialogs.push_back(dialog);
    ASSERT_EQ(dialogs.size(), 1u);
    dialogs[0]->close();
}

namespace {

// Tells whether any widget was given the wait cursor.
class WaitCursorSeen final : public QObject {
public:
    // Set once any watched widget changes to the wait cursor and never reset.
    bool seen = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<QWidget*>(watched);
        // Only widgets are checked, and the cursor is read after the change, so a change back to
        // the arrow does not count.
        if (event->type() == QEvent::CursorChange && widget && widget->cursor().shape() == Qt::WaitCursor)
            seen = true;
        // Returning false lets every event go on to its target.
        return false;
    }
};

}  // namespace

// The wait cursor shows while a project that may take long opens. A real project opens before
// the pointer could change, faster than the cursor itself loads: neither its open at start nor
// the parameters dialog that follows sets it, nor the cost dialog, built as fast.
TEST_F(MainWindowTest, WaitCursorOnlyWhileALargeProjectOpens) {
    Start();
    const std::string small = WriteProject("projects/small.QIL", "small");
    Document doc;
    // Builds a fresh document through the same new-file call used at start-up, to be grown and
    // saved as the large project.
    DELK::FileNew(doc, DesignDefaults{}, app->Cat, 0, 0, DELK::FileNewAtStartUp, none_);
    while (doc.ProjDescription.size() <= DELK::SlowOpenBytes) doc.ProjDescription += std::string(58, 'x') + "\r\n";
    const std::string large = Path("projects/large.QIL");
    ASSERT_TRUE(DELK::FileSave(doc, large, none_).ok);
    window->close();
    window.reset();
    PrepareSettings([](Settings& s) { s.ShowInputScreenOnLoad = 1; });
    WaitCursorSeen waits;
    // Installed on the application, the filter sees the events of every object from here on,
    // through the small project's open and both dialogs.
    qApp->installEventFilter(&waits);
    options.commandLine = small;
    Start();
    auto* dialog = VisibleWindow<frmQUILParm>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(waits.seen);
    dialog->close();
    // mnuEditItem_Click(2) is expected to open the cost dialog, which is looked up below as a
    // child of the window.
    window->mnuEditItem_Click(2);
    auto* cost = window->findChild<frmVORNCost*>();
    ASSERT_NE(cost, nullptr);
    EXPECT_FALSE(waits.seen);
    cost->close();

    // Only this open of a file past SlowOpenBytes may set the wait cursor.
    ASSERT_TRUE(window->LoadProjFile(large, false));
    // The filter is removed before the checks because waits is a local and must not outlive its
    // registration.
    qApp->removeEventFilter(&waits);
    EXPECT_TRUE(waits.seen);
    // After the open, the window's own cursor is back to the arrow.
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor) << "the pointer is back to the default";
}

// Reopening the last file with no recent entries opens nothing and shows no box.
TEST_F(MainWindowTest, LastFileSettingWithAnEmptyListOpensNothing) {
    PrepareSettings([](Settings& s) { s.LoadLastInputFile = 1; });
    Start();
    EXPECT_EQ(app->Doc.ProjFileName, "Untitled");
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(MainWindowTest, LostLastFileIsReportedAndStartUpGoesOn) {
    PrepareSettings([&](Settings& s) {
        s.LoadLastInputFile = 1;
        // MaxMainMenu set to 1 is expected to start the window maximized, which is checked below.
        s.MaxMainMenu = 1;
        s.FileMenu.MaxLastFiles = 1;
        s.FileMenu.LastFile[0] = "gone.QIL";
        s.FileMenu.LastFileLong[0] = Path("projects/gone.QIL");
    });
    messages.Answer(MsgBox::ResultCancel);
    Start();
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].style, MsgBox::RetryCancel);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(app->Doc.ProjFileName, "Untitled");
    // The lost file keeps its recent entry after the Cancel.
    EXPECT_EQ(RecentCaptions(), std::vector<std::string>{Path("projects/gone.QIL")});
}

// A settings file of this build that holds only its version: every missing key reads as a new
// file holds it, so project files show in the Open dialog and the toolbar is there.
TEST_F(MainWindowTest, SettingsFileHoldingOnlyItsVersionGivesTheDefaults) {
    // The empty lambda still prepares the settings folder; the file is then overwritten so that it
    // holds only its version line.
    PrepareSettings([](Settings&) {});
    TestFiles::WriteBytes(IniPath(), "[Version]\r\nINIFileVersion=201030\r\n");
    Start();
    EXPECT_EQ(app->Set.FileExtension, "QIL");
    EXPECT_EQ(app->Set.EnableMainMenuToolbar, 1);
    EXPECT_TRUE(window->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->isVisible());
    // A nullopt answer cancels the Open dialog; only the request the dialog was opened with is
    // checked.
    dialogs.fileAnswers.push_back(std::nullopt);
    Trigger("mnuFileItem", 1);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    // The selected filter comes from the default extension QIL, offered in upper and lower case.
    EXPECT_EQ(dialogs.fileRequests[0].selectedFilter.toStdString(), "DELK Files (*.QIL *.qil)");
}
