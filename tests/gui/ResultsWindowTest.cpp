// The results window: paging, copying, printing, the graph list, Change Input and a second
// results run while it is open.
#include <QApplication>
#include <QBackingStore>
#include <QClipboard>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QChartView>
#include <QValueAxis>

#include <filesystem>

#include "Eventually.h"
#include "ResultsTestSupport.h"
#include "ToolOutput.h"

namespace {

// Chooses entry Row of the results window's list of graphs with Enter, as a user does.
void ChooseGraph(frmResTxtPlt* results, int row) {
    auto* list = results->findChild<QListWidget*>(QStringLiteral("lstGraphs"));
    ASSERT_NE(list, nullptr);
    list->setFocus();
    list->setCurrentRow(row);
    QTest::keyClick(list, Qt::Key_Return);
}

}  // namespace

TEST_F(ResultsWindowTest, OpensOnPageOneAndPages) {
    Start();
    LogHistory();
    frmResTxtPlt* results = OpenResults();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->windowTitle(), "Calculation Results");
    EXPECT_TRUE(HistoryEndsWith({"Results displayed"}));
    EXPECT_FALSE(window->isEnabled());
    QPushButton* next = Control(results, "Command4");
    QPushButton* previous = Control(results, "Command5");
    EXPECT_EQ(results->CurPage(), 1);
    EXPECT_EQ(Shown(results), AsShown(app->Doc.OutBuf[1]));
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(previous->isEnabled());
    const auto* graphList = results->findChild<QListWidget*>(QStringLiteral("lstGraphs"));
    EXPECT_TRUE(!graphList || !graphList->isVisible());

    QTest::mouseClick(previous, Qt::LeftButton);
    EXPECT_EQ(results->CurPage(), 0);
    EXPECT_EQ(Shown(results), AsShown(app->Doc.OutBuf[0]));
    EXPECT_TRUE(next->isEnabled());
    EXPECT_FALSE(previous->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(results->CurPage(), 1);

    // OK closes the window and gives the main window its input back.
    QTest::mouseClick(Control(results, "Command1"), Qt::LeftButton);
    ASSERT_EVENTUALLY(Host().Results() == nullptr);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(ResultsWindowTest, CopiesThePageOnShowOrAllPages) {
    Start();
    LogHistory();
    frmResTxtPlt* results = OpenResults();
    results->Command5_Click();
    QTest::mouseClick(Control(results, "Command2"), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), app->Doc.OutBuf[0]);
    EXPECT_TRUE(HistoryEndsWith({"Output page # 0 copied to clipboard"}));
    QTest::mouseClick(Control(results, "Command7"), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), app->Doc.OutBuf[0] + app->Doc.OutBuf[1]);
    EXPECT_TRUE(HistoryEndsWith({"Output copied to clipboard"}));
}

TEST_F(ResultsWindowTest, CancelledPrinterDialogPrintsNothingAndSaysSo) {
    Start();
    LogHistory();
    frmResTxtPlt* results = OpenResults();
    dialogs.printerAnswers = {false};
    QTest::mouseClick(Control(results, "Command3"), Qt::LeftButton);
    // The shared error handler logs the cancel between the window's two lines.
    EXPECT_TRUE(HistoryEndsWith({"Current page printed", "Cancel was selected.", "Printing aborted"}))
        << app->HistoryText.Text();
    EXPECT_EQ(messages.Shown().size(), 0u);

    // The next print command shows the dialog again; Print All prints both pages in one job.
    const std::string pdf = Path("results.pdf");
    dialogs.printerPdfFile = QString::fromStdString(pdf);
    dialogs.printerAnswers = {true};
    QTest::mouseClick(Control(results, "Command6"), Qt::LeftButton);
    EXPECT_EQ(dialogs.printerRequests, (std::vector<bool>{false, false}));
    EXPECT_TRUE(HistoryEndsWith({"All pages printed"}));
    ASSERT_TRUE(std::filesystem::exists(pdf));
    if (const auto text = PdfText(pdf)) {
        const auto echo = text->find("[GEOLOGY PARAMETERS]");
        const auto design = text->find("PSUP");
        EXPECT_NE(echo, std::string::npos);
        EXPECT_NE(design, std::string::npos);
    }
    EXPECT_EQ(results->CurPage(), 1);
}

TEST_F(ResultsWindowTest, GraphListOpensAGraphAndHidesAgain) {
    Start();
    frmResTxtPlt* results = OpenResults();
    QPushButton* generate = Control(results, "cmdGraph");
    QTest::mouseClick(generate, Qt::LeftButton);
    auto* list = Control<QListWidget>(results, "lstGraphs");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 10);
    EXPECT_EQ(list->item(4)->text(), "Rock Load vs Rock Load Height (Entries)");
    EXPECT_TRUE(list->isVisible());
    // Tab goes from the report to the list, then to the buttons.
    QWidget* afterReport = Control<QPlainTextEdit>(results, "RichTextBox1")->nextInFocusChain();
    while (!(afterReport->focusPolicy() & Qt::TabFocus)) afterReport = afterReport->nextInFocusChain();
    EXPECT_EQ(afterReport, list);
    QTest::mouseClick(generate, Qt::LeftButton);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(Host().Graph(), nullptr);

    QTest::mouseClick(generate, Qt::LeftButton);
    const QRect row = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_FALSE(list->isVisible());
    frmGraph* graph = Host().Graph();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->isVisible());
    EXPECT_EQ(graph->CurrentGraph(), 1);
    EXPECT_EQ(graph->CurvePoints().size(), 11u);  // 200 to 600 ft of cover
}

// When the list of graphs hides, the report's box repaints only the rows the list gave back:
// what is on the screen after each change must be what a fresh paint of the window gives.
TEST_F(ResultsWindowTest, TheReportOnScreenAfterTheListShowsAndHidesIsAFreshPaint) {
    Start();
    frmResTxtPlt* results = OpenResults();
    results->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(results));
    QScrollBar* bar = Control<QPlainTextEdit>(results, "RichTextBox1")->verticalScrollBar();
    // The window as it is on the screen, once every paint the change asked for is done, against
    // the whole window painted afresh.
    auto expectFresh = [&] {
        const auto shown = [&] {
            return results->screen()->grabWindow(results->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        const auto fresh = [&] { return results->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == fresh(); }, 5000));
    };
    enum Scroll { Top, HalfWay, End };
    const struct {
        const char* where;
        int page;
        Scroll scroll;  // while the list shows; page 0 then has rows out of sight
    } views[] = {{"page 1", 1, Top}, {"page 0, at the top", 0, Top}, {"page 0, half way", 0, HalfWay},
                 {"page 0, at the end", 0, End}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.where);
        while (results->CurPage() > v.page) results->Command5_Click();
        while (results->CurPage() < v.page) results->Command4_Click();
        results->cmdGraph_Click();  // the list shows: the box gets shorter
        expectFresh();
        if (v.page == 0) {
            ASSERT_GT(bar->maximum(), 1);
        }
        bar->setValue(v.scroll == Top ? 0 : v.scroll == HalfWay ? bar->maximum() / 2 : bar->maximum());
        expectFresh();
        results->cmdGraph_Click();  // and hides: the box grows, the rows out of sight come back
        expectFresh();
    }
}

// Keyboard alone: Enter presses the button that has the focus; elsewhere it presses OK.
TEST_F(ResultsWindowTest, EnterPressesTheFocusedButtonElseOK) {
    Start();
    frmResTxtPlt* results = OpenResults();
    results->show();
    QPushButton* previous = Control(results, "Command5");
    previous->setFocus();
    QTest::keyClick(previous, Qt::Key_Return);
    EXPECT_EQ(results->CurPage(), 0);
    QApplication::processEvents();
    ASSERT_EQ(Host().Results(), results);
    auto* box = Control<QPlainTextEdit>(results, "RichTextBox1");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EVENTUALLY(Host().Results() == nullptr);
}

// Keyboard alone: Enter on an entry opens its graph once; it is not also taken by OK.
TEST_F(ResultsWindowTest, EnterOnAGraphEntryOpensItAndKeepsTheWindow) {
    Start();
    frmResTxtPlt* results = OpenResults();
    results->cmdGraph_Click();
    ChooseGraph(results, 3);
    frmGraph* graph = Host().Graph();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->CurrentGraph(), 3);
    EXPECT_FALSE(Control<QListWidget>(results, "lstGraphs")->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(Host().Results(), results);
    EXPECT_TRUE(results->isVisible());
}

TEST_F(ResultsWindowTest, ViewPlotsIsNotActiveYet) {
    Start();
    LogHistory();
    frmResTxtPlt* results = OpenResults();
    messages.Answer(MsgBox::ResultOK);
    QTest::mouseClick(Control(results, "Command9"), Qt::LeftButton);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Option not active yet");
    EXPECT_EQ(messages.Shown()[0].title, "Brindlecap");
    EXPECT_TRUE(HistoryEndsWith({"Message: Option not active yet"}));
}

TEST_F(ResultsWindowTest, ChangeInputClosesAndReturnsToTheInputOnlyWhenItWasClosed) {
    Start();
    for (int16_t inputOpen : {int16_t{-1}, int16_t{0}}) {
        SCOPED_TRACE(inputOpen);
        frmResTxtPlt* results = OpenResults();
        app->Doc.InputFormOpen = inputOpen;
        QTest::mouseClick(Control(results, "cmdChangeInput"), Qt::LeftButton);
        ASSERT_EVENTUALLY(Host().Results() == nullptr);
        EXPECT_TRUE(window->isEnabled() || inputOpen == 0);  // the reopened input dialog may hold it
    }
}

TEST_F(ResultsWindowTest, ASecondResultsRunShowsTheNewPagesOnThePageOnShow) {
    Start();
    frmResTxtPlt* results = OpenResults();
    results->Command5_Click();
    ProjectRecord changed = SampleProjects::EnglishExample();
    changed.General.DepthofCover = 650;
    RunResults(changed);
    EXPECT_EQ(ShowResults(*window), results);  // the same window, brought forward
    EXPECT_EQ(results->CurPage(), 0);
    EXPECT_NE(Shown(results).find("650"), std::string::npos);
    EXPECT_EQ(Shown(results), AsShown(app->Doc.OutBuf[0]));
    EXPECT_FALSE(Control(results, "Command5")->isEnabled());
    EXPECT_TRUE(Control(results, "Command4")->isEnabled());
}

TEST_F(ResultsWindowTest, TheCostRunShowsTheResultsWindowModallyOnPageOne) {
    Start();
    RunResults();
    app->Doc.OutBuf[1] = "[VORN COST CALCULATIONS]\r\n";
    app->Doc.InputKind = InputKindCost;
    app->Doc.InputFormOpen = -1;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* results = qobject_cast<frmResTxtPlt*>(QApplication::activeModalWidget());
        ASSERT_NE(results, nullptr);
        shown = true;
        EXPECT_EQ(results->CurPage(), 1);
        EXPECT_EQ(Shown(results), "[VORN COST CALCULATIONS]\n");
        EXPECT_FALSE(window->isEnabled());
        QTest::mouseClick(Control(results, "cmdChangeInput"), Qt::LeftButton);  // back to the cost dialog
    });
    Host().ShowResultsModal();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(window->isEnabled());
}

// The graph a user sees does not depend on how it was reached: moving down the list of graphs
// to an entry and resting there before choosing it shows the same axes, ticks, curve and
// settings as choosing it at once, in a program started afresh each time.
TEST_F(ResultsWindowTest, AGraphIsTheSameWhicheverWayItWasChosen) {
    struct Seen {
        double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        int xTicks = 0, yTicks = 0;
        std::vector<QPointF> points;
        GraphSettings settings;
    };
    const auto open = [&](int entry, bool walkDownTheList) {
        Seen seen;
        Start();
        frmResTxtPlt* results = OpenResults();
        results->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(results));
        results->cmdGraph_Click();
        auto* list = results->findChild<QListWidget*>(QStringLiteral("lstGraphs"));
        list->setFocus();
        if (walkDownTheList) {
            list->setCurrentRow(0);
            for (int row = 0; row < entry; ++row) {
                QTest::keyClick(list, Qt::Key_Down);
                // Resting on each entry, as a user reading the list does: what its move queued runs.
                for (int turn = 0; turn < 8; ++turn) QCoreApplication::processEvents();
            }
            EXPECT_EQ(list->currentRow(), entry);
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            ChooseGraph(results, entry);
        }
        frmGraph* graph = Host().Graph();
        EXPECT_NE(graph, nullptr);
        if (!graph) return seen;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(graph));
        EXPECT_EQ(graph->CurrentGraph(), entry);
        const auto axis = [graph](Qt::Orientation o) {
            return qobject_cast<QValueAxis*>(graph->ChartView()->chart()->axes(o).value(0));
        };
        seen.xMin = axis(Qt::Horizontal)->min();
        seen.xMax = axis(Qt::Horizontal)->max();
        seen.yMin = axis(Qt::Vertical)->min();
        seen.yMax = axis(Qt::Vertical)->max();
        seen.xTicks = axis(Qt::Horizontal)->tickCount();
        seen.yTicks = axis(Qt::Vertical)->tickCount();
        seen.points = graph->CurvePoints();
        seen.settings = app->Graph;
        graph->close();
        results->close();
        app->Doc.ProjSaved = FlagTrue;
        window->close();
        window.reset();
        return seen;
    };
    for (int entry = 0; entry < static_cast<int>(DELK::GraphListEntries().size()); ++entry) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        const Seen direct = open(entry, false);
        const Seen walked = open(entry, true);
        EXPECT_EQ(walked.xMin, direct.xMin);
        EXPECT_EQ(walked.xMax, direct.xMax);
        EXPECT_EQ(walked.yMin, direct.yMin);
        EXPECT_EQ(walked.yMax, direct.yMax);
        EXPECT_EQ(walked.xTicks, direct.xTicks);
        EXPECT_EQ(walked.yTicks, direct.yTicks);
        EXPECT_EQ(walked.points, direct.points);
        EXPECT_TRUE(walked.settings == direct.settings);
    }
}
