// The main window's way into the parameters dialog: the Input menu, the toolbar, File New and
// Open with "show input screen on load", and the pages of a results run.
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "MainWindowTestSupport.h"
#include "SampleProjects.h"
#include "frmQUILParm.h"

namespace {

frmQUILParm* OpenDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<frmQUILParm*>(w); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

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

// Until the results window is built, a results run shows its two pages in the print preview.
TEST_F(MainWindowTest, ResultsRunShowsBothPagesInThePreview) {
    Start();
    app->Doc.ProjectParms = SampleProjects::DialogExample();
    Trigger("mnuEditItem", 1);
    frmQUILParm* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    std::string shown;
    QTimer::singleShot(0, [&] {
        QWidget* preview = QApplication::activeModalWidget();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->objectName(), "frmPreview");
        shown = preview->findChild<QPlainTextEdit*>(QStringLiteral("RichTextBox1"))->toPlainText().toStdString();
        preview->close();
    });
    dialog->findChild<QPushButton*>(QStringLiteral("cmdresults"))->click();
    EXPECT_FALSE(shown.empty());
    EXPECT_NE(shown.find("[PROJECT TITLE]"), std::string::npos);
    EXPECT_GT(shown.size(), app->Doc.OutBuf[0].size());  // page 1 follows page 0
    ASSERT_TRUE(dialog->isVisible());  // the dialog stays open
    dialog->close();
}
