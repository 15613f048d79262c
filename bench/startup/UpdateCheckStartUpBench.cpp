// Start-up to the main window's first paint with the update check switched off, and with it
// on against a local server that accepts the connection and never answers: the check runs in
// the background, so both should measure the same within noise.
// Run: QT_QPA_PLATFORM=offscreen build/bench/startup_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "services/AppState.h"
#include "services/FileDialogs.h"
#include "services/ScriptedMessageService.h"
#include "shell/frmMain.h"
#include "shell/StartUp.h"

namespace {

// Notes the time of the first paint as it happens: the events processed after it in the same
// pass (the check's start among them) are not start-up.
class PaintSeen final : public QObject {
public:
    explicit PaintSeen(const QElapsedTimer& clock) : clock_(clock) {}
    bool seen = false;
    qint64 atNs = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            atNs = clock_.nsecsElapsed();
        }
        return false;
    }

private:
    const QElapsedTimer& clock_;
};

void StartUpToFirstPaint(benchmark::State& state, bool checkOn) {
    QTemporaryDir folder;
    QTcpServer silent;  // accepts connections and never answers them
    silent.listen(QHostAddress::LocalHost, 0);
    StartUpOptions options;
    options.documentsFolder = folder.path().toStdString();
    options.appFolder = folder.path().toStdString() + "/";
    options.screenFontName = "DejaVu Sans";
    UpdateCheck::UpdateLocation location;
    if (checkOn) location.UpdateBaseURL = "http://127.0.0.1:" + std::to_string(silent.serverPort()) + "/updates/";
    options.update = location;
    ScriptedMessageService messages;
    ScriptedFileDialogService dialogs;
    for (auto _ : state) {
        AppState app;
        QElapsedTimer clock;
        clock.start();
        auto window = StartProgram(app, messages, dialogs, options);
        PaintSeen paint(clock);
        window->installEventFilter(&paint);
        while (!paint.seen) QApplication::processEvents(QEventLoop::AllEvents, 5);
        state.SetIterationTime(static_cast<double>(paint.atNs) / 1e9);
        // Let the check reach the server, so that the run really had it going.
        if (checkOn)
            while (!silent.hasPendingConnections()) QApplication::processEvents(QEventLoop::AllEvents, 5);
        state.counters["check_running"] = window->UpdateCheckRunning() ? 1 : 0;
        window->removeEventFilter(&paint);
        window->close();
        window.reset();
        while (silent.hasPendingConnections()) delete silent.nextPendingConnection();
        // The closed window's network thread winds down before the next start is timed.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 50) QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

}  // namespace

BENCHMARK_CAPTURE(StartUpToFirstPaint, check_off, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUpToFirstPaint, check_on_silent_server, true)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
