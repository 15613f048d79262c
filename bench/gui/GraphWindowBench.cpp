// The graph window on real widgets: opening it on a curve up to its first paint, and drawing
// another graph in the open window up to the chart's next paint. Warm: opened again and again
// in one process with the module linked in, so not the user's first open.
#include <benchmark/benchmark.h>

#include <QChartView>

#include "design/ResultsRun.h"
#include "FirstPaint.h"
#include "graph/frmGraph.h"
#include "results/ResultsWindows.h"
#include "SampleProjects.h"
#include "services/AppState.h"
#include "services/FileDialogs.h"
#include "services/ScriptedMessageService.h"
#include "shell/frmMain.h"

namespace {

// A main window with the work copy of a results run of a fully switched-on project.
struct ResultsRun {
    AppState app;
    ScriptedMessageService boxes;
    ScriptedFileDialogService dialogs;
    frmMain main{app, boxes, dialogs};
    ResultsRun() {
        app.Cat = SampleProjects::BuiltInCatalogues();
        DELK::RunResults(app.Doc, SampleProjects::FullySwitchedOn(), app.Cat, 1);
    }
};

void DrawUntilPainted(ResultsWindows& host, int16_t graphType) {
    PaintSeen seen;
    frmGraph* graph = host.Graph();
    if (graph) graph->ChartView()->viewport()->installEventFilter(&seen);
    graph = host.ShowGraph(graphType);
    graph->ChartView()->viewport()->installEventFilter(&seen);
    while (!seen.painted) QApplication::processEvents();
    graph->ChartView()->viewport()->removeEventFilter(&seen);
}

void BM_WarmOpenGraphWindowToFirstPaint(benchmark::State& state) {
    ResultsRun run;
    ResultsWindows& host = ResultsWindows::Of(run.main);
    for (auto _ : state) {
        DrawUntilPainted(host, 4);
        state.PauseTiming();
        delete host.Graph();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WarmOpenGraphWindowToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_SwitchGraphInTheOpenWindow(benchmark::State& state) {
    ResultsRun run;
    ResultsWindows& host = ResultsWindows::Of(run.main);
    DrawUntilPainted(host, 1);
    bool wide = true;
    for (auto _ : state) {
        DrawUntilPainted(host, wide ? 8 : 1);  // 81 points, then 11
        wide = !wide;
    }
}
BENCHMARK(BM_SwitchGraphInTheOpenWindow)->Unit(benchmark::kMillisecond);

}  // namespace
