#include "services/GraphParts.h"

#include "services/ModuleLoader.h"

// Defined where the module's code is part of the binary (the tests); null in the program.
extern "C" GraphParts* delk_graph_create() __attribute__((weak));

std::unique_ptr<GraphParts> LoadGraphParts(ShellServices& shell, const std::string& title) {
    return ModuleLoader::Load(delk_graph_create, "graph", QStringLiteral("The graph"), shell, title);
}
