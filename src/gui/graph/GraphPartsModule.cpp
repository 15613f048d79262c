// The module's side of GraphParts: the graph window with its chart and its spreadsheet export.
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
};

}  // namespace

extern "C" __attribute__((visibility("default"))) GraphParts* delk_graph_create() { return new ChartGraphParts; }
