/*
 * Keeps the main window's one results window and one graph window, creating each on first use and
 * reusing it afterwards. Of finds this helper among the main window's direct children by object
 * name, so every caller shares one instance, owned by the main window as its QObject parent. The
 * graph window and its drawing come from a module loaded on the first graph request.
 */
#include "ResultsWindows.h"

#include "DocumentLauncher.h"
#include "GraphParts.h"
#include "MsgBoxLog.h"
#include "frmGraph.h"
#include "frmMain.h"
#include "frmResTxtPlt.h"

ResultsWindows::ResultsWindows(frmMain& main)
    : QObject(&main), main_(main), opener_([](const QString& path) { return QtDocumentLauncher().OpenDocument(path); }) {
    setObjectName(QStringLiteral("ResultsWindows"));
}

ResultsWindows::~ResultsWindows() {
    delete results_.data();
    delete static_cast<QMainWindow*>(graph_.data());  // through its base: its code is in the module
}

ResultsWindows& ResultsWindows::Of(frmMain& main) {
    if (auto* host = main.findChild<ResultsWindows*>(QStringLiteral("ResultsWindows"), Qt::FindDirectChildrenOnly))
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
    results_->exec();
}

// The points are computed before the module is loaded. When the module cannot be loaded, nothing
// is shown and the result is null; graphParts_ stays empty, so the next call tries to load it
// again.
frmGraph* ResultsWindows::ShowGraph(int16_t graphType) {
    const Document& doc = main_.State().Doc;
    const DELK::GraphPoints points = DELK::CalcGraphData(graphType, doc.WorkParms, doc.UnitSystem);
    if (!graphParts_) graphParts_ = LoadGraphParts(main_.Shell(), main_.State().ProgramTitle);
    if (!graphParts_) return nullptr;
    if (!graph_) graph_ = graphParts_->NewWindow(main_, *this);
    graphParts_->Draw(*graph_, graphType, points);
    graph_->show();
    graph_->raise();
    graph_->activateWindow();
    // The message box comes only after the window is shown and raised, so the graph is already in
    // view behind it.
    if (!points.Message.empty())
        Utilities::MsgBoxLog(main_.Shell(), points.Message, MsgBox::OKOnly + MsgBox::Exclamation);
    return graph_;
}

frmResTxtPlt* ShowResults(frmMain& main) {
    return ResultsWindows::Of(main).ShowResults();
}
