// The parameters dialog on real widgets: opening a fully switched-on project up to its first
// paint (beside an empty dialog with the same tabs, the yardstick) and with every page built,
// and one keystroke in a box that drives one or two read-outs. The opens are warm: the same
// process opens the dialog again and again, so they measure later opens, not the user's first
// (scripts/bench-windows.sh times that). Run offscreen: QT_QPA_PLATFORM=offscreen build/bench/gui_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <cstdlib>

#include "FirstPaint.h"
#include "input/frmQUILParm.h"
#include "messages/HistoryModel.h"
#include "SampleProjects.h"
#include "services/AppState.h"
#include "services/ScriptedMessageService.h"
#include "services/ShellServices.h"

namespace {

struct Project {
    ScriptedMessageService boxes;
    HistoryModel history;
    Utilities::MessageTitles titles;
    ShellServices services{boxes, history, titles};
    AppState app;
    Project() {
        app.Cat = SampleProjects::BuiltInCatalogues();
        app.Doc.ProjectParms = SampleProjects::DialogExample();  // every analysis and system on
    }
};

// To the first paint, or with the other pages built as well, which the dialog does right after.
void BM_WarmOpenParmsDialog(benchmark::State& state, bool everyPage) {
    Project p;
    for (auto _ : state) {
        frmQUILParm dialog(p.app, p.services);
        ShowUntilPainted(dialog);
        if (everyPage) dialog.EnsurePagesBuilt();
        state.PauseTiming();
        dialog.hide();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_WarmOpenParmsDialog, ToFirstPaint, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WarmOpenParmsDialog, WithEveryPage, true)->Unit(benchmark::kMillisecond);

// The yardstick: an empty dialog of the same size with the same tab controls.
void BM_WarmOpenEmptyTabbedDialogToFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        QDialog dialog;
        auto* tabs = new QTabWidget;
        (new QVBoxLayout(&dialog))->addWidget(tabs);
        for (int page = 0; page < 4; ++page) {
            auto* widget = new QWidget;
            if (page >= 2) {
                auto* inner = new QTabWidget;
                for (int i = 0; i < 4; ++i) inner->addTab(new QWidget, QStringLiteral("Inner %1").arg(i));
                (new QVBoxLayout(widget))->addWidget(inner);
            }
            tabs->addTab(widget, QStringLiteral("Page %1").arg(page));
        }
        dialog.resize(1120, 708);
        ShowUntilPainted(dialog);
        state.PauseTiming();
        dialog.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WarmOpenEmptyTabbedDialogToFirstPaint)->Unit(benchmark::kMillisecond);

// One keystroke: the box's text, the model's read-outs and the labels they change. The unit
// weight drives the entry and the intersection read-outs; the CMRR the General suggestions.
void BM_Keystroke(benchmark::State& state, const char* box) {
    Project p;
    frmQUILParm dialog(p.app, p.services);
    ShowUntilPainted(dialog);
    auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(box));
    edit->setFocus();
    edit->end(false);
    bool add = true;
    for (auto _ : state) {
        QTest::keyClick(edit, add ? Qt::Key_1 : Qt::Key_Backspace);
        add = !add;
    }
}
BENCHMARK_CAPTURE(BM_Keystroke, txtUnitWeight, "txtUnitWeight")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, txtCMRR, "txtCMRR")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, txtEntryWidth, "txtEntryWidth")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
