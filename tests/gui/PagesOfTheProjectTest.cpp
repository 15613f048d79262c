// Every page and graph the program shows, previews, prints or copies belongs to the project as
// it stands: never to a results run of other values or of another project.
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>

#include <QLineEdit>
#include <QPointer>

#include "RecordingPrinter.h"
#include "VisibleWindow.h"
#include "ResultsTestSupport.h"
#include "design/GraphData.h"
#include "input/frmQUILParm.h"
#include "parms/ProjectPages.h"
#include "project/ProjectFile.h"
#include "results/frmPreview.h"
#include "tools/frmVORNCost.h"

namespace {

class PagesOfTheProject : public ResultsWindowTest {
protected:
    void StartRecording() {
        Start();
        window->SetPrintPartsLoader([this] { return std::make_unique<RecordingPrinter>(jobs); });
    }

    // A saved project of Record under Name, opened as File, Open does.
    void OpenProject(const std::string& name, const ProjectRecord& record, int16_t units = 0) {
        Document doc;
        NullHistory none;
        DELK::FileNew(doc, DesignDefaults{}, app->Cat, units, 0, DELK::FileNewAtStartUp, none);
        doc.ProjectParms = record;
        doc.ProjTitle = name;
        const std::string path = Path(name + ".QIL");
        ASSERT_TRUE(DELK::FileSave(doc, path, none).ok);
        app->Set.ShowInputScreenOnLoad = 0;
        ASSERT_TRUE(window->LoadProjFile(path));
    }

    Parms::ProjectPages Expected() const { return Parms::MakeProjectPages(app->Doc, app->Cat, app->Set.PrintModuleHeader); }

    // What a results run of other values leaves behind: its pages and its work copy.
    void LeaveAStaleRun() {
        ProjectRecord other = app->Doc.ProjectParms;
        other.General.DepthofCover = 2000;
        Document run = app->Doc;
        ASSERT_TRUE(DELK::RunResults(run, other, app->Cat, 0).ok);
        app->Doc.OutBuf = run.OutBuf;
        app->Doc.WorkParms = run.WorkParms;
        app->Doc.MaxOutPage = 1;
    }

    std::shared_ptr<RecordingPrinter::Jobs> jobs = std::make_shared<RecordingPrinter::Jobs>();
};

TEST_F(PagesOfTheProject, PrintAndPreviewMakeBothPagesFromTheProjectNotFromTheLastRun) {
    StartRecording();
    OpenProject("A", SampleProjects::EnglishExample());
    LeaveAStaleRun();
    const Parms::ProjectPages expected = Expected();
    ASSERT_TRUE(expected.Made());

    dialogs.printerAnswers = {true};
    Trigger("mnuFileItem", 6);
    window->findChild<QAction*>(QStringLiteral("Toolbar1_3"))->trigger();
    std::string previewed;
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<frmPreview*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        previewed = preview->findChild<QPlainTextEdit*>(QStringLiteral("RichTextBox1"))->toPlainText().toStdString();
        preview->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        preview->accept();
    });
    Trigger("mnuFileItem", 7);

    const std::vector<std::string> both{expected.InputEcho, expected.Design};
    ASSERT_EQ(jobs->size(), 3u);
    EXPECT_EQ((*jobs)[0], both) << "File, Print";
    EXPECT_EQ((*jobs)[1], both) << "the toolbar's print button";
    EXPECT_EQ((*jobs)[2], std::vector<std::string>{expected.InputEcho}) << "Print in the preview";
    EXPECT_EQ(previewed, AsShown(expected.InputEcho));
    EXPECT_TRUE(messages.Shown().empty());
}

// Before any results run page 1 is empty: File, Print and the toolbar's print button print the
// input echo alone, whether or not the project's values would pass their checks, and say nothing.
TEST_F(PagesOfTheProject, AProjectWithoutARunPrintsItsInputEchoAlone) {
    StartRecording();
    for (const int16_t cmrr : {int16_t{45}, int16_t{0}}) {
        SCOPED_TRACE(cmrr);
        jobs->clear();
        ProjectRecord record = SampleProjects::EnglishExample();
        record.General.CMRR = cmrr;
        OpenProject(cmrr == 0 ? "Refused" : "A", record);
        ASSERT_TRUE(app->Doc.OutBuf[1].empty());
        const std::size_t boxes = messages.Shown().size();
        dialogs.printerAnswers = {true};
        Trigger("mnuFileItem", 6);
        window->findChild<QAction*>(QStringLiteral("Toolbar1_3"))->trigger();
        const std::vector<std::string> echo{Expected().InputEcho};
        ASSERT_EQ(jobs->size(), 2u);
        EXPECT_EQ((*jobs)[0], echo) << "File, Print";
        EXPECT_EQ((*jobs)[1], echo) << "the toolbar's print button";
        EXPECT_EQ(messages.Shown().size(), boxes);
        EXPECT_TRUE(app->Doc.OutBuf[1].empty()) << "printing made no run";
    }
}

TEST_F(PagesOfTheProject, APageOneThatCannotBeMadeIsNotPrintedAndTheUserIsToldWhy) {
    StartRecording();
    ProjectRecord refused = SampleProjects::EnglishExample();
    refused.General.CMRR = 0;
    OpenProject("Refused", refused);
    LeaveAStaleRun();
    dialogs.printerAnswers = {true};
    messages.Answer(MsgBox::ResultOK);
    Trigger("mnuFileItem", 6);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text,
              "Page 1, the design calculations, is left out: the project's values fail their checks.\r\nInvalid CMRR");
    ASSERT_EQ(jobs->size(), 1u);
    EXPECT_EQ((*jobs)[0], std::vector<std::string>{Expected().InputEcho});
}

TEST_F(PagesOfTheProject, CostResultsShowThisProjectsInputEchoAndGraphsInFrontOfTheModalWindow) {
    StartRecording();
    OpenProject("A", SampleProjects::EnglishExample());
    LeaveAStaleRun();  // another project's run, as far as these pages go
    app->Doc.OutBuf[0] = "PAGE 0 OF ANOTHER PROJECT\r\n";
    const Parms::ProjectPages expected = Expected();

    window->mnuEditItem_Click(2);
    auto* cost = VisibleWindow<frmVORNCost>();
    ASSERT_NE(cost, nullptr);
    std::string page0;
    std::vector<QPointF> curve;
    DELK::GraphPoints points = DELK::CalcGraphData(2, expected.Work, app->Doc.UnitSystem);
    bool inFront = false;
    QTimer::singleShot(0, [&] {
        auto* results = qobject_cast<frmResTxtPlt*>(QApplication::activeModalWidget());
        ASSERT_NE(results, nullptr);
        Control(results, "Command5")->click();
        page0 = Shown(results);
        frmGraph* graph = Host().ShowGraph(2);
        ASSERT_NE(graph, nullptr);
        curve = graph->CurvePoints();
        // Qt lets a window take input over a modal one only when it is that window's own.
        inFront = graph->parentWidget() == results && graph->isVisible();
        results->accept();
    });
    Control(cost, "cmdresults")->click();
    EXPECT_EQ(page0, AsShown(expected.InputEcho));
    ASSERT_EQ(curve.size(), static_cast<std::size_t>(points.GraphPointCount));
    for (int i = 0; i < points.GraphPointCount; ++i) EXPECT_EQ(curve[i], QPointF(points.X[i], points.Y[i])) << i;
    EXPECT_TRUE(inFront) << "the graph window opened behind the modal results window";
    Control(cost, "Command1")->click();
}

// A results window is the record of its run: closing the parameters dialog, by OK or Cancel,
// whether the project's own values pass their checks or not, changes neither it nor the graph
// window beside it, and says nothing.
TEST_F(PagesOfTheProject, AResultsWindowKeepsThePagesOfItsRunWhenTheParametersDialogCloses) {
    struct Case {
        const char* name;
        int16_t projectCMRR;    // 0 fails its check
        const char* typedAfter;  // typed into the depth box after Results, before closing
        const char* closedBy;    // Command2 OK, Command1 Cancel
    };
    const Case cases[] = {
        {"Cancel", 45, nullptr, "Command1"},
        {"OK with another depth", 45, "1500", "Command2"},
        {"Cancel, the project's own values refused", 0, nullptr, "Command1"},
    };
    StartRecording();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectRecord record = SampleProjects::EnglishExample();
        record.General.CMRR = c.projectCMRR;
        OpenProject("A", record);
        window->mnuEditItem_Click(1);
        auto* parms = VisibleWindow<frmQUILParm>();
        ASSERT_NE(parms, nullptr);
        parms->findChild<QLineEdit*>(QStringLiteral("txtCMRR"))->setText(QStringLiteral("45"));
        auto* depth = parms->findChild<QLineEdit*>(QStringLiteral("txtDepthofCover"));
        depth->setText(QStringLiteral("2000"));
        Control(parms, "cmdresults")->click();
        QPointer<frmResTxtPlt> results = Host().Results();
        QPointer<frmGraph> graph = Host().ShowGraph(2);
        ASSERT_TRUE(results && graph);
        const std::string page = Shown(results);
        const std::vector<QPointF> curve = graph->CurvePoints();
        const std::size_t boxes = messages.Shown().size();
        if (c.typedAfter) depth->setText(QString::fromLatin1(c.typedAfter));
        Control(parms, c.closedBy)->click();

        ASSERT_TRUE(results && results->isVisible());
        ASSERT_TRUE(graph && graph->isVisible());
        EXPECT_EQ(Shown(results), page);
        EXPECT_EQ(results->CurPage(), 1);
        EXPECT_EQ(graph->CurvePoints(), curve);
        EXPECT_EQ(messages.Shown().size(), boxes);
        results->close();
        static_cast<QWidget*>(graph.data())->close();
        app->Doc.ProjSaved = FlagTrue;  // the next case opens its project without a question
    }
}

TEST_F(PagesOfTheProject, AGraphWindowClosesWhenAnotherProjectReplacesItsOwn) {
    StartRecording();
    OpenProject("A", SampleProjects::EnglishExample());
    RunResults(app->Doc.ProjectParms);
    frmResTxtPlt* results = ShowResults(*window);
    QPointer<frmGraph> graph = Host().ShowGraph(2);
    ASSERT_TRUE(graph);
    results->close();
    ASSERT_TRUE(graph->isVisible());
    OpenProject("B", SampleProjects::EnglishExample(), 1);
    EXPECT_TRUE(!graph || !graph->isVisible()) << "the graph of project A stayed on screen";
}

// A new unit system chosen in the project description starts a new project: the graph of a
// run of the old one closes, as after File, New.
TEST_F(PagesOfTheProject, AGraphWindowClosesWhenTheDescriptionStartsAMetricProject) {
    StartRecording();
    window->mnuEditItem_Click(1);
    auto* parms = VisibleWindow<frmQUILParm>();
    ASSERT_NE(parms, nullptr);
    Control(parms, "cmdresults")->click();
    ASSERT_NE(Host().Results(), nullptr);
    QPointer<frmGraph> graph = Host().ShowGraph(2);
    ASSERT_TRUE(graph);
    Host().Results()->close();
    Control(parms, "Command1")->click();  // Cancel: the project has no data, its units may change
    ASSERT_TRUE(graph->isVisible());
    ASSERT_EQ(app->Doc.ProjHasData, FlagFalse);

    QTimer::singleShot(0, [] {
        QWidget* description = QApplication::activeModalWidget();
        ASSERT_NE(description, nullptr);
        description->findChild<QAbstractButton*>(QStringLiteral("Option1_1"))->click();
        description->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    });
    window->mnuEditItem_Click(0);
    ASSERT_EQ(app->Doc.UnitSystem, 1);
    EXPECT_TRUE(!graph || !graph->isVisible()) << "the graph of the English run stayed on screen";
}

// A choice the other system's list lacks is left for the parameters dialog to ask for: the
// conversion shows its own message only.
TEST_F(PagesOfTheProject, AConvertedProjectClosesTheOldGraphAndShowsOnlyTheConversionsMessage) {
    StartRecording();
    ProjectRecord grade75 = SampleProjects::EnglishExample();
    grade75.General.PrimSupport = 1;
    grade75.Primary.BoltOptionsPrimary = 1;
    grade75.Primary.BoltGradeOptPrimary = 0;
    grade75.Primary.BoltGradeStdPrimary = 75;  // 517 MPa: the metric list holds 520
    OpenProject("A", grade75);
    ASSERT_TRUE(Expected().Made());
    RunResults(app->Doc.ProjectParms);
    ShowResults(*window)->close();
    QPointer<frmGraph> graph = Host().ShowGraph(2);
    ASSERT_TRUE(graph);

    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    });
    messages.Answer(MsgBox::ResultOK);
    Trigger("mnuUtilItem", 3);
    ASSERT_EQ(app->Doc.UnitSystem, 1);
    EXPECT_TRUE(!graph || !graph->isVisible()) << "the graph of the English project stayed on screen";
    EXPECT_FALSE(Expected().Made());
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Conversion Completed: The conversion form will be closed");
}

}  // namespace
