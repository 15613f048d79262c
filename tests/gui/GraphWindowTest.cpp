// The graph window: the curve of every graph type with the graph settings, empty graphs with
// their reason, print, copy, the workbook export read back, and the point read-out.
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QValueAxis>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>

#include "Eventually.h"
#include "ResultsTestSupport.h"
#include "ToolOutput.h"
#include "UnwritableFolders.h"
#include "text/NumberText.h"

namespace {

// The first axis in that orientation, or null when it is not a QValueAxis.
QValueAxis* Axis(frmGraph* graph, Qt::Orientation orientation) {
    return qobject_cast<QValueAxis*>(graph->ChartView()->chart()->axes(orientation).value(0));
}

// The graph window's frame, title bar included, lies on the screen and is what is placed: in
// the middle of the screen, wherever the results window lies.
void ExpectCentredByItsFrame(const QWidget& graph) {
    // frameGeometry includes the title bar, so centring is measured on what the user sees.
    const QRect frame = graph.frameGeometry();
    const QRect area = graph.screen()->availableGeometry();
    // Allows for a frame that is added only after placing and shifts the frame centre by a few
    // pixels.
    constexpr int slack = 8;  // a frame the window manager gives after the window was placed
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), slack) << "frame at x " << frame.x();
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), slack) << "frame at y " << frame.y();
    // The whole frame must lie inside the available area, not only its centre.
    EXPECT_TRUE(area.contains(frame));
    // Without a frame, the frame and the client geometry would be equal and centring by frame
    // could not be told apart from centring by geometry.
    EXPECT_NE(frame, graph.geometry()) << "the window has a frame to place";
}

}  // namespace

// The first graph window of a run is centred by its frame, whether it was chosen from the list
// of graphs or opened by a call.
class GraphPlacementTest : public ResultsWindowTest {
protected:
    // fromTheList picks row 1 of the graph list and presses Return; otherwise graph 3 is opened
    // directly.
    void ExpectFirstGraphCentredByItsFrame(bool fromTheList) {
        Start();
        frmResTxtPlt* results = OpenResults();
        // The results window is shown and exposed first, so that the graph is placed after a real
        // window is on screen.
        results->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(results));
        if (fromTheList) {
            results->cmdGraph_Click();
            auto* list = results->findChild<QListWidget*>(QStringLiteral("lstGraphs"));
            ASSERT_NE(list, nullptr);
            list->setFocus();
            list->setCurrentRow(1);
            QTest::keyClick(list, Qt::Key_Return);  // as a user chooses it
        } else {
            Host().ShowGraph(3);
        }
        // Host().Graph() is the graph window opened by either path.
        frmGraph* graph = Host().Graph();
        ASSERT_NE(graph, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(graph));
        ExpectCentredByItsFrame(*graph);
    }
};

TEST_F(GraphPlacementTest, ChosenFromTheList) { ExpectFirstGraphCentredByItsFrame(true); }
TEST_F(GraphPlacementTest, OpenedByACall) { ExpectFirstGraphCentredByItsFrame(false); }

// Every graph type in turn must reuse the first window and draw exactly the computed points.
TEST_F(ResultsWindowTest, EveryGraphDrawsItsPointsInOneReusedWindow) {
    Start();
    RunResults();
    frmGraph* first = nullptr;
    for (int16_t type = 0; type < DELK::GraphTypeCount; ++type) {
        SCOPED_TRACE(type);
        frmGraph* graph = Host().ShowGraph(type);
        if (!first) first = graph;
        EXPECT_EQ(graph, first);
        const DELK::GraphPoints expected = DELK::CalcGraphData(type, app->Doc.WorkParms, 0);
        const std::vector<QPointF> drawn = graph->CurvePoints();
        // The drawn count must equal GraphPointCount before points are compared one by one.
        ASSERT_EQ(drawn.size(), static_cast<size_t>(expected.GraphPointCount));
        for (std::size_t p = 0; p < drawn.size(); ++p) {
            // Drawn points are doubles; casting them back to float allows an exact match with the
            // computed X and Y values.
            EXPECT_EQ(static_cast<float>(drawn[p].x()), expected.X[p]);
            EXPECT_EQ(static_cast<float>(drawn[p].y()), expected.Y[p]);
        }
        EXPECT_EQ(Axis(graph, Qt::Horizontal)->titleText().toStdString(), app->Graph.XAxisTitle[type]);
    }
    // first is the same window as every later graph, so these read what the last type drawn left
    // in it.
    EXPECT_EQ(Axis(first, Qt::Horizontal)->titleText(), "Roof Fall Angle (deg)");
    EXPECT_EQ(Axis(first, Qt::Vertical)->titleText(), "Rock Load Intersections (tons)");
    EXPECT_EQ(first->ChartView()->chart()->title(), "Brindlecap");
    // No graph type shows a box.
    EXPECT_EQ(messages.Shown().size(), 0u);
}

TEST_F(ResultsWindowTest, FirstGraphTakesTheDefaultsInTheProjectUnits) {
    Start();
    // A grid style and empty axis titles set before results run are replaced by the defaults on
    // the first graph: the axis title is in feet, and both grid directions are shown.
    app->Graph.GridStyle = 1;
    app->Graph.XAxisTitle = {};
    RunResults();
    frmGraph* graph = Host().ShowGraph(1);
    EXPECT_EQ(Axis(graph, Qt::Horizontal)->titleText(), "Depth of Cover (ft)");
    EXPECT_TRUE(Axis(graph, Qt::Vertical)->isGridLineVisible());
    EXPECT_TRUE(Axis(graph, Qt::Horizontal)->isGridLineVisible());

    // Horizontal lines only stay so through deactivation and the next graph.
    app->Graph.GridStyle = 1;
    // GridStyle 1 set after the first graph is kept: the vertical axis draws its grid, the
    // horizontal lines, and the horizontal axis draws none.
    graph = Host().ShowGraph(2);
    EXPECT_TRUE(Axis(graph, Qt::Vertical)->isGridLineVisible());
    EXPECT_FALSE(Axis(graph, Qt::Horizontal)->isGridLineVisible());
    // Deactivating the window must not write a different grid style back.
    graph->Form_Deactivate();
    EXPECT_EQ(app->Graph.GridStyle, 1);
}

TEST_F(ResultsWindowTest, AGraphWithoutPointsOpensEmptyAndSaysWhy) {
    Start();
    LogHistory();
    ProjectRecord work = SampleProjects::EnglishExample();
    // A CMRR of 64 gives no curve for this project, so the graph opens empty with a box that says
    // why.
    work.General.CMRR = 64;
    RunResults(work);
    messages.Answer(MsgBox::ResultOK);
    frmGraph* graph = Host().ShowGraph(0);
    EXPECT_TRUE(graph->isVisible());
    EXPECT_TRUE(graph->CurvePoints().empty());
    ASSERT_EQ(messages.Shown().size(), 1u);
    // rfind at position 0 matches only at the start, so this checks that the text begins with the
    // reason.
    EXPECT_EQ(messages.Shown()[0].text.rfind("No curve: the roof rating lies above the range the cover allows", 0), 0u);
    // The empty graph still gets its axis title.
    EXPECT_EQ(Axis(graph, Qt::Horizontal)->titleText(), "CMRR");
}

TEST_F(ResultsWindowTest, AnEmptyRangeOpensAnEmptyCurveWithoutABox) {
    Start();
    ProjectRecord work = SampleProjects::EnglishExample();
    // A CMRR of 23 gives an empty range: an empty curve, but no box.
    work.General.CMRR = 23;
    RunResults(work);
    frmGraph* graph = Host().ShowGraph(0);
    EXPECT_TRUE(graph->isVisible());
    EXPECT_TRUE(graph->CurvePoints().empty());
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ResultsWindowTest, PrintsTheChartOrNothingWhenCancelled) {
    Start();
    LogHistory();
    RunResults();
    frmGraph* graph = Host().ShowGraph(4);
    // A false answer is the print dialog cancelled, which only logs the cancel.
    dialogs.printerAnswers = {false};
    graph->MenuItem("GraphFileItem", 0)->trigger();
    EXPECT_TRUE(HistoryEndsWith({"Cancel was selected."}));

    const std::string pdf = Path("graph.pdf");
    // On an accepted dialog, the printer writes to this PDF file.
    dialogs.printerPdfFile = QString::fromStdString(pdf);
    dialogs.printerAnswers = {true};
    graph->MenuItem("GraphFileItem", 0)->trigger();
    EXPECT_TRUE(HistoryEndsWith({"Printing Graph"}));
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // PdfText may yield nothing, and then only the file's existence is checked.
    if (const auto text = PdfText(pdf)) {
        EXPECT_NE(text->find("Rock Load Entries"), std::string::npos);
    }
    EXPECT_EQ(messages.Shown().size(), 0u);
}

TEST_F(ResultsWindowTest, CopyPutsAPictureOfTheChartOnTheClipboard) {
    Start();
    RunResults();
    frmGraph* graph = Host().ShowGraph(2);
    // The clipboard is cleared first, so any image on it must come from the copy.
    QApplication::clipboard()->clear();
    graph->MenuItem("GraphEditItem", 0)->trigger();
    const QImage image = QApplication::clipboard()->image();
    EXPECT_FALSE(image.isNull());
    EXPECT_EQ(graph->MenuItem("GraphEditItem", 0)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
}

TEST_F(ResultsWindowTest, ExportWritesAWorkbookWithThePointsAndOpensIt) {
    Start();
    LogHistory();
    // Path("") is the test folder, so the workbook is written there.
    app->Folders.ExportFolder = Path("");
    RunResults();
    std::vector<QString> opened;
    Host().SetDesktopOpener([&](const QString& path) {
        opened.push_back(path);
        // The opener fails, as with no application for .xlsx, which leads to the box giving the
        // written path.
        return false;  // nothing registered for .xlsx
    });
    frmGraph* graph = Host().ShowGraph(3);  // 50, 56, 62, 68 ft
    // Two answers, one for each box that follows: the written path, then the export count.
    messages.Answer(MsgBox::ResultOK);
    messages.Answer(MsgBox::ResultOK);
    graph->MenuItem("GraphFileItem", 2)->trigger();
    ASSERT_EQ(opened.size(), 1u);
    const std::string workbook = opened[0].toStdString();
    EXPECT_TRUE(workbook.starts_with(Path(""))) << workbook;
    EXPECT_TRUE(workbook.ends_with(".xlsx"));
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_NE(messages.Shown()[0].text.find("The workbook was written to: " + workbook), std::string::npos);
    EXPECT_EQ(messages.Shown()[1].text, "Exported 1 Curve to " + workbook);
    EXPECT_TRUE(HistoryEndsWith({"Message: Exported 1 Curve to " + workbook}));

    // The workbook is read back by unzipping members; without unzip there is nothing to read and
    // the test stops here.
    const auto sheet = ZipMember(workbook, "xl/worksheets/sheet1.xml");
    ASSERT_TRUE(sheet.has_value()) << "unzip is needed to read the workbook back";
    const auto strings = ZipMember(workbook, "xl/sharedStrings.xml");
    ASSERT_TRUE(strings.has_value());
    EXPECT_NE(strings->find("X-coord"), std::string::npos);
    EXPECT_NE(strings->find("Sug.PSUP"), std::string::npos);
    // Every point in columns A and B from row 2.
    const DELK::GraphPoints points = DELK::CalcGraphData(3, app->Doc.WorkParms, 0);
    for (int32_t p = 0; p < points.GraphPointCount; ++p) {
        for (const auto& [column, value] : {std::pair{'A', points.X[p]}, std::pair{'B', points.Y[p]}}) {
            // Row 1 holds the headers, so point p lies in row p + 2; the fourth point, p = 3, is
            // in A5 and B5.
            const std::string cell = std::string(1, column) + std::to_string(p + 2);
            // Captures the number inside the cell's value element.
            const std::regex pattern("<c r=\"" + cell + "\"[^>]*><v>([^<]*)</v>");
            std::smatch match;
            ASSERT_TRUE(std::regex_search(*sheet, match, pattern)) << cell;
            EXPECT_EQ(static_cast<float>(std::stod(match[1].str())), value) << cell;
        }
    }
    // Four points fill rows 2 to 5, so no A6 cell may exist.
    EXPECT_EQ(sheet->find("r=\"A6\""), std::string::npos);  // four points, no more
}

// An export folder the workbook cannot be made in: the box gives the system's reason, not the
// spreadsheet writer's guess of a permissions error, and nothing is opened.
TEST_F(ResultsWindowTest, ExportThatCannotMakeTheWorkbookSaysWhy) {
    const struct {
        const char* name;
        // The folder case deletes the folder, so writing fails with no such file or directory.
        bool mount;  // the folder on a read-only mount; else the folder gone
        std::string words;
    } cases[] = {
        {"read-only mount", true, "Read-only file system"},
        {"folder gone", false, "No such file or directory"},
    };
    std::string skipped;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path folder = Path("exports");
        std::filesystem::create_directories(folder);
        std::optional<UnwritableFolder> locked;
        if (c.mount) {
            locked.emplace(folder, UnwritableFolder::FileKept::ReadOnly);
            // A mount that cannot be made is noted and the remaining cases still run; the skip is
            // reported at the end.
            if (!locked->skipReason.empty()) {
                skipped += std::string(c.name) + ": " + locked->skipReason + "; ";
                continue;
            }
        } else {
            // The folder is still empty here, so remove deletes it.
            std::filesystem::remove(folder);
        }
        Start();
        // The export folder needs its trailing slash, since the file name is added directly after
        // it.
        app->Folders.ExportFolder = folder.string() + "/";
        RunResults();
        int opened = 0;
        // Counts opener calls, which must stay at zero when no workbook was made.
        Host().SetDesktopOpener([&](const QString&) { return ++opened > 0; });
        frmGraph* graph = Host().ShowGraph(3);
        messages.Answer(MsgBox::ResultOK);
        graph->MenuItem("GraphFileItem", 2)->trigger();
        ASSERT_EQ(messages.Shown().size(), 1u);
        const std::string& told = messages.Shown()[0].text;
        // The named file starts with "Graph 3 " in the export folder and ends in .xlsx, followed
        // by the system's reason.
        const std::string start = "The workbook could not be written to " + folder.string() + "/Graph 3 ";
        EXPECT_TRUE(told.starts_with(start)) << told;
        EXPECT_TRUE(told.ends_with(".xlsx: " + c.words)) << told;
        EXPECT_EQ(messages.Shown()[0].style, MsgBox::OKOnly + MsgBox::Critical);
        EXPECT_EQ(opened, 0);
        app->Doc.ProjSaved = FlagTrue;  // leave without questions
        window->close();
        window.reset();
        messages.Reset();
        locked.reset();
        // A failed export must leave no partial file behind.
        EXPECT_TRUE(!std::filesystem::exists(folder) || std::filesystem::is_empty(folder));
    }
    // Skipped cases are reported only after the others have run.
    if (!skipped.empty()) GTEST_SKIP() << skipped;
}

TEST_F(ResultsWindowTest, ExportAsksFirstOnlyWhenTheSettingSaysSo) {
    Start();
    app->Folders.ExportFolder = Path("");
    // AskOfficeInstall 0 makes the export ask first whether a spreadsheet application is
    // installed.
    app->Set.AskOfficeInstall = 0;
    RunResults();
    int opened = 0;
    Host().SetDesktopOpener([&](const QString&) { return ++opened > 0; });
    frmGraph* graph = Host().ShowGraph(0);
    // Answering No exports nothing and opens nothing.
    messages.Answer(MsgBox::ResultNo);
    graph->MenuItem("GraphFileItem", 2)->trigger();
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text,
              "This option will only work if a spreadsheet application is installed on this computer. Proceed?");
    EXPECT_EQ(messages.Shown()[0].style, MsgBox::YesNo);
    EXPECT_EQ(opened, 0);
    // Yes to the question, then OK for the box that reports the export.
    messages.Answer(MsgBox::ResultYes);
    messages.Answer(MsgBox::ResultOK);
    graph->MenuItem("GraphFileItem", 2)->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(messages.Shown().back().text.starts_with("Exported 1 Curve to " + Path(""))) << messages.Shown().back().text;
}

TEST_F(ResultsWindowTest, PointReadOutWithinThreePixels) {
    Start();
    RunResults();
    frmGraph* graph = Host().ShowGraph(3);
    // A fixed size, and processed events, let the chart lay out before positions are mapped.
    graph->resize(800, 600);
    QApplication::processEvents();
    QChart* chart = graph->ChartView()->chart();
    const QPointF point = graph->CurvePoints()[1];  // 56 ft
    // The data point is mapped to chart coordinates, then to scene coordinates, then to view
    // pixels, where a mouse move would report it.
    const QPointF inChart = chart->mapToPosition(point, chart->series().value(0));
    const QPoint inView = graph->ChartView()->mapFromScene(chart->mapToScene(inChart));
    auto* x = graph->findChild<QLabel*>(QStringLiteral("lblX"));
    auto* y = graph->findChild<QLabel*>(QStringLiteral("lblSF"));
    auto* curve = graph->findChild<QLabel*>(QStringLiteral("lblCurve"));
    // Four pixels away is outside the three-pixel reach, so the labels stay empty.
    graph->graph1_MouseMove(inView + QPoint(0, 4));  // four pixels away: nothing
    EXPECT_TRUE(x->text().isEmpty());
    // Two pixels away is inside the reach, so the second point, 56 ft, is read out.
    graph->graph1_MouseMove(inView + QPoint(0, 2));
    EXPECT_EQ(x->text(), "56.00");
    // The y value uses the same "##0.00" format as the label.
    EXPECT_EQ(y->text().toStdString(), NumberText::Format(point.y(), "##0.00"));
    EXPECT_EQ(curve->text(), "Sug.PSUP");

    // Point ID hides and shows the read-out.
    QAction* pointId = graph->MenuItem("GraphOptionsItem", 0);
    EXPECT_TRUE(pointId->isChecked());
    // Triggering the checked Point ID item hides the read-out frame.
    pointId->trigger();
    EXPECT_FALSE(graph->findChild<QWidget*>(QStringLiteral("Frame1"))->isVisibleTo(graph));
}

TEST_F(ResultsWindowTest, TheMainWindowTakesInputAgainOnlyWhenTheResultsWindowHasClosed) {
    Start();
    frmResTxtPlt* results = OpenResults();
    frmGraph* graph = Host().ShowGraph(5);
    // The main window takes no input while the results and graph windows are open.
    EXPECT_FALSE(window->isEnabled());
    // File item 4 closes the graph window, which goes away only after later events, hence the
    // wait.
    graph->MenuItem("GraphFileItem", 4)->trigger();
    ASSERT_EVENTUALLY(Host().Graph() == nullptr);
    EXPECT_FALSE(window->isEnabled()) << "the results window is still open";
    results->close();
    // The main window takes input again only once the results window closes.
    EXPECT_TRUE(window->isEnabled());
}

// The point read-out speaks of the curve on show: a new graph clears what the previous one
// left in it.
TEST_F(ResultsWindowTest, NewGraphClearsThePointReadout) {
    Start();
    RunResults();
    frmGraph* graph = Host().ShowGraph(3);
    for (const char* name : {"lblX", "lblSF", "lblCurve"})
        graph->findChild<QLabel*>(QString::fromLatin1(name))->setText(QStringLiteral("62.00"));  // a point read before
    // The same window showing another graph must empty all three labels.
    ASSERT_EQ(Host().ShowGraph(4), graph);  // the same window, another graph
    for (const char* name : {"lblX", "lblSF", "lblCurve"})
        EXPECT_TRUE(graph->findChild<QLabel*>(QString::fromLatin1(name))->text().isEmpty()) << name;
}

// The chart's white background is filled as a plain colour, which the paint engine fills on the
// painting thread (the theme's gradient of the same white had it start a pool of threads).
TEST_F(ResultsWindowTest, TheChartBackgroundIsPlainWhite) {
    Start();
    RunResults();
    frmGraph* graph = Host().ShowGraph(1);
    ASSERT_NE(graph, nullptr);
    const QBrush background = graph->ChartView()->chart()->backgroundBrush();
    // A solid pattern, not a gradient, is what gets painted as a plain colour.
    EXPECT_EQ(background.style(), Qt::SolidPattern);
    EXPECT_EQ(background.color().rgba(), QColor(Qt::white).rgba());
}
