// Every window of the program opens wholly on a 1366 x 768 screen, without a window manager
// to move it there: each is centred once it has its size. CTest runs these on such a screen
// (gui.on_screen); on any other screen they are skipped.
#include <QApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "services/AppState.h"
#include "services/DocumentLauncher.h"
#include "services/FileDialogs.h"
#include "ParmsDialogTestSupport.h"
#include "ResultsTestSupport.h"
#include "ScriptedShell.h"
#include "EveryDialogState.h"
#include "ScratchAppState.h"
#include "TestFiles.h"
#include "estimator/frmCMRREst.h"
#include "tools/frmConvert.h"
#include "help/frmDisclaimer.h"
#include "graph/frmGraph.h"
#include "graph/frmGraphOpt.h"
#include "options/frmPath.h"
#include "input/frmQUILParm.h"
#include "help/frmResource.h"
#include "options/frmSet.h"
#include "tools/frmTextBrow.h"
#include "tools/frmUnits.h"
#include "updates/frmUpdate.h"
#include "tools/frmVORNCost.h"
#include "input/frmVORNDesc.h"
#include "options/frmVORNOpts.h"
#include "project/Defaults.h"
#include "SampleProjects.h"
#include "ScreenSize.h"

namespace {

// The frame a window takes once shown, which it did not have when it was centred.
constexpr int FrameSlack = 8;

// Shows the window as the program does and checks that it lies on the screen and, when
// Centred, that it is centred with the size it is shown with.
void ExpectOnScreen(QWidget& window, const char* name, bool centred = true) {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window)) << name;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(screen.contains(frame)) << name << " lies at " << frame.x() << "," << frame.y() << " size "
                                        << frame.width() << "x" << frame.height();
    if (centred) {
        EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), FrameSlack) << name << " at x " << frame.x();
        EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), FrameSlack) << name << " at y " << frame.y();
    }
    window.hide();
}

}  // namespace

TEST(DialogsOnScreen, EveryDialogLiesOnA1366By768Screen) {
    REQUIRE_1366_BY_768_SCREEN();
    EveryDialogState state("on-screen");
    AppState& app = state.app;
    ScriptedShell& shell = state.shell;
    for (const auto& [name, make] : EveryDialog(state)) {
        std::unique_ptr<QWidget> window(make());
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        ExpectOnScreen(*window, name);
    }
    QNetworkAccessManager network;
    frmUpdate updates(app, shell.services, network, {});
    ExpectOnScreen(updates, "program updates", false);  // placed by the dialog itself, on screen
}

// On this screen the parameters dialog's pages need no horizontal scrolling: a page that is a
// few pixels wider than its room scrolls for nothing.
TEST(DialogsOnScreen, ParameterPagesNeedNoSidewaysScrolling) {
    REQUIRE_1366_BY_768_SCREEN();
    for (const int16_t unitSystem : {0, 1}) {
        ParmsDialogFixture f(SampleProjects::DialogExample(), unitSystem);
        frmQUILParm& dialog = f.Open();
        auto* tabs = f.Find<QTabWidget>("SSTab1");
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QCoreApplication::sendPostedEvents();  // the page's layout requests
            auto* scroll = qobject_cast<QScrollArea*>(tabs->widget(page));
            ASSERT_NE(scroll, nullptr);
            EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0)
                << "page " << page << " scrolls sideways by " << scroll->horizontalScrollBar()->maximum() << " px";
        }
        (void)dialog;
    }
}

class DialogsOnScreenOfMain : public ResultsWindowTest {};

TEST_F(DialogsOnScreenOfMain, ResultsGraphAndGraphOptionsLieOnA1366By768Screen) {
    REQUIRE_1366_BY_768_SCREEN();
    Start();
    ExpectOnScreen(*window, "main window");
    window->show();
    frmResTxtPlt* results = OpenResults();
    ExpectOnScreen(*results, "results");
    results->show();
    results->findChild<QPushButton*>(QStringLiteral("cmdGraph"))->click();  // the list of graphs, as a user opens it
    ASSERT_TRUE(results->findChild<QWidget*>(QStringLiteral("lstGraphs"))->isVisible());
    frmGraph* graph = Host().ShowGraph(3);
    // With DELK_SCREENSHOT_DIR set, the screen as a person sees it: results, then the graph.
    if (const QString folder = qEnvironmentVariable("DELK_SCREENSHOT_DIR"); !folder.isEmpty()) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(graph));
        QApplication::processEvents();
        QImage screen(1366, 768, QImage::Format_RGB32);
        screen.fill(Qt::darkGray);
        QPainter painter(&screen);
        for (QWidget* w : std::initializer_list<QWidget*>{results, graph}) painter.drawPixmap(w->geometry().topLeft(), w->grab());
        painter.end();
        screen.save(QDir(folder).filePath(QStringLiteral("results-and-graph.png")));
    }
    ExpectOnScreen(*graph, "graph");  // centred, wherever the results window lies
    frmGraphOpt options(*window, *graph);
    ExpectOnScreen(options, "graph options");
}
