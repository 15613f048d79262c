// The program's help: every context page in the compiled help, the contents, index and search,
// Back and Forward, F1 in the windows, and the help closing with the main window.
#include <QAction>
#include <QBackingStore>
#include <QDialog>
#include <QHelpContentItem>
#include <QHelpIndexModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <functional>

#include "Eventually.h"
#include "help/HelpContexts.h"
#include "help/HelpMenu.h"
#include "helpwindow/HelpWindow.h"
#include "input/frmQUILParm.h"
#include "MainWindowTestSupport.h"
#include "ModalDriver.h"
#include "options/frmSet.h"
#include "options/frmVORNOpts.h"
#include "shell/MainMenuItems.h"
#include "services/HelpStyleSheet.h"

namespace {

class HelpTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        options.appFolder = DELK_HELP_DIR;  // where the build put the compiled help
    }
    HelpWindow* Help() { return window->Help().Window(); }
    // The program started and Help, Contents chosen: the help window, null if none opened.
    HelpWindow* StartOnContents() {
        Start();
        window->Help().HelpShowContents();
        return Help();
    }
};

}  // namespace

TEST_F(HelpTest, EveryContextOpensItsPageOfTheCompiledHelp) {
    ASSERT_NE(StartOnContents(), nullptr);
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
    ASSERT_EVENTUALLY(Help()->Engine().contentModel()->rowCount() > 0);
    window->close();
    EXPECT_FALSE(Help()->isVisible());
}

TEST_F(HelpTest, F1InTheMainWindowOpensTheContents) {
    Start();
    window->activateWindow();
    ASSERT_EVENTUALLY(window->isActiveWindow());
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

// Help asked for from a modal dialog is usable while the dialog is open: it comes to the front
// and takes the mouse and the keys (through the window system, as a user's do), so that its
// pages can be read and changed; the dialog is still there afterwards.
// The second time round the help is on show already when the dialog opens.
TEST_F(HelpTest, HelpFromAModalDialogIsUsableWhileTheDialogIsOpen) {
    Start();
    for (int time = 0; time < 2; ++time) {
        bool reached = false;
        WhenModalShown<frmVORNOpts>([&](frmVORNOpts& dialog) {
            struct Closer {
                QDialog& d;
                ~Closer() { d.reject(); }
            } closer{dialog};
            QWidget* field = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
            QTest::keyClick(field, Qt::Key_F1);
            HelpWindow* help = Help();
            ASSERT_NE(help, nullptr);
            ASSERT_TRUE(help->isVisible());
            ASSERT_EVENTUALLY(QApplication::activeWindow() == help);
            EXPECT_EQ(QApplication::activeModalWidget(), &dialog);

            // A click on a contents entry opens its page.
            QHelpContentWidget* contents = help->Engine().contentWidget();
            ASSERT_EVENTUALLY(help->Engine().contentModel()->rowCount() > 1);
            const QModelIndex entry = help->Engine().contentModel()->index(1, 0);
            contents->scrollTo(entry);
            const QString before = help->CurrentPage();
            QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {},
                              contents->viewport()->mapTo(help, contents->visualRect(entry).center()));
            EXPECT_EQ(help->CurrentPage().toStdString(), "design-method.html");
            // And Back, from the keyboard, goes to the page before.
            QTest::keyClick(help->windowHandle(), Qt::Key_Left, Qt::AltModifier);
            EXPECT_EQ(help->CurrentPage().toStdString(), before.toStdString());
            EXPECT_TRUE(dialog.isVisible());
            reached = true;
        });
        Trigger("mnuUtilItem", MainMenuItems::UtilOptions);
        EXPECT_TRUE(reached) << time;
        EXPECT_TRUE(Help()->isVisible()) << time;
    }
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
    ASSERT_EVENTUALLY(file->isVisible());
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

// The contents are read once, while the window is still hidden: when they are in, every page of
// the help is listed, the top entries are open, and the contents are no longer marked busy.
TEST_F(HelpTest, TheContentsAreCompleteAndOpenOnceRead) {
    ASSERT_NE(StartOnContents(), nullptr);
    QHelpContentModel* model = Help()->Engine().contentModel();
    QHelpContentWidget* contents = Help()->Engine().contentWidget();
    ASSERT_EVENTUALLY(model->rowCount() > 0 && !model->isCreatingContents());
    QStringList pages;
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex entry = model->index(row, 0, parent);
            pages << model->contentItemAt(entry)->url().fileName();
            if (model->rowCount(entry) > 0) {
                EXPECT_TRUE(contents->isExpanded(entry)) << pages.last().toStdString();
            }
            walk(entry);
        }
    };
    walk(QModelIndex());
    EXPECT_EQ(pages.size(), 24) << pages.join(' ').toStdString();
    for (const char* page : {"index.html", "keyboard.html", "roof-bolting-cost.html", "about.html"})
        EXPECT_TRUE(pages.contains(QLatin1String(page))) << page;
    ASSERT_EVENTUALLY(!contents->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(Help()->Tabs()->widget(HelpWindow::ContentsTab), contents);
    // Nor is the search index built (nor its engine made) before the search is first in view,
    // once every event waiting is handled.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(Help()->Engine().findChild<QHelpSearchEngine*>(), nullptr);
}

// The index's list is made, and the index read, when its tab is first shown; then an entry opens
// its page.
TEST_F(HelpTest, TheIndexTabIsFilledWhenFirstShownAndOpensAPage) {
    ASSERT_NE(StartOnContents(), nullptr);
    QWidget* page = Help()->Tabs()->widget(HelpWindow::IndexTab);
    EXPECT_EQ(page->findChild<QHelpIndexWidget*>(), nullptr);
    EXPECT_EQ(Help()->Engine().indexModel()->rowCount(), 0);
    for (const bool fromMenu : {false, true}) {
        if (fromMenu) {
            Help()->Tabs()->setCurrentIndex(HelpWindow::ContentsTab);
            Trigger("mnuHelpItem", 1);  // Help, Index again: the same list
        } else {
            Help()->Tabs()->setCurrentIndex(HelpWindow::IndexTab);
        }
        QHelpIndexWidget* index = Help()->Engine().indexWidget();
        EXPECT_EQ(Help()->Tabs()->currentIndex(), int(HelpWindow::IndexTab));
        EXPECT_TRUE(page->isAncestorOf(index));
        EXPECT_EQ(page->findChildren<QHelpIndexWidget*>().size(), 1);
        ASSERT_EVENTUALLY(index->isVisible());
        EXPECT_EQ(index->geometry(), page->rect());  // the list fills the tab as the tab's own page would
        ASSERT_EVENTUALLY(Help()->Engine().indexModel()->rowCount() > 0);
    }
    QHelpIndexModel* model = Help()->Engine().indexModel();
    const QModelIndex entry = model->match(model->index(0, 0), Qt::DisplayRole, QStringLiteral("CMRR"), 1,
                                           Qt::MatchStartsWith).value(0);
    ASSERT_TRUE(entry.isValid());
    EXPECT_EQ(Help()->CurrentPage(), QStringLiteral("index.html"));
    Help()->Engine().indexWidget()->setCurrentIndex(entry);
    Help()->Engine().indexWidget()->activateCurrentItem();
    EXPECT_NE(Help()->CurrentPage(), QStringLiteral("index.html"));
    EXPECT_FALSE(Help()->findChild<QTextBrowser*>()->toPlainText().isEmpty());
}

TEST_F(HelpTest, OneClickOnAContentsEntryOpensItsPageAndBackAndForwardGoOverThePagesSeen) {
    ASSERT_NE(StartOnContents(), nullptr);
    QHelpContentWidget* contents = Help()->Engine().contentWidget();
    ASSERT_EVENTUALLY(Help()->Engine().contentModel()->rowCount() > 1);
    // The second top-level entry of the contents is the design method.
    const QModelIndex entry = Help()->Engine().contentModel()->index(1, 0);
    contents->scrollTo(entry);
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, contents->visualRect(entry).center());
    EXPECT_EQ(Help()->CurrentPage(), QStringLiteral("design-method.html"));

    QAction* back = Help()->BackAction();
    QAction* forward = Help()->ForwardAction();
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    back->trigger();
    EXPECT_EQ(Help()->CurrentPage(), QStringLiteral("index.html"));
    EXPECT_FALSE(back->isEnabled());
    EXPECT_TRUE(forward->isEnabled());
    forward->trigger();
    EXPECT_EQ(Help()->CurrentPage(), QStringLiteral("design-method.html"));
    EXPECT_EQ(back->shortcut(), QKeySequence(QKeySequence::Back));
}

TEST_F(HelpTest, TheSearchTabFindsThePagesThatHoldAWord) {
    ASSERT_NE(StartOnContents(), nullptr);
    // The search box is made when its tab is first shown, not with the window.
    QWidget* page = Help()->Tabs()->widget(HelpWindow::SearchTab);
    EXPECT_EQ(page->findChild<QHelpSearchQueryWidget*>(), nullptr);
    Help()->Tabs()->setCurrentIndex(HelpWindow::SearchTab);
    EXPECT_EQ(Help()->Tabs()->tabText(HelpWindow::SearchTab), QStringLiteral("Search"));
    QHelpSearchEngine* search = Help()->Engine().searchEngine();
    EXPECT_TRUE(page->isAncestorOf(search->queryWidget()));
    EXPECT_TRUE(page->isAncestorOf(search->resultWidget()));
    ASSERT_EVENTUALLY(search->queryWidget()->isVisible() && search->resultWidget()->isVisible());
    auto* input = search->queryWidget()->findChild<QLineEdit*>();
    ASSERT_NE(input, nullptr);
    input->setText(QStringLiteral("tangent"));
    QTest::keyClick(input, Qt::Key_Return);
    ASSERT_EVENTUALLY_WITHIN(search->searchResultCount() > 0, 30000);
    QStringList pages;
    for (const QHelpSearchResult& result : search->searchResults(0, search->searchResultCount()))
        pages << result.url().fileName();
    EXPECT_TRUE(pages.contains(QStringLiteral("design-method.html"))) << pages.join(' ').toStdString();
    // A result shown from the result list opens its page.
    emit search->resultWidget()->requestShowLink(search->searchResults(0, 1).first().url());
    EXPECT_EQ(Help()->CurrentPage(), search->searchResults(0, 1).first().url().fileName());
}

// The help names each index the report spells out ("Reinforcement Density Index (RDI)") by the
// report's own words.
TEST_F(HelpTest, TheHelpNamesTheReportsIndicesAsTheReportDoes) {
    ASSERT_NE(StartOnContents(), nullptr);
    ASSERT_TRUE(Help()->Ready());
    const QString report =
        QString::fromStdString(TestFiles::ReadBytes(std::string(DELK_TEST_DATA) + "/reports/english_yield.page1.txt"));
    const QString method = QString::fromUtf8(Help()->Engine().fileData(
        QUrl(QStringLiteral("qthelp://org.brindlecap.delk/doc/design-method.html"))));
    ASSERT_FALSE(method.isEmpty());
    int named = 0;
    const QRegularExpression spelledOut(QStringLiteral("([A-Z][A-Za-z ]+[a-z]) \\(([A-Z]+)\\)"));
    for (auto it = spelledOut.globalMatch(report); it.hasNext(); ++named) {
        const QRegularExpressionMatch m = it.next();
        const QString expected = QStringLiteral("<b>%1</b> (%2)").arg(m.captured(2), m.captured(1));
        EXPECT_TRUE(method.contains(expected)) << expected.toStdString();
    }
    EXPECT_GE(named, 2);  // RDI and SRDI at least
}

// Getting started says what File, New leads to: the parameters dialog (the program options'
// "Load the input form on file open / file new", on at first), not the description dialog.
TEST_F(HelpTest, GettingStartedSaysFileNewOpensTheParametersDialog) {
    Start();
    EXPECT_EQ(app->Set.ShowInputScreenOnLoad, 1);
    window->Help().HelpShowContents();
    ASSERT_NE(Help(), nullptr);
    const QString contents = Help()->findChild<QTextBrowser*>()->toPlainText();
    const qsizetype start = contents.indexOf(QStringLiteral("File, New"));
    ASSERT_GE(start, 0) << contents.toStdString();
    const QString item = contents.mid(start, contents.indexOf(QLatin1Char('\n'), start) - start);
    EXPECT_TRUE(item.contains(QStringLiteral("parameters dialog"))) << item.toStdString();
    EXPECT_FALSE(item.contains(QStringLiteral("escription"))) << item.toStdString();
}

// The pages are set in their style sheet: the program's built-in copy, which is the one the help
// file holds (the two come from one file).
TEST_F(HelpTest, PagesAreSetInTheHelpFilesOwnStyleSheet) {
    ASSERT_NE(StartOnContents(), nullptr);
    const QByteArray inHelpFile = Help()->Engine().fileData(
        QUrl(QStringLiteral("qthelp://%1/%2/style.css").arg(QLatin1String(HelpWindow::Namespace), QLatin1String(HelpWindow::VirtualFolder))));
    ASSERT_FALSE(inHelpFile.isEmpty());
    EXPECT_EQ(QString::fromUtf8(inHelpFile), HelpStyleSheet());
    const QTextBlock heading = Help()->findChild<QTextBrowser*>()->document()->begin();
    ASSERT_EQ(heading.text(), QStringLiteral("Brindlecap Help"));
    const QTextCharFormat format = heading.begin().fragment().charFormat();
    EXPECT_EQ(format.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(format.foreground().color(), QColor(0x1f, 0x3b, 0x5a));
}
