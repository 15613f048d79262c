// The main window's way into the parameters dialog: the Input menu, the toolbar, File New and
// Open with "show input screen on load", and the pages of a results run.
#include <QApplication>
#include <QBackingStore>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "Eventually.h"
#include "input/frmQUILParm.h"
#include "MainWindowTestSupport.h"
#include "parms/ParmsLoad.h"
#include "VisibleWindow.h"
#include "results/frmResTxtPlt.h"
#include "results/ResultsWindows.h"
#include "SampleProjects.h"

namespace {

frmQUILParm* OpenDialog() { return VisibleWindow<frmQUILParm>(); }

}  // namespace

TEST_F(MainWindowTest, InputMenuAndToolbarOpenTheParametersDialogWithTheMainWindowDisabled) {
    Start();
    for (const bool byToolbar : {false, true}) {
        if (byToolbar) window->findChild<QAction*>(QStringLiteral("Toolbar1_5"))->trigger();
        else Trigger("mnuEditItem", 1);
        frmQUILParm* dialog = OpenDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->isModal());
        EXPECT_FALSE(window->isEnabled());
        EXPECT_EQ(app->Doc.InputFormOpen, -1);
        window->mnuEditItem_Click(1);  // one dialog at a time
        int open = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmQUILParm*>(w) && w->isVisible()) ++open;
        EXPECT_EQ(open, 1);
        window->close();  // a disabled window takes no close request
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(dialog->isVisible());
        dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(app->Doc.InputFormOpen, 0);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(OpenDialog(), nullptr);
    }
}

TEST_F(MainWindowTest, NewAndOpenShowTheDialogWhenTheSettingAsks) {
    Start();
    const std::string path = WriteProject("projects/one.rbp", "One");
    for (const int16_t setting : {int16_t{0}, int16_t{1}}) {
        app->Set.ShowInputScreenOnLoad = setting;
        Trigger("mnuFileItem", 0);
        EXPECT_EQ(OpenDialog() != nullptr, setting == 1);
        if (frmQUILParm* dialog = OpenDialog()) dialog->close();
        window->LoadProjFile(path);
        EXPECT_EQ(OpenDialog() != nullptr, setting == 1);
        if (frmQUILParm* dialog = OpenDialog()) dialog->close();
        EXPECT_TRUE(window->isEnabled());
    }
}

// Results in the parameters dialog opens the results window on page 1, beside the dialog; a
// second run shows the new pages at once; Change Input returns to the dialog.
TEST_F(MainWindowTest, ResultsRunOpensTheResultsWindowAndChangeInputReturns) {
    Start();
    app->Doc.ProjectParms = SampleProjects::DialogExample();
    Trigger("mnuEditItem", 1);
    frmQUILParm* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton*>(QStringLiteral("cmdresults"))->click();
    frmResTxtPlt* results = ResultsWindows::Of(*window).Results();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(dialog->isVisible());  // the dialog stays open
    EXPECT_EQ(results->CurPage(), 1);
    auto shown = [&] {
        return results->findChild<QPlainTextEdit*>(QStringLiteral("RichTextBox1"))->toPlainText().toStdString();
    };
    EXPECT_NE(shown().find("[DELK CALCULATIONS]"), std::string::npos);
    EXPECT_FALSE(window->isEnabled());

    // A second run while the window is open: the same window, the new page 1 at once.
    auto* depth = dialog->findChild<QLineEdit*>(QStringLiteral("txtDepthofCover"));
    ASSERT_NE(depth, nullptr);
    depth->setText(QStringLiteral("650"));
    results->Command5_Click();
    dialog->findChild<QPushButton*>(QStringLiteral("cmdresults"))->click();
    EXPECT_EQ(ResultsWindows::Of(*window).Results(), results);
    EXPECT_EQ(results->CurPage(), 0);
    EXPECT_NE(shown().find("650"), std::string::npos);

    // Change Input while the dialog is open only closes the results window.
    results->findChild<QPushButton*>(QStringLiteral("cmdChangeInput"))->click();
    ASSERT_EVENTUALLY(ResultsWindows::Of(*window).Results() == nullptr);
    EXPECT_EQ(OpenDialog(), dialog);
    // After the dialog closed, Change Input opens it again.
    dialog->findChild<QPushButton*>(QStringLiteral("cmdresults"))->click();
    results = ResultsWindows::Of(*window).Results();
    ASSERT_NE(results, nullptr);
    dialog->close();
    ASSERT_EVENTUALLY(OpenDialog() == nullptr);
    results->findChild<QPushButton*>(QStringLiteral("cmdChangeInput"))->click();
    ASSERT_EVENTUALLY(ResultsWindows::Of(*window).Results() == nullptr);
    frmQUILParm* reopened = OpenDialog();
    ASSERT_NE(reopened, nullptr);
    reopened->close();
}
