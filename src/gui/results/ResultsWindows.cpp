#include "results/ResultsWindows.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "graph/frmGraph.h"
#include "parms/ProjectPages.h"
#include "results/frmResTxtPlt.h"
#include "services/AppState.h"
#include "services/DocumentLauncher.h"
#include "services/GraphParts.h"
#include "services/MainWindowAccess.h"
#include "services/MsgBoxLog.h"
#include "services/ShellServices.h"
#include "services/WindowServices.h"

ResultsWindows::ResultsWindows(MainWindowAccess& main)
    : QObject(&main.Window()), main_(main), opener_([](const QString& path) { return QtDocumentLauncher().OpenDocument(path); }) {
    setObjectName(QStringLiteral("ResultsWindows"));
}

ResultsWindows::~ResultsWindows() {
    delete results_.data();
    delete static_cast<QMainWindow*>(graph_.data());  // through its base: its code is in the module
}

ResultsWindows& ResultsWindows::Of(MainWindowAccess& main) {
    if (auto* host = main.Window().findChild<ResultsWindows*>(QStringLiteral("ResultsWindows"), Qt::FindDirectChildrenOnly))
        return *host;
    return *new ResultsWindows(main);
}

frmResTxtPlt* ResultsWindows::Results() const { return results_; }
frmGraph* ResultsWindows::Graph() const { return graph_; }

frmResTxtPlt* ResultsWindows::ShowResults() {
    if (results_) {
        results_->ShowNewPages();
    } else {
        results_ = new frmResTxtPlt(main_, *this);
    }
    RedrawGraph();
    results_->show();
    results_->raise();
    results_->activateWindow();
    return results_;
}

void ResultsWindows::ShowResultsModal() {
    if (results_) {
        results_->ShowNewPages();
    } else {
        results_ = new frmResTxtPlt(main_, *this);
    }
    RedrawGraph();
    results_->exec();
}

frmGraph* ResultsWindows::ShowGraph(int16_t graphType) {
    const Document& doc = main_.State().Doc;
    const DELK::GraphPoints points = DELK::CalcGraphData(graphType, doc.WorkParms, doc.UnitSystem);
    if (!graphParts_) graphParts_ = LoadGraphParts(main_.Shell(), main_.State().ProgramTitle);
    if (!graphParts_) return nullptr;
    const bool opening = !graph_;
    if (!graph_) graph_ = graphParts_->NewWindow(main_, *this);
    graphParts_->Draw(*graph_, graphType, points);
    // Over a modal results window (the cost dialog's) the graph is that window's own, so that it
    // comes in front of it and takes input; it closes with it.
    if (results_ && results_->isModal() && results_->isVisible() && graph_->parentWidget() != results_.data())
        graph_->setParent(results_, graph_->windowFlags());
    if (opening) PlaceBesideResults(*graph_);
    graph_->show();
    graph_->raise();
    graph_->activateWindow();
    if (!points.Message.empty())
        Utilities::MsgBoxLog(main_.Shell(), points.Message, MsgBox::OKOnly + MsgBox::Exclamation);
    return graph_;
}

void ResultsWindows::RedrawGraph() {
    if (!graph_ || !graph_->isVisible() || !graphParts_) return;
    const Document& doc = main_.State().Doc;
    const int16_t graphType = graph_->CurrentGraph();
    graphParts_->Draw(*graph_, graphType, DELK::CalcGraphData(graphType, doc.WorkParms, doc.UnitSystem));
}

void ResultsWindows::FollowProject() {
    const bool resultsShown = results_ && results_->isVisible();
    const bool graphShown = graph_ && graph_->isVisible();
    if (!resultsShown && !graphShown) return;
    AppState& app = main_.State();
    const Parms::ProjectPages pages = Parms::MakeProjectPages(app.Doc, app.Cat, app.Set.PrintModuleHeader);
    if (!pages.Made()) {
        CloseForNewProject();
        Utilities::MsgBoxLog(main_.Shell(), Parms::ResultsClosedMessage(pages),
                             MsgBox::OKOnly + MsgBox::Exclamation);
        return;
    }
    Parms::TakeProjectPages(app.Doc, pages);
    if (resultsShown) results_->ShowNewPages();
    RedrawGraph();
}

void ResultsWindows::CloseForNewProject() {
    if (graph_) static_cast<QWidget*>(graph_.data())->close();
    if (results_) results_->close();
}

void ResultsWindows::PlaceBesideResults(QWidget& graph) const {
    if (!results_ || !results_->isVisible()) return;
    QScreen* screen = results_->screen() ? results_->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect beside = results_->frameGeometry();
    const QSize frame = Utilities::FrameExtent(graph);
    QSize size = graph.size() + frame;
    QPoint at;
    if (beside.right() + size.width() < area.right()) {
        at = QPoint(beside.right() + 1, beside.top());  // on its right
    } else if (beside.left() - size.width() >= area.left()) {
        at = QPoint(beside.left() - size.width(), beside.top());  // on its left
    } else {
        // No room beside it: over its report text, left of its buttons and above its list of
        // graphs, which stay in sight, and as large as that room allows.
        int buttonsLeft = beside.right();
        for (const QPushButton* button : results_->findChildren<QPushButton*>())
            if (button->isVisible()) buttonsLeft = std::min(buttonsLeft, button->mapToGlobal(QPoint(0, 0)).x());
        int listTop = beside.bottom();
        if (const auto* list = results_->findChild<QListWidget*>(QStringLiteral("lstGraphs")); list && list->isVisible())
            listTop = list->mapToGlobal(QPoint(0, 0)).y();
        constexpr int gap = 12;  // room for a window frame not known before the first show
        const QRect room(area.topLeft(), QPoint(buttonsLeft - gap, listTop - gap));
        size = size.boundedTo(room.size()).expandedTo(graph.minimumSize() + frame);
        graph.resize(size - frame);
        at = room.topLeft();
    }
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    Utilities::MoveFrameTo(graph, at);
}

frmResTxtPlt* ShowResults(MainWindowAccess& main) {
    return ResultsWindows::Of(main).ShowResults();
}
