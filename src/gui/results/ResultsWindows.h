#pragma once
// The results window and the graph window of one main window: at most one of each, opened,
// reused and closed here. The host lives as a child object of the main window.
//
// Entry point for a results run: ShowResults(mainWindow) after the report pages were rebuilt.
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "services/GraphParts.h"

class MainWindowAccess;
class frmResTxtPlt;
class frmGraph;

class ResultsWindows final : public QObject, public GraphWindowHost {
    Q_OBJECT
public:
    // Opens a file with the desktop's default application; false when none is registered or
    // it could not be started. Tests replace it.
    using DesktopOpener = std::function<bool(const QString& path)>;

    // The host of this main window, made on first use.
    static ResultsWindows& Of(MainWindowAccess& main);

    // Opens the results window on page 1, or, when it is open, shows the new pages at once on
    // the page that was on show and brings the window forward.
    frmResTxtPlt* ShowResults();
    // The cost dialog's Results: the results window modal, on page 1; returns when it closes.
    void ShowResultsModal();
    // Computes graph GraphType from the work copy and draws it in the graph window, opened or
    // reused; a graph without points opens on empty axes and says why. Null when the graph
    // module cannot be loaded (the user was told).
    frmGraph* ShowGraph(int16_t graphType);
    // Another project replaced the open one (new, open, conversion, a new unit system or
    // strength basis): the results and graph windows close, since they describe a project that
    // is gone. Nothing else changes them: they keep what their run showed.
    void CloseForNewProject();

    frmResTxtPlt* Results() const;
    frmGraph* Graph() const;
    MainWindowAccess& Main() const { return main_; }

    void SetDesktopOpener(DesktopOpener opener) { opener_ = std::move(opener); }
    bool OpenWithDesktop(const QString& path) const override { return opener_(path); }

    ~ResultsWindows() override;

private:
    explicit ResultsWindows(MainWindowAccess& main);
    // A graph window on show draws its graph again from the work copy the pages on show came from.
    void RedrawGraph();

    MainWindowAccess& main_;
    QPointer<frmResTxtPlt> results_;
    std::unique_ptr<GraphParts> graphParts_;
    QPointer<frmGraph> graph_;
    DesktopOpener opener_;
};

// Shows the results of the run just made (see ResultsWindows::ShowResults).
frmResTxtPlt* ShowResults(MainWindowAccess& main);
