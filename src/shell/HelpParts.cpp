#include "HelpParts.h"

#include "ModuleLoader.h"

// Defined where the module's code is part of the binary (the tests); null in the program.
extern "C" HelpParts* delk_helpwindow_create() __attribute__((weak));

std::unique_ptr<HelpParts> LoadHelpParts(ShellServices& shell, const std::string& title) {
    using Create = HelpParts* (*)();
    auto create = reinterpret_cast<Create>(ModuleLoader::Factory(reinterpret_cast<void*>(delk_helpwindow_create),
                                                                 "helpwindow", "delk_helpwindow_create",
                                                                 QStringLiteral("The help"), shell, title));
    return std::unique_ptr<HelpParts>(create ? create() : nullptr);
}
