// Who holds the main window: an input dialog keeps it closed to every command until the dialog
// closes, whichever other window closes in between; closing the main window ends the program's
// other windows with it; the Input menu's cost dialog.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "input/frmQUILParm.h"
#include "ModalDriver.h"
#include "options/frmVORNOpts.h"
#include "ResultsTestSupport.h"
#include "services/MainWindowHolds.h"
#include "TestFiles.h"
#include "VisibleWindow.h"
#include "tools/frmUnits.h"
#include "tools/frmVORNCost.h"

namespace {

void Click(QWidget* window, const char* button) {
    auto* b = window->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

std::vector<QWidget*> VisibleWindows() {
    std::vector<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) shown.push_back(w);
    return shown;
}

}  // namespace

TEST(MainWindowHolds, TheWindowTakesInputOnlyWhenTheLastHoldIsReleased) {
    QWidget main;
    MainWindowHolds holds(main);
    auto dialog = holds.Take();
    auto results = holds.Take();
    EXPECT_FALSE(main.isEnabled());
    results.Release();
    EXPECT_FALSE(main.isEnabled()) << "the input dialog still holds it";
    results.Release();  // a second release changes nothing
    EXPECT_FALSE(main.isEnabled());
    {
        auto moved = std::move(dialog);
        EXPECT_FALSE(main.isEnabled());
    }
    EXPECT_TRUE(main.isEnabled());
    EXPECT_FALSE(holds.Held());

    // A window's hold ends with the window, whether or not it said it closed.
    auto* window = new QDialog;
    holds.HoldUntil(window, &QDialog::finished);
    EXPECT_FALSE(main.isEnabled());
    delete window;
    EXPECT_TRUE(main.isEnabled());
}

// Open project A, Results, close the results window: the parameters dialog is still loaded, so
// neither File Open nor a recent file nor the toolbar may put project B under it; what OK stores
// and Save writes is project A's, in A's file, and B's file is never touched.
TEST_F(ResultsWindowTest, ClosingTheResultsWindowLeavesTheMainWindowToTheOpenDialog) {
    Start();
    const std::string a = WriteProject("projects/a.QIL", "project A");
    const std::string b = WriteProject("projects/b.QIL", "project B");
    const std::string bBefore = TestFiles::ReadBytes(b);
    ASSERT_TRUE(window->LoadProjFile(b));
    VisibleWindow<frmQUILParm>()->close();
    ASSERT_TRUE(window->LoadProjFile(a));  // b is now recent-file entry 2
    frmQUILParm* dialog = VisibleWindow<frmQUILParm>();
    ASSERT_NE(dialog, nullptr);
    Click(dialog, "cmdresults");
    ASSERT_NE(Host().Results(), nullptr);
    Host().Results()->close();
    EXPECT_FALSE(window->isEnabled());
    EXPECT_FALSE(window->TakesCommands());

    dialogs.fileAnswers.push_back(QString::fromStdString(b));
    window->mnuFileItem_Click(1);
    window->Toolbar1_ButtonClick(1);
    window->mnuFileArray_Click(2);
    EXPECT_FALSE(window->LoadProjFile(b));
    window->mnuFileItem_Click(0);
    EXPECT_TRUE(dialogs.fileRequests.empty()) << "no Open dialog while the parameters dialog is loaded";
    EXPECT_EQ(app->Doc.ProjFileName, a);
    EXPECT_EQ(app->Doc.ProjTitle, "project A");

    Click(dialog, "Command2");  // OK
    EXPECT_TRUE(window->isEnabled());
    window->mnuFileItem_Click(2);
    EXPECT_EQ(TestFiles::ReadBytes(b), bBefore);
    EXPECT_TRUE(Contains(TestFiles::ReadBytes(a), "\r\nproject A\r\n"));
}

// OK stores the dialog's values in the project: from then on it is unsaved, and the caption says so.
TEST_F(MainWindowTest, AnInputDialogsOkMarksTheCaptionUnsaved) {
    Start();
    app->Set.ShowInputScreenOnLoad = 0;
    const std::string path = WriteProject("projects/p.QIL", "p");
    ASSERT_TRUE(window->LoadProjFile(path));
    EXPECT_EQ(Caption(), "DELK: " + path);
    for (const int item : {1, 2}) {
        app->Doc.ProjSaved = FlagTrue;
        window->SetFormCaption();
        Trigger("mnuEditItem", item);
        QWidget* dialog = item == 1 ? static_cast<QWidget*>(VisibleWindow<frmQUILParm>()) : VisibleWindow<frmVORNCost>();
        ASSERT_NE(dialog, nullptr) << item;
        EXPECT_FALSE(window->isEnabled());
        Click(dialog, "Command2");
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(app->Doc.ProjSaved, FlagFalse);
        EXPECT_EQ(Caption(), "DELK: " + path + "*") << item;
    }
}

// The cost dialog's door: Input, Roof-Bolting Cost. Its Results shows the cost page in the
// results window, whose Change Input only closes it while the cost dialog is open.
TEST_F(MainWindowTest, InputMenuOpensTheCostDialogWithItsResults) {
    Start();
    QAction* item = window->MenuItem("mnuEditItem", 2);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Roof-Bolting &Cost...");
    item->trigger();
    frmVORNCost* cost = VisibleWindow<frmVORNCost>();
    ASSERT_NE(cost, nullptr);
    EXPECT_FALSE(window->isEnabled());
    EXPECT_EQ(app->Doc.InputKind, 2);
    bool sawCostPage = false;
    WhenModalShown<frmResTxtPlt>([&](frmResTxtPlt& results) {
        sawCostPage = results.CurPage() == 1 && !app->Doc.OutBuf[1].empty();
        Click(&results, "cmdChangeInput");
    });
    Click(cost, "cmdresults");
    EXPECT_TRUE(sawCostPage);
    EXPECT_EQ(VisibleWindow<frmVORNCost>(), cost) << "Change Input returns to the open cost dialog";
    EXPECT_FALSE(window->isEnabled());
    EXPECT_EQ(VisibleWindow<frmQUILParm>(), nullptr);
    Click(cost, "Command1");  // Cancel
    EXPECT_TRUE(window->isEnabled());
}

// Closing the main window closes every other window of the program: nothing is left running
// that could reopen an input dialog without it.
TEST_F(ResultsWindowTest, ClosingTheMainWindowClosesEveryOtherWindow) {
    enum class Other { Results, Graph, Options, UnitCalculator };
    for (const Other other : {Other::Results, Other::Graph, Other::Options, Other::UnitCalculator}) {
        SCOPED_TRACE(static_cast<int>(other));
        Start();
        app->Set.ShowInputScreenOnLoad = 0;
        app->Doc.ProjSaved = FlagTrue;
        bool modalClosed = false;
        switch (other) {
            case Other::Results:
                OpenResults();
                window->close();  // the close box of a window the results window holds
                break;
            case Other::Graph:
                OpenResults();
                ASSERT_NE(Host().ShowGraph(3), nullptr);
                window->close();
                break;
            case Other::Options:
                WhenModalShown<frmVORNOpts>([&](frmVORNOpts&) { window->close(); });
                Trigger("mnuUtilItem", 1);
                modalClosed = true;
                break;
            case Other::UnitCalculator:
                WhenModalShown<frmUnits>([&](frmUnits&) { window->close(); });
                Trigger("mnuUtilItem", 2);
                modalClosed = true;
                break;
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(VisibleWindows().empty());
        EXPECT_FALSE(window->TakesCommands());
        window->mnuEditItem_Click(1);  // what a left-over Change Input would call
        EXPECT_EQ(VisibleWindow<frmQUILParm>(), nullptr);
        if (modalClosed) {
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
        window.reset();
    }
}
