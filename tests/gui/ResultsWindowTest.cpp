// The results window: paging, copying, printing, the graph list, Change Input and a second
// results run while it is open.
#include <QApplication>
#include <QBackingStore>
#include <QClipboard>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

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

// The list on show loads the graph module while the user chooses, without opening a window;
// the graph chosen then opens as it always did.
TEST_F(ResultsWindowTest, GraphListOnShowLoadsTheGraphsBeforeOneIsChosen) {
    Start();
    frmResTxtPlt* results = OpenResults();
    auto unshownGraphWindows = [] {
        std::vector<frmGraph*> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* graph = qobject_cast<frmGraph*>(w); graph && !graph->isVisible()) windows.push_back(graph);
        return windows;
    };
    EXPECT_FALSE(Host().GraphsLoaded());
    results->cmdGraph_Click();
    EXPECT_FALSE(Host().GraphsLoaded());  // not before the events that wait are handled
    QApplication::processEvents();
    EXPECT_TRUE(Host().GraphsLoaded());
    QApplication::processEvents();
    EXPECT_EQ(Host().Graph(), nullptr);
    const std::vector<frmGraph*> made = unshownGraphWindows();
    ASSERT_EQ(made.size(), 1u);
    results->cmdGraph_Click();  // hidden and shown again: nothing more is made
    results->cmdGraph_Click();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(unshownGraphWindows(), made);
    ChooseGraph(results, 2);
    frmGraph* graph = Host().Graph();
    ASSERT_EQ(graph, made.front());
    EXPECT_TRUE(graph->isVisible());
    EXPECT_EQ(graph->CurrentGraph(), 2);
    EXPECT_EQ(graph->CurvePoints().size(), static_cast<std::size_t>(DELK::CalcGraphData(2, app->Doc.WorkParms, 0).GraphPointCount));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(unshownGraphWindows().empty());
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

// The graph chosen paints first; the results window then repaints the rows its report box
// gained, and what it shows is what a fresh paint of it gives.
TEST_F(ResultsWindowTest, AChosenGraphPaintsBeforeTheResultsWindowRepaints) {
    Start();
    frmResTxtPlt* results = OpenResults();
    results->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(results));
    auto* box = Control<QPlainTextEdit>(results, "RichTextBox1");
    results->cmdGraph_Click();
    QTest::qWait(30);
    std::vector<std::string> paints;
    struct PaintLog final : QObject {
        std::vector<std::string>& log;
        explicit PaintLog(std::vector<std::string>& into) : log(into) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) log.push_back(watched->objectName().toStdString());
            return false;
        }
    } paintLog(paints);
    box->viewport()->setObjectName(QStringLiteral("report"));
    box->viewport()->installEventFilter(&paintLog);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmGraph*>(w)) w->installEventFilter(&paintLog);  // made while the list showed
    ChooseGraph(results, 1);
    frmGraph* graph = Host().Graph();
    ASSERT_NE(graph, nullptr);
    graph->installEventFilter(&paintLog);
    QTest::qWait(50);
    ASSERT_FALSE(paints.empty());
    EXPECT_EQ(paints.front(), "frmGraph");
    EXPECT_NE(std::find(paints.begin(), paints.end(), "report"), paints.end());
    const QImage shown = results->screen()->grabWindow(results->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, results->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// While the list of graphs shows, the graph window is made hidden with its surface on the screen
// at its size; the graph chosen shows in it, on the screen as a fresh paint of it gives.
TEST_F(ResultsWindowTest, TheGraphWindowMadeWhileTheListShowsIsTheOneShown) {
    Start();
    frmResTxtPlt* results = OpenResults();
    results->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(results));
    results->cmdGraph_Click();
    const auto spare = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* graph = qobject_cast<frmGraph*>(w)) return graph;
        return static_cast<frmGraph*>(nullptr);
    };
    ASSERT_EVENTUALLY(spare() && spare()->backingStore() && spare()->backingStore()->size() == spare()->size());
    frmGraph* made = spare();
    EXPECT_FALSE(made->isVisible());
    ChooseGraph(results, 1);
    ASSERT_EQ(Host().Graph(), made);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(made));
    QTest::qWait(50);  // its paints done
    EXPECT_EQ(made->screen()->grabWindow(made->winId()).toImage().convertToFormat(QImage::Format_RGB32),
              made->grab().toImage().convertToFormat(QImage::Format_RGB32));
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

// The entry the user is on in the list of graphs is drawn ahead in the hidden graph window,
// leaving the program's graph settings as they are. Chosen, it shows as that graph drawn at the
// key: the same settings written, the same pixels as the same graph drawn again in the window.
// A graph drawn ahead that is no longer what the key would draw (the settings changed, another
// entry chosen) is drawn afresh.
TEST_F(ResultsWindowTest, AGraphDrawnAheadShowsAsTheGraphDrawnAtTheKey) {
    const struct {
        const char* name;
        int onEntry;
        int chosen;
        bool settingsChanged;
    } cases[] = {{"as drawn ahead", 3, 3, false}, {"the settings changed since", 3, 3, true}, {"another entry chosen", 3, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        frmResTxtPlt* results = OpenResults();
        results->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(results));
        results->cmdGraph_Click();
        auto* list = results->findChild<QListWidget*>(QStringLiteral("lstGraphs"));
        list->setFocus();
        list->setCurrentRow(c.onEntry);
        const GraphSettings before = app->Graph;
        const auto hiddenGraph = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* graph = qobject_cast<frmGraph*>(w); graph && !graph->isVisible()) return graph;
            return static_cast<frmGraph*>(nullptr);
        };
        ASSERT_EVENTUALLY(hiddenGraph() && !hiddenGraph()->CurvePoints().empty());
        frmGraph* made = hiddenGraph();
        EXPECT_TRUE(app->Graph == before);  // drawn ahead from a copy
        if (c.settingsChanged) {
            app->Graph.GraphSetParams = 1;  // the settings as last used, not reset for each graph
            app->Graph.SymbolSize = static_cast<int16_t>(app->Graph.SymbolSize + 4);
            app->Graph.CurveColor[0] = 0x0000FF;  // red
        }

        list->setCurrentRow(c.chosen);
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_EQ(Host().Graph(), made);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(made));
        QTest::qWait(50);
        EXPECT_EQ(made->CurrentGraph(), c.chosen);
        const GraphSettings shown = app->Graph;
        const QImage picture = made->grab().toImage();

        Host().ShowGraph(static_cast<int16_t>(c.chosen));  // drawn again, in the window on show
        QTest::qWait(50);
        EXPECT_TRUE(app->Graph == shown);
        EXPECT_TRUE(made->grab().toImage() == picture);
        made->close();
        results->close();
        app->Doc.ProjSaved = FlagTrue;
        window->close();
        window.reset();
    }
}
