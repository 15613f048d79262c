#include "GraphParts.h"

#include "ModuleLoader.h"

// Defined where the module's code is part of the binary (the tests); null in the program.
extern "C" GraphParts* delk_graph_create() __attribute__((weak));

std::unique_ptr<GraphParts> LoadGraphParts(ShellServices& shell, const std::string& title) {
    using Create = GraphParts* (*)();
    auto create = reinterpret_cast<Create>(ModuleLoader::Factory(reinterpret_cast<void*>(delk_graph_create), "graph",
                                                                 "delk_graph_create", QStringLiteral("The graph"),
                                                                 shell, title));
    return std::unique_ptr<GraphParts>(create ? create() : nullptr);
}
