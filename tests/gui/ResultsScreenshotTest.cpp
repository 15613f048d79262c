// Pictures of the results window, the graph window with a curve of every graph type (and one
// without points) and the graph options dialog, for a person to look at: written only when
// DELK_SCREENSHOT_DIR names a folder (under Xvfb at 1366 x 768). Every window fits the screen.
#include <QDir>
#include <QScreen>
#include <QTimer>

#include "graph/frmGraphOpt.h"
#include "ResultsTestSupport.h"

namespace {

void Picture(QWidget* w, const QString& name) {
    const QString folder = qEnvironmentVariable("DELK_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QApplication::processEvents();
    w->grab().save(QStringLiteral("%1/%2.png").arg(folder, name));
}

void ExpectFitsTheScreen(QWidget* w) {
    const QRect screen = w->screen()->availableGeometry();
    EXPECT_LE(w->frameGeometry().width(), screen.width()) << w->objectName().toStdString();
    EXPECT_LE(w->frameGeometry().height(), screen.height()) << w->objectName().toStdString();
}

// The English example in metric units: 150 m of cover, 25 kN/m3, 20 m of diagonals, a 6.2 m
// entry and a 3 m rock-load height.
ProjectRecord MetricExample() {
    ProjectRecord r = SampleProjects::EnglishExample();
    r.General.DepthofCover = 150;
    r.General.UnitWeight = 25;
    r.General.ActualSpanDiagonals = 20;
    r.General.EntryWidth = 6.2f;
    r.SecEntry.RockLoadHeight = 3;
    return r;
}

}  // namespace

TEST_F(ResultsWindowTest, ScreenshotsOfTheResultsAndGraphWindows) {
    Start();
    for (int16_t units : {0, 1}) {
        app->Doc.UnitSystem = units;
        RunResults(units == 0 ? SampleProjects::EnglishExample() : MetricExample());
        frmResTxtPlt* results = ShowResults(*window);
        ExpectFitsTheScreen(results);
        Control(results, "cmdGraph")->click();
        Picture(results, QStringLiteral("results-%1").arg(units));
        for (int16_t type = 0; type < DELK::GraphTypeCount; ++type) {
            frmGraph* graph = Host().ShowGraph(type);
            ExpectFitsTheScreen(graph);
            Picture(graph, QStringLiteral("graph-%1-%2").arg(units).arg(type));
        }
        results->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    frmGraph* graph = Host().Graph();
    ASSERT_NE(graph, nullptr);
    // The printed chart, as a PDF beside the pictures.
    if (const QString folder = qEnvironmentVariable("DELK_SCREENSHOT_DIR"); !folder.isEmpty()) {
        dialogs.printerPdfFile = folder + QStringLiteral("/graph-printed.pdf");
        dialogs.printerAnswers = {true};
        graph->MenuItem("GraphFileItem", 0)->trigger();
    }
    app->Graph.GraphSetParams = 1;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmGraphOpt*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ExpectFitsTheScreen(dialog);
        Picture(dialog, QStringLiteral("graph-options"));
        dialog->reject();
    });
    graph->MenuItem("GraphOptionsItem", 1)->trigger();

    ProjectRecord work = SampleProjects::EnglishExample();
    work.General.CMRR = 64;
    app->Doc.UnitSystem = 0;
    RunResults(work);
    messages.Answer(MsgBox::ResultOK);
    Picture(Host().ShowGraph(0), QStringLiteral("graph-empty"));
}
