#pragma once
// The results' way to the graph window, which lives in the module "graph" with the chart
// library and the spreadsheet writer (see ModuleLoader.h).
#include <QString>

#include <cstdint>
#include <memory>
#include <string>

#include "design/GraphData.h"
#include "services/ShellServices.h"

class frmGraph;
class MainWindowAccess;

// What the graph window needs of the window that opened it.
class GraphWindowHost {
public:
    // Opens a file with the desktop's default application; false when none is registered or
    // it could not be started.
    virtual bool OpenWithDesktop(const QString& path) const = 0;

protected:
    ~GraphWindowHost() = default;
};

class GraphParts {
public:
    virtual ~GraphParts() = default;
    virtual frmGraph* NewWindow(MainWindowAccess& main, GraphWindowHost& host) = 0;
    // Sets the window up for graph GraphType and draws Points.
    virtual void Draw(frmGraph& window, int16_t graphType, const DELK::GraphPoints& points) = 0;
};

// The graph parts, the module loaded on the first call; null after the user was told why, when
// the module cannot be loaded.
std::unique_ptr<GraphParts> LoadGraphParts(ShellServices& shell, const std::string& title);

// The module's factory.
extern "C" GraphParts* delk_graph_create();
