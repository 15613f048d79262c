/*
 * Keeps at most one results window and one graph window for a main window, held in a host object
 * that is a named direct child of that window and made on first use. ShowResults and
 * ShowResultsModal reuse or make the results window, then redraw a graph window that is on show,
 * so that it matches the new pages. ShowGraph loads the graph module on first need, makes the
 * graph window once and draws the chosen graph type. Both windows are held through QPointer, which
 * goes null when Qt deletes the window; the results window deletes itself on close, so each method
 * checks the pointer first.
 */
#include "results/ResultsWindows.h"

#include "graph/frmGraph.h"
#include "results/frmResTxtPlt.h"
#include "services/AppState.h"
#include "services/DocumentLauncher.h"
#include "services/GraphParts.h"
#include "services/MainWindowAccess.h"
#include "services/ModalLoops.h"
#include "services/MsgBoxLog.h"
#include "services/ShellServices.h"

ResultsWindows::ResultsWindows(MainWindowAccess& main)
    : QObject(&main.Window()), main_(main), opener_([](const QString& path) { return QtDocumentLauncher().OpenDocument(path); }) {
    // Of searches by this name; with another name each call would make a second host.
    setObjectName(QStringLiteral("ResultsWindows"));
}

ResultsWindows::~ResultsWindows() {
    // The results window has no parent, so the host deletes it. A graph window reparented under it
    // is deleted with it, which leaves graph_ null for the next line.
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
        // Reuse keeps the page on show; only a new window starts on page 1.
        results_->ShowNewPages();
    } else {
        results_ = new frmResTxtPlt(main_, *this);
    }
    // Runs before the show, so an open graph already shows this run's data when the results come
    // forward.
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
    Utilities::ExecModal(*results_);
}

frmGraph* ResultsWindows::ShowGraph(int16_t graphType) {
    const Document& doc = main_.State().Doc;
    const DELK::GraphPoints points = DELK::CalcGraphData(graphType, doc.WorkParms, doc.UnitSystem);
    // On a failed load graphParts_ stays null, so the next call tries to load again.
    if (!graphParts_) graphParts_ = LoadGraphParts(main_.Shell(), main_.State().ProgramTitle);
    if (!graphParts_) return nullptr;
    // One graph window per host; later graphs are drawn into it.
    if (!graph_) graph_ = graphParts_->NewWindow(main_, *this);
    graphParts_->Draw(*graph_, graphType, points);
    // Over a modal results window (the cost dialog's) the graph is that window's own, so that it
    // comes in front of it and takes input; it closes with it.
    if (results_ && results_->isModal() && results_->isVisible() && graph_->parentWidget() != results_.data())
        graph_->setParent(results_, graph_->windowFlags());
    graph_->show();
    graph_->raise();
    graph_->activateWindow();
    // The message comes after the window is on show, so the empty axes are already visible behind
    // it.
    if (!points.Message.empty())
        Utilities::MsgBoxLog(main_.Shell(), points.Message, MsgBox::OKOnly + MsgBox::Exclamation);
    return graph_;
}

void ResultsWindows::RedrawGraph() {
    if (!graph_ || !graph_->isVisible() || !graphParts_) return;
    const Document& doc = main_.State().Doc;
    // Draws again the type the window already shows, from the current work copy.
    const int16_t graphType = graph_->CurrentGraph();
    graphParts_->Draw(*graph_, graphType, DELK::CalcGraphData(graphType, doc.WorkParms, doc.UnitSystem));
}

void ResultsWindows::CloseForNewProject() {
    if (graph_) static_cast<QWidget*>(graph_.data())->close();
    if (results_) results_->close();
}

frmResTxtPlt* ShowResults(MainWindowAccess& main) {
    return ResultsWindows::Of(main).ShowResults();
}
