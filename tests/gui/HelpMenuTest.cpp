// The Help menu: About, the disclaimer at start and from the menu, the manual and the
// reference documents.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <filesystem>

#include "help/frmDisclaimer.h"
#include "help/frmResource.h"
#include "help/HelpMenu.h"
#include "MainWindowTestSupport.h"
#include "ModalDriver.h"

namespace {

// Finds a push button by object name anywhere under the given window and clicks it. The ASSERT_NE
// in this void helper only returns from the helper, so the calling test goes on, with the missing
// name in the failure message.
void Click(QWidget& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

// How the user leaves the disclaimer.
enum class Leave { Accept, AcceptTicked, Refuse, CloseBox };

// Arranges how the next modal frmDisclaimer will be answered, so it must be called before the
// action that opens the window. When shownTicked is given, it receives the state of the "chkShow"
// box as the window first appeared, before this helper changes it.
void AnswerDisclaimer(Leave leave, bool* shownTicked = nullptr) {
    WhenModalShown<frmDisclaimer>([leave, shownTicked](frmDisclaimer& d) {
        auto* box = d.findChild<QCheckBox*>(QStringLiteral("chkShow"));
        if (shownTicked) *shownTicked = box->isChecked();
        switch (leave) {
            // AcceptTicked ticks the box and falls through to the same accept click as Accept, so
            // the two differ only in the box's state at the moment of accepting.
            case Leave::AcceptTicked: box->setChecked(true); [[fallthrough]];
            case Leave::Accept: Click(d, "Command1"); break;
            case Leave::Refuse: Click(d, "cmdNoAccept"); break;
            case Leave::CloseBox: d.close(); break;
        }
    });
}

}  // namespace

TEST_F(MainWindowTest, AboutBoxNamesProgramVersionAndDate) {
    Start();
    LogHistory();
    const std::string before = app->HistoryText.Text();
    // The OK answer is queued before the menu item fires, because the message box it opens is
    // modal and takes its answer from this queue.
    messages.Answer(MsgBox::ResultOK);
    Trigger("mnuHelpItem", 10);
    ASSERT_EQ(messages.Shown().size(), 1u);
    const MessageBoxRequest& box = messages.Shown()[0];
    EXPECT_EQ(box.title, "About the DELK Program");
    EXPECT_EQ(box.style, MsgBox::Information);
    EXPECT_EQ(box.context, 1000);
    EXPECT_TRUE(box.text.starts_with("DELK\r\n\nVersion: 1.0.34\r\n\nRevision Date: 07-May-2023\r\n\n")) << box.text;
    EXPECT_TRUE(Contains(box.text, "   Brindlecap project\r\n"));
    // The About box leaves the history text unchanged, unlike the manual's and resource files'
    // messages, which are written there with a "Message: " prefix.
    EXPECT_EQ(app->HistoryText.Text(), before);  // not logged
}

TEST_F(MainWindowTest, ManualMissingIsReportedAndLogged) {
    Start();
    LogHistory();
    messages.Answer(MsgBox::ResultOK);
    Trigger("mnuHelpItem", 2);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Help file (DELK.PDF) not available");
    EXPECT_EQ(messages.Shown()[0].title, "Brindlecap");
    EXPECT_TRUE(Contains(app->HistoryText.Text(), "Message: Help file (DELK.PDF) not available"));
    EXPECT_TRUE(launcher.requests.empty());
}

// The launcher's first request raises no message. Pushing false onto launcher.answers makes the
// next open fail, which shows "Operation Failed" and adds two history lines: the path not opened
// and the message.
TEST_F(MainWindowTest, ManualOpensWithTheDesktopViewer) {
    TestFiles::WriteBytes(Path("app/DELK.PDF"), "%PDF-1.4\n");
    Start();
    LogHistory();
    Trigger("mnuHelpItem", 2);
    ASSERT_EQ(launcher.requests.size(), 1u);
    EXPECT_TRUE(launcher.requests[0].document);
    EXPECT_EQ(launcher.requests[0].target.toStdString(), Path("app/DELK.PDF"));
    // A viewer that cannot open it.
    launcher.answers.push_back(false);
    messages.Answer(MsgBox::ResultOK);
    Trigger("mnuHelpItem", 2);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Operation Failed");
    EXPECT_TRUE(Contains(app->HistoryText.Text(), "Not opened: " + Path("app/DELK.PDF")));
    EXPECT_TRUE(Contains(app->HistoryText.Text(), "Message: Operation Failed"));
}

TEST_F(MainWindowTest, ResourceFilesOpenOrNameTheMissingPath) {
    TestFiles::WriteBytes(Path("app/DELK.PDF"), "%PDF-1.4\n");
    TestFiles::WriteBytes(Path("app/DELK-Method.pdf"), "%PDF-1.4\n");
    Start();
    // Two OKs are queued for the two messages this test expects: the missing report and the failed
    // view.
    messages.Answer(MsgBox::ResultOK);
    messages.Answer(MsgBox::ResultOK);
    // The launcher answers are used in request order. cmdView_7 gets true and cmdView_0 gets
    // false. cmdView_2 never reaches the launcher because its file is missing, so only two
    // requests are recorded.
    launcher.answers = {true, false};
    WhenModalShown<frmResource>([](frmResource& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Resource Files"));
        EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("cmdView_0"))->text(), QStringLiteral("Ostravine"));
        EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("cmdView_7"))->text(), QStringLiteral("Brindlecap"));
        const auto button = [&w](int i) { return w.findChild<QPushButton*>(QStringLiteral("cmdView_%1").arg(i)); };
        // Focus goes 2 to 6 to 3, and 5 to 7, so Tab moves down one column of buttons before going
        // across.
        EXPECT_EQ(button(2)->nextInFocusChain(), button(6)) << "Tab goes down the left column first";
        EXPECT_EQ(button(6)->nextInFocusChain(), button(3));
        EXPECT_EQ(button(5)->nextInFocusChain(), button(7));
        Click(w, "cmdView_7");  // the manual, shipped with the program
        Click(w, "cmdView_2");  // a report the user has not placed yet
        Click(w, "cmdView_0");  // the design method, which the viewer fails to open
        Click(w, "Command1");
    });
    Trigger("mnuHelpItem", 4);
    ASSERT_EQ(launcher.requests.size(), 2u);
    EXPECT_EQ(launcher.requests[0].target.toStdString(), Path("app/DELK.PDF"));
    EXPECT_EQ(launcher.requests[1].target.toStdString(), Path("app/DELK-Method.pdf"));
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].text,
              "Resource file (" + Path("docs/MyHarrowmere/DELK/RoofScreening.pdf") + ") not available");
    EXPECT_EQ(messages.Shown()[1].text, "Operation Failed");
    EXPECT_EQ(messages.Shown()[1].title, "Brindlecap");
}

struct StartCase {
    const char* name;
    Leave leave;
    bool started;
    // This is the ShowDisclaim value the settings file must hold after the start. Only the ticked
    // accept sets it to 0.
    int16_t showDisclaimAfter;  // in the settings file
};
// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class DisclaimerAtStartTest : public MainWindowTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(DisclaimerAtStartTest, Answer) {
    const StartCase& c = GetParam();
    // With no disclaimer presenter set, Start shows the real frmDisclaimer, which AnswerDisclaimer
    // drives.
    options.disclaimer = nullptr;  // the real window
    // Starts true, so the EXPECT_FALSE below also proves the callback ran and saw the box
    // unticked.
    bool shownTicked = true;
    AnswerDisclaimer(c.leave, &shownTicked);
    Start();
    EXPECT_FALSE(shownTicked);
    // Refusing or closing the disclaimer at start leaves no main window, and no message box is
    // shown on the way.
    EXPECT_EQ(window != nullptr, c.started);
    if (window) {
        EXPECT_TRUE(window->isVisible());
    }
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_TRUE(Contains(TestFiles::ReadBytes(IniPath()), "ShowDisclaim=" + std::to_string(c.showDisclaimAfter)));
}

INSTANTIATE_TEST_SUITE_P(
    Leaves, DisclaimerAtStartTest,
    ::testing::Values(StartCase{"Accept", Leave::Accept, true, 1}, StartCase{"AcceptTicked", Leave::AcceptTicked, true, 0},
                      StartCase{"Refuse", Leave::Refuse, false, 1}, StartCase{"CloseBox", Leave::CloseBox, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, NoDisclaimerAtStartWhenSwitchedOff) {
    // With ShowDisclaim already 0, the stub presenter must never be called, so asked stays 0 while
    // the window still opens.
    PrepareSettings([](Settings& s) { s.ShowDisclaim = 0; });
    int asked = 0;
    options.disclaimer = [&asked] {
        ++asked;
        return DisclaimerAnswer{true, false};
    };
    Start();
    EXPECT_EQ(asked, 0);
    ASSERT_NE(window, nullptr);
}

TEST_F(MainWindowTest, DisclaimerWindowTextAndCaption) {
    frmDisclaimer d(QStringLiteral("delk"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Disclaimer for DELK"));
    const QString text = d.findChild<QLabel*>(QStringLiteral("lblDisclaimer"))->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Disclaimer of Liability Clause\n\nThis software is provided 'AS IS'")));
    EXPECT_FALSE(d.findChild<QCheckBox*>(QStringLiteral("chkShow"))->isChecked());
    // The window carries its help context as a dynamic property named HelpContextID.
    EXPECT_EQ(d.property("HelpContextID").toInt(), 5020);
}

struct MenuCase {
    const char* name;
    Leave leave;
    bool unsaved;
    // These are queued in order as the answers to the save question. Their count must equal the
    // number of messages shown, so cases with nothing unsaved expect none.
    std::vector<int32_t> answers;  // to the save question
    bool running;                  // the program still runs afterwards
};
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class DisclaimerFromHelpTest : public MainWindowTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(DisclaimerFromHelpTest, Answer) {
    const MenuCase& c = GetParam();
    PrepareSettings([](Settings& s) { s.ShowDisclaim = 0; });
    Start();
    // Start used a stub presenter. An empty one makes the help module open the real disclaimer
    // window for the menu item.
    window->Help().SetDisclaimerPresenter({});  // the real window from here on
    if (c.unsaved) {
        app->Doc.ProjTitle = "unsaved work";
        // Marking the project unsaved makes a refusal ask "Save changes to: Untitled?" before the
        // program ends.
        app->Doc.ProjSaved = FlagFalse;
    }
    for (int32_t answer : c.answers) messages.Answer(answer);
    bool shownTicked = true;
    AnswerDisclaimer(c.leave, &shownTicked);
    Trigger("mnuHelpItem", 6);
    EXPECT_FALSE(shownTicked);  // shown unticked although it is off for the start
    EXPECT_EQ(window->isVisible(), c.running);
    EXPECT_EQ(messages.Shown().size(), c.answers.size());
    if (!c.answers.empty()) {
        EXPECT_EQ(messages.Shown()[0].text, "Save changes to: Untitled?");
    }
    EXPECT_EQ(app->Set.ShowDisclaim, 0);  // accepting unticked never switches it back on
    // When the refusal ended the program, the window pointer is released here.
    if (!c.running) window.reset();
}

// For example, in CloseBoxAsksToSaveAndCancelStays closing the disclaimer asks to save, Cancel
// keeps the program running, and exactly one message is shown. With No instead, the program ends.
// Accepting with unsaved work asks nothing.
INSTANTIATE_TEST_SUITE_P(
    Leaves, DisclaimerFromHelpTest,
    ::testing::Values(MenuCase{"Accept", Leave::Accept, false, {}, true},
                      MenuCase{"AcceptWithUnsavedChanges", Leave::Accept, true, {}, true},
                      MenuCase{"Refuse", Leave::Refuse, false, {}, false},
                      MenuCase{"CloseBox", Leave::CloseBox, false, {}, false},
                      MenuCase{"RefuseAsksToSaveAndNoEnds", Leave::Refuse, true, {MsgBox::ResultNo}, false},
                      MenuCase{"CloseBoxAsksToSaveAndCancelStays", Leave::CloseBox, true, {MsgBox::ResultCancel}, true}),
    [](const auto& info) { return std::string(info.param.name); });
