// The module's side of GraphParts: the graph window with its chart and its spreadsheet export.
#include <QCursor>
#include <QWindow>

#include "graph/frmGraph.h"
#include "services/GraphParts.h"

namespace {

class ChartGraphParts final : public GraphParts {
public:
    frmGraph* NewWindow(MainWindowAccess& main, GraphWindowHost& host) override { return new frmGraph(main, host); }
    void Draw(frmGraph& window, int16_t graphType, const DELK::GraphPoints& points) override {
        window.GraphInit(graphType);
        window.DrawCurve(points);
    }
    void Prepare() override {
        // The wait cursor the first graph shows while it is drawn, read from the cursor theme
        // now: the platform keeps a cursor once made for any window, and a window never shown
        // shows it to no one.
        QWindow unseen;
        unseen.create();
        unseen.setCursor(Qt::WaitCursor);
    }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) GraphParts* delk_graph_create() { return new ChartGraphParts; }
