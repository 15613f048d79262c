// The program's help: every context page in the compiled help, the contents and index, F1 in
// the windows, and the help closing with the main window.
#include <QDialog>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include "help/HelpContexts.h"
#include "help/HelpMenu.h"
#include "helpwindow/HelpWindow.h"
#include "input/frmQUILParm.h"
#include "MainWindowTestSupport.h"
#include "ModalDriver.h"
#include "options/frmSet.h"

namespace {

class HelpTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        options.appFolder = DELK_HELP_DIR;  // where the build put the compiled help
    }
    HelpWindow* Help() { return window->Help().Window(); }
};

}  // namespace

TEST_F(HelpTest, EveryContextOpensItsPageOfTheCompiledHelp) {
    Start();
    window->Help().HelpShowContents();
    ASSERT_NE(Help(), nullptr);
    ASSERT_TRUE(Help()->Ready());
    EXPECT_EQ(Help()->CurrentPage(), QStringLiteral("index.html"));
    for (const HelpModule::HelpTopic& topic : HelpModule::HelpContextTable()) {
        window->Help().HelpShowContext(topic.context);
        EXPECT_EQ(Help()->CurrentPage(), QString::fromLatin1(topic.page)) << topic.context;
        EXPECT_FALSE(Help()->Engine().fileData(Help()->CurrentUrl()).isEmpty()) << topic.page;
        EXPECT_FALSE(Help()->findChild<QTextBrowser*>()->toPlainText().isEmpty()) << topic.page;
    }
    window->Help().HelpShowContext(1234);  // no page: the contents
    EXPECT_EQ(Help()->CurrentPage(), QStringLiteral("index.html"));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(HelpTest, MenuOpensContentsAndIndexAndClosingTheProgramClosesTheHelp) {
    Start();
    Trigger("mnuHelpItem", 0);
    ASSERT_NE(Help(), nullptr);
    EXPECT_TRUE(Help()->isVisible());
    EXPECT_EQ(Help()->Tabs()->currentIndex(), 0);
    Trigger("mnuHelpItem", 1);
    EXPECT_EQ(Help()->Tabs()->currentIndex(), 1);
    QTRY_VERIFY(Help()->Engine().contentModel()->rowCount() > 0);
    window->close();
    EXPECT_FALSE(Help()->isVisible());
}

TEST_F(HelpTest, F1InTheMainWindowOpensTheContents) {
    Start();
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_NE(Help(), nullptr);
    EXPECT_EQ(Help()->CurrentPage(), QStringLiteral("index.html"));
}

TEST_F(HelpTest, F1InAWindowWithoutATopicOpensTheContents) {
    Start();
    QDialog plain;
    auto* field = new QLineEdit(&plain);
    plain.show();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F1);
    ASSERT_NE(Help(), nullptr);
    EXPECT_EQ(Help()->CurrentPage(), QStringLiteral("index.html"));
}

TEST_F(HelpTest, F1InADialogOpensItsPage) {
    Start();
    WhenModalShown<frmSet>([](frmSet& d) {
        QWidget* field = d.findChild<QLineEdit*>(QStringLiteral("Text3"));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F1);
        d.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    Trigger("mnuUtilItem", 0);
    ASSERT_NE(Help(), nullptr);
    EXPECT_TRUE(Help()->isVisible());
    EXPECT_EQ(Help()->CurrentPage(), QStringLiteral("settings.html"));
}

TEST_F(HelpTest, F1InTheParametersDialogOpensItsPage) {
    Start();
    Trigger("mnuEditItem", 1);
    frmQUILParm* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<frmQUILParm*>(w); d && d->isVisible()) dialog = d;
    ASSERT_NE(dialog, nullptr);
    QWidget* field = dialog->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F1);
    ASSERT_NE(Help(), nullptr);
    EXPECT_EQ(Help()->CurrentPage(), QStringLiteral("project-parameters.html"));
    dialog->close();
}

TEST_F(HelpTest, F1OnAnOpenMenuItemOpensItsPage) {
    Start();
    window->activateWindow();
    QMenu* file = window->findChild<QMenu*>(QStringLiteral("mnuFile"));
    ASSERT_NE(file, nullptr);
    file->popup(QPoint(0, 0));
    QTRY_VERIFY(file->isVisible());
    file->setActiveAction(window->MenuItem("mnuFileItem", 1));
    QTest::keyClick(file, Qt::Key_F1);
    ASSERT_NE(Help(), nullptr);
    EXPECT_EQ(Help()->CurrentUrl().fileName(), QStringLiteral("file-menu.html"));
    EXPECT_EQ(Help()->CurrentUrl().fragment(), QStringLiteral("open"));
    EXPECT_FALSE(file->isVisible());
}

TEST_F(MainWindowTest, HelpWithoutItsFileSaysSoInItsWindow) {
    Start();  // the test's own program folder holds no help file
    window->Help().HelpShowContents();
    ASSERT_NE(window->Help().Window(), nullptr);
    EXPECT_FALSE(window->Help().Window()->Ready());
    EXPECT_TRUE(window->Help().Window()->findChild<QTextBrowser*>()->toPlainText().startsWith(QStringLiteral("The help file")));
    EXPECT_TRUE(messages.Shown().empty());
}
